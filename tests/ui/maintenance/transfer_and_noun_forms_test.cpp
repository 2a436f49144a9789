// The user-table transfer tool and the simple noun form on a dictionary of their own.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "developer_fixture.h"
#include "support/find_widget.h"
#include "ui/common/tam_qstring.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/addverb.h"
#include "ui/maintenance/frmtransfer.h"

namespace orunel::testing {
namespace {

// The program dictionary gets one word row (boy, nid 5) and four user rows: zebra, apple and mango
// with nid 8, and a second apple with no nid set.
class TransferAndNounFormsTest : public DeveloperToolsTest {
 protected:
  void SetUp() override {
    DeveloperToolsTest::SetUp();
    Build({{"word", WordRows().Add(Entry("boy", "x").Nid(5).Id(1)).Tsv()},
           {"user", WordRows()
                        .Add(Entry("zebra", "வரிக்குதிரை").Nid(8))
                        .Add(Entry("apple", "ஆப்பிள்").Nid(8))
                        .Add(Entry("mango", "மா").Nid(8))
                        .Add(Entry("apple", "ஆப்பிள்மரம்"))
                        .Tsv()}});
  }
  // The English word and nid boxes of the row shown.
  static std::string Shown(Frmtransfer& w) {
    // Both boxes empty give "/".
    return Find<QLineEdit>(w, "Text1_0")->text().toStdString() + "/" +
           Find<QLineEdit>(w, "Text1_2")->text().toStdString();
  }
};

// The first row shown is apple, then mango, then zebra: the list runs in English order over the
// nid 8 rows. Previous on apple stays on apple and Next on zebra stays on zebra, so stepping stops
// at both ends.
TEST_F(TransferAndNounFormsTest, TransferStepsWithinTheListAndMovesTheWordShown) {
  Frmtransfer w(*session_);
  EXPECT_EQ(w.windowTitle(), "to transver word for  word table to user");
  EXPECT_EQ(Shown(w), "apple/8");
  EXPECT_EQ(QStringToTam(Find<QLineEdit>(w, "Text1_1")->text()), TamOf("ஆப்பிள்"));
  auto* previous = Find<QPushButton>(w, "Command3");
  auto* next = Find<QPushButton>(w, "Command2");
  auto* transfer = Find<QPushButton>(w, "Command4");
  struct Step {
    QPushButton* button;
    const char* shown;
  };
  const Step steps[] = {
      {previous, "apple/8"}, {next, "mango/8"}, {next, "zebra/8"}, {next, "zebra/8"}, {previous, "mango/8"}};
  for (const Step& step : steps) {
    QTest::mouseClick(step.button, Qt::LeftButton);
    EXPECT_EQ(Shown(w), step.shown);
  }

  // The steps left mango shown, so mango is the row moved.
  QTest::mouseClick(transfer, Qt::LeftButton);
  EXPECT_TRUE(MessageBox::TakeAsked().empty());
  EXPECT_EQ(Count(ProgramDictionary(), "SELECT count(*) FROM word WHERE eword = 'mango' AND nid = 8"), 1);
  EXPECT_EQ(Count(ProgramDictionary(), "SELECT count(*) FROM user WHERE eword = 'mango'"), 0);
  // The row now in its place is shown, and is what the next Transfer moves.
  EXPECT_EQ(Shown(w), "zebra/8");
  QTest::mouseClick(transfer, Qt::LeftButton);
  EXPECT_EQ(Shown(w), "apple/8");
  QTest::mouseClick(transfer, Qt::LeftButton);
  // With apple, the last row, moved, the boxes are empty; the Transfer after this changes nothing.
  // Word ends with boy plus the three moved rows, 4 in all, and user with the one apple row never
  // shown.
  EXPECT_EQ(Shown(w), "/");
  QTest::mouseClick(transfer, Qt::LeftButton);
  // The apple row of nid 0 was never shown and stays.
  EXPECT_EQ(Count(ProgramDictionary(), "SELECT count(*) FROM user"), 1);
  EXPECT_EQ(Count(ProgramDictionary(), "SELECT count(*) FROM word"), 4);
}

// The start's check runs while the file has no trigger; the trigger then blocks only apple, which
// is the first row shown.
TEST_F(TransferAndNounFormsTest, AFailedTransferSaysSoAndKeepsTheUserWord) {
  // Checked and taken at the start; the trigger comes after, so that the transfer's insert fails.
  ASSERT_TRUE(session_->Dict().EnsureOpen());
  ASSERT_TRUE(OpenDb(ProgramDictionary())
                  ->Execute("CREATE TRIGGER no_apples BEFORE INSERT ON word WHEN NEW.eword = 'apple' "
                            "BEGIN SELECT RAISE(ABORT, 'no apples'); END"));
  Frmtransfer w(*session_);
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  QTest::mouseClick(Find<QPushButton>(w, "Command4"), Qt::LeftButton);
  const std::vector<std::string> asked = AskedTexts();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find("no apples"), std::string::npos) << asked[0];
  // Both apple rows stay in user and the same row is still shown.
  EXPECT_EQ(Count(ProgramDictionary(), "SELECT count(*) FROM user WHERE eword = 'apple'"), 2);
  EXPECT_EQ(Shown(w), "apple/8");
}

// With no option clicked the nid is 5 (king); Option7 alone gives 6 (queen); Option4 with Option1
// gives 8 (river); Option5 gives 7 whether Option6 or Option1 is clicked with it.
TEST_F(TransferAndNounFormsTest, TheSimpleNounFormWritesTheNidOfItsOptions) {
  struct Case {
    const char* english;
    const char* number;  // object name of the option clicked, or "" for the one selected at start
    const char* nounClass;
    int nid;
  };
  const Case cases[] = {{"king", "", "", 5},
                        {"queen", "", "Option7", 6},
                        {"river", "Option4", "Option1", 8},
                        {"kings", "Option5", "Option6", 7},
                        {"rivers", "Option5", "Option1", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    addverb w(*session_);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Orunel-Add Noun");
    Find<QLineEdit>(w, "Text1")->setText(c.english);
    Find<TamilLineEdit>(w, "Text2")->SetTamText(TamOf("அரசன்"));
    for (const char* option : {c.number, c.nounClass})
      if (*option) Find<QRadioButton>(w, option)->click();
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(Find<QPushButton>(w, "Command1"), Qt::LeftButton);
    // Success shows exactly one message, and the form closes.
    EXPECT_EQ(AskedTexts(), std::vector<std::string>{"Noun Added."});
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(
        Count(ProgramDictionary(),
              "SELECT count(*) FROM user WHERE eword = ? AND tword = ? AND vid = 0 AND nid = ? AND evid = 0 "
              "AND pid = 0",
              {c.english, TamOf("அரசன்"), c.nid}),
        1);
  }
}

// Refused are an empty Tamil word, an English word of spaces only, and an English word already in
// user or in word; Zebra against the user row zebra shows the check ignores case.
TEST_F(TransferAndNounFormsTest, TheSimpleNounFormRefusesWhatItCannotAdd) {
  struct Case {
    const char* english;
    const char* tamil;
    const char* message;
  };
  const Case cases[] = {{"king", "", "Tamil word not provided"},
                        {"  ", "அரசன்", "English word not provided"},
                        {"Zebra", "அரசன்", "The word 'Zebra' is already in the dictionary."},
                        {"boy", "அரசன்", "The word 'boy' is already in the dictionary."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    addverb w(*session_);
    w.show();
    Find<QLineEdit>(w, "Text1")->setText(c.english);
    Find<TamilLineEdit>(w, "Text2")->SetTamText(TamOf(c.tamil));
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(Find<QPushButton>(w, "Command1"), Qt::LeftButton);
    EXPECT_EQ(AskedTexts(), std::vector<std::string>{c.message});
    EXPECT_TRUE(w.isVisible());
  }
  // User still holds its four fixture rows, so no refused case wrote one.
  EXPECT_EQ(Count(ProgramDictionary(), "SELECT count(*) FROM user"), 4);
}

}  // namespace
}  // namespace orunel::testing
