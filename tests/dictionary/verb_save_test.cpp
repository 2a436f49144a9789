// Saving a verb: its word rows under one new wordid, the verb row from the ticks, old senses moved to
// ambigue, and nothing written at all when any part of the save fails.
#include "dictionary/verb_save.h"

#include <gtest/gtest.h>

#include "dictionary/dictionary_db.h"
#include "platform/sql_database.h"
#include "support/fixture_dictionary.h"

namespace orunel {
namespace {

using testing::FixtureDictionary;
using testing::kAmbigueHeader;
using testing::kWordHeader;

const std::string kRoot = tam({173, 163, 232});  // na ta

// By default only the first tick is set, which gives NoOfformat 1 (see TicksGiveTheClassCodes).
VerbEntry Entry(EnglishVerbForms forms, std::array<bool, 4> ticks = {true, false, false, false}) {
  return {std::move(forms), kRoot, ticks};
}

// The rows of a table as "col|col|...;" lines in rowid order, for comparing whole tables.
std::string Rows(SqlDatabase& db, const std::string& sql) {
  // Fields are joined by "|" and each row ends in ";". An empty result gives "", so a dictionary
  // with all three tables empty shows as "##" in Everything.
  Recordset rows = db.OpenRecordset(sql);
  std::string text;
  for (; !rows.Eof(); rows.MoveNext()) {
    for (int i = 0; i < rows.FieldCount(); ++i) text += (i ? "|" : "") + rows.Field(i).AsText();
    text += ";";
  }
  return text;
}

std::string WordRows(SqlDatabase& db, long long wordid) {
  return Rows(db, "SELECT eword, tword, vid, nid, evid, pid, oid, tense, altword FROM word WHERE wordid = " +
                      std::to_string(wordid) + " ORDER BY rowid");
}

// The fixture member is declared before writer, so it is built first and its database already
// exists when the writer is bound to it.
struct SaveFixture {
  explicit SaveFixture(const std::string& name, const std::string& words = "",
                       const std::string& ambigue = "", const std::string& verbs = "",
                       const std::string& verbold = "")
      : fixture(name, {{"word", kWordHeader + words},
                       {"ambigue", kAmbigueHeader + ambigue},
                       {"verb", "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n" + verbs},
                       {"verbold", "eword\tone\ttwo\tthree\tfour\tfive\tinf\tWordid\n" + verbold}}),
        writer(*fixture.dictionary().DictDb) {}
  SqlDatabase& db() { return *fixture.dictionary().DictDb; }
  // A snapshot of word, ambigue and verb, used to prove that a refused or failed save wrote
  // nothing; verbold is not included.
  std::string Everything() {
    return Rows(db(), "SELECT * FROM word ORDER BY rowid") + "#" +
           Rows(db(), "SELECT * FROM ambigue ORDER BY rowid") + "#" +
           Rows(db(), "SELECT * FROM verb ORDER BY rowid");
  }
  FixtureDictionary fixture;
  DictionaryWriter writer;
};

TEST(VerbSave, WritesOneRowPerDistinctFormAndTheVerbRow) {
  // The existing boy row has wordid 7, so the new verb gets 8, one past the highest.
  SaveFixture f("verb-save-new", "boy\tபையன்\t0\t5\t0\t0\t0\t0\tboys\t7\n");
  const WriteResult walk = SaveVerb(f.writer, Entry({"walk", "walked", "walked", "walking", "walks"}));
  ASSERT_TRUE(walk.ok) << walk.error;
  // The five forms give three word rows, because "walked" is both past and participle and the -s
  // form only becomes the present row's altword. Those three rows plus the verb row make 4.
  EXPECT_EQ(walk.rowsWritten, 4);
  // Columns: eword, tword, vid, nid, evid, pid, oid, tense, altword. Tense is 0 for the present, 1
  // for the past, 2 for a separate participle and 3 for the -ing form; the -ing row has vid 2.
  EXPECT_EQ(WordRows(f.db(), 8), "walk| |1|0|0|0|0|0|walks;walked| |1|0|0|0|0|1| ;walking| |2|0|0|0|0|3| ;");
  // The verb form writes no case frame.
  EXPECT_EQ(Rows(f.db(), "SELECT * FROM verb"), "8|" + kRoot + "|1|0|0|;");

  // This save gets wordid 9, one past the 8 just written. Because "wrote" differs from "written",
  // the participle gets its own tense-2 row.
  const WriteResult write = SaveVerb(
      f.writer, Entry({"write", "wrote", "written", "writing", "writes"}, {false, true, false, false}));
  ASSERT_TRUE(write.ok) << write.error;
  EXPECT_EQ(
      WordRows(f.db(), 9),
      "write| |1|0|0|0|0|0|writes;wrote| |1|0|0|0|0|1| ;written| |1|0|0|0|0|2| ;writing| |2|0|0|0|0|3| ;");
  // The second tick alone gives NoOfformat 2.
  EXPECT_EQ(Rows(f.db(), "SELECT NoOfformat FROM verb WHERE Wordid = 9"), "2;");
}

TEST(VerbSave, AnEmptyWordTableStartsAtWordidOne) {
  SaveFixture f("verb-save-empty");
  ASSERT_TRUE(SaveVerb(f.writer, Entry({"walk", "walked", "walked", "walking", "walks"})).ok);
  EXPECT_EQ(Rows(f.db(), "SELECT DISTINCT wordid FROM word"), "1;");
  EXPECT_EQ(Rows(f.db(), "SELECT Wordid FROM verb"), "1;");
}

// The tsno of the moved rows is -1 when ambigue has no senses of the word or its highest is 0 or
// -1. When the highest is 2, it is 3, one past.
TEST(VerbSave, AFormAlreadyPresentMovesItsRowsToAmbigue) {
  struct Case {
    std::string name, ambigue, tsno;
  };
  const Case cases[] = {
      {"no senses yet", "", "-1"},
      {"highest sense 0", "walk\tx\t0\t1\t0\t0\t0\t0\t\t0\n", "-1"},
      {"highest sense -1", "walk\tx\t0\t1\t0\t0\t0\t0\t\t-1\n", "-1"},
      {"highest sense 2", "walk\tx\t0\t1\t0\t0\t0\t0\t\t2\nwalk\ty\t0\t1\t0\t0\t0\t0\t\t1\n", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two old walk rows with wordids 20 and 21, so the new wordid is 22.
    SaveFixture f("verb-save-amb",
                  "walk\tநட\t0\t3\t0\t0\t4\t0\twalks\t20\nwalk\tஉலா\t0\t3\t0\t0\t0\t0\t\t21\n", c.ambigue);
    const std::string oldRows = Rows(f.db(), "SELECT tword, nid, oid FROM word ORDER BY rowid");
    const WriteResult result = SaveVerb(f.writer, Entry({"walk", "walked", "walked", "walking", "walks"}));
    ASSERT_TRUE(result.ok) << result.error;
    // Only the new present row is marked ambiguous: tword becomes "N" and it takes oid 4 from the
    // first old row. The past and -ing rows stay plain.
    EXPECT_EQ(WordRows(f.db(), 22),
              "walk|N|1|0|0|0|4|0|walks;walked| |1|0|0|0|0|1| ;walking| |2|0|0|0|0|3| ;")
        << "tword N, the oid of the first old row";
    // Both old walk rows are deleted from word, leaving only the new one.
    EXPECT_EQ(Rows(f.db(), "SELECT count(*) FROM word WHERE eword = 'walk'"), "1;");
    // The moved rows keep their tword, nid and oid in rowid order; filtering on tense IS NULL
    // picks them out in ambigue.
    EXPECT_EQ(Rows(f.db(), "SELECT tword, nid, oid FROM ambigue WHERE tense IS NULL ORDER BY rowid"),
              oldRows);
    EXPECT_EQ(Rows(f.db(), "SELECT DISTINCT tsno FROM ambigue WHERE tense IS NULL"), c.tsno + ";");
  }
}

// With past and participle equal to the present, "put" is stored twice (tense 0 and tense 1). The
// new present row does not count as a form already present, so nothing goes to ambigue.
TEST(VerbSave, APastLikeItsPresentKeepsTheNewPresentRow) {
  SaveFixture fresh("verb-save-put");
  ASSERT_TRUE(SaveVerb(fresh.writer, Entry({"put", "put", "put", "putting", "puts"})).ok);
  EXPECT_EQ(WordRows(fresh.db(), 1), "put| |1|0|0|0|0|0|puts;put| |1|0|0|0|0|1| ;putting| |2|0|0|0|0|3| ;");
  EXPECT_EQ(Rows(fresh.db(), "SELECT count(*) FROM ambigue"), "0;");

  // put as a noun before: only that old row moves; both new rows of put are marked ambiguous.
  SaveFixture noun("verb-save-put-noun", "put\tவை\t0\t3\t0\t0\t2\t0\t\t5\n");
  ASSERT_TRUE(SaveVerb(noun.writer, Entry({"put", "put", "put", "putting", "puts"})).ok);
  // Both new "put" rows match the old noun row, so both get "N" and its oid 2, while "putting"
  // stays plain.
  EXPECT_EQ(WordRows(noun.db(), 6), "put|N|1|0|0|0|2|0|puts;put|N|1|0|0|0|2|1| ;putting| |2|0|0|0|0|3| ;");
  EXPECT_EQ(Rows(noun.db(), "SELECT eword, tsno FROM ambigue"), "put|-1;");
}

TEST(VerbSave, AVerbAlreadyInTheDictionaryIsRefused) {
  const std::pair<std::string, std::string> kinds[] = {{"5\tநட\t1\t0\t0\n", ""},
                                                       {"", "walk\ta\tb\tc\td\te\tf\t5\n"}};
  // Either a verb row or a verbold row with the word's Wordid 5 marks "walk" as already a verb.
  for (const auto& [verb, verbold] : kinds) {
    SaveFixture f("verb-save-dup", "walk\t \t1\t0\t0\t0\t0\t0\twalks\t5\n", "", verb, verbold);
    const std::string before = f.Everything();
    // The capitalised "Walk" is still refused, so the check ignores case.
    const WriteResult again = SaveVerb(f.writer, Entry({"Walk", "walked", "walked", "walking", "walks"}));
    EXPECT_FALSE(again.ok);
    EXPECT_NE(again.error.find("already a verb"), std::string::npos) << again.error;
    EXPECT_EQ(f.Everything(), before);
  }
}

// Each trigger aborts one step of the save. Since the earlier word rows must vanish too, every
// statement of a save has to be undone together when any one fails.
TEST(VerbSave, AFailedStatementLeavesTheDictionaryAsItWas) {
  const std::pair<std::string, std::string> failures[] = {
      {"the verb row",
       "CREATE TRIGGER no_verbs BEFORE INSERT ON verb BEGIN SELECT RAISE(ABORT, 'disk full'); END"},
      {"the copy to ambigue",
       "CREATE TRIGGER no_senses BEFORE INSERT ON ambigue BEGIN SELECT RAISE(ABORT, 'disk full'); END"},
      {"the delete of the old rows",
       "CREATE TRIGGER keep_words BEFORE DELETE ON word BEGIN SELECT RAISE(ABORT, 'disk full'); END"},
  };
  for (const auto& [what, trigger] : failures) {
    SCOPED_TRACE(what);
    SaveFixture f("verb-save-fail", "walk\tநட\t0\t3\t0\t0\t4\t0\twalks\t20\n");
    // The trigger is added after the fixture has been loaded, so only the save meets it.
    ASSERT_TRUE(f.db().Execute(trigger));
    const std::string before = f.Everything();
    const WriteResult result = SaveVerb(f.writer, Entry({"walk", "walked", "walked", "walking", "walks"}));
    EXPECT_FALSE(result.ok);
    // The database's own message reaches the caller in the error text.
    EXPECT_NE(result.error.find("disk full"), std::string::npos) << result.error;
    EXPECT_EQ(f.Everything(), before);
  }
}

TEST(VerbSave, EmptyFormsAreRefusedAndQuotesStayText) {
  SaveFixture f("verb-save-odd");
  // A past form of a single blank counts as empty: the save is refused and all three tables stay
  // empty.
  EXPECT_FALSE(SaveVerb(f.writer, Entry({"walk", " ", "walked", "walking", "walks"})).ok);
  EXPECT_EQ(f.Everything(), "##");
  ASSERT_TRUE(SaveVerb(f.writer, Entry({"o'k", "o'ked", "o'ked", "o'king", "o'ks"})).ok);
  // The apostrophe is stored as a plain letter; the query doubles it only to write it as an SQL
  // literal.
  EXPECT_EQ(Rows(f.db(), "SELECT eword FROM word WHERE eword = 'o''ked'"), "o'ked;");
}

TEST(VerbSave, TicksGiveTheClassCodes) {
  struct Case {
    std::array<bool, 4> ticks;
    int NoOfformat, Intrans, trans;
  };
  // NoOfformat adds 1 when the first or fourth tick is set and 2 when the second or third is;
  // Intrans follows the third tick and trans the fourth. For example, ticks first and third give 1
  // + 2 = 3 with Intrans 1.
  const Case cases[] = {
      {{false, false, false, false}, 0, 0, 0}, {{true, false, false, false}, 1, 0, 0},
      {{false, true, false, false}, 2, 0, 0},  {{true, true, false, false}, 3, 0, 0},
      {{false, false, true, false}, 2, 1, 0},  {{true, false, true, false}, 3, 1, 0},
      {{false, true, false, true}, 3, 0, 1},   {{true, false, false, true}, 1, 0, 1},
      {{false, false, false, true}, 1, 0, 1},
  };
  for (const Case& c : cases) {
    const VerbClassCodes codes = VerbClassesFromTicks(c.ticks);
    EXPECT_EQ(codes.NoOfformat, c.NoOfformat);
    EXPECT_EQ(codes.Intrans, c.Intrans);
    EXPECT_EQ(codes.trans, c.trans);
  }
}

}  // namespace
}  // namespace orunel
