// The noun form's record side. Its frames are hidden and disabled as the window is designed; the
// tests switch them on and use its buttons.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "maintenance_fixture.h"
#include "support/find_widget.h"
#include "tamil/tam_literal.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/frm_noun.h"

namespace orunel::testing {
namespace {

// Fixture for driving FrmNoun's record side, such as navigation, modify and delete, through its
// widgets' object names.
class NounRecordsTest : public MaintenanceTest {
 protected:
  // Frame10 and Frame7 start hidden and disabled, and QPushButton::click does nothing on a
  // disabled button, so the frames are switched on before any record button is pressed.
  static void EnableRecordSide(FrmNoun& form) {
    for (const char* frame : {"Frame10", "Frame7"}) {
      Find<QGroupBox>(form, frame)->setEnabled(true);
      Find<QGroupBox>(form, frame)->show();
    }
  }
  static void Click(FrmNoun& form, const char* button) { Find<QPushButton>(form, button)->click(); }
  static QLineEdit* English(FrmNoun& form) { return Find<QLineEdit>(form, "Text1"); }
  static QComboBox* List(FrmNoun& form, const char* name) { return Find<QComboBox>(form, name); }
};

TEST_F(NounRecordsTest, NavigationLoadsRowsByWordid) {
  // Adds an adjective row (oid 2) at wordid 1236, so stepping forward runs 1234, then the missing
  // 1235 and then this row as the last one.
  Db()->Execute(
      "INSERT INTO word (eword, tword, vid, nid, evid, pid, oid, tense, altword, wordid) "
      "VALUES ('red', 'r', 0, 0, 0, 0, 2, 0, ' ', 1236)");
  FrmNoun form(*session_, {});
  EnableRecordSide(form);
  QLineEdit* recordNumber = Find<QLineEdit>(form, "TxtRNo");
  // The first record is "light" at wordid 1233, and loading it puts the form in Modify mode with
  // its combo indexes read from the row.
  Click(form, "CommNavi0");
  EXPECT_EQ(English(form)->text(), "light");
  EXPECT_EQ(recordNumber->text(), "1233");
  EXPECT_EQ(List(form, "Combo1")->currentIndex(), 0);
  EXPECT_EQ(List(form, "Combo2")->currentIndex(), 4);
  EXPECT_EQ(List(form, "WordType")->currentIndex(), 0);
  EXPECT_EQ(form.Mode(), FrmNoun::EditMode::Modify);

  // Each CommNavi2 click steps one wordid: 1234 exists, 1235 has no row and shows "Deleted", and
  // 1236 is the last.
  const char* steps[] = {"1234", "Deleted", "Last Record"};
  for (const char* expected : steps) {
    Click(form, "CommNavi2");
    EXPECT_EQ(recordNumber->text().toStdString(), expected);
  }
  EXPECT_EQ(English(form)->text(), "red");
  EXPECT_EQ(List(form, "WordType")->currentIndex(), 1) << "oid 2: an adjective";
  // An adjective row leaves Combo1 with no selection.
  EXPECT_EQ(List(form, "Combo1")->currentIndex(), -1);
}

TEST_F(NounRecordsTest, ModifyRewritesTheLoadedRow) {
  FrmNoun form(*session_, {});
  QSignalSpy saves(&form, &FrmNoun::wordSaved);
  EnableRecordSide(form);
  // CommMod picks modify mode, and then Return in the English box looks the word up and loads its
  // row.
  Click(form, "CommMod");
  English(form)->setText("light");
  QTest::keyClick(English(form), Qt::Key_Return);
  ASSERT_TRUE(form.RecordLoaded());
  Find<TamilLineEdit>(form, "Text2")->SetTamText(tam({222}));
  Click(form, "Command1");
  // Any message box here is a failure, and its text is reported.
  for (const auto& asked : MessageBox::TakeAsked()) ADD_FAILURE() << asked.text;
  // Only the Tamil text was changed; nid 8 and evid 2 are what the loaded row's Combo2 index 4
  // saves as, the same pair FrmNounTest gets for that index.
  EXPECT_EQ(
      Db()->Scalar("SELECT count(*) FROM word WHERE eword = 'light' AND tword = ? AND nid = 8 AND evid = 2",
                   {tam({222})})
          .AsInt(),
      1);
  EXPECT_EQ(saves.count(), 1);
}

TEST_F(NounRecordsTest, DeleteAsksAndRemovesOnlyOnOk) {
  // Cancel runs first and must leave the row; Ok runs second and removes it, and each pass empties
  // the English box.
  for (const auto answer : {MessageBox::Answer::Cancel, MessageBox::Answer::Ok}) {
    FrmNoun form(*session_, {});
    form.show();
    EnableRecordSide(form);
    Click(form, "CommDel");
    English(form)->setText("light");
    QTest::keyClick(English(form), Qt::Key_Return);
    ASSERT_TRUE(form.RecordLoaded());
    MessageBox::QueueAnswer(answer);
    // A second Return on the loaded record in delete mode raises the confirmation that the queued
    // answer settles.
    QTest::keyClick(English(form), Qt::Key_Return);
    EXPECT_EQ(MessageBox::TakeAsked().at(0).text, "Are You Sure to Delete the Current Record");
    EXPECT_TRUE(English(form)->text().isEmpty());
  }
  // Only the "light" row went: the word table keeps its other two rows.
  EXPECT_EQ(Query("SELECT count(*) FROM word WHERE eword = 'light'"), "0");
  EXPECT_EQ(Query("SELECT count(*) FROM word"), "2");
}

}  // namespace
}  // namespace orunel::testing
