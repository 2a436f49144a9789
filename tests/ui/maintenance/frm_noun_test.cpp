// The noun form: its layouts, the save paths (new word, further sense, refusals) and what the opener
// reads back in WordAdded.
#include "ui/maintenance/frm_noun.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "maintenance_fixture.h"
#include "tamil/tam_literal.h"
#include "ui/common/tamil_text_field.h"

namespace orunel::testing {
namespace {

class FrmNounTest : public MaintenanceTest {
 protected:
  std::unique_ptr<FrmNoun> Open(int newWordType, NewMeaningAnswer answer = NewMeaningAnswer::Cancel) {
    session_->NewWordType = newWordType;
    session_->WordAdded = 0;
    auto form = std::make_unique<FrmNoun>(
        *session_, [this, answer](const std::string& word, const std::string&, const std::string& meaning) {
          asked_.push_back(word + "=" + meaning);
          return answer;
        });
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return form;
  }
  std::vector<std::string> asked_;
};

TEST_F(FrmNounTest, OpenedByClauseAnalysisItSavesANounAndStaysOpen) {
  auto form = Open(0);
  EXPECT_EQ(form->windowTitle(), "Orunel - Noun Addition");
  form->Text1->setText("boy");
  QTest::keyClick(form->Text1, Qt::Key_Return);
  EXPECT_TRUE(form->Text3->isVisible()) << "no word type chosen: the noun layout";
  form->Text2->SetTamText(tam({170, 163}));
  QTest::mouseClick(form->Command1, Qt::LeftButton);
  EXPECT_EQ(Query("SELECT nid||','||evid||','||oid||','||altword FROM word WHERE eword='boy'"), "5,0,0, ");
  EXPECT_EQ(session_->WordAdded, -1);
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(form->Text1->text().isEmpty());
}

TEST_F(FrmNounTest, AnAdjectiveIsSavedFromTheTamilBoxAndTheFormCloses) {
  auto form = Open(3);
  EXPECT_EQ(form->windowTitle(), "Orunel - Adjective Addition");
  EXPECT_FALSE(form->Text3->isVisible());
  form->Text1->setText("  red ");
  form->Text2->setFocus();
  form->Text2->SetTamText(tam({170}));
  QTest::keyClick(form->Text2, Qt::Key_Return);
  EXPECT_EQ(Query("SELECT oid||','||wordid FROM word WHERE eword='red'"), "2,1235");
  EXPECT_EQ(session_->WordAdded, -1);
  EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST_F(FrmNounTest, ANounWithClassAndPlural) {
  auto form = Open(2);
  form->Text1->setText("table");
  form->Text3->setText("tables");
  form->Text2->SetTamText(tam({222}));
  form->Combo2->setCurrentIndex(4);
  QTest::mouseClick(form->Command1, Qt::LeftButton);
  EXPECT_EQ(Query("SELECT nid||','||evid||','||altword FROM word WHERE eword='table'"), "8,2,tables");
}

TEST_F(FrmNounTest, PluralConflictLeavesTheNumberTheSaveReads) {
  auto form = Open(2);
  form->Text1->setText("boy");
  form->Text3->setText("boys");
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  form->Combo1->setCurrentIndex(1);
  const auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "You have entered Plural form so recheck the Root word!");
  EXPECT_EQ(asked[0].title, "Singular/plural Conflict");
  EXPECT_FALSE(form->Option5->isChecked());
  form->Text2->SetTamText(tam({170}));
  QTest::mouseClick(form->Command1, Qt::LeftButton);
  EXPECT_EQ(Query("SELECT nid||','||evid FROM word WHERE eword='boy'"), "5,0");
}

TEST_F(FrmNounTest, AnExistingWordAsksForANewMeaning) {
  struct Case {
    NewMeaningAnswer answer;
    int ambigueRows;
    int wordAdded;
    bool boxesKept;
  };
  for (const Case& c : {Case{NewMeaningAnswer::Ok, 1, -1, true}, Case{NewMeaningAnswer::No, 0, 0, true},
                        Case{NewMeaningAnswer::Cancel, 0, 0, false}}) {
    Db()->Execute("DELETE FROM ambigue");
    asked_.clear();
    auto form = Open(3, c.answer);
    form->Text1->setText("light");
    form->Text2->SetTamText(tam({171}));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0], "light=" + tam({171}));
    EXPECT_EQ(Query("SELECT count(*) FROM ambigue"), std::to_string(c.ambigueRows));
    EXPECT_EQ(session_->WordAdded, c.wordAdded);
    EXPECT_EQ(form->Text1->text() == "light", c.boxesKept);
    EXPECT_EQ(Query("SELECT count(*) FROM word WHERE eword='light'"), "1");
  }
  EXPECT_TRUE(asked_.size() == 1u);
}

TEST_F(FrmNounTest, RefusedSavesSayWhyAndWriteNothing) {
  {
    auto form = Open(2);
    form->Text1->setText("boy");
    form->Text2->SetTamText("   ");
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    const auto asked = MessageBox::TakeAsked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Tamil word not provided");
    EXPECT_EQ(session_->WordAdded, 0);
  }
  BreakDictionary();
  auto form = Open(2);
  form->Text1->setText("boy");
  form->Text2->SetTamText(tam({170}));
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  QTest::mouseClick(form->Command1, Qt::LeftButton);
  const auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].text.find("could not be saved"), std::string::npos) << asked[0].text;
  EXPECT_EQ(session_->WordAdded, 0);
  EXPECT_TRUE(form->isVisible());
}

TEST_F(FrmNounTest, TypingModeHintsAndBlinking) {
  auto form = Open(2);
  EXPECT_EQ(session_->Keyboard().OTMode, kTypewriterMode) << "no stored mode: the Typewriter the hint names";
  form->Text2->setFocus();
  EXPECT_TRUE(form->LblMsg->text().contains("Current Mode: Typewriter"));
  QTest::keyClick(form->Text2, Qt::Key_F2);
  EXPECT_EQ(session_->Keyboard().OTMode, kTamil99Mode);
  EXPECT_TRUE(form->LblMsg->text().contains("Current Mode: Tamil99"));
  EXPECT_EQ(session_->Settings().GetSetting("orunel", "Options", "User Option OTMode", ""), "3");

  form->DisMsg("Enter Plural Form if available", 1, true);
  const bool shown = form->LblMsg->isVisible();
  form->Timer1_Timer();
  EXPECT_NE(form->LblMsg->isVisible(), shown);
  EXPECT_EQ(form->LblHlit0->isVisible(), shown);
  EXPECT_EQ(form->LblStar->text(), "*");

  form->Text1->setFocus();
  QTest::keyClick(form->Text1, Qt::Key_F4);
  EXPECT_EQ(form->LblMsg->text(), "Total No. of Words : 3");
}

}  // namespace
}  // namespace orunel::testing
