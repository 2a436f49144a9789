// The developer's Load button: the next record of the prepared verb list after the stored position,
// into the wizard's boxes and on to the candidates.
#include <fstream>

#include "frm_verb_fixture.h"

namespace orunel::testing {
namespace {

// Writes a verb list of four records with ids 1, 41, 42 and 43, the last without Tamil. It
// compiles the list into verbvis.mdb in the program folder and turns the developer tools on, so
// Command1 shows.
class FrmVerbImport : public FrmVerbTest {
 protected:
  void SetUp() override {
    FrmVerbTest::SetUp();
    std::ofstream list(dictionary_->folder() / "verball.tsv");
    list << "id\tpresent\tpast\tpastparticiple\tpresentparticiple\tthirdperson\ttword\n"
         << "1\tgo\twent\tgone\tgoing\tgoes\tபோ\n"
         << "41\tsit\tsat\tsat\tsitting\tsits\tஉட்கார்\n"
         << "42\twalk\twalked\twalked\twalking\twalks\tநட\n"
         << "43\tdream\tdreamt\tdreamt\tdreaming\tdreams\t\n";
    // Closing flushes the stream, so the compiler reads the whole list rather than a partly
    // written file.
    list.close();
    ASSERT_TRUE(CompileVerbList(dictionary_->folder() / "verball.tsv", ProgramFolder() / "verbvis.mdb").ok);
    session_->Settings().SaveSetting("orunel", "Options", "Developer Tools", "1");
  }
};

TEST_F(FrmVerbImport, TheButtonIsThereOnlyWithTheDeveloperTools) {
  EXPECT_FALSE(Find<QPushButton>(Open(), "Command1")->isHidden());
  session_->Settings().SaveSetting("orunel", "Options", "Developer Tools", "0");
  EXPECT_TRUE(Find<QPushButton>(Open(), "Command1")->isHidden());
}

// Load takes the record whose id is one past the stored position. Nothing stored gives id 1, and
// stored 41 gives id 42. The title reads the id over the total, which is 4 rows.
TEST_F(FrmVerbImport, LoadsTheRecordAfterTheStoredPosition) {
  FrmVerb& w = Open();
  QTest::mouseClick(Find<QPushButton>(w, "Command1"), Qt::LeftButton);
  EXPECT_EQ(w.windowTitle(), "go - 1/4") << "nothing stored: record 1, of the real total";
  EXPECT_EQ(Find<QLineEdit>(w, "TxtEword")->text(), "go");

  session_->Settings().SaveSetting("orunel", "LRec", "Last record added", "41");
  // Both presses load walk, so Load does not move the stored position.
  for (int press = 0; press < 2; ++press) {
    QTest::mouseClick(Find<QPushButton>(w, "Command1"), Qt::LeftButton);
    EXPECT_EQ(w.windowTitle(), "walk - 42/4");
    EXPECT_EQ(Find<QLineEdit>(w, "TxtEword")->text(), "walk");
    const QString forms[] = {"walk", "walked", "walked", "walking", "walks"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Find<QLineEdit>(w, "TxtTense", i)->text(), forms[i]);
    EXPECT_EQ(Find<TamilLineEdit>(w, "TxtTMean")->TamText(), Tam("நட"));
    EXPECT_EQ(w.Page(), 3) << "on to the candidates";
    EXPECT_FALSE(Find<QCheckBox>(w, "ChktWORD", 0)->text().isEmpty());
  }
  EXPECT_TRUE(MessageBox::TakeAsked().empty());
}

// Stored 42 brings record 43, whose Tamil is empty, so the wizard stops at page 2's meaning check
// instead of going on to page 3.
TEST_F(FrmVerbImport, ARecordWithoutMeaningStopsAtTheMeaningCheck) {
  FrmVerb& w = Open();
  session_->Settings().SaveSetting("orunel", "LRec", "Last record added", "42");
  QTest::mouseClick(Find<QPushButton>(w, "Command1"), Qt::LeftButton);
  EXPECT_EQ(Find<QLineEdit>(w, "TxtEword")->text(), "dream");
  EXPECT_EQ(w.Page(), 2);
  EXPECT_EQ(Find<QLabel>(w, "LblMsg")->text(), "Enter the Tamil Meaning");
}

// Stored 1 asks for id 2, which the list lacks even though 41 follows it. Then the compiled list
// is removed. Neither failure changes the title, the typed verb or the page.
TEST_F(FrmVerbImport, AMissingRecordOrListSaysSoAndChangesNothing) {
  FrmVerb& w = Open();
  Find<QLineEdit>(w, "TxtEword")->setText("typed");
  session_->Settings().SaveSetting("orunel", "LRec", "Last record added", "1");
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  QTest::mouseClick(Find<QPushButton>(w, "Command1"), Qt::LeftButton);
  auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "Record 2 is not in the verb list.");

  std::filesystem::remove(ProgramFolder() / "verbvis.mdb");
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  QTest::mouseClick(Find<QPushButton>(w, "Command1"), Qt::LeftButton);
  asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "The verb list verbvis.mdb could not be opened.");

  EXPECT_EQ(w.windowTitle(), "Orunel- Verb Addition.");
  EXPECT_EQ(Find<QLineEdit>(w, "TxtEword")->text(), "typed");
  EXPECT_EQ(w.Page(), 0);
}

}  // namespace
}  // namespace orunel::testing
