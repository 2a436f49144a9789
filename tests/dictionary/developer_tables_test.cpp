// The developers' table work: renumbering the wordids, moving user words into table word, the simple
// noun save and the checking tool's choice of class.
#include <gtest/gtest.h>

#include "dictionary/simple_noun_save.h"
#include "dictionary/user_transfer.h"
#include "dictionary/verb_check.h"
#include "dictionary/word_renumbering.h"
#include "platform/sql_database.h"
#include "support/fixture_dictionary.h"
#include "support/word_rows.h"

namespace orunel {
namespace {

using testing::Entry;
using testing::FixtureDictionary;
using testing::WordRows;

// Builds a fresh fixture dictionary from TSV text for each table and opens its file directly.
// Tests then read and write the tables through db_ rather than through the Dictionary object.
class DeveloperTablesTest : public ::testing::Test {
 protected:
  void Build(const std::map<std::string, std::string>& tables) {
    // db_ is released first, so no connection to the old fixture's file is open when fixture_ is
    // replaced. Build may therefore run twice in one test, as the refusal test does.
    db_.reset();
    fixture_ = std::make_unique<FixtureDictionary>("developer_tables", tables);
    db_ = SqlDatabase::Open(fixture_->dictionary().DictionaryFile(), SqlDatabase::OpenMode::ExistingFile);
    // A fatal failure here returns only from Build. The calling test goes on unless it checks for
    // fatal failures itself.
    ASSERT_TRUE(db_);
  }
  // "eword=wordid ..." of table word in rowid order.
  std::string WordIds() {
    std::string ids;
    for (Recordset rows = db_->OpenRecordset("SELECT eword, wordid FROM word ORDER BY rowid"); !rows.Eof();
         rows.MoveNext())
      ids += (ids.empty() ? "" : " ") + rows.Field(0).AsText() + "=" + rows.Field(1).AsText();
    return ids;
  }
  // Joins the first cell of every row that sql returns with single spaces. It gives an empty
  // string when there are no rows.
  std::string Column(const std::string& sql) {
    std::string values;
    for (Recordset rows = db_->OpenRecordset(sql); !rows.Eof(); rows.MoveNext())
      values += (values.empty() ? "" : " ") + rows.Field(0).AsText();
    return values;
  }
  // The first cell of the query's result as an integer, with params passed to Scalar.
  long long Count(const std::string& sql, const SqlParams& params = {}) {
    return db_->Scalar(sql, params).AsInt();
  }

  std::unique_ptr<FixtureDictionary> fixture_;
  std::unique_ptr<SqlDatabase> db_;
};

// Header of the verb table. The verb rows in these tests give five cells and leave frame out.
const char* kVerbHeader = "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n";

TEST_F(DeveloperTablesTest, RenumberingFollowsTheEnglishWordsAndKeepsEachVerbTogether) {
  Build({{"word", WordRows()
                      .Add(Entry("walked", " ").Vid(1).Tense(1).Id(20))
                      .Add(Entry("b", "x").Id(7))
                      .Add(Entry("walk", " ").Vid(1).Id(20))
                      .Add(Entry("a", "x").Id(3))
                      .Add(Entry("c", "x").Id(4))
                      .Add(Entry("walking", " ").Vid(2).Tense(3).Id(20))
                      .Tsv()},
         // Old 4 becomes 3 while old 3 becomes 1: each link row moves once, with its own word.
         {"verb", std::string(kVerbHeader) + "4\tக\t1\t0\t0\n20\tநட\t1\t0\t0\n"},
         {"verbold", "eword\tone\ttwo\tthree\tfour\tfive\tinf\tWordid\na\tக\tக\tக\tக\tக\tக\t3\n"},
         {"natverb", "wordid\n4\n"}});
  // Old ids map in English order: a 3→1, b 7→2, c 4→3. The three rows of the walk verb all share
  // 20, which becomes 4 because walk sorts after c. words counts these four distinct ids.
  const RenumberResult result = RenumberWordIds(*db_);
  ASSERT_EQ(result.outcome, RenumberResult::Outcome::Renumbered) << result.reason;
  EXPECT_EQ(result.words, 4);
  EXPECT_EQ(WordIds(), "walked=4 b=2 walk=4 a=1 c=3 walking=4");
  // Each linked table follows the same map: verb 4→3 and 20→4, verbold 3→1, natverb 4→3.
  EXPECT_EQ(Column("SELECT Wordid FROM verb ORDER BY rowid"), "3 4");
  EXPECT_EQ(Column("SELECT Wordid FROM verbold"), "1");
  EXPECT_EQ(Column("SELECT wordid FROM natverb"), "3");
}

TEST_F(DeveloperTablesTest, RenumberingRefusesALinkWithoutItsWordAndChangesNothing) {
  Build({{"word", WordRows().Add(Entry("b", "x").Id(7)).Add(Entry("a", "x").Id(3)).Tsv()},
         {"verb", std::string(kVerbHeader) + "99\tக\t1\t0\t0\n"}});
  // verb links wordid 99, which no word row has. The refusal names the verb table, and the old
  // wordids stay as they were.
  const RenumberResult result = RenumberWordIds(*db_);
  EXPECT_EQ(result.outcome, RenumberResult::Outcome::Refused);
  EXPECT_NE(result.reason.find("verb"), std::string::npos) << result.reason;
  EXPECT_EQ(WordIds(), "b=7 a=3");

  // A word table with only its header gives EmptyWordTable rather than Refused.
  Build({{"word", WordRows().Tsv()}});
  EXPECT_EQ(RenumberWordIds(*db_).outcome, RenumberResult::Outcome::EmptyWordTable);
}

class UserTransferTest : public DeveloperTablesTest {
 protected:
  void SetUp() override {
    // word holds only boy. user holds zebra and one apple with nid 8, plus a second apple and
    // mango left at nid 0.
    Build({{"word", WordRows().Add(Entry("boy", "x").Nid(5).Id(1)).Tsv()},
           {"user", WordRows()
                        .Add(Entry("zebra", "வரிக்குதிரை").Nid(8))
                        .Add(Entry("apple", "ஆப்பிள்").Nid(8))
                        .Add(Entry("apple", "ஆப்பிள்மரம்"))
                        .Add(Entry("mango", "மா"))
                        .Tsv()}});
  }
};

TEST_F(UserTransferTest, StepsThroughTheNounsInEnglishOrderAndMovesOnlyTheRowShown) {
  // Only the two nid 8 rows are offered, sorted by English word: apple, then zebra.
  const std::vector<UserRow> rows = TransferableUserRows(*db_);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].eword, "apple");
  EXPECT_EQ(rows[0].nid, "8");
  EXPECT_EQ(rows[1].eword, "zebra");

  // The move is by rowid, so only the apple row that was offered goes into word, with its nid 8
  // and vid 0.
  const WriteResult moved = TransferUserRow(*db_, rows[0].rowid);
  ASSERT_TRUE(moved.ok) << moved.error;
  EXPECT_EQ(Count("SELECT count(*) FROM word WHERE eword = 'apple' AND nid = 8 AND vid = 0"), 1);
  // The other apple row (nid 0) was never shown and stays.
  EXPECT_EQ(Column("SELECT eword FROM user ORDER BY rowid"), "zebra apple mango");
  // Moving it again finds nothing to move.
  EXPECT_FALSE(TransferUserRow(*db_, rows[0].rowid).ok);
  EXPECT_EQ(Count("SELECT count(*) FROM word WHERE eword = 'apple'"), 1);
}

TEST_F(UserTransferTest, AFailedCopyDeletesNothing) {
  // The trigger aborts any insert of zebra into word, so the copy step of the transfer fails with
  // the trigger's message.
  ASSERT_TRUE(
      db_->Execute("CREATE TRIGGER no_zebra BEFORE INSERT ON word WHEN NEW.eword = 'zebra' "
                   "BEGIN SELECT RAISE(ABORT, 'no zebras here'); END"));
  const std::vector<UserRow> rows = TransferableUserRows(*db_);
  // rows[1] is zebra, by the English order checked above.
  const WriteResult failed = TransferUserRow(*db_, rows[1].rowid);
  EXPECT_FALSE(failed.ok);
  EXPECT_NE(failed.error.find("no zebras"), std::string::npos) << failed.error;
  // The user row survives and word gains nothing, so a failed copy leaves user untouched.
  EXPECT_EQ(Count("SELECT count(*) FROM user WHERE eword = 'zebra'"), 1);
  EXPECT_EQ(Count("SELECT count(*) FROM word WHERE eword = 'zebra'"), 0);
}

TEST(SimpleNounNid, EveryNumberAndClass) {
  using N = SimpleNounNumber;
  using C = SimpleNounClass;
  // Singular nouns take 5, 6 or 8 by class. Every plural takes 7, whatever its class.
  const std::tuple<N, C, int> cases[] = {{N::Singular, C::Masculine, 5},    {N::Singular, C::Feminine, 6},
                                         {N::Singular, C::PlaceOrThing, 8}, {N::Plural, C::Masculine, 7},
                                         {N::Plural, C::Feminine, 7},       {N::Plural, C::PlaceOrThing, 7}};
  for (const auto& [number, nounClass, nid] : cases)
    EXPECT_EQ(SimpleNounNid(number, nounClass), nid)
        << static_cast<int>(number) << static_cast<int>(nounClass);
}

TEST_F(UserTransferTest, ASimpleNounIsOneUserRowAndAKnownWordIsFound) {
  // The apostrophe in "it's" is passed as a bound value. vid, evid and pid are written as 0.
  ASSERT_TRUE(SaveSimpleNoun(*db_, "it's", "x", 6).ok);
  EXPECT_EQ(
      Count("SELECT count(*) FROM user WHERE eword = ? AND tword = 'x' AND vid = 0 AND nid = 6 AND evid = 0 "
            "AND pid = 0",
            {"it's"}),
      1);
  // The lookup ignores case ("IT'S" finds "it's"). It finds words in word as well as user, since
  // boy is only in word.
  EXPECT_TRUE(SimpleNounExists(*db_, "IT'S"));
  EXPECT_TRUE(SimpleNounExists(*db_, "boy"));
  EXPECT_FALSE(SimpleNounExists(*db_, "girl"));
}

TEST(FreshCheckClass, TheStoredCodesChooseTheForm) {
  struct Case {
    int NoOfformat, Intrans, trans;
    CheckClass chosen;
  };
  // The first of each pair is strong (1) or weak (0), and the second the special sub-class.
  // NoOfformat 2 takes its sub-class from Intrans and 1 from trans. 3 is strong when Intrans is
  // set, else weak with trans. 0 gives {0, 0}.
  const Case cases[] = {
      {2, 1, 0, {1, 1}},  // strong, special sub-class
      {2, 0, 1, {1, 0}},  // strong
      {3, 1, 0, {1, 1}},  // both: the special strong form is the telling one
      {3, 0, 0, {0, 0}},  // both: weak
      {3, 0, 1, {0, 1}},  // both: weak, special sub-class
      {1, 0, 1, {0, 1}},  // weak, special sub-class
      {1, 1, 0, {0, 0}},  // weak; Intrans marks only strong forms
      {0, 1, 1, {0, 0}},  // nothing ticked
  };
  for (const Case& c : cases)
    EXPECT_EQ(FreshCheckClass(c.NoOfformat, c.Intrans, c.trans), c.chosen)
        << c.NoOfformat << " " << c.Intrans << " " << c.trans;
}

}  // namespace
}  // namespace orunel
