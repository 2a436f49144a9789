// A dictionary the start refused is refused by every window that writes, with the start's reason:
// the forms open dict.dat only through the checked open, so a trigger in the file never runs.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dictionary/dictionary_writer.h"
#include "dictionary/verb_save.h"
#include "maintenance_fixture.h"
#include "support/find_widget.h"
#include "tamil/tam_literal.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/addverb.h"
#include "ui/maintenance/frm_cmean.h"
#include "ui/maintenance/frm_noun.h"
#include "ui/maintenance/frm_phrase.h"
#include "ui/maintenance/frm_verb_gen.h"
#include "ui/maintenance/frmtransfer.h"

namespace orunel::testing {
namespace {

// Puts a trigger into the dictionary file so that the start refuses it, and records every row the
// forms could write before any form runs.
class RefusedDictionaryTest : public MaintenanceTest {
 protected:
  void SetUp() override {
    MaintenanceTest::SetUp();
    // The fixture's own connection is dropped before the file is changed, so the trigger and rows
    // below go in through fresh connections from Db.
    fixture_->dictionary().DictDb.reset();
    // Had it run, every save would have emptied the other tables.
    ASSERT_TRUE(Db()->Execute(
        "CREATE TRIGGER wipe AFTER INSERT ON word BEGIN DELETE FROM word WHERE eword <> NEW.eword; "
        "DELETE FROM ambigue; END"));
    // An ambigue row the wipe trigger would delete, so that any run of the trigger would show in
    // Rows.
    ASSERT_TRUE(Db()->Execute("INSERT INTO ambigue (eword, tword, tsno) VALUES ('light', 'x', 1)"));
    // A user row of nid 8, so the transfer tool has a row it could move.
    ASSERT_TRUE(Db()->Execute("INSERT INTO user (eword, tword, nid) VALUES ('mango', 'x', 8)"));
    before_ = Rows();
    // A new session over the changed file; with Developer Tools on, the open must still refuse it
    // and name the trigger in its reason.
    MakeSession();
    session_->Settings().SaveSetting("orunel", "Options", "Developer Tools", "1");
    session_->Dict().OpenDictionary();
    ASSERT_EQ(session_->Dict().DictOpened, 0);
    // ExpectRefused looks for this exact reason inside each message.
    reason_ = session_->Dict().LastOpenError();
    ASSERT_NE(reason_.find("it holds the trigger wipe"), std::string::npos) << reason_;
  }

  // Every row of the tables the forms write, as text.
  std::string Rows() {
    // Each table's rows follow its name, fields end in a tab and rows in a newline; ordered by
    // rowid, two snapshots match only when no row in these tables was added, removed or changed.
    std::string rows;
    auto db = Db();
    for (const char* table : {"word", "ambigue", "phrase", "user", "prewithtam", "verb"}) {
      rows += std::string(table) + ":";
      for (Recordset all = db->OpenRecordset("SELECT * FROM " + std::string(table) + " ORDER BY rowid");
           !all.Eof(); all.MoveNext()) {
        for (int c = 0; c < all.FieldCount(); ++c) rows += all.Field(c).AsText() + "\t";
        rows += "\n";
      }
    }
    return rows;
  }

  // The one message box the action showed: it gives the start's reason.
  void ExpectRefused(const std::string& writer) {
    // An ASSERT failing here ends only this helper, so the row check below is then skipped for
    // that writer.
    const auto asked = MessageBox::TakeAsked();
    ASSERT_EQ(asked.size(), 1u) << writer;
    EXPECT_NE(asked[0].text.find(reason_), std::string::npos) << writer << ": " << asked[0].text;
    EXPECT_EQ(Rows(), before_) << writer;
  }

  std::string before_;
  std::string reason_;
};

// Each writer is driven as a user would and must show one message holding the start's reason and
// leave every row as it was.
TEST_F(RefusedDictionaryTest, EveryWriterRefusesWithTheStartsReasonAndChangesNoRow) {
  {
    session_->NewWordType = 2;
    FrmNoun form(*session_, [](const std::string&, const std::string&, const std::string&) {
      return NewMeaningAnswer::Ok;
    });
    form.show();
    Find<QLineEdit>(form, "Text1")->setText("garden hose");
    Find<TamilLineEdit>(form, "Text2")->SetTamText(tam({170}));
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);
    ExpectRefused("noun form");
  }
  // Both phrase word types, 5 and 7, go through the same phrase form.
  for (const int type : {5, 7}) {
    session_->NewWordType = type;
    FrmPhrase form(*session_);
    form.show();
    Find<QLineEdit>(form, "Text1")->setText("at once");
    Find<TamilLineEdit>(form, "Text2")->SetTamText(tam({170}));
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(Find<QPushButton>(form, "CommSave"), Qt::LeftButton);
    ExpectRefused("phrase form " + std::to_string(type));
  }
  {
    FrmCMean dialog(*session_, "light");
    dialog.show();
    Find<TamilLineEdit>(dialog, "TxtTM")->SetTamText(tam({170}));
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(Find<QPushButton>(dialog, "Command1_0"), Qt::LeftButton);
    ExpectRefused("change meaning");
  }
  {
    addverb form(*session_);
    form.show();
    Find<QLineEdit>(form, "Text1")->setText("king");
    Find<TamilLineEdit>(form, "Text2")->SetTamText(tam({170}));
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);
    ExpectRefused("simple noun form");
  }
  {
    // The answer is queued before the tool is built; for the verb generation tool no click
    // follows, so its refusal comes from construction alone.
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    Frmtransfer tool(*session_);
    QTest::mouseClick(Find<QPushButton>(tool, "Command4"), Qt::LeftButton);
    ExpectRefused("user transfer");
  }
  {
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    FrmVerbGen tool(*session_);
    ExpectRefused("verb generation");
  }
  // The verb wizard writes through the shared connection, which the start never opened.
  DictionaryWriter writer(session_->Dict());
  VerbEntry verb;
  verb.Forms = {"sing", "sang", "sung", "singing", "sings"};
  verb.TamilRoot = tam({170});
  const WriteResult saved = SaveVerb(writer, verb);
  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(saved.error, reason_);
  EXPECT_EQ(Rows(), before_);
}

}  // namespace
}  // namespace orunel::testing
