// Adding words while translating: the word-type chooser, the noun form and the meaning dialogs,
// answered through queued scripts, writing into a copy of the shipped dictionary.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <tuple>

#include "platform/sql_database.h"
#include "support/answer_queue_check.h"
#include "support/find_widget.h"
#include "tamil/tam_literal.h"
#include "ui/common/message_box.h"
#include "ui/common/modal_script.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/frm_cmean.h"
#include "ui/maintenance/frm_noun.h"
#include "ui/workbench/frm_amb.h"
#include "ui/workbench/frm_dialog.h"
#include "ui/workbench/frm_wrd_type.h"
#include "ui/workbench/main_menus.h"
#include "ui/workbench/main_window_host.h"
#include "ui/workbench/word_commands.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

// A click on the option's circle: its caption may end before the middle of the button.
void ClickOption(QRadioButton* option) {
  // The click lands 6 pixels in from the left at half the button's height, on the circle, because
  // a click in the button's middle could fall past a short caption.
  QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// Answers the chooser: clicks the option of the type (1-7) and OK.
ModalScript::Script PickType(int type) {
  // A dynamic_cast to a reference throws if a dialog other than the chooser shows, so a script
  // queued out of order fails loudly.
  return [type](QDialog& dialog) {
    auto& chooser = dynamic_cast<FrmWrdType&>(dialog);
    // Types are 1-based and OptType is 0-based: type 2 clicks OptType[1].
    ClickOption(chooser.OptType[static_cast<size_t>(type - 1)]);
    QTest::mouseClick(chooser.OKButton, Qt::LeftButton);
  };
}

// Fills the noun form's Tamil box, picks the class, and saves.
ModalScript::Script FillNoun(std::string tword, int classIndex) {
  return [tword, classIndex](QDialog& dialog) {
    auto& noun = dynamic_cast<FrmNoun&>(dialog);
    Find<TamilLineEdit>(noun, "Text2")->SetTamText(tword);
    // A negative class index leaves the combo box at the entry the form chose itself.
    if (classIndex >= 0) Find<QComboBox>(noun, "Combo2")->setCurrentIndex(classIndex);
    QTest::mouseClick(Find<QPushButton>(noun, "Command1"), Qt::LeftButton);
  };
}

class WordAdditionTest : public WorkbenchTest {
 protected:
  // Only dict.dat is copied, into a fresh temporary folder. The workbench is built on that folder,
  // so every word added during a test is written to the copy.
  void SetUp() override {
    ASSERT_TRUE(RegisterTamFont(ProgramDir()));
    folder_ = TestTmpDir("program");
    std::filesystem::copy_file(ProgramDir() / "dict.dat", folder_ / "dict.dat");
    MakeWorkbench(folder_);
  }
  // Each call opens a new connection to the copy, so reads see whatever the workbench has written
  // up to that point.
  std::unique_ptr<SqlDatabase> Db() {
    return SqlDatabase::Open(folder_ / "dict.dat", SqlDatabase::OpenMode::ExistingFile);
  }

  // A right-click on the English pane's selection, as the user enables Add Word and Change Meaning;
  // the Edit menu it pops up is closed again.
  static void RightClickSelection(FrmtransPre& main) {
    // Clicking the viewport pops up the Edit menu. It is closed here so that later triggers and
    // scripts do not run with a menu still open.
    QTest::mouseClick(EnglishPane(main).Editor()->viewport(), Qt::RightButton);
    if (auto* menu = main.findChild<QMenu*>("mnuedit")) menu->close();
  }

  std::filesystem::path folder_;
};

TEST_F(WordAdditionTest, UnknownNounsAreAddedDuringTranslationAndTheSentenceTranslates) {
  {
    auto db = Db();
    ASSERT_TRUE(db);
    // The singular and plural rows are deleted so that both nouns are unknown when the sentence is
    // translated.
    ASSERT_TRUE(
        db->Execute("DELETE FROM word WHERE eword IN ('astronaut', 'sandwich', 'astronauts', 'sandwiches')"));
  }
  const std::string astronaut = tam({224, 242, 152, 170, 238});
  const std::string sandwich = tam({222, 236, 139, 238});
  FrmtransPre& main = TranslatingMainWindow();
  // The scripts run in the order they are queued: chooser, noun form, chooser, noun form. The
  // second noun takes class index 4; the first keeps the form's own class.
  for (int i = 0; i < 2; ++i) MessageBox::QueueAnswer(MessageBox::Answer::Ok);  // a notice for each word
  ModalScript::Queue(PickType(2));
  ModalScript::Queue(FillNoun(astronaut, -1));
  ModalScript::Queue(PickType(2));
  ModalScript::Queue(FillNoun(sandwich, 4));
  // Without the full stop: a word that ends the text before a full stop is held as an abbreviation
  // by the translator, without a question.
  EnglishPane(main).SetText("The astronaut ate a sandwich");
  FindCommand(main, "Trans")->trigger();

  std::string asked;
  for (const auto& question : MessageBox::TakeAsked()) asked += question.text + " | ";
  // Zero pending scripts shows that all four dialogs appeared and were answered.
  EXPECT_EQ(ModalScript::Pending(), 0) << "both words were asked about: " << asked;
  const std::string tamil = TamilPane(main).Text();
  EXPECT_NE(tamil.find(astronaut), std::string::npos) << tamil;
  // Only the first three codes of the sandwich word are searched for, so the match holds even if
  // the last code differs in the sentence.
  EXPECT_NE(tamil.find(tam({222, 236, 139})), std::string::npos) << tamil;
  auto db = Db();
  // The two rows differ only by the class chosen: the default class gives "5,0" and class index 4
  // gives "8,2".
  EXPECT_EQ(db->Scalar("SELECT nid || ',' || evid FROM word WHERE eword = 'astronaut'").AsText(), "5,0");
  EXPECT_EQ(db->Scalar("SELECT nid || ',' || evid FROM word WHERE eword = 'sandwich'").AsText(), "8,2");

  // Again: nothing is asked, the same Tamil comes out.
  ExpectQueuedAnswersUsed();
  FindCommand(main, "Trans")->trigger();
  EXPECT_TRUE(MessageBox::TakeAsked().empty());
  EXPECT_EQ(TamilPane(main).Text(), tamil);
}

TEST_F(WordAdditionTest, RightClickOnASelectionEnablesAddWordAndChangeMeaning) {
  struct Case {
    std::string selection;
    bool enabled;
  };
  // A selection of only line breaks, only blanks or nothing leaves the commands disabled. Two
  // CR/LF pairs, and a word after a blank, both enable them.
  for (const Case& c : {Case{"\r\n", false}, Case{"   ", false}, Case{"", false}, Case{"\r\n\r\n", true},
                        Case{" tree", true}}) {
    EXPECT_EQ(SelectionEnablesWordCommands(c.selection), c.enabled) << c.selection;
  }
  FrmtransPre& main = ShownMainWindow();
  // Before any right-click, Add Word is off, while the menu's own noun commands are on from the
  // start.
  EXPECT_FALSE(FindCommand(main, "mnueditadd")->isEnabled());
  EXPECT_TRUE(FindCommand(main, "MnuNoun")->isEnabled());
  EXPECT_TRUE(FindCommand(main, "NAdd")->isEnabled());
  // Three blanks selected and right-clicked must not enable Change Meaning.
  EnglishPane(main).SetText("   ");
  EnglishPane(main).SetSelStart(0);
  EnglishPane(main).SetSelLength(3);
  QTest::mouseClick(EnglishPane(main).Editor()->viewport(), Qt::RightButton);
  EXPECT_FALSE(FindCommand(main, "MnuCMean")->isEnabled());
}

TEST_F(WordAdditionTest, AddWordOpensTheChosenFormWithTheSelection) {
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("a tall zogwort");
  // Start 7 and length 7 select "zogwort" in "a tall zogwort".
  EnglishPane(main).SetSelStart(7);
  EnglishPane(main).SetSelLength(7);
  RightClickSelection(main);
  ASSERT_TRUE(FindCommand(main, "mnueditadd")->isEnabled());
  std::string seen;
  // Type 4 opens the noun form for an adverb, with the selected word in Text1 and an adverb title.
  ModalScript::Queue(PickType(4));
  ModalScript::Queue([&seen](QDialog& dialog) {
    auto& noun = dynamic_cast<FrmNoun&>(dialog);
    seen = Find<QLineEdit>(noun, "Text1")->text().toStdString() + "|" + noun.windowTitle().toStdString();
    Find<TamilLineEdit>(noun, "Text2")->SetTamText(tam({170}));
    QTest::mouseClick(Find<QPushButton>(noun, "Command1"), Qt::LeftButton);
  });
  FindCommand(main, "mnueditadd")->trigger();
  EXPECT_EQ(seen, "zogwort|Orunel - Adverb Addition");
  // NewWordType returns to 0 once the form closes.
  EXPECT_EQ(session_->NewWordType, 0);
  // The saved word is stored with oid 3.
  EXPECT_EQ(Db()->Scalar("SELECT oid FROM word WHERE eword = 'zogwort'").AsInt(), 3);
}

// Conjunction opens no form: Add Word and a missing word in a Translate run say so plainly instead
// of doing nothing.
TEST_F(WordAdditionTest, ConjunctionSaysThatSuchAWordCannotBeAddedHere) {
  FrmtransPre& main = TranslatingMainWindow();
  EnglishPane(main).SetText("a tall zogwort");
  EnglishPane(main).SetSelStart(7);
  EnglishPane(main).SetSelLength(7);
  RightClickSelection(main);
  // Type 6 opens no form. The only reply is kConjunctionNotAdded, answered by the queued Ok.
  ModalScript::Queue(PickType(6));
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  FindCommand(main, "mnueditadd")->trigger();
  EXPECT_EQ(ModalScript::Pending(), 0);
  std::vector<MessageBox::Asked> asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, kConjunctionNotAdded);
  EXPECT_EQ(session_->NewWordType, 0);

  // During Translate, the missing-word notice comes first and the conjunction message second, so
  // the test checks asked[1].
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);  // the notice of the missing word
  ModalScript::Queue(PickType(6));
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  EnglishPane(main).SetText("The zogwort came today.");
  FindCommand(main, "Trans")->trigger();
  EXPECT_EQ(ModalScript::Pending(), 0);
  asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].text, kConjunctionNotAdded);
  ExpectQueuedAnswersUsed();
}

TEST_F(WordAdditionTest, TheNounFormsNewMeaningQuestionIsFrmAmb) {
  FrmtransPre& main = ShownMainWindow();
  // The count of ambigue rows is taken once; each case is compared against it plus its own
  // addition.
  const long long before = Db()->Scalar("SELECT count(*) FROM ambigue").AsInt();
  struct Case {
    bool closeBox;
    long long added;
  };
  // Closing the FrmAmb box adds no row, while Command1[0] adds one, so after both cases the count
  // has risen by 1.
  for (const Case& c : {Case{true, 0}, Case{false, 1}}) {
    ModalScript::Queue([](QDialog& dialog) {
      auto& noun = dynamic_cast<FrmNoun&>(dialog);
      Find<QLineEdit>(noun, "Text1")->setText("tree");
      Find<TamilLineEdit>(noun, "Text2")->SetTamText(tam({171}));
      QTest::mouseClick(Find<QPushButton>(noun, "Command1"), Qt::LeftButton);
    });
    ModalScript::Queue([c](QDialog& dialog) {
      auto& question = dynamic_cast<FrmAmb&>(dialog);
      if (c.closeBox)
        question.close();
      else
        QTest::mouseClick(question.Command1[0], Qt::LeftButton);
    });
    // "tree" is already in the dictionary, so saving it from the noun form brings up the FrmAmb
    // question that the second script answers.
    FindCommand(main, "MnuNoun")->trigger();
    EXPECT_EQ(ModalScript::Pending(), 0);
    EXPECT_EQ(Db()->Scalar("SELECT count(*) FROM ambigue").AsInt(), before + c.added) << c.closeBox;
  }
}

TEST_F(WordAdditionTest, ChangeMeaningOpensOnlyForAWordOfTableWord) {
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("tree nosuchword");
  int opened = 0;
  // nosuchword opens nothing and says so; tree opens the form, also selected with the blank after it.
  for (const auto& [start, length, opens] :
       {std::tuple{5, 10, false}, std::tuple{0, 4, true}, std::tuple{0, 5, true}}) {
    EnglishPane(main).SetSelStart(start);
    EnglishPane(main).SetSelLength(length);
    RightClickSelection(main);
    // An unknown word opens no form and shows one message, which this Ok answers.
    if (!opens) MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    if (opens) {
      ModalScript::Queue([&opened](QDialog& dialog) {
        ++opened;
        auto& change = dynamic_cast<FrmCMean&>(dialog);
        Find<TamilLineEdit>(change, "TxtTM")->SetTamText(tam({222, 223}));
        // Command1_0 saves the new Tamil meaning.
        QTest::mouseClick(Find<QPushButton>(change, "Command1_0"), Qt::LeftButton);
      });
    }
    FindCommand(main, "MnuCMean")->trigger();
    const auto asked = MessageBox::TakeAsked();
    ASSERT_EQ(asked.size(), opens ? 0u : 1u) << start << "+" << length;
    if (!opens) {
      EXPECT_EQ(asked[0].text, "The word 'nosuchword' is not in the dictionary.");
    }
  }
  // Only the two selections of "tree" open the form.
  EXPECT_EQ(opened, 2);
  // At least one "tree" row must now hold the Tamil text the script entered.
  EXPECT_GE(
      Db()->Scalar("SELECT count(*) FROM word WHERE eword = 'tree' AND tword = ?", {tam({222, 223})}).AsInt(),
      1);
}

}  // namespace
}  // namespace orunel::testing
