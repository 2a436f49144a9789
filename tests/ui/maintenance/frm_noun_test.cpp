// The noun form: its layouts, the save paths (new word, further sense, refusals) and the wordSaved
// signal the opener reads.
#include "ui/maintenance/frm_noun.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "maintenance_fixture.h"
#include "support/find_widget.h"
#include "tamil/tam_literal.h"
#include "ui/common/tamil_text_field.h"

namespace orunel::testing {
namespace {

// Fixture that opens FrmNoun for a given word type and logs every new-meaning question as
// "word=meaning".
class FrmNounTest : public MaintenanceTest {
 protected:
  // NewWordType is set before the form is built: 0 and 2 give the noun layout with the plural box,
  // and 3 gives "Adjective Addition" without it.
  std::unique_ptr<FrmNoun> Open(int newWordType, NewMeaningAnswer answer = NewMeaningAnswer::Cancel) {
    session_->NewWordType = newWordType;
    auto form = std::make_unique<FrmNoun>(
        *session_, [this, answer](const std::string& word, const std::string&, const std::string& meaning) {
          asked_.push_back(word + "=" + meaning);
          return answer;
        });
    // A fresh spy for each Open, so Saves counts only the last opened form.
    saves_ = std::make_unique<QSignalSpy>(form.get(), &FrmNoun::wordSaved);
    form->show();
    form->activateWindow();
    // The form must be active for key clicks and focus checks to land on it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return form;
  }
  // How many saves the last opened form reported.
  qsizetype Saves() const { return saves_->count(); }

  static QLineEdit* English(FrmNoun& form) { return Find<QLineEdit>(form, "Text1"); }
  static QLineEdit* Plural(FrmNoun& form) { return Find<QLineEdit>(form, "Text3"); }
  static TamilLineEdit* Tamil(FrmNoun& form) { return Find<TamilLineEdit>(form, "Text2"); }
  static QPushButton* Save(FrmNoun& form) { return Find<QPushButton>(form, "Command1"); }
  static QLabel* Hint(FrmNoun& form) { return Find<QLabel>(form, "LblMsg"); }

  std::vector<std::string> asked_;
  std::unique_ptr<QSignalSpy> saves_;
};

TEST_F(FrmNounTest, OpenedByClauseAnalysisItSavesANounAndStaysOpen) {
  auto form = Open(0);
  EXPECT_EQ(form->windowTitle(), "Orunel - Noun Addition");
  English(*form)->setText("boy");
  QTest::keyClick(English(*form), Qt::Key_Return);
  EXPECT_TRUE(Plural(*form)->isVisible()) << "no word type chosen: the noun layout";
  // Only the regular plural "boys" is proposed; the saved row shows it kept, with nid 5 and evid
  // 0.
  Tamil(*form)->SetTamText(tam({170, 163}));
  QTest::mouseClick(Save(*form), Qt::LeftButton);
  // The regular plural was proposed and kept.
  EXPECT_EQ(Query("SELECT nid||','||evid||','||oid||','||altword FROM word WHERE eword='boy'"), "5,0,0,boys");
  EXPECT_EQ(Saves(), 1);
  // The clause-analysis path keeps the form open and clears it for the next noun.
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(English(*form)->text().isEmpty());
}

TEST_F(FrmNounTest, AnAdjectiveIsSavedFromTheTamilBoxAndTheFormCloses) {
  auto form = Open(3);
  EXPECT_EQ(form->windowTitle(), "Orunel - Adjective Addition");
  EXPECT_FALSE(Plural(*form)->isVisible());
  // The surrounding spaces are trimmed, and the row is stored as "red" with oid 2 and wordid 1235.
  English(*form)->setText("  red ");
  Tamil(*form)->setFocus();
  Tamil(*form)->SetTamText(tam({170}));
  // Return in the Tamil box saves the adjective, and the dialog ends accepted.
  QTest::keyClick(Tamil(*form), Qt::Key_Return);
  EXPECT_EQ(Query("SELECT oid||','||wordid FROM word WHERE eword='red'"), "2,1235");
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST_F(FrmNounTest, ANounWithClassAndPlural) {
  auto form = Open(2);
  English(*form)->setText("table");
  Plural(*form)->setText("tables");
  Tamil(*form)->SetTamText(tam({222}));
  // Combo2 index 4 saves as nid 8 with evid 2.
  Find<QComboBox>(*form, "Combo2")->setCurrentIndex(4);
  QTest::mouseClick(Save(*form), Qt::LeftButton);
  EXPECT_EQ(Query("SELECT nid||','||evid||','||altword FROM word WHERE eword='table'"), "8,2,tables");
}

// A noun added from a sentence was not known in the plural: the form proposes the regular plural,
// which the user may change or clear. Several words, a capitalised (proper) noun and a word the user
// says is plural get none.
TEST_F(FrmNounTest, TheRegularPluralIsProposedForACommonNoun) {
  struct Case {
    const char* english;
    const char* proposed;
  };
  // "church" takes "es" and "city" takes "ies"; the capitalised and the two-word entries get no
  // proposal, and focus still moves to the plural box.
  for (const Case& c :
       {Case{"church", "churches"}, Case{"city", "cities"}, Case{"Chennai", ""}, Case{"ice cream", ""}}) {
    auto form = Open(2);
    English(*form)->setText(c.english);
    QTest::keyClick(English(*form), Qt::Key_Return);
    EXPECT_EQ(Plural(*form)->text(), c.proposed) << c.english;
    EXPECT_TRUE(Plural(*form)->hasFocus());
  }
  auto form = Open(2);
  English(*form)->setText("mouse");
  QTest::keyClick(English(*form), Qt::Key_Return);
  // The proposal is selected, so typed "mice" replaces it rather than adding to it.
  EXPECT_EQ(Plural(*form)->selectedText(), "mouses") << "typing replaces the proposal";
  QTest::keyClicks(Plural(*form), "mice");
  Tamil(*form)->SetTamText(tam({222}));
  QTest::mouseClick(Save(*form), Qt::LeftButton);
  EXPECT_EQ(Query("SELECT altword FROM word WHERE eword='mouse'"), "mice");

  // "2-Plural." takes the proposal away without the conflict message, which stays for a typed plural.
  auto plural = Open(2);
  English(*plural)->setText("scissor");
  QTest::keyClick(English(*plural), Qt::Key_Return);
  // Index 1 is "2-Plural.": it clears the proposal and checks Option5 without any message box.
  Find<QComboBox>(*plural, "Combo1")->setCurrentIndex(1);
  EXPECT_TRUE(Plural(*plural)->text().isEmpty());
  EXPECT_TRUE(Find<QRadioButton>(*plural, "Option5")->isChecked());
}

// The plural tip was drawn over the English Word field and stayed there.
TEST_F(FrmNounTest, ThePluralTipCoversNoFieldAndGoesWithTheFocus) {
  auto form = Open(2);
  auto* tip = Find<QWidget>(*form, "FrameTip");
  English(*form)->setText("cat");
  QTest::keyClick(English(*form), Qt::Key_Return);
  ASSERT_TRUE(Plural(*form)->hasFocus());
  EXPECT_TRUE(tip->isVisible());
  // The tip's and each field's rectangles are mapped into form coordinates so that they can be
  // compared.
  const QRect tipArea(tip->mapTo(form.get(), QPoint(0, 0)), tip->size());
  for (const char* name : {"Text1", "Text3", "Text2", "Combo1", "Combo2", "Command1", "CancelButton"}) {
    auto* field = Find<QWidget>(*form, name);
    const QRect area(field->mapTo(form.get(), QPoint(0, 0)), field->size());
    EXPECT_FALSE(tipArea.intersects(area)) << name;
  }
  // Moving focus out of the plural box hides the tip.
  Tamil(*form)->setFocus();
  EXPECT_FALSE(tip->isVisible());
}

TEST_F(FrmNounTest, PluralConflictLeavesTheNumberTheSaveReads) {
  auto form = Open(2);
  English(*form)->setText("boy");
  Plural(*form)->setText("boys");
  // The answer is queued before the combo changes, because the conflict box is raised inside
  // setCurrentIndex.
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  Find<QComboBox>(*form, "Combo1")->setCurrentIndex(1);
  const auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "You have entered Plural form so recheck the Root word!");
  EXPECT_EQ(asked[0].title, "Singular/plural Conflict");
  // After the conflict, Option5 stays unchecked, so the save reads singular and stores nid 5, evid
  // 0.
  EXPECT_FALSE(Find<QRadioButton>(*form, "Option5")->isChecked());
  Tamil(*form)->SetTamText(tam({170}));
  QTest::mouseClick(Save(*form), Qt::LeftButton);
  EXPECT_EQ(Query("SELECT nid||','||evid FROM word WHERE eword='boy'"), "5,0");
}

TEST_F(FrmNounTest, AnExistingWordAsksForANewMeaning) {
  struct Case {
    NewMeaningAnswer answer;
    int ambigueRows;
    int saves;
    bool boxesKept;
  };
  // Ok stores an ambigue row and counts a save; No stores nothing but keeps the boxes; Cancel
  // stores nothing and clears them. In every case "light" keeps one word row.
  for (const Case& c : {Case{NewMeaningAnswer::Ok, 1, 1, true}, Case{NewMeaningAnswer::No, 0, 0, true},
                        Case{NewMeaningAnswer::Cancel, 0, 0, false}}) {
    // Each case starts from an empty ambigue table, so the count is only its own.
    Db()->Execute("DELETE FROM ambigue");
    asked_.clear();
    auto form = Open(3, c.answer);
    English(*form)->setText("light");
    Tamil(*form)->SetTamText(tam({171}));
    QTest::mouseClick(Save(*form), Qt::LeftButton);
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0], "light=" + tam({171}));
    EXPECT_EQ(Query("SELECT count(*) FROM ambigue"), std::to_string(c.ambigueRows));
    EXPECT_EQ(Saves(), c.saves);
    EXPECT_EQ(English(*form)->text() == "light", c.boxesKept);
    EXPECT_EQ(Query("SELECT count(*) FROM word WHERE eword='light'"), "1");
  }
  // asked_ is cleared in each pass, so one question is left from the last case.
  EXPECT_TRUE(asked_.size() == 1u);
}

// Adding "light" with a meaning it has already stored a second, equal meaning.
TEST_F(FrmNounTest, AMeaningTheWordAlreadyHasIsRefusedWithAMessage) {
  Db()->Execute("DELETE FROM ambigue");
  auto form = Open(3, NewMeaningAnswer::Ok);
  English(*form)->setText("light");
  // The Tamil box gets the meaning "light" already has in the word table.
  Tamil(*form)->SetTamText(Query("SELECT tword FROM word WHERE eword='light'"));
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  QTest::mouseClick(Save(*form), Qt::LeftButton);
  const auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "'light' already has this meaning.");
  EXPECT_TRUE(asked_.empty()) << "no new-meaning question for a meaning it has";
  EXPECT_EQ(Query("SELECT count(*) FROM ambigue"), "0");
  EXPECT_EQ(Saves(), 0);
  EXPECT_TRUE(form->isVisible());
}

TEST_F(FrmNounTest, RefusedSavesSayWhyAndWriteNothing) {
  {
    auto form = Open(2);
    English(*form)->setText("boy");
    // Tamil made only of spaces counts as not provided.
    Tamil(*form)->SetTamText("   ");
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(Save(*form), Qt::LeftButton);
    const auto asked = MessageBox::TakeAsked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Tamil word not provided");
    EXPECT_EQ(Saves(), 0);
  }
  // Once the dictionary is broken, the save fails with a message holding "could not be saved", and
  // the form stays open.
  BreakDictionary();
  auto form = Open(2);
  English(*form)->setText("boy");
  Tamil(*form)->SetTamText(tam({170}));
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  QTest::mouseClick(Save(*form), Qt::LeftButton);
  const auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].text.find("could not be saved"), std::string::npos) << asked[0].text;
  EXPECT_EQ(Saves(), 0);
  EXPECT_TRUE(form->isVisible());
}

TEST_F(FrmNounTest, TypingModeHintsAndBlinking) {
  auto form = Open(2);
  // With no stored mode, the keyboard starts in Typewriter, the mode the hint names.
  EXPECT_EQ(session_->Keyboard().OTMode, kTypewriterMode) << "no stored mode: the Typewriter the hint names";
  Tamil(*form)->setFocus();
  EXPECT_TRUE(Hint(*form)->text().contains("Current Mode: Typewriter"));
  // F2 in the Tamil box switches to Tamil99 and stores "3" in the settings.
  QTest::keyClick(Tamil(*form), Qt::Key_F2);
  EXPECT_EQ(session_->Keyboard().OTMode, kTamil99Mode);
  EXPECT_TRUE(Hint(*form)->text().contains("Current Mode: Tamil99"));
  EXPECT_EQ(session_->Settings().GetSetting("orunel", "Options", "User Option OTMode", ""), "3");

  // The plural box's hint blinks: one tick of the timer turns it over.
  Plural(*form)->setFocus();
  EXPECT_EQ(Hint(*form)->text(), "Enter Plural Form if available");
  const bool shown = Hint(*form)->isVisible();
  // The timer's timeout is fired directly, so one blink is tested without waiting for the
  // interval; LblHlit0 takes the hint's former visibility.
  QMetaObject::invokeMethod(Find<QTimer>(*form, "Timer1"), "timeout");
  EXPECT_NE(Hint(*form)->isVisible(), shown);
  EXPECT_EQ(Find<QLabel>(*form, "LblHlit0")->isVisible(), shown);
  EXPECT_EQ(Find<QLabel>(*form, "LblStar")->text(), "*");

  English(*form)->setFocus();
  // F4 in the English box shows the word count, 3 for the fixture dictionary.
  QTest::keyClick(English(*form), Qt::Key_F4);
  EXPECT_EQ(Hint(*form)->text(), "Total No. of Words : 3");
}

}  // namespace
}  // namespace orunel::testing
