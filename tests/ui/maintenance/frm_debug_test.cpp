// The verb checking tool on the developer dictionary: the fresh check's walk and the form each stored
// class selects, the recheck list walked within its bounds, and Wrong's copy.
#include "ui/maintenance/frm_debug.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "developer_fixture.h"
#include "morphology/verb_generator.h"
#include "ui/common/tam_qstring.h"

namespace orunel::testing {
namespace {

class FrmDebugTest : public DeveloperToolsTest {
 protected:
  void SetUp() override {
    DeveloperToolsTest::SetUp();
    Build({{"word", WordRows().Tsv()}});
    developerFile_ = BuildDeveloperDictionary(
        {{"word", WordRows()
                      .Add(Entry("e1", " ").Vid(1).Id(1))
                      .Add(Entry("e2", " ").Vid(1).Id(2))
                      .Add(Entry("e2ed", " ").Vid(1).Tense(1).Id(2))
                      .Add(Entry("e4", " ").Vid(1).Id(4))
                      .Add(Entry("e5", " ").Vid(1).Id(5))
                      .Tsv()},
         // No wordid 3: a gap.
         {"verb",
          "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n"
          "1\tசெய்\t1\t0\t0\n2\tபடி\t3\t0\t0\n4\tசேர்\t3\t1\t0\n5\tஉருகு\t1\t0\t1\n"},
         {"compverb",
          "Wordid\ttword\tNoOfformat\tIntrans\ttrans\n5\tஉருகு\t1\t0\t1\n2\tபடி\t3\t0\t0\n"
          "4\tசேர்\t3\t1\t0\n"}});
    session_->Settings().SaveSetting("orunel", "Options", "Developer Dictionary", developerFile_.string());
  }

  FrmDebug& Open() {
    window_ = std::make_unique<FrmDebug>(*session_);
    window_->show();
    return *window_;
  }
  void Click(int navi) {
    QTest::mouseClick(Find<QPushButton>(*window_, "CommNavi", static_cast<size_t>(navi)), Qt::LeftButton);
  }
  void Enter(const QString& text) {
    Find<QLineEdit>(*window_, "TxtRNo")->setText(text);
    QTest::keyClick(Find<QLineEdit>(*window_, "TxtRNo"), Qt::Key_Return);
  }
  std::string English() const { return Find<QLabel>(*window_, "Label1")->text().toStdString(); }
  std::string Form(QLabel* label) const { return QStringToTam(label->text()); }
  std::string Past(const char* root, int Transitive, int SPTrans) {
    ClauseFlags flags;
    VerbGenerator generator(session_->Dict(), flags);
    VerbArgs args{.Tense = VerbTense::Past,
                  .Person = 1,
                  .Cnt = 1,
                  .Gender = VerbGender::Masculine,
                  .Transitive = Transitive,
                  .SPTrans = SPTrans};
    return Tamilverb(generator, TamOf(root), args);
  }

  std::filesystem::path developerFile_;
  std::unique_ptr<FrmDebug> window_;
};

TEST_F(FrmDebugTest, FreshCheckWalksTheVerbsByWordid) {
  FrmDebug& w = Open();
  EXPECT_EQ(w.windowTitle(), "Orunel Verb-Debug");
  EXPECT_EQ(w.Position(), 1);
  EXPECT_TRUE(Find<QLineEdit>(w, "TxtRNo")->text().isEmpty());
  EXPECT_TRUE(Find<QLabel>(w, "Label2")->text().isEmpty());

  struct Step {
    int button;
    const char* english;
    const char* record;
    long long position;
  };
  const Step steps[] = {
      {2, "e2 => ", "2", 2},           {2, "e2 => ", "Deleted", 3},     {2, "e4 => ", "4", 4},
      {2, "e5 => ", "Last Record", 5}, {2, "e5 => ", "Last Record", 4}, {2, "e5 => ", "Last Record", 5},
      {0, "e1 => ", "1", 1},           {1, "e1 => ", "1", 2},           {1, "e1 => ", "First Record", 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << "button " << step.button << " to " << step.english);
    Click(step.button);
    EXPECT_EQ(English(), step.english);
    EXPECT_EQ(Find<QLineEdit>(w, "TxtRNo")->text().toStdString(), step.record);
    EXPECT_EQ(w.Position(), step.position);
  }
  EXPECT_EQ(QStringToTam(Find<QLabel>(w, "Label3")->text()), TamOf("செய்"));
}

TEST_F(FrmDebugTest, EachStoredClassShowsItsOwnForm) {
  FrmDebug& w = Open();
  // The roots tell the classes apart, so a wrong choice shows (the special weak class changes only
  // a few pasts; the dictionary tests hold the whole choice table).
  ASSERT_NE(Past("சேர்", 1, 1), Past("சேர்", 0, 0));
  ASSERT_NE(Past("படி", 0, 0), Past("படி", 1, 0));
  struct Case {
    const char* wordid;
    const char* root;
    int Transitive, SPTrans;
  };
  const Case cases[] = {
      {"1", "செய்", 0, 0},    // weak
      {"2", "படி", 0, 0},    // both classes: the weak form
      {"4", "சேர்", 1, 1},    // both, the strong of the special sub-class
      {"5", "உருகு", 0, 1},  // weak of the special sub-class
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wordid);
    Enter(c.wordid);
    EXPECT_EQ(Form(Find<QLabel>(w, "Label2")), Past(c.root, c.Transitive, c.SPTrans));
    EXPECT_TRUE(Find<QLabel>(w, "Label4")->text().isEmpty());
    EXPECT_TRUE(Find<QLabel>(w, "Label5")->text().isEmpty());
    // The record box keeps what was typed.
    EXPECT_EQ(Find<QLineEdit>(w, "TxtRNo")->text().toStdString(), c.wordid);
  }
}

TEST_F(FrmDebugTest, RecheckStartsAtTheFirstEntryAndStaysInsideTheList) {
  FrmDebug& w = Open();
  QTest::mouseClick(Find<QPushButton>(w, "CommRechk", 0), Qt::LeftButton);
  EXPECT_EQ(English(), "5. e5 => ");
  EXPECT_EQ(Find<QLineEdit>(w, "TxtRNo")->text(), "0");
  EXPECT_EQ(Form(Find<QLabel>(w, "Label2")), Past("உருகு", 0, 0));
  EXPECT_EQ(Form(Find<QLabel>(w, "Label4")), Past("உருகு", 1, 0));
  EXPECT_EQ(Form(Find<QLabel>(w, "Label5")), Past("உருகு", 1, 1));

  struct Step {
    int button;
    const char* english;
    const char* record;
  };
  const Step steps[] = {
      {2, "2. e2 => ", "1"},
      {2, "4. e4 => ", "Last Record"},
      {2, "4. e4 => ", "Last Record"},
      {2, "4. e4 => ", "Last Record"},
      {0, "5. e5 => ", "0"},
      {1, "5. e5 => ", "0"},
      {1, "5. e5 => ", "First Record"},
      {3, "4. e4 => ", "2"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << "button " << step.button << " to " << step.english);
    Click(step.button);
    EXPECT_EQ(English(), step.english);
    EXPECT_EQ(Find<QLineEdit>(w, "TxtRNo")->text().toStdString(), step.record);
    EXPECT_GE(w.Position(), 0);
    EXPECT_LE(w.Position(), 2);
  }
  // Positions past either end of the list show nothing.
  for (const char* outside : {"3", "-1", "99"}) {
    Enter(outside);
    EXPECT_EQ(English(), "4. e4 => ");
  }
  // Wrong in recheck copies nothing and only steps on.
  Enter("0");
  QTest::mouseClick(Find<QPushButton>(w, "CommCancel"), Qt::LeftButton);
  EXPECT_EQ(English(), "2. e2 => ");
  EXPECT_EQ(Count(developerFile_, "SELECT count(*) FROM compverb"), 3);
}

TEST_F(FrmDebugTest, WrongInTheFreshCheckMarksTheShownVerbOnly) {
  FrmDebug& w = Open();
  Click(2);
  QTest::mouseClick(Find<QPushButton>(w, "CommCancel"), Qt::LeftButton);  // copies 2, steps onto the gap
  EXPECT_EQ(Find<QLineEdit>(w, "TxtRNo")->text(), "Deleted");
  QTest::mouseClick(Find<QPushButton>(w, "CommCancel"), Qt::LeftButton);  // on the gap: copies nothing
  EXPECT_EQ(Count(developerFile_, "SELECT count(*) FROM compverb WHERE Wordid = 2"), 2);
  EXPECT_EQ(Count(developerFile_, "SELECT count(*) FROM compverb"), 4);

  // The next Recheck finds the copy at the end of its list.
  QTest::mouseClick(Find<QPushButton>(w, "CommRechk", 0), Qt::LeftButton);
  Click(3);
  EXPECT_EQ(English(), "2. e2 => ");
  // Fresh Check goes back to the wordids and shows nothing until a step.
  QTest::mouseClick(Find<QPushButton>(w, "CommRechk", 1), Qt::LeftButton);
  EXPECT_EQ(w.Position(), 1);
  Click(2);
  EXPECT_EQ(English(), "e2 => ");
}

TEST_F(FrmDebugTest, WithoutADeveloperDictionaryTheToolShowsNothing) {
  session_->Settings().SaveSetting("orunel", "Options", "Developer Dictionary", "");
  FileDialog::QueueAnswer({std::nullopt});
  FrmDebug& w = Open();
  EXPECT_FALSE(w.HasDictionary());
  for (int button : {0, 1, 2, 3}) Click(button);
  QTest::mouseClick(Find<QPushButton>(w, "CommRechk", 0), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(w, "CommCancel"), Qt::LeftButton);
  EXPECT_TRUE(Find<QLabel>(w, "Label1")->text().isEmpty());

  // A file that is no dictionary is refused with its reason, and not remembered.
  const std::filesystem::path notADictionary = developerFile_.parent_path() / "notes.dat";
  std::ofstream(notADictionary) << "not a database";
  FileDialog::QueueAnswer({notADictionary.string()});
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  EXPECT_FALSE(Open().HasDictionary());
  EXPECT_EQ(MessageBox::TakeAsked().size(), 1u);
  EXPECT_EQ(Setting("Options", "Developer Dictionary"), "");
}

}  // namespace
}  // namespace orunel::testing
