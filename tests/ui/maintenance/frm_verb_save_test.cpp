// Save on page 3: the verb reaches the dictionary and the wizard counts as saved only when it was written; a
// refused or failed save says why, keeps the wizard open and leaves the dictionary as it was.
#include "dictionary/dictionary_db.h"
#include "frm_verb_fixture.h"
#include "platform/sql_database.h"

namespace orunel::testing {
namespace {

using FrmVerbSave = FrmVerbTest;

std::string Snapshot(SqlDatabase& db) {
  std::string text;
  for (const char* table : {"word", "ambigue", "verb"}) {
    Recordset rows = db.OpenRecordset(std::string("SELECT * FROM ") + table + " ORDER BY rowid");
    for (; !rows.Eof(); rows.MoveNext())
      for (int i = 0; i < rows.FieldCount(); ++i) text += rows.Field(i).AsText() + "|";
    text += "#";
  }
  return text;
}

TEST_F(FrmVerbSave, SaveWritesTheVerbAndClosesTheWizard) {
  FrmVerb& w = Open();
  ToCandidates(Tam("நட"));
  Find<QCheckBox>(w, "ChktWORD", 0)->click();
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  EXPECT_TRUE(MessageBox::TakeAsked().empty()) << "no message on success";
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_TRUE(w.Saved());

  SqlDatabase& db = *session_->Dict().DictDb;
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM word WHERE wordid = 8").AsInt(), 3);
  EXPECT_EQ(db.Scalar("SELECT altword FROM word WHERE wordid = 8 AND tense = 0").AsText(), "walks");
  EXPECT_EQ(db.Scalar("SELECT tword FROM verb WHERE Wordid = 8").AsText(), Tam("நட"));
  EXPECT_EQ(db.Scalar("SELECT NoOfformat FROM verb WHERE Wordid = 8").AsInt(), 1);
}

TEST_F(FrmVerbSave, WithoutTheVerbTypeTheWizardStaysOnItsLastPage) {
  FrmVerb& w = Open();
  session_->NewWordType = 0;
  ToCandidates(Tam("நட"));
  Find<QCheckBox>(w, "ChktWORD", 0)->click();
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Page(), 3);
  EXPECT_TRUE(w.Saved());
}

// A verb the dictionary holds is refused on the first page; it used to pass four pages and be refused
// at Save.
TEST_F(FrmVerbSave, AVerbAlreadyThereIsRefusedOnTheFirstPage) {
  FrmVerb& w = Open();
  ToCandidates(Tam("நட"));
  Find<QCheckBox>(w, "ChktWORD", 0)->click();
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  ASSERT_TRUE(w.Saved());

  SqlDatabase& db = *session_->Dict().DictDb;
  const std::string before = Snapshot(db);
  for (const char* typed : {"walk", " walked "}) {
    FrmVerb& again = Open();
    Find<QLineEdit>(again, "TxtEword")->setText(typed);
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(Find<QPushButton>(again, "CommNext"), Qt::LeftButton);
    const auto asked = MessageBox::TakeAsked();
    ASSERT_EQ(asked.size(), 1u) << typed;
    const std::string verb = typed[0] == 'w' ? "walk" : "walked";
    EXPECT_EQ(asked[0].text, "'" + verb + "' is already a verb in the dictionary");
    EXPECT_EQ(again.Page(), 0) << typed;
    EXPECT_TRUE(Find<QLineEdit>(again, "TxtEword")->hasFocus());
    EXPECT_FALSE(again.Saved());
  }
  EXPECT_EQ(Snapshot(db), before) << "no second wordid";
}

TEST_F(FrmVerbSave, AFailedSaveSaysWhyAndChangesNothing) {
  FrmVerb& w = Open();
  SqlDatabase& db = *session_->Dict().DictDb;
  // The dictionary refuses writes, as a read-only file does.
  ASSERT_TRUE(
      db.Execute("CREATE TRIGGER read_only BEFORE INSERT ON word "
                 "BEGIN SELECT RAISE(ABORT, 'attempt to write a readonly database'); END"));
  const std::string before = Snapshot(db);
  ToCandidates(Tam("நட"));
  Find<QCheckBox>(w, "ChktWORD", 0)->click();
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  const auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text.rfind("The verb could not be saved: ", 0), 0u) << asked[0].text;
  EXPECT_NE(asked[0].text.find("readonly"), std::string::npos) << asked[0].text;
  EXPECT_FALSE(w.Saved());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(Find<TamilLineEdit>(w, "TxtTMean")->TamText(), Tam("நட")) << "the typed text stays";
  EXPECT_EQ(Snapshot(db), before);
}

TEST_F(FrmVerbSave, ShowFrmVerbPutsTheWordInAndAnswersWhetherItSaved) {
  session_->NewWordType = 1;
  FrmVerb::SetShownHook([](FrmVerb& w) {
    EXPECT_TRUE(w.isModal());
    EXPECT_EQ(Find<QLineEdit>(w, "TxtEword")->text(), "sang");
    QTest::mouseClick(Find<QPushButton>(w, "CommExit"), Qt::LeftButton);
  });
  EXPECT_FALSE(ShowFrmVerb(*session_, nullptr, "sang"));

  FrmVerb::SetShownHook([](FrmVerb& w) {
    Find<QLineEdit>(w, "TxtEword")->setText("walk");
    QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
    Find<TamilLineEdit>(w, "TxtTMean")->SetTamText(Tam("நட"));
    QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
    Find<QCheckBox>(w, "ChktWORD", 0)->click();
    QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  });
  EXPECT_TRUE(ShowFrmVerb(*session_, nullptr, "walked"));
}

// Only forms the user ticked are stored. Enter in the Tamil root box went past the page of forms and
// saved the first candidate (பிடிந்தான் for பிடி); so did Save with nothing ticked.
TEST_F(FrmVerbSave, EnterInTheRootBoxShowsTheFormsAndSaveWaitsForATick) {
  FrmVerb& w = Open();
  SqlDatabase& db = *session_->Dict().DictDb;
  const std::string before = Snapshot(db);
  Find<QLineEdit>(w, "TxtEword")->setText("snorge");
  QTest::keyClick(Find<QLineEdit>(w, "TxtEword"), Qt::Key_Return);
  QTest::keyClick(Find<QLineEdit>(w, "TxtTense", 0), Qt::Key_Return);
  ASSERT_EQ(w.Page(), 2);
  auto* root = Find<TamilLineEdit>(w, "TxtTMean");
  root->SetTamText(Tam("பிடி"));
  QTest::keyClick(root, Qt::Key_Return);
  EXPECT_EQ(w.Page(), 3);
  EXPECT_TRUE(w.isVisible()) << "the page of forms to tick shows";
  EXPECT_FALSE(w.Saved());
  EXPECT_EQ(QStringToBytes(Find<QCheckBox>(w, "ChktWORD", 1)->text()), Tam("பிடித்தேன்"));
  for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(Find<QCheckBox>(w, "ChktWORD", i)->isChecked()) << i;

  // Save, by the button or by Enter, with nothing ticked: asked for a tick, nothing written.
  for (const bool byEnter : {false, true}) {
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    if (byEnter)
      QTest::keyClick(Find<QCheckBox>(w, "ChktWORD", 0), Qt::Key_Return);
    else
      QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
    const auto asked = MessageBox::TakeAsked();
    ASSERT_EQ(asked.size(), 1u) << byEnter;
    EXPECT_EQ(asked[0].text, FrmVerb::kTickMessage);
    EXPECT_EQ(Find<QLabel>(w, "LblMsg")->text(), FrmVerb::kTickMessage);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Page(), 3);
    EXPECT_FALSE(w.Saved());
    EXPECT_EQ(Snapshot(db), before) << byEnter;
  }

  // The strong form ticked: it is the one stored.
  Find<QCheckBox>(w, "ChktWORD", 1)->click();
  QTest::keyClick(Find<QCheckBox>(w, "ChktWORD", 1), Qt::Key_Return);
  EXPECT_TRUE(MessageBox::TakeAsked().empty());
  EXPECT_TRUE(w.Saved());
  EXPECT_EQ(db.Scalar("SELECT NoOfformat FROM verb WHERE tword = ?", {Tam("பிடி")}).AsInt(), 2);
}

// Without a window manager nothing else gives the activation back: the window under would take no keys.
TEST_F(FrmVerbSave, ShowFrmVerbLeavesTheWindowUnderActive) {
  QWidget under;
  under.resize(300, 200);
  under.show();
  under.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&under));
  FrmVerb::SetShownHook([](FrmVerb& w) {
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::mouseClick(Find<QPushButton>(w, "CommExit"), Qt::LeftButton);
  });
  EXPECT_FALSE(ShowFrmVerb(*session_, &under, ""));
  EXPECT_TRUE(QTest::qWaitForWindowActive(&under));
}

}  // namespace
}  // namespace orunel::testing
