/*
 * Checks how the dictionary is opened and built. Opening a fixture sets DictOpened to -1 and
 * gathers Oid5Words, while a missing file leaves the dictionary closed with an error and without
 * creating the file. A later EnsureOpen then succeeds once a file exists. The built tables keep
 * the header's column order, match English without regard to case and read Null cells as 0 where a
 * number is asked for.
 */
#include "dictionary/dictionary_db.h"

#include <gtest/gtest.h>

#include "support/fixture_dictionary.h"

namespace orunel {
namespace {

using testing::FixtureDictionary;
using testing::kWordHeader;

// In the seventh field, he and who hold a 5 and boy holds 0, so only he and who are listed, in
// stored order, each bounded by blanks.
TEST(OpenDictionary, ListsQuestionWordsInRowOrder) {
  FixtureDictionary fixture("oid5",
                            {{"word", std::string(kWordHeader) + "he\tஅவன்\t0\t5\t0\t0\t5\t0\t\t1\n"
                                                                 "boy\tபையன்\t0\t5\t0\t0\t0\t0\tboys\t2\n"
                                                                 "who\tயார்\t0\t0\t0\t0\t5\t0\t\t3\n"}});
  Dictionary& dictionary = fixture.dictionary();
  EXPECT_EQ(dictionary.DictOpened, -1);
  EXPECT_EQ(dictionary.Oid5Words, " he who ");
}

// With no matching rows the list is a single blank rather than an empty string, so callers can
// still search it for a blank-bounded word.
TEST(OpenDictionary, NoQuestionWordsGiveASingleBlank) {
  FixtureDictionary fixture("oid5-none", {});
  EXPECT_EQ(fixture.dictionary().DictOpened, -1);
  EXPECT_EQ(fixture.dictionary().Oid5Words, " ");
}

// The same Dictionary object is reused after the failed open, so EnsureOpen must retry on its own
// rather than remember the failure.
TEST(OpenDictionary, AMissingFileLeavesItClosedAndTheNextCallerTriesAgain) {
  const auto folder = testing::TestTmpDir("dict-missing");
  Dictionary dictionary(folder);
  dictionary.OpenDictionary();
  EXPECT_EQ(dictionary.DictOpened, 0);
  EXPECT_FALSE(dictionary.DictDb);
  EXPECT_FALSE(dictionary.LastOpenError().empty());
  EXPECT_FALSE(std::filesystem::exists(dictionary.DictionaryFile()));

  FixtureDictionary later("dict-missing-later", {});
  // The file is copied into the folder the first Dictionary already points at, so no new
  // Dictionary is needed for the retry.
  std::filesystem::copy_file(later.dictionary().DictionaryFile(), dictionary.DictionaryFile());
  EXPECT_TRUE(dictionary.EnsureOpen());
  EXPECT_EQ(dictionary.DictOpened, -1);
  EXPECT_EQ(dictionary.Oid5Words, " ");
}

TEST(DictionaryTables, ColumnOrderAndLookupsAsTheReadersExpect) {
  FixtureDictionary fixture(
      "tables", {{"word", std::string(kWordHeader) + "Book\tபுத்தகம்\t0\t8\t2\t0\t0\t0\tbooks\t5\n"},
                 {"verb", "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n7\tபோ\t2\t\t\n"}});
  SqlDatabase& db = *fixture.dictionary().DictDb;
  // BOOKS matches Book in eword and books in altword only because English is compared without
  // regard to case.
  Recordset word = db.OpenRecordset("select * from word where eword = ? or altword = ?", {"BOOKS", "BOOKS"});
  ASSERT_FALSE(word.Eof());
  EXPECT_EQ(word.FieldName(0), "eword");
  EXPECT_EQ(word.FieldName(9), "wordid");
  EXPECT_EQ(word.Field(1).AsText(), tam({185, 136, 238, 232, 139}));
  EXPECT_EQ(word.Field("nid").AsInt(), 8);

  Recordset verb = db.OpenRecordset("select * from verb where Wordid = ?", {7});
  ASSERT_FALSE(verb.Eof());
  EXPECT_TRUE(verb.Field("Intrans").IsNull());
  EXPECT_EQ(verb.Field("Intrans").AsInt(), 0);  // Null counts as 0

  // Every table exists, even without a source file.
  for (const auto& table : DictionaryTables())
    EXPECT_TRUE(db.OpenRecordset("select * from \"" + table.name + "\"").Ok()) << table.name;
}

}  // namespace
}  // namespace orunel
