// The word-type chooser, the meaning chooser and the new-meaning question, driven as a user would.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

#include "support/fixture_dictionary.h"
#include "tamil/tam_literal.h"
#include "ui/common/modal_script.h"
#include "ui/workbench/frm_amb.h"
#include "ui/workbench/frm_dialog.h"
#include "ui/workbench/frm_wrd_type.h"

namespace orunel::testing {
namespace {

// A click on the option's circle: its caption may end before the middle of the button.
void ClickOption(QRadioButton* option) {
  QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// Each case gets a new chooser, clicks its options in order, ends in one of the listed ways, then
// checks NewWordType and that the chooser is hidden. The answer is one more than the index of the
// last option clicked when OK ends the case, and 0 otherwise.
TEST(FrmWrdType, AnswersTheLastOptionClickedOnOkAndZeroOtherwise) {
  struct Case {
    const char* name;
    std::vector<int> clicks;  // option indices
    enum { Ok, Enter, Cancel, Esc, CloseBox } end;
    int answer;
  };
  std::vector<Case> cases;
  // The seven single-click cases click OptType[0] to OptType[6] and expect the answers 1 to 7.
  for (int i = 0; i < 7; ++i) cases.push_back({"one option", {i}, Case::Ok, i + 1});
  // Index 1 and then index 0 are clicked: the later click wins, so the answer is 1.
  cases.push_back({"noun then verb", {1, 0}, Case::Ok, 1});
  // Cancel, Esc and the close box all answer 0, even though an option was checked first.
  cases.push_back({"noun then Cancel", {1}, Case::Cancel, 0});
  cases.push_back({"noun then Esc", {1}, Case::Esc, 0});
  cases.push_back({"noun then close box", {1}, Case::CloseBox, 0});
  for (const Case& c : cases) {
    // A new chooser for each case, so no checked option or answer carries over from the case
    // before.
    FrmWrdType chooser;
    chooser.show();
    for (int i : c.clicks) ClickOption(chooser.OptType[static_cast<size_t>(i)]);
    switch (c.end) {
      case Case::Ok:
        QTest::mouseClick(chooser.OKButton, Qt::LeftButton);
        break;
      case Case::Enter:
        QTest::keyClick(&chooser, Qt::Key_Return);
        break;
      case Case::Cancel:
        QTest::mouseClick(chooser.CancelButton, Qt::LeftButton);
        break;
      case Case::Esc:
        QTest::keyClick(&chooser, Qt::Key_Escape);
        break;
      case Case::CloseBox:
        // close() sends the same close event that the window's close box does.
        chooser.close();
        break;
    }
    // The message names the case and its first clicked index, or -1 when the case has no clicks.
    EXPECT_EQ(chooser.NewWordType, c.answer) << c.name << " " << (c.clicks.empty() ? -1 : c.clicks.front());
    EXPECT_FALSE(chooser.isVisible()) << c.name;
  }
}

// Nothing chosen: OK and Enter leave the chooser open (closing it gave the sentence up); a type
// chosen afterwards is the answer.
TEST(FrmWrdType, OkWithNothingChosenKeepsTheChooserOpen) {
  FrmWrdType chooser;
  chooser.show();
  QTest::mouseClick(chooser.OKButton, Qt::LeftButton);
  EXPECT_TRUE(chooser.isVisible());
  QTest::keyClick(&chooser, Qt::Key_Return);
  EXPECT_TRUE(chooser.isVisible());
  // While the chooser stays open the answer is still 0.
  EXPECT_EQ(chooser.NewWordType, 0);
  ClickOption(chooser.OptType[2]);
  QTest::keyClick(&chooser, Qt::Key_Return);
  EXPECT_FALSE(chooser.isVisible());
  // OptType[2] is the third type, so the answer is 3.
  EXPECT_EQ(chooser.NewWordType, 3);
}

// The arrow keys choose as in any radio group: each press checks the type it moves to, round the
// group, and Enter answers it.
TEST(FrmWrdType, ArrowKeysChooseTheTypeTheyMoveTo) {
  struct Case {
    std::vector<Qt::Key> keys;
    int answer;
  };
  // Focus starts on OptType[0], which is type 1. Down gives 2. Down, Down, Up goes 2, 3, 2. Right,
  // Right gives 3. Up from the first option wraps round to 7. Left wraps to 7 and then Down wraps
  // back to 1.
  const Case cases[] = {
      {{Qt::Key_Down}, 2},
      {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, 2},
      {{Qt::Key_Right, Qt::Key_Right}, 3},
      {{Qt::Key_Up}, 7},
      {{Qt::Key_Left, Qt::Key_Down}, 1},
  };
  for (const Case& c : cases) {
    FrmWrdType chooser;
    chooser.show();
    // The window is activated and the first option focused so that the key clicks reach the radio
    // group.
    chooser.activateWindow();
    chooser.OptType[0]->setFocus();
    // Each key goes to whatever widget has focus now, because focus moves with every arrow press.
    for (Qt::Key key : c.keys) QTest::keyClick(chooser.focusWidget(), key);
    // checked ends as the 1-based index of the last checked option, or 0 if none is checked.
    int checked = 0;
    for (size_t i = 0; i < chooser.OptType.size(); ++i)
      if (chooser.OptType[i]->isChecked()) checked = static_cast<int>(i) + 1;
    EXPECT_EQ(checked, c.answer);
    // Focus must be on the chosen option, since the Enter that follows is sent to the focused
    // widget.
    EXPECT_EQ(chooser.focusWidget(), chooser.OptType[static_cast<size_t>(c.answer - 1)]);
    QTest::keyClick(chooser.focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(chooser.NewWordType, c.answer);
  }
}

class MeaningDialogsTest : public ::testing::Test {
 protected:
  // word "fly" with n ambigue meanings (tword {200+i}); "flies" reaches two of them through altword.
  std::filesystem::path Dictionary(int meanings) {
    std::string ambigue = kAmbigueHeader;
    for (int i = 0; i < meanings; ++i)
      ambigue +=
          "fly\t{" + std::to_string(200 + i) + "}\t0\t7\t1\t0\t" + std::to_string(i) + "\t0\tflies\t-1\n";
    // Assigning fixture_ destroys the previous fixture, so only the dictionary built last stays
    // alive.
    fixture_ = std::make_unique<FixtureDictionary>("meanings" + std::to_string(meanings),
                                                   std::map<std::string, std::string>{{"ambigue", ambigue}});
    return fixture_->dictionary().DictionaryFile();
  }
  // The current meaning the dialogs start from: tword {170} and nid 5, the values expected
  // whenever the current meaning is kept.
  static MeaningExchange Exchange(const std::string& word) {
    MeaningExchange exchange;
    exchange.AmbWord = word;
    exchange.AmbTword = tam({170});
    exchange.AmbRecord.eword = word;
    exchange.AmbRecord.nid = 5;
    return exchange;
  }
  std::unique_ptr<FixtureDictionary> fixture_;
};

TEST_F(MeaningDialogsTest, FrmDialogOffersTheCurrentMeaningThenTheStoredOnes) {
  for (int meanings : {0, 1, 12}) {
    const auto file = Dictionary(meanings);
    // OK at once: the current meaning, the record as it came.
    {
      MeaningExchange exchange = Exchange("fly");
      FrmDialog dialog(exchange, file);
      dialog.show();
      // One option for the current meaning plus one for each stored meaning; for example 12
      // meanings give 13 options.
      ASSERT_EQ(dialog.OptTword.size(), static_cast<size_t>(meanings + 1));
      EXPECT_TRUE(dialog.OptTword.front()->isChecked());
      EXPECT_TRUE(dialog.Command1->isDefault());
      QTest::mouseClick(dialog.Command1, Qt::LeftButton);
      EXPECT_EQ(exchange.AmbWord, tam({170}));
      EXPECT_EQ(exchange.AmbRecord.nid, 5);
    }
    // With no stored meaning there is nothing else to choose.
    if (meanings == 0) continue;
    // The last stored meaning chosen: its tword and its row.
    MeaningExchange exchange = Exchange("fly");
    FrmDialog dialog(exchange, file);
    dialog.show();
    dialog.OptTword.back()->setChecked(true);
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    // The last stored tword is 200 + meanings - 1; for example 211 when there are 12 meanings.
    EXPECT_EQ(exchange.AmbWord, tam({static_cast<unsigned char>(200 + meanings - 1)}));
    EXPECT_EQ(exchange.AmbRecord.oid, meanings - 1);
    EXPECT_EQ(exchange.AmbRecord.nid, 7);
    EXPECT_EQ(exchange.AmbRecord.altword, "flies");
  }
}

TEST_F(MeaningDialogsTest, FrmDialogEscKeepsTheCurrentMeaningAndLongListsScroll) {
  const auto file = Dictionary(12);
  MeaningExchange exchange = Exchange("fly");
  FrmDialog dialog(exchange, file);
  dialog.show();
  dialog.OptTword[3]->setChecked(true);
  // Esc keeps the current meaning even though a stored one is checked.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(exchange.AmbWord, tam({170}));
  EXPECT_EQ(exchange.AmbRecord.nid, 5);
  // Twelve options still fit in the screen's available height, because they sit inside the Choices
  // scroll area.
  EXPECT_LE(dialog.height(), dialog.screen()->availableGeometry().height());
  EXPECT_NE(dialog.Choices->widget(), nullptr);
}

TEST_F(MeaningDialogsTest, FrmDialogListsTheMeaningsOfAWordReachedThroughItsPlural) {
  const auto file = Dictionary(2);
  MeaningExchange exchange = Exchange("flies");
  FrmDialog dialog(exchange, file);
  // "flies" reaches both stored rows through their altword, so the two rows plus the current
  // meaning give 3 options.
  EXPECT_EQ(dialog.OptTword.size(), 3u);
}

TEST_F(MeaningDialogsTest, FrmAmbAnswersItsButtonsAndCancelForTheCloseBox) {
  const auto file = Dictionary(2);
  struct Case {
    int button;  // -1: the close box
    NewMeaningAnswer answer;
  };
  for (const Case& c : {Case{0, NewMeaningAnswer::Ok}, Case{1, NewMeaningAnswer::No},
                        Case{2, NewMeaningAnswer::Cancel}, Case{-1, NewMeaningAnswer::Cancel}}) {
    // The arguments are the word, the current tword {170}, the new tword {171} and the dictionary
    // file.
    FrmAmb question("fly", tam({170}), tam({171}), file);
    question.show();
    ASSERT_EQ(question.LblTword.size(), 4u) << "current, two stored, the new one";
    EXPECT_EQ(question.LblMsg->text(), "The Word 'fly'- already has the followoing Meanings");
    if (c.button >= 0)
      QTest::mouseClick(question.Command1[static_cast<size_t>(c.button)], Qt::LeftButton);
    else
      question.close();
    // Buttons 0, 1 and 2 answer Ok, No and Cancel, and the close box (-1) also answers Cancel.
    EXPECT_EQ(question.Answer(), c.answer) << c.button;
  }
}

}  // namespace
}  // namespace orunel::testing
