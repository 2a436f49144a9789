// Each Tamil box starts with a fresh composer: what one form's box left pending goes with the form.
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "maintenance_fixture.h"
#include "support/find_widget.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/frm_cmean.h"
#include "ui/maintenance/frm_noun.h"
#include "ui/maintenance/frm_phrase.h"

namespace orunel::testing {
namespace {

std::string Tam(const char* unicode) {
  return UnicodeToTam(unicode).value_or("");
}

class FreshComposerTest : public MaintenanceTest {
 protected:
  void SetUp() override {
    MaintenanceTest::SetUp();
    session_->Settings().SaveSetting("orunel", "Options", "User Option OTMode", "3");  // Tamil99
  }

  static void ShowActive(QWidget& form) {
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  // The idiom form saves a Tamil phrase typed up to a consonant (மக: "k" "h" in Tamil99), by Save.
  void SaveIdiomEndingInAConsonant(const QString& english) {
    session_->NewWordType = 7;
    FrmPhrase idiom(*session_);
    QSignalSpy saves(&idiom, &FrmPhrase::wordSaved);
    ShowActive(idiom);
    QTest::keyClicks(Find<QLineEdit>(idiom, "Text1"), english);
    auto* tamil = Find<TamilLineEdit>(idiom, "Text2");
    tamil->setFocus();
    QTest::keyClicks(tamil, "kh");
    ASSERT_EQ(tamil->TamText(), Tam("மக"));
    QTest::mouseClick(Find<QPushButton>(idiom, "CommSave"), Qt::LeftButton);
    ASSERT_EQ(saves.count(), 1);
  }
};

// The next form's Tamil box dropped a leading அ: அழகான typed gave ழகான, and the dictionary kept it.
TEST_F(FreshComposerTest, AFormAfterAnIdiomSavedOnAConsonantTypesItsFirstLetter) {
  struct Next {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> open;
    const char* tamilBox;
  };
  const Next forms[] = {
      {"adjective form",
       [this] {
         session_->NewWordType = 3;
         return std::make_unique<FrmNoun>(*session_,
                                          [](const std::string&, const std::string&, const std::string&) {
                                            return NewMeaningAnswer::Cancel;
                                          });
       },
       "Text2"},
      {"noun form",
       [this] {
         session_->NewWordType = 2;
         return std::make_unique<FrmNoun>(*session_,
                                          [](const std::string&, const std::string&, const std::string&) {
                                            return NewMeaningAnswer::Cancel;
                                          });
       },
       "Text2"},
      {"idiom form",
       [this] {
         session_->NewWordType = 7;
         return std::make_unique<FrmPhrase>(*session_);
       },
       "Text2"},
      {"change meaning", [this] { return std::make_unique<FrmCMean>(*session_, "light"); }, "TxtTM"},
  };
  int n = 0;
  for (const Next& next : forms) {
    SaveIdiomEndingInAConsonant(QString("go on %1").arg(++n));
    std::unique_ptr<QDialog> form = next.open();
    ShowActive(*form);
    auto* tamil = Find<TamilLineEdit>(*form, next.tamilBox);
    tamil->setFocus();
    tamil->end(false);
    const std::string before = tamil->TamText();  // the change-meaning box shows the current meaning
    QTest::keyClicks(tamil, "a/hqi");
    EXPECT_EQ(tamil->TamText(), before + Tam("அழகான")) << next.name;
  }
}

}  // namespace
}  // namespace orunel::testing
