/*
 * Tests how CompileDictionary turns word.tsv and verb.tsv text into a dictionary database, and how
 * CompileVerbList builds verbvis.mdb from verball.tsv. Unicode Tamil becomes the values tam()
 * builds, and a single blank stays distinct from an empty cell, which becomes NULL. Malformed rows
 * are refused with file, line and reason, and a failed compile leaves the previous file in place.
 * The last test opens the shipped dictionary from the program folder.
 */
#include "dictionary_compiler.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/fixture_dictionary.h"

namespace orunel {
namespace {

using testing::kWordHeader;
using testing::TestTmpDir;

// Each name gets its own temporary folder, so cases do not share sources or output.
CompileResult CompileWordFile(const std::string& name, const std::string& text) {
  const auto folder = TestTmpDir("dictc-" + name);
  std::ofstream(folder / "word.tsv", std::ios::binary) << text;
  return CompileDictionary(folder, folder / "dict.dat");
}

TEST(DictionaryCompiler, ConvertsUnicodeTamilAndKeepsNullsAndBlanks) {
  // The # line is a comment and is skipped. The is row leaves wordid empty, and the raw row gives
  // its tword as numbers in braces.
  testing::FixtureDictionary fixture(
      "dictc-good", {{"word", std::string(kWordHeader) + "# closed words\n"
                                                         "and\tமற்றும்\t0\t0\t0\t0\t0\t0\t\t1\n"
                                                         "went\t \t1\t0\t0\t0\t0\t1\t\t2\n"
                                                         "is\tஇரு\t5\t0\t0\t0\t0\t0\t\t\n"
                                                         "raw\t{232 163}\t0\t0\t0\t0\t0\t0\t\t3\n"}});
  SqlDatabase& db = *fixture.dictionary().DictDb;
  Recordset rows = db.OpenRecordset("select tword, wordid from word order by rowid");
  // Four rows, because the comment line is not a row.
  ASSERT_EQ(rows.RecordCount(), 4u);
  EXPECT_EQ(rows.Field(0).AsText(), tam({241, 159, 193, 139}));
  rows.MoveNext();
  // A tword of one blank stays one blank, neither empty nor NULL.
  EXPECT_EQ(rows.Field(0).AsText(), " ");
  rows.MoveNext();
  EXPECT_EQ(rows.Field(0).AsText(), tam({222, 188}));
  // The empty wordid cell of the is row becomes SQL NULL.
  EXPECT_TRUE(rows.Field(1).IsNull());
  rows.MoveNext();
  // The brace form is stored as exactly those two values, with no conversion.
  EXPECT_EQ(rows.Field(0).AsText(), tam({232, 163}));
}

TEST(DictionaryCompiler, RejectsMalformedRowsWithFileLineAndReason) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {std::string(kWordHeader) + "a\tஒரு\t0\t0\t0\t0\t0\t0\t\n", "word.tsv:2: expected 10 cells, found 9"},
      {std::string(kWordHeader) + "\nx\tஒரு\tv\t0\t0\t0\t0\t0\t\t1\n",
       "word.tsv:3: column vid: not a 16-bit whole number: v"},
      {std::string(kWordHeader) + "x\tா\t0\t0\t0\t0\t0\t0\t\t1\n", "word.tsv:2: column tword: "},
      {std::string(kWordHeader) + "x\tஒரு\t0\t0\t0\t0\t0\t0\t\tone\n",
       "word.tsv:2: column wordid: not a number: one"},
      {"eword\ttword\n", "word.tsv:1: header must name the columns"},
  };
  int n = 0;
  for (const auto& c : cases) {
    const CompileResult result = CompileWordFile("bad" + std::to_string(n++), c.text);
    EXPECT_FALSE(result.ok);
    ASSERT_FALSE(result.errors.empty());
    // rfind from position 0 succeeds only when the error starts with the expected text.
    EXPECT_EQ(result.errors[0].rfind(c.error, 0), 0u) << result.errors[0];
  }
}

// Verb rows written before the frame column was added compile as rows without a frame; a row
// short of any other cell is still refused.
TEST(DictionaryCompiler, AVerbRowMayLeaveOutItsFrame) {
  const auto folder = TestTmpDir("dictc-frame");
  std::ofstream(folder / "word.tsv") << kWordHeader << "a\tஒரு\t0\t0\t0\t0\t0\t0\t\t1\n";
  // Wordid 6 gives five cells, leaving frame out and Intrans empty. Wordid 212 gives all six.
  std::ofstream(folder / "verb.tsv") << "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n"
                                     << "6\tபோ\t1\t\t0\n"
                                     << "212\tவிரும்பு\t1\t\t0\tdative-like\n";
  ASSERT_TRUE(CompileDictionary(folder, folder / "dict.dat").ok);
  auto db = SqlDatabase::Open(folder / "dict.dat", SqlDatabase::OpenMode::ExistingFile);
  ASSERT_TRUE(db);
  EXPECT_TRUE(db->Scalar("select frame from verb where Wordid = 6").IsNull());
  EXPECT_EQ(db->Scalar("select frame from verb where Wordid = 212").AsText(), "dative-like");

  // Opening the stream again truncates verb.tsv, so the file now holds only a four-cell row.
  std::ofstream(folder / "verb.tsv") << "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n"
                                     << "6\tபோ\t1\t\n";
  const CompileResult shortRow = CompileDictionary(folder, folder / "dict.dat");
  EXPECT_FALSE(shortRow.ok);
  ASSERT_FALSE(shortRow.errors.empty());
  EXPECT_EQ(shortRow.errors[0], "verb.tsv:2: expected 6 cells, found 4");
}

TEST(DictionaryCompiler, AFailedCompileLeavesThePreviousFileInPlace) {
  const auto folder = TestTmpDir("dictc-keep");
  std::ofstream(folder / "word.tsv") << kWordHeader << "a\tஒரு\t0\t0\t0\t0\t0\t0\t\t1\n";
  ASSERT_TRUE(CompileDictionary(folder, folder / "dict.dat").ok);
  // A one-cell row makes the second compile fail, and the dictionary must still hold the row from
  // the first compile.
  std::ofstream(folder / "word.tsv") << kWordHeader << "broken\n";
  EXPECT_FALSE(CompileDictionary(folder, folder / "dict.dat").ok);
  auto db = SqlDatabase::Open(folder / "dict.dat", SqlDatabase::OpenMode::ExistingFile);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->Scalar("select count(*) from word").AsInt(), 1);
}

TEST(DictionaryCompiler, BuildsTheVerbList) {
  const auto folder = TestTmpDir("dictc-verball");
  std::ofstream(folder / "verball.tsv")
      << "id\tpresent\tpast\tpastparticiple\tpresentparticiple\tthirdperson\ttword\n"
      << "1\tgo\twent\tgone\tgoing\tgoes\tபோ\n";
  ASSERT_TRUE(CompileVerbList(folder / "verball.tsv", folder / "verbvis.mdb").ok);
  auto db = SqlDatabase::Open(folder / "verbvis.mdb", SqlDatabase::OpenMode::ExistingFile);
  ASSERT_TRUE(db);
  Recordset rows = db->OpenRecordset("select * from verball where id = ?", {1});
  ASSERT_FALSE(rows.Eof());
  EXPECT_EQ(rows.Field(2).AsText(), "went");
  // Column 6 is tword, converted from Unicode like the word table's Tamil.
  EXPECT_EQ(rows.Field(6).AsText(), tam({171, 240, 163}));
}

TEST(ShippedDictionary, OpensFromTheProgramFolder) {
  Dictionary dictionary{std::filesystem::path(ORUNEL_TEST_PROGRAM_DIR)};
  dictionary.OpenDictionary();
  // The test requires DictOpened to be -1. On any other value the message shows LastOpenError.
  ASSERT_EQ(dictionary.DictOpened, -1) << dictionary.LastOpenError();
  // The word is searched with a space on each side, so only a whole word between spaces matches.
  EXPECT_NE(dictionary.Oid5Words.find(" what "), std::string::npos);
}

}  // namespace
}  // namespace orunel
