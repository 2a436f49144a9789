// The verb generation tool: walking the work list with its gaps and ends, the candidates, Right and
// Wrong with the ticks, the position kept, and "Gen Id." on the developer dictionary.
#include "ui/maintenance/frm_verb_gen.h"

#include <sys/stat.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <utility>

#include "developer_fixture.h"
#include "support/test_folder.h"
#include "ui/common/tam_qstring.h"
#include "ui/common/tamil_text_field.h"

namespace orunel::testing {
namespace {

class FrmVerbGenTest : public DeveloperToolsTest {
 protected:
  void SetUp() override {
    DeveloperToolsTest::SetUp();
    Build({{"word", WordRows()
                        .Add(Entry("send", " ").Vid(1).Altword("sends").Id(5))
                        .Add(Entry("burn", " ").Vid(1).Altword("burns").Id(9))
                        .Tsv()},
           {"verb", "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n9\tஎரி\t3\t0\t0\n"},
           // No row 12: a gap in the list.
           {"verbnew",
            "present\tpast\tpastparticiple\tpresentparticiple\ttword\twordid\n"
            "dive\tdived\tdived\tdiving\tமுழுகு\t10\n"
            "drown\tdrowned\tdrowned\tdrowning\tமூழ்கு\t11\n"
            "grind\tground\tground\tgrinding\tஅரை\t13\n"
            "send\tsent\tsent\tsending\tஅனுப்பு\t14\n"}});
  }

  FrmVerbGen& Open() {
    window_ = std::make_unique<FrmVerbGen>(*session_);
    window_->show();
    return *window_;
  }
  std::string Present() const { return QStringToBytes(Find<QLineEdit>(*window_, "TxtTense", 0)->text()); }
  void Tick(bool weak, bool strong, bool special) {
    Find<QCheckBox>(*window_, "ChktWORD", 0)->setChecked(weak);
    Find<QCheckBox>(*window_, "ChktWORD", 1)->setChecked(strong);
    Find<QCheckBox>(*window_, "ChktWORD", 2)->setChecked(special);
  }

  std::unique_ptr<FrmVerbGen> window_;
};

TEST_F(FrmVerbGenTest, TheListIsWalkedByWordidThroughItsGapsAndToItsEnds) {
  FrmVerbGen& w = Open();
  EXPECT_EQ(session_->VerbGenMode, 1);
  EXPECT_EQ(w.windowTitle(), "Orunel Verb-Gen");
  // First use: the load's step goes from the first wordid to the next.
  EXPECT_EQ(Present(), "drown");
  EXPECT_EQ(Find<QLineEdit>(w, "TxtTense", 4)->text(), "drowns");
  EXPECT_EQ(Find<TamilLineEdit>(w, "TxtTMean")->TamText(), TamOf("மூழ்கு"));

  struct Step {
    int button;
    const char* present;  // what the boxes show afterwards
    const char* record;   // TxtRNo
    long long current;
  };
  const Step steps[] = {
      {2, "drown", "Deleted", 12},  // the gap: the boxes keep the row before it
      {2, "grind", "13", 13},          {2, "send", "Last Record", 14},
      {2, "send", "Last Record", 13},  // at the end: nothing loads, one step back inside
      {2, "send", "Last Record", 14},  {0, "dive", "10", 10},
      {1, "dive", "10", 11},  // at the start: nothing loads
      {1, "dive", "First Record", 10}, {3, "send", "14", 14},
      {1, "grind", "13", 13},          {1, "grind", "Deleted", 12},
      {1, "drown", "11", 11},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << "button " << step.button << " to " << step.present);
    QTest::mouseClick(Find<QPushButton>(w, "CommNavi", static_cast<size_t>(step.button)), Qt::LeftButton);
    EXPECT_EQ(Present(), step.present);
    EXPECT_EQ(Find<QLineEdit>(w, "TxtRNo")->text().toStdString(), step.record);
    EXPECT_EQ(w.Record(), step.current);
  }

  // A wordid typed into the record box loads that row; text that is no number does nothing.
  Find<QLineEdit>(w, "TxtRNo")->setText("13");
  QTest::keyClick(Find<QLineEdit>(w, "TxtRNo"), Qt::Key_Return);
  EXPECT_EQ(Present(), "grind");
  Find<QLineEdit>(w, "TxtRNo")->setText("x");
  QTest::keyClick(Find<QLineEdit>(w, "TxtRNo"), Qt::Key_Return);
  EXPECT_EQ(Present(), "grind");
}

TEST_F(FrmVerbGenTest, ShowTamilOffersTheThirdCandidateAndKeepsTheFirstTwoTicks) {
  FrmVerbGen& w = Open();
  EXPECT_TRUE(Find<QCheckBox>(w, "ChktWORD", 2)->isVisible());
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Find<QCheckBox>(w, "ChktWORD", i)->text().isEmpty());
  Tick(true, true, true);
  QTest::mouseClick(Find<QPushButton>(w, "Command2"), Qt::LeftButton);
  EXPECT_TRUE(Find<QCheckBox>(w, "ChktWORD", 0)->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(w, "ChktWORD", 1)->isChecked());
  EXPECT_FALSE(Find<QCheckBox>(w, "ChktWORD", 2)->isChecked());
}

TEST_F(FrmVerbGenTest, RightAndWrongSaveTheTickedClassAndMoveOn) {
  FrmVerbGen& w = Open();
  Tick(true, false, false);
  QTest::mouseClick(Find<QPushButton>(w, "CommOk"), Qt::LeftButton);
  EXPECT_TRUE(MessageBox::TakeAsked().empty());
  EXPECT_EQ(Count(ProgramDictionary(), "SELECT count(*) FROM word WHERE wordid = 10"), 3);
  EXPECT_EQ(Count(ProgramDictionary(), "SELECT NoOfformat FROM verb WHERE Wordid = 10 AND tword = ?",
                  {TamOf("மூழ்கு")}),
            1);
  EXPECT_EQ(Setting("LRec", "Last record added"), "11");
  EXPECT_EQ(Find<QLineEdit>(w, "TxtRNo")->text(), "Deleted");

  // The gap's wordid is Deleted: the boxes still hold drown, which is now in the dictionary.
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  QTest::mouseClick(Find<QPushButton>(w, "CommCancel"), Qt::LeftButton);
  EXPECT_EQ(AskedTexts(), std::vector<std::string>{FrmVerbGen::kDuplicateMessage});
  EXPECT_EQ(Count(ProgramDictionary(), "SELECT count(*) FROM compverb"), 0);
  EXPECT_EQ(Present(), "grind");

  // Wrong: grind is saved with the weak and the special strong class, and its new verb row is
  // copied for the checking tool under its new wordid, not the list's.
  Tick(true, false, true);
  QTest::mouseClick(Find<QPushButton>(w, "CommCancel"), Qt::LeftButton);
  EXPECT_EQ(Count(ProgramDictionary(), "SELECT count(*) FROM word WHERE wordid = 11"), 3);
  EXPECT_EQ(Count(ProgramDictionary(),
                  "SELECT count(*) FROM compverb WHERE Wordid = 11 AND NoOfformat = 3 AND Intrans = 1"),
            1);
  EXPECT_EQ(Setting("LRec", "Last record added"), "13");
  EXPECT_EQ(Present(), "send");
}

TEST_F(FrmVerbGenTest, TicksThatNameNoClassAreRefusedAndTheRecordStays) {
  FrmVerbGen& w = Open();
  for (const auto& [weak, strong, special] :
       {std::tuple{false, false, false}, std::tuple{false, true, true}, std::tuple{true, true, true}}) {
    Tick(weak, strong, special);
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(Find<QPushButton>(w, "CommOk"), Qt::LeftButton);
    ASSERT_EQ(MessageBox::TakeAsked().size(), 1u);
    EXPECT_EQ(Present(), "drown");
  }
  EXPECT_EQ(Count(ProgramDictionary(), "SELECT count(*) FROM word"), 2);
  EXPECT_EQ(Setting("LRec", "Last record added"), "<none>");
}

TEST_F(FrmVerbGenTest, TheWindowGoesOnAfterTheLastRecordSaved) {
  session_->Settings().SaveSetting("orunel", "LRec", "Last record added", "10");
  Open();
  EXPECT_EQ(Present(), "drown");

  // Saved at the end of the list: the boxes stay empty until the next step loads the last row.
  session_->Settings().SaveSetting("orunel", "LRec", "Last record added", "14");
  FrmVerbGen& w = Open();
  EXPECT_EQ(Present(), "");
  EXPECT_EQ(w.Record(), 13);
  QTest::mouseClick(Find<QPushButton>(w, "CommNavi", 2), Qt::LeftButton);
  EXPECT_EQ(Present(), "send");
}

TEST_F(FrmVerbGenTest, AStoredPositionOutsideTheListStartsAtItsHead) {
  for (const char* stored : {"9223372036854775807", "-9223372036854775808", "9", "15"}) {
    SCOPED_TRACE(stored);
    session_->Settings().SaveSetting("orunel", "LRec", "Last record added", stored);
    Open();
    EXPECT_EQ(Present(), "drown");
  }
}

TEST_F(FrmVerbGenTest, GenIdRenumbersTheChosenDeveloperDictionaryAndSavesGoOnIntoDictDat) {
  const std::filesystem::path developer = BuildDeveloperDictionary(
      {{"word", WordRows()
                    .Add(Entry("b", "x").Id(7))
                    .Add(Entry("walk", " ").Vid(1).Id(2))
                    .Add(Entry("a", "x").Id(3))
                    .Add(Entry("walked", " ").Vid(1).Tense(1).Id(2))
                    .Tsv()},
       {"verb", "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n2\tநட\t1\t0\t0\n"}});
  FrmVerbGen& w = Open();

  // Cancelling the choice changes nothing and stores nothing.
  FileDialog::QueueAnswer({std::nullopt});
  QTest::mouseClick(Find<QPushButton>(w, "Command1"), Qt::LeftButton);
  EXPECT_EQ(Setting("Options", "Developer Dictionary"), "<none>");

  FileDialog::QueueAnswer({developer.string()});
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  QTest::mouseClick(Find<QPushButton>(w, "Command1"), Qt::LeftButton);
  EXPECT_EQ(AskedTexts(), std::vector<std::string>{"solli ok"});
  EXPECT_EQ(Setting("Options", "Developer Dictionary"), developer.string());
  std::string ids;
  for (Recordset rows = OpenDb(developer)->OpenRecordset("SELECT wordid FROM word ORDER BY rowid");
       !rows.Eof(); rows.MoveNext())
    ids += rows.Field(0).AsText() + " ";
  EXPECT_EQ(ids, "2 3 1 3 ");
  EXPECT_EQ(Count(developer, "SELECT Wordid FROM verb"), 3);

  // The stored choice is used without asking again, and the tool still saves into dict.dat.
  EXPECT_EQ(FileDialog::TakeShownTitles().size(), 2u);
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  QTest::mouseClick(Find<QPushButton>(w, "Command1"), Qt::LeftButton);
  EXPECT_EQ(AskedTexts(), std::vector<std::string>{"solli ok"});
  EXPECT_TRUE(FileDialog::TakeShownTitles().empty());
  Tick(true, false, false);
  QTest::mouseClick(Find<QPushButton>(w, "CommOk"), Qt::LeftButton);
  EXPECT_EQ(Count(ProgramDictionary(), "SELECT count(*) FROM word WHERE wordid = 10"), 3);
  EXPECT_EQ(Count(developer, "SELECT count(*) FROM word WHERE eword = 'drown'"), 0);
}

// A developer dictionary that is not a regular file is refused by what it is before the database
// opens it: a named pipe would hold the first read of the file for good.
TEST_F(FrmVerbGenTest, ADeveloperDictionaryThatIsNoFileIsRefusedAtOnce) {
  const std::filesystem::path folder = TestTmpDir("developer-not-a-file");
  const std::filesystem::path device = folder / "zero.dat";
  std::filesystem::create_symlink("/dev/zero", device);
  const std::filesystem::path pipe = folder / "pipe.dat";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  FrmVerbGen& w = Open();
  for (const auto& [file, kind] : {std::pair{device, "a device"}, std::pair{pipe, "a named pipe"}}) {
    FileDialog::QueueAnswer({file.string()});
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(Find<QPushButton>(w, "Command1"), Qt::LeftButton);
    EXPECT_EQ(AskedTexts(), std::vector<std::string>{"The developer dictionary " + file.string() +
                                                     " cannot be used: it is " + kind + ", not a file."});
    EXPECT_EQ(Setting("Options", "Developer Dictionary"), "<none>");
  }
}

}  // namespace
}  // namespace orunel::testing
