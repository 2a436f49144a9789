// The lint checks find the faults they look for, and the shipped dictionary has none of them.
#include "dictionary_lint.h"

#include <gtest/gtest.h>

#include <fstream>

#include "shipped_dictionary.h"

namespace orunel::testing {
namespace {

// Each problem ends with a newline, so an empty list joins to "" and a failure prints every
// problem in one message.
std::string Joined(const std::vector<std::string>& problems) {
  std::string text;
  for (const auto& problem : problems) text += problem + "\n";
  return text;
}

TEST_F(ShippedDictionaryTest, EveryVerbFormReachesARoot) {
  // The tests on the shipped dictionary all expect an empty report, so a failure lists every row
  // that needs attention.
  EXPECT_EQ(Joined(VerbRowsWithoutRoot(db())), "");
}

TEST_F(ShippedDictionaryTest, AllFormsOfAVerbShareItsWordId) {
  EXPECT_EQ(Joined(VerbFormsSplitOverWordIds(db(), SourceDir() / "data" / "verbvis" / "verball.tsv")), "");
}

TEST_F(ShippedDictionaryTest, EveryPhraseIdHasItsWordRow) {
  EXPECT_EQ(Joined(PhraseIdsWithoutWordRow(db())), "");
}

TEST_F(ShippedDictionaryTest, EveryNounVerbHomographHasItsNounSense) {
  EXPECT_EQ(Joined(HomographsWithoutNounSense(db())), "");
}

TEST_F(ShippedDictionaryTest, NoRowIsRepeated) {
  EXPECT_EQ(Joined(DuplicateRows(db())), "");
}

TEST(DictionaryLint, FindsTheFaultsItLooksFor) {
  // Each word row's cells follow the column order of kWordHeader. The verb table gives roots only
  // to wordids 6, 7 and 11, so swim's wordid 8 has none. With no ambigue table, walk has no noun
  // sense.
  FixtureDictionary fixture(
      "lint-faults",
      {{"word", std::string(kWordHeader) + "go\t \t1\t0\t0\t0\t0\t0\tgoes\t6\n"
                                           "went\t \t1\t0\t0\t0\t0\t1\t\t7\n"       // another wordid than go
                                           "swim\t \t1\t0\t0\t0\t0\t0\tswims\t8\n"  // no verb row
                                           "jump\t \t1\t0\t0\t0\t0\t0\t\t\n"        // no wordid
                                           "will\t \t1\t0\t2\t0\t0\t4\t\t\n"        // an auxiliary needs none
                                           "walk\tN\t1\t0\t0\t0\t0\t0\twalks\t11\n"  // no noun sense
                                           "book\tபுத்தகம்\t0\t8\t2\t0\t0\t0\tbooks\t9\n"
                                           "book\tநூல்\t0\t8\t2\t0\t0\t0\tbooks\t10\n"},
       {"verb",
        "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n6\tபோ\t1\t\t0\n7\tபோ\t1\t\t0\n11\tநட\t1\t\t0\n"},
       {"phrase", "eword\tprepid\nin front of\tpap000001\ncan\tBY is\nable to\t\n"}});
  SqlDatabase& db = *fixture.dictionary().DictDb;

  // "will" is excused as an auxiliary. go, went and walk have verb rows, and the book rows (vid 0)
  // are outside the query. The order of the lines follows rowid.
  EXPECT_EQ(Joined(VerbRowsWithoutRoot(db)),
            "swim: wordid 8 has no verb or verbold row\njump: verb form without a wordid\n");

  const auto verbList = fixture.folder() / "verball.tsv";
  // The verb list has a header line and one row for go. Its third-person form "goes" is found
  // through the altword of go's row.
  std::ofstream(verbList, std::ios::binary) << "id\tpresent\tpast\tpastparticiple\tpresentparticiple\tthirdpe"
                                               "rson\ttword\n1\tgo\twent\tgone\tgoing\tgoes\tபோ\n";
  EXPECT_EQ(
      Joined(VerbFormsSplitOverWordIds(db, verbList)),
      "go: the form went has wordid 7, not 6\ngo: the form gone has no row\ngo: the form going has no row\n");

  // This fixture has no row for "pap000001", and "can" reports each of its two pieces. "able to"
  // has an empty id and so adds nothing.
  EXPECT_EQ(Joined(PhraseIdsWithoutWordRow(db)),
            "in front of: id pap000001 has no word row for pap000001\ncan: id BY is has no word row for BY\n"
            "can: id BY is has no word row for is\n");
  EXPECT_EQ(Joined(HomographsWithoutNounSense(db)), "walk: marked N but has no other sense with tsno -1\n");
  EXPECT_EQ(Joined(DuplicateRows(db)), "book: 2 rows with the same codes\n");
}

TEST(DictionaryLint, TamilThatDoesNotConvertStopsTheCompile) {
  const auto folder = TestTmpDir("bad-tamil");
  std::ofstream(folder / "word.tsv", std::ios::binary)
      << kWordHeader << "boy\tபையன்\xE2\x82\xAC\t0\t5\t0\t0\t0\t0\t\t1\n";
  const CompileResult result = CompileDictionary(folder, folder / "dict.dat");
  EXPECT_FALSE(result.ok);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_NE(result.errors[0].find("word.tsv:2"), std::string::npos) << result.errors[0];
}

}  // namespace
}  // namespace orunel::testing
