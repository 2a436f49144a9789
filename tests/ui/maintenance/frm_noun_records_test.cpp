// The noun form's record side, reached through its handlers (its frames stay hidden as designed).
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "maintenance_fixture.h"
#include "tamil/tam_literal.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/frm_noun.h"

namespace orunel::testing {
namespace {

using NounRecordsTest = MaintenanceTest;

TEST_F(NounRecordsTest, NavigationLoadsRowsByWordid) {
  Db()->Execute(
      "INSERT INTO word (eword, tword, vid, nid, evid, pid, oid, tense, altword, wordid) "
      "VALUES ('red', 'r', 0, 0, 0, 0, 2, 0, ' ', 1236)");
  FrmNoun form(*session_, {});
  form.CommNavi_Click(0);
  EXPECT_EQ(form.Text1->text(), "light");
  EXPECT_EQ(form.TxtRNo->text(), "1233");
  EXPECT_EQ(form.Combo1->currentIndex(), 0);
  EXPECT_EQ(form.Combo2->currentIndex(), 4);
  EXPECT_EQ(form.WordType->currentIndex(), 0);
  EXPECT_EQ(form.EditMode, 2);

  const char* steps[] = {"1234", "Deleted", "Last Record"};
  for (const char* expected : steps) {
    form.CommNavi_Click(2);
    EXPECT_EQ(form.TxtRNo->text().toStdString(), expected);
  }
  EXPECT_EQ(form.Text1->text(), "red");
  EXPECT_EQ(form.WordType->currentIndex(), 1) << "oid 2: an adjective";
  EXPECT_EQ(form.Combo1->currentIndex(), -1);
}

TEST_F(NounRecordsTest, ModifyRewritesTheLoadedRow) {
  FrmNoun form(*session_, {});
  form.CommMod_Click();
  form.Text1->setText("light");
  ASSERT_TRUE(form.GetRecord("light", false));
  form.Text2->SetTamText(tam({222}));
  form.Command1_Click();
  for (const auto& asked : MessageBox::TakeAsked()) ADD_FAILURE() << asked.text;
  EXPECT_EQ(
      Db()->Scalar("SELECT count(*) FROM word WHERE eword = 'light' AND tword = ? AND nid = 8 AND evid = 2",
                   {tam({222})})
          .AsInt(),
      1);
  EXPECT_EQ(session_->WordAdded, -1);
}

TEST_F(NounRecordsTest, DeleteAsksAndRemovesOnlyOnOk) {
  for (const auto answer : {MessageBox::Answer::Cancel, MessageBox::Answer::Ok}) {
    FrmNoun form(*session_, {});
    form.show();
    form.CommDel_Click();
    form.Text1->setText("light");
    QTest::keyClick(form.Text1, Qt::Key_Return);
    ASSERT_TRUE(form.RecordLoaded);
    MessageBox::QueueAnswer(answer);
    QTest::keyClick(form.Text1, Qt::Key_Return);
    EXPECT_EQ(MessageBox::TakeAsked().at(0).text, "Are You Sure to Delete the Current Record");
    EXPECT_TRUE(form.Text1->text().isEmpty());
  }
  EXPECT_EQ(Query("SELECT count(*) FROM word WHERE eword = 'light'"), "0");
  EXPECT_EQ(Query("SELECT count(*) FROM word"), "2");
}

}  // namespace
}  // namespace orunel::testing
