// Every Tamil box draws what is typed into it in the TAM font itself (not a fallback face) and at a
// readable size, as large as the dictionary forms' boxes.
#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <functional>
#include <memory>

#include "ui/common/frm_find.h"
#include "ui/common/tam_font.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/addverb.h"
#include "ui/maintenance/frm_cmean.h"
#include "ui/maintenance/frm_noun.h"
#include "ui/maintenance/frm_phrase.h"
#include "ui/maintenance/frm_verb.h"
#include "ui/maintenance/frm_verb_gen.h"
#include "ui/maintenance/verb_add_model.h"
#include "ui/workbench/frm_modifier.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

// The smallest size the design gives a Tamil box (9.75 points).
constexpr int kReadablePixels = 13;

class TamilBoxFontTest : public WorkbenchTest {
 protected:
  void CheckBoxes(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QList<TamilLineEdit*> boxes = window.findChildren<TamilLineEdit*>();
    for (TamilLineEdit* box : boxes) {
      if (!box->isVisible() || !box->isEnabled()) continue;
      box->setFocus();
      QTest::keyClicks(box, "kdf");
      const QFontInfo drawn(box->font());
      const std::string name = window.objectName().toStdString() + "/" + box->objectName().toStdString();
      EXPECT_FALSE(box->TamText().empty()) << name;
      EXPECT_EQ(drawn.family(), kTamFontFamily) << name;
      EXPECT_GE(drawn.pixelSize(), kReadablePixels) << name;
    }
    window.hide();
  }
};

TEST_F(TamilBoxFontTest, EveryTamilBoxDrawsInTheTamFontAtAReadableSize) {
  FrmtransPre& main = ShownMainWindow();
  Session& session = *session_;
  std::vector<std::function<std::unique_ptr<QWidget>()>> windows = {
      [&] { return std::make_unique<FrmCMean>(session, "run", &main); },
      [&] { return std::make_unique<FrmNoun>(session, nullptr, &main); },
      [&] { return std::make_unique<FrmPhrase>(session, &main); },
      [&] { return std::make_unique<FrmVerbGen>(session, &main); },
      [&] { return std::make_unique<FrmVerbAddModel>(session, &main); },
      [&] { return std::make_unique<addverb>(session, &main); },
      // The find dialog over the Tamil text, with Scroll Lock off: it types Tamil.
      [&] {
        return std::make_unique<Frmfind>(session, *TamilPane(main).Editor(), FindCaller::T,
                                         FindMode::FindReplace, &main);
      },
  };
  for (const auto& open : windows) {
    std::unique_ptr<QWidget> window = open();
    CheckBoxes(*window);
  }
}

}  // namespace
}  // namespace orunel::testing
