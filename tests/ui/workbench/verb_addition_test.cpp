// Adding a verb from the main window: the Verb Addition command, and a sentence whose verb the
// dictionary lacks, added through the wizard mid-translation and then translated.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "engine/sentence/sentence_translator.h"
#include "platform/sql_database.h"
#include "support/find_widget.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/frm_verb.h"
#include "ui/workbench/main_menus.h"
#include "ui/workbench/main_window_host.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

class VerbAdditionTest : public WorkbenchTest {
 protected:
  // The hook lambdas capture each test's locals by reference, so the hook is cleared before they
  // go out of scope.
  void TearDown() override {
    FrmVerb::SetShownHook(nullptr);
    WorkbenchTest::TearDown();
  }
};

TEST_F(VerbAdditionTest, TheCommandOpensTheWizardWithVerbTypeAndEmptyBoxes) {
  FrmtransPre& main = ShownMainWindow();
  // The menu entry and the toolbar command are each triggered, and each must show the wizard
  // exactly once.
  for (const char* name : {"MnuVerb", "VAdd"}) {
    QAction* command = FindCommand(main, name);
    ASSERT_NE(command, nullptr) << name;
    ASSERT_TRUE(command->isEnabled()) << name;
    int shown = 0;
    // The hook runs while the wizard is showing. NewWordType must be 1 (verb) only during that
    // time. Clicking CommExit closes the wizard so that trigger() returns.
    FrmVerb::SetShownHook([&](FrmVerb& wizard) {
      ++shown;
      EXPECT_TRUE(wizard.isModal());
      EXPECT_EQ(session_->NewWordType, 1);
      EXPECT_EQ(Find<QLineEdit>(wizard, "TxtEword")->text(), "");
      QTest::mouseClick(Find<QPushButton>(wizard, "CommExit"), Qt::LeftButton);
    });
    command->trigger();
    EXPECT_EQ(shown, 1) << name;
    EXPECT_EQ(session_->NewWordType, 0) << "reset after the wizard closed";
  }
}

// Answers the word-type chooser with Verb and hands everything else to the main window.
class ChoosesVerb final : public NewWordHost {
 public:
  // Every question except the word type is passed to the main window's host, so only the chooser's
  // answer differs from a normal run.
  explicit ChoosesVerb(MainWindowHost& window) : window_(window) {}
  bool AskYesNo(const std::string& text) override { return window_.AskYesNo(text); }
  bool AskYesNoQuestion(const std::string& text) override { return window_.AskYesNoQuestion(text); }
  // The number of calls is counted so the test can require exactly one question. Verb is always
  // returned, so the verb wizard is what opens next.
  WordType ChooseWordType() override {
    ++chooserShown;
    return WordType::Verb;
  }
  bool AddVerb(const std::string& word, WordType type) override { return window_.AddVerb(word, type); }
  bool AddNoun(const std::string& word, WordType type) override { return window_.AddNoun(word, type); }
  bool AddPhrase(const std::string& word, WordType type) override { return window_.AddPhrase(word, type); }
  int chooserShown = 0;

 private:
  MainWindowHost& window_;
};

TEST_F(VerbAdditionTest, AMissingVerbAddedMidTranslationIsConjugated) {
  const std::string sentence = "She sang a song.";
  // A first translation with the full dictionary gives the Tamil text that the reduced dictionary
  // must reproduce once the verb is added.
  FrmtransPre* full = &TranslatingMainWindow();
  EnglishPane(*full).SetText(sentence);
  full->MnuTrans_Click();
  const std::string expected = TamilPane(*full).Text();
  ASSERT_NE(expected.find(UnicodeToTam("பாடினாள்").value_or("?")), std::string::npos)
      << TamToUnicode(expected);

  // The same program without sing.
  const auto folder = TestTmpDir("verb-addition-program");
  // The whole program folder is copied to a temporary folder, so deleting the verb never touches
  // the shipped dictionary.
  std::filesystem::copy(
      ProgramDir(), folder,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  {
    // The block scope closes this connection before MakeWorkbench opens the same copied file.
    auto db = SqlDatabase::Open(folder / "dict.dat", SqlDatabase::OpenMode::ExistingFile);
    ASSERT_TRUE(db);
    // The wordid of sing is used to remove its verb rows and then its word row.
    const SqlValue wordid = db->Scalar("SELECT wordid FROM word WHERE eword = 'sing'");
    ASSERT_TRUE(db->Execute("DELETE FROM verb WHERE Wordid = ?", {wordid}));
    ASSERT_TRUE(db->Execute("DELETE FROM word WHERE wordid = ?", {wordid}));
  }
  MakeWorkbench(folder);
  FrmtransPre& main = TranslatingMainWindow();
  EnglishPane(main).SetText(sentence);

  int wizardShown = 0;
  // The wizard opens with the inflected form "sang" in its English box. The script replaces it
  // with the base "sing", fills the past and past-participle forms, the Tamil meaning and the
  // first check box, and steps through each page with CommNext. If the wizard is still open after
  // that, it is rejected so the translation can go on.
  FrmVerb::SetShownHook([&](FrmVerb& w) {
    ++wizardShown;
    EXPECT_EQ(Find<QLineEdit>(w, "TxtEword")->text(), "sang");
    Find<QLineEdit>(w, "TxtEword")->setText("sing");
    QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
    Find<QLineEdit>(w, "TxtTense", 1)->setText("sang");
    Find<QLineEdit>(w, "TxtTense", 2)->setText("sung");
    QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
    Find<TamilLineEdit>(w, "TxtTMean")->SetTamText(UnicodeToTam("பாடு").value_or(""));
    QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
    Find<QCheckBox>(w, "ChktWORD", 0)->click();
    QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
    if (w.isVisible()) w.reject();
  });
  // Translated through the main window's hosts, with the word type chosen here.
  ChoosesVerb chooser(*main.Translation);
  TranslationContext context;
  SentenceTranslator engine(context, session_->Dict(),
                            {*main.Translation, *main.Translation, chooser, *main.Translation});
  // One Ok is queued for the "word not found" notice, which is checked after the run.
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  ASSERT_TRUE(engine.TranslateCommand());

  EXPECT_EQ(chooser.chooserShown, 1);
  EXPECT_EQ(wizardShown, 1);
  const auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].text.find("'sang' -word not found"), std::string::npos) << asked[0].text;
  // The output must equal the full-dictionary translation, which shows the added verb is
  // conjugated as sing was.
  EXPECT_EQ(TamilPane(main).Text(), expected);
  EXPECT_EQ(session_->NewWordType, 0);
}

}  // namespace
}  // namespace orunel::testing
