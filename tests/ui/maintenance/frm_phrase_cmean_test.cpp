// The phrase form and the change-meaning dialog.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "maintenance_fixture.h"
#include "tamil/tam_literal.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/frm_cmean.h"
#include "ui/maintenance/frm_phrase.h"

namespace orunel::testing {
namespace {

using PhraseFormTest = MaintenanceTest;
using ChangeMeaningTest = MaintenanceTest;

TEST_F(PhraseFormTest, SavesAPrepositionAndAPhraseAndSetsWordAdded) {
  struct Case {
    int type;
    std::string english;
    std::string caption;
    std::string check;
  };
  for (const Case& c :
       {Case{5, "into", "Orunel - Preposition Addition", "SELECT pid FROM word WHERE eword='into'"},
        Case{7, "at once", "Orunel - Idioms & pharse Addition",
             "SELECT w.pid FROM phrase p JOIN word w ON w.eword = p.prepid WHERE p.eword='at once'"}}) {
    session_->NewWordType = c.type;
    session_->WordAdded = 0;
    FrmPhrase form(*session_);
    form.show();
    EXPECT_EQ(form.windowTitle().toStdString(), c.caption);
    form.Text1->setText(QString::fromStdString(c.english));
    form.Text2->SetTamText(tam({170}));
    QTest::mouseClick(form.CommSave, Qt::LeftButton);
    EXPECT_EQ(Query(c.check), "1") << c.english;
    EXPECT_EQ(session_->WordAdded, -1);
    EXPECT_EQ(form.result(), QDialog::Accepted);
  }
}

TEST_F(PhraseFormTest, RefusesEmptyTextsAndDuplicates) {
  struct Case {
    std::string english;
    std::string tamil;
  };
  session_->NewWordType = 7;
  Db()->Execute("INSERT INTO phrase VALUES ('at once', 'pap000000')");
  Db()->Execute("INSERT INTO word (eword, tword, pid) VALUES ('pap000000', 'x', 1)");
  for (const Case& c : {Case{"", tam({170})}, Case{"at last", ""}, Case{"at once", tam({170})}}) {
    session_->WordAdded = 0;
    FrmPhrase form(*session_);
    form.show();
    form.Text1->setText(QString::fromStdString(c.english));
    form.Text2->SetTamText(c.tamil);
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(form.CommSave, Qt::LeftButton);
    EXPECT_EQ(MessageBox::TakeAsked().size(), 1u) << c.english;
    EXPECT_EQ(session_->WordAdded, 0);
    EXPECT_TRUE(form.isVisible());
  }
  EXPECT_EQ(Query("SELECT count(*) FROM phrase"), "1");
}

TEST_F(PhraseFormTest, TheDevelopersCopyButtonNeedsDeveloperTools) {
  session_->NewWordType = 7;
  {
    FrmPhrase form(*session_);
    form.show();
    EXPECT_FALSE(form.Command1->isVisible());
  }
  session_->Settings().SaveSetting("orunel", "Options", "Developer Tools", "1");
  FrmPhrase form(*session_);
  form.show();
  EXPECT_TRUE(form.Command1->isVisible());
}

TEST_F(ChangeMeaningTest, OkChangesTheMeaningRowsOnly) {
  FrmCMean dialog(*session_, "run");
  dialog.show();
  EXPECT_EQ(dialog.TxtTM->TamText(), tam({170, 163}));
  EXPECT_EQ(dialog.LblMsg->text(), "The Word 'run'- already has the followoing Meaning");
  dialog.TxtTM->SetTamText(tam({222}));
  QTest::mouseClick(dialog.Command1_0, Qt::LeftButton);
  EXPECT_EQ(dialog.AmbWord, "Ok");
  EXPECT_EQ(
      Query("SELECT group_concat(tword, '|') FROM (SELECT tword FROM word WHERE eword='run' ORDER BY rowid)"),
      " |" + tam({222}));
}

TEST_F(ChangeMeaningTest, AnEmptyMeaningIsRefusedAndCancelWritesNothing) {
  {
    FrmCMean dialog(*session_, "run");
    dialog.show();
    dialog.TxtTM->SetTamText("");
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(dialog.Command1_0, Qt::LeftButton);
    EXPECT_EQ(MessageBox::TakeAsked().size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.AmbWord, "run");
  }
  FrmCMean dialog(*session_, "run");
  dialog.show();
  dialog.TxtTM->SetTamText(tam({222}));
  QTest::mouseClick(dialog.Command1_2, Qt::LeftButton);
  EXPECT_EQ(dialog.AmbWord, "Cancel");
  EXPECT_EQ(Db()->Scalar("SELECT count(*) FROM word WHERE tword = ?", {tam({170, 163})}).AsInt(), 1);
}

}  // namespace
}  // namespace orunel::testing
