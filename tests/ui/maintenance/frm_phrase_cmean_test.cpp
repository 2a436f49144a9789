// The phrase form and the change-meaning dialog.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "maintenance_fixture.h"
#include "support/find_widget.h"
#include "tamil/tam_literal.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/frm_cmean.h"
#include "ui/maintenance/frm_phrase.h"
#include "ui/maintenance/maintenance_hint.h"

namespace orunel::testing {
namespace {

using PhraseFormTest = MaintenanceTest;
using ChangeMeaningTest = MaintenanceTest;

// Runs one save for each of the two types. NewWordType 5 opens the form with the preposition
// caption and 7 with the idiom caption. Each save must write its rows, emit wordSaved once and
// accept the dialog.
TEST_F(PhraseFormTest, SavesAPrepositionAndAPhraseAndSaysItSaved) {
  struct Case {
    int type;
    std::string english;
    std::string caption;
    std::string check;
  };
  // Each check must return "1". For type 7 it joins phrase.prepid to word.eword, so it passes only
  // when the phrase row and its linked word row with pid 1 were both written.
  for (const Case& c :
       {Case{5, "into", "Orunel - Preposition Addition", "SELECT pid FROM word WHERE eword='into'"},
        Case{7, "at once", "Orunel - Idioms & pharse Addition",
             "SELECT w.pid FROM phrase p JOIN word w ON w.eword = p.prepid WHERE p.eword='at once'"}}) {
    // The type is set before the form is built, because the caption is checked straight after
    // show.
    session_->NewWordType = c.type;
    FrmPhrase form(*session_);
    QSignalSpy saves(&form, &FrmPhrase::wordSaved);
    form.show();
    EXPECT_EQ(form.windowTitle().toStdString(), c.caption);
    QTest::keyClicks(Find<QLineEdit>(form, "Text1"), QString::fromStdString(c.english));
    Find<TamilLineEdit>(form, "Text2")->SetTamText(tam({170}));
    QTest::mouseClick(Find<QPushButton>(form, "CommSave"), Qt::LeftButton);
    EXPECT_EQ(Query(c.check), "1") << c.english;
    EXPECT_EQ(saves.count(), 1);
    EXPECT_EQ(form.result(), QDialog::Accepted);
  }
}

// There are three refusals: no English text, no Tamil text, and an English phrase already stored.
// Each must raise exactly one message box, emit nothing and leave the form open.
TEST_F(PhraseFormTest, RefusesEmptyTextsAndDuplicates) {
  struct Case {
    std::string english;
    std::string tamil;
  };
  session_->NewWordType = 7;
  // The seeded phrase and its linked word row make "at once" a duplicate for the third case.
  Db()->Execute("INSERT INTO phrase VALUES ('at once', 'pap000000')");
  Db()->Execute("INSERT INTO word (eword, tword, pid) VALUES ('pap000000', 'x', 1)");
  for (const Case& c : {Case{"", tam({170})}, Case{"at last", ""}, Case{"at once", tam({170})}}) {
    FrmPhrase form(*session_);
    QSignalSpy saves(&form, &FrmPhrase::wordSaved);
    form.show();
    QTest::keyClicks(Find<QLineEdit>(form, "Text1"), QString::fromStdString(c.english));
    Find<TamilLineEdit>(form, "Text2")->SetTamText(c.tamil);
    // The answer is queued before the click, so the box raised during the refused save finds it.
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(Find<QPushButton>(form, "CommSave"), Qt::LeftButton);
    EXPECT_EQ(MessageBox::TakeAsked().size(), 1u) << c.english;
    EXPECT_EQ(saves.count(), 0);
    EXPECT_TRUE(form.isVisible());
  }
  // Only the seeded row is left, so none of the three refused saves wrote a phrase.
  EXPECT_EQ(Query("SELECT count(*) FROM phrase"), "1");
}

// Command1 stays hidden until the "Developer Tools" option is "1". The first form lives in its own
// scope, and the second is built after the option is saved.
TEST_F(PhraseFormTest, TheDevelopersCopyButtonNeedsDeveloperTools) {
  session_->NewWordType = 7;
  {
    FrmPhrase form(*session_);
    form.show();
    EXPECT_FALSE(Find<QPushButton>(form, "Command1")->isVisible());
  }
  session_->Settings().SaveSetting("orunel", "Options", "Developer Tools", "1");
  FrmPhrase form(*session_);
  form.show();
  EXPECT_TRUE(Find<QPushButton>(form, "Command1")->isVisible());
}

// The dialog opens on the stored meaning of "run", and Ok (Command1_0) writes the new one. The
// rowid-ordered result " |" plus the new text shows that the first "run" row kept its blank and
// only the meaning row changed.
TEST_F(ChangeMeaningTest, OkChangesTheMeaningRowsOnly) {
  FrmCMean dialog(*session_, "run");
  dialog.show();
  auto* meaning = Find<TamilLineEdit>(dialog, "TxtTM");
  EXPECT_EQ(meaning->TamText(), tam({170, 163}));
  EXPECT_EQ(Find<QLabel>(dialog, "LblMsg")->text(), "The Word 'run'- already has the followoing Meaning");
  meaning->SetTamText(tam({222}));
  QTest::mouseClick(Find<QPushButton>(dialog, "Command1_0"), Qt::LeftButton);
  EXPECT_EQ(dialog.Answer(), FrmCMean::ChangeAnswer::Ok);
  EXPECT_EQ(
      Query("SELECT group_concat(tword, '|') FROM (SELECT tword FROM word WHERE eword='run' ORDER BY rowid)"),
      " |" + tam({222}));
}

// The typing hint shows as soon as the Tamil box has the focus, before a key is typed.
TEST_F(ChangeMeaningTest, TamilBoxShowsItsTypingHintWhenItTakesTheFocus) {
  FrmCMean dialog(*session_, "run");
  dialog.show();
  dialog.activateWindow();
  // Focus events reach only an active window, so the test stops here if activation fails.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* meaning = Find<TamilLineEdit>(dialog, "TxtTM");
  auto* ok = Find<QPushButton>(dialog, "Command1_0");
  ok->setFocus();
  ASSERT_FALSE(meaning->hasFocus());
  QTest::keyClick(ok, Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_TRUE(meaning->hasFocus());
  EXPECT_EQ(Find<QLabel>(dialog, "LblEWord")->text(),
            TamilBoxHint(session_->Keyboard().OTMode, "Enter the alternative Word in Tamil  "));
}

// An empty meaning gives one message, keeps the dialog open and leaves Answer at Closed. Cancel
// (Command1_2) then answers Cancel and drops the typed text, so one row still holds the old
// meaning.
TEST_F(ChangeMeaningTest, AnEmptyMeaningIsRefusedAndCancelWritesNothing) {
  {
    FrmCMean dialog(*session_, "run");
    dialog.show();
    Find<TamilLineEdit>(dialog, "TxtTM")->SetTamText("");
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(Find<QPushButton>(dialog, "Command1_0"), Qt::LeftButton);
    EXPECT_EQ(MessageBox::TakeAsked().size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Answer(), FrmCMean::ChangeAnswer::Closed) << "still open, nothing answered";
  }
  FrmCMean dialog(*session_, "run");
  dialog.show();
  Find<TamilLineEdit>(dialog, "TxtTM")->SetTamText(tam({222}));
  QTest::mouseClick(Find<QPushButton>(dialog, "Command1_2"), Qt::LeftButton);
  EXPECT_EQ(dialog.Answer(), FrmCMean::ChangeAnswer::Cancel);
  EXPECT_EQ(Db()->Scalar("SELECT count(*) FROM word WHERE tword = ?", {tam({170, 163})}).AsInt(), 1);
}

}  // namespace
}  // namespace orunel::testing
