// The typed lookups: first row means first stored, English compares without regard to case, LIKE
// matches the text's own wildcards literally, Null cells stay Null, and a dictionary that cannot
// answer finds nothing.
#include <gtest/gtest.h>

#include <functional>

#include "dictionary/abbreviation_lookups.h"
#include "dictionary/dictionary_db.h"
#include "dictionary/phrase_lookups.h"
#include "dictionary/verb_lookups.h"
#include "dictionary/word_lookups.h"
#include "platform/sql_database.h"
#include "support/fixture_dictionary.h"

namespace orunel {
namespace {

using testing::FixtureDictionary;
using testing::kAmbigueHeader;
using testing::kWordHeader;

// Each table holds rows that separate one rule from another. Lead and lead differ only in case.
// Go, going and gone share wordid 21, and going and gone are otherwise alike, so the first stored
// one decides. In ambigue, fast names quick as its altword and is stored before the quick rows.
// The phrase rows 500 off and axb c would match 50% and a_b only if those characters acted as
// wildcards.
std::map<std::string, std::string> Tables() {
  return {
      {"word", std::string(kWordHeader) + "Lead\tfirst\t1\t0\t0\t0\t0\t0\tleads\t11\n"
                                          "lead\tsecond\t0\t8\t0\t0\t0\t0\t\t12\n"
                                          "go\tpo\t1\t0\t0\t0\t0\t0\tgoes\t21\n"
                                          "going\tpoka\t2\t0\t0\t0\t0\t3\t\t21\n"
                                          "gone\tpona\t2\t0\t0\t0\t0\t3\t\t21\n"
                                          "blank\t\t\t\t\t\t\t\t\t\n"},
      // The row found through altword is stored before the one found through eword.
      {"ambigue", std::string(kAmbigueHeader) + "fast\tviratham\t0\t8\t0\t0\t0\t0\tquick\t1\n"
                                                "quick\tvekam\t0\t0\t0\t0\t2\t0\t\t1\n"
                                                "quick\tseekiram\t0\t0\t0\t0\t3\t0\t\t-1\n"},
      {"user", std::string(kWordHeader) + "Zorb\tsorp\t0\t8\t0\t0\t0\t0\t\t900\n"},
      {"verb", "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n21\tpo\t2\t\t1\n21\tlater\t1\t1\t1\n"},
      {"verbold", "eword\tone\ttwo\tthree\tfour\tfive\tinf\tWordid\nSit\ta\tb\tc\td\te\tf\t30\n"},
      {"resverb", "wordid\n21\n"},
      {"natverb", "wordid\n30\n"},
      {"phrase",
       "eword\tprepid\ncan\tBY is\ncan\tsecond\n50% off\tsale\n500 off\tcheap\na_b c\tab\naxb c\tax\n"
       "back\\slash\tbs\nin order to\t\n"},
      {"appint", "eword\ttword\nmr\tthiru\nmr\tlater\n"},
  };
}

// gtest builds a new fixture object for each TEST_F, so every test gets a fresh dictionary and the
// table drops in one test do not reach the others.
class DictionaryLookups : public ::testing::Test {
 protected:
  FixtureDictionary fixture_{"lookups", Tables()};
  Dictionary& dictionary() { return fixture_.dictionary(); }
};

std::string TwordOf(const std::optional<WordRow>& row) {
  return row ? row->tword.value_or("<null>") : "<none>";
}

TEST_F(DictionaryLookups, TheFirstRowIsTheFirstStoredAndEnglishIgnoresCase) {
  struct Case {
    const char* what;
    std::optional<WordRow> row;
    std::string tword;
  };
  Dictionary& d = dictionary();
  // LEAD finds Lead and lead, and Lead is stored first, so tword is first. For quick with no tsno,
  // the fast row is found through its altword and is stored first, so it gives viratham. With tsno
  // -1, only the last quick row qualifies, so the result is seekiram.
  const Case cases[] = {
      {"eword, other case", FirstWordRow(d, LookupTable::Word, LookupColumn::Eword, "LEAD"), "first"},
      {"altword, other case", FirstWordRow(d, LookupTable::Word, LookupColumn::Altword, "Leads"), "first"},
      {"user by eword", FirstWordRow(d, LookupTable::User, LookupColumn::Eword, "zorb"), "sorp"},
      {"not in the table", FirstWordRow(d, LookupTable::Ambigue, LookupColumn::Eword, "lead"), "<none>"},
      {"eword or altword", FirstAmbigueRow(d, "quick", std::nullopt), "viratham"},
      {"eword or altword, tsno 1", FirstAmbigueRow(d, "QUICK", 1), "viratham"},
      {"eword or altword, tsno -1", FirstAmbigueRow(d, "quick", -1), "seekiram"},
      {"present participle", FirstPresentParticipleRow(d, 21), "poka"},
      {"ladder: word by altword", FindWordRow(d, "goes").row, "po"},
      {"ladder: user", FindWordRow(d, "zorb").row, "sorp"},
  };
  for (const Case& c : cases) EXPECT_EQ(TwordOf(c.row), c.tword) << c.what;

  std::vector<std::string> order;
  // AmbigueRows returns all three matches, the altword hit included, in the order they are stored.
  for (const WordRow& row : AmbigueRows(d, "Quick")) order.push_back(row.tword.value_or(""));
  EXPECT_EQ(order, (std::vector<std::string>{"viratham", "vekam", "seekiram"}));
  // goes appears only as an altword, so byAltword is true, while go matches eword directly.
  EXPECT_EQ(FindWordRow(d, "goes").byAltword, true);
  EXPECT_EQ(FindWordRow(d, "go").byAltword, false);

  // Of the two verb rows for 21, po is stored first, and its empty Intrans cell comes back as 0.
  EXPECT_EQ(FirstVerbRow(d, 21), (VerbRow{"po", 2, 0, 1}));
  EXPECT_EQ(FirstVerbOldRow(d, 30), (VerbOldRow{"Sit", "a", "b", "c", "d", "e", "f"}));
  // Two appint rows share mr, so the first stored one, thiru, is the reading; MR matches despite
  // the case.
  EXPECT_EQ(AbbreviationReading(d, "MR"), "thiru");
  EXPECT_EQ(FirstPhraseId(d, "CAN"), "BY is");
}

// Each count follows its own where clause. CountAmbigueRows for quick gives 3: two rows by eword
// and fast by altword, with no row counted twice. HasChoiceMeaning by altword gives 0 because
// fast, the only row with altword quick, has tsno 1, not -1. ListedInNatverb(21) is 0 because
// natverb lists only 30.
TEST_F(DictionaryLookups, CountsAndListsMatchTheirWhereClauses) {
  struct Case {
    const char* what;
    int count;
    int expected;
  };
  Dictionary& d = dictionary();
  const Case cases[] = {
      {"word by eword", CountWordRows(d, "LEAD"), 2},
      {"ambigue by eword or altword, each row once", CountAmbigueRows(d, "quick"), 3},
      {"ambigue with tsno", CountAmbigueRows(d, "quick", -1), 1},
      {"ambigue by eword only", CountAmbigueByEword(d, "quick"), 2},
      {"ambigue by eword, oid not 0", CountAmbigueByEwordWithOid(d, "fast"), 0},
      {"verbold by eword", CountVerbOldByEword(d, "sit"), 1},
      {"verbold by word id", CountVerbOldByWordid(d, 30), 1},
      {"resverb", ListedInResverb(d, 21), 1},
      {"natverb", ListedInNatverb(d, 21), 0},
      {"choice meaning by eword", HasChoiceMeaning(d, LookupColumn::Eword, "QUICK"), 1},
      {"choice meaning by altword needs tsno -1", HasChoiceMeaning(d, LookupColumn::Altword, "quick"), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.count, c.expected) << c.what;
}

// 50% counts 1, so 500 off is not matched, and a_b counts 1, so axb c is not matched. The wildcard
// characters in the text are therefore matched as themselves. CountPhrasesMatching needs the whole
// expression: in order finds nothing, while IN ORDER TO finds in order to.
TEST_F(DictionaryLookups, PhraseTextMatchesItsOwnWildcardsLiterally) {
  struct Case {
    const char* what;
    int count;
    int expected;
  };
  Dictionary& d = dictionary();
  const Case cases[] = {
      {"prefix, other case", CountPhrasesStartingWith(d, "In Order"), 1},
      {"% is a character", CountPhrasesStartingWith(d, "50%"), 1},
      {"_ is a character", CountPhrasesStartingWith(d, "a_b"), 1},
      {"\\ is a character", CountPhrasesMatching(d, "back\\slash"), 1},
      {"a whole expression only", CountPhrasesMatching(d, "in order"), 0},
      {"a whole expression, other case", CountPhrasesMatching(d, "IN ORDER TO"), 1},
      {"a lone %", CountPhrasesMatching(d, "%"), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.count, c.expected) << c.what;
  // No stored phrase is _ itself, so nothing is found even though a wildcard _ would match any one
  // character.
  EXPECT_EQ(FirstPhraseId(d, "_"), std::nullopt);
  EXPECT_EQ(FirstPhraseId(d, "in order to"), "");  // an empty cell
}

// The blank row shows that empty cells come back as nullopt or a Null value, never as an empty
// string or 0. A word row has no tsno, because its last column is wordid. An ambigue row has tsno
// -1 and a Null wordid, because its last column is tsno.
TEST_F(DictionaryLookups, EmptyCellsStayNullAndEachTableHasItsOwnLastColumn) {
  Dictionary& d = dictionary();
  const std::optional<WordRow> blank = FirstWordRow(d, LookupTable::Word, LookupColumn::Eword, "blank");
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->eword, "blank");
  EXPECT_EQ(blank->tword, std::nullopt);
  EXPECT_EQ(blank->vid, std::nullopt);
  EXPECT_EQ(blank->tense, std::nullopt);
  EXPECT_EQ(blank->altword, std::nullopt);
  EXPECT_TRUE(blank->wordid.IsNull());

  const std::optional<WordRow> word = FirstWordRow(d, LookupTable::Word, LookupColumn::Eword, "go");
  ASSERT_TRUE(word);
  EXPECT_EQ(word->wordid.AsInt(), 21);
  EXPECT_EQ(word->tsno, std::nullopt);

  const std::optional<WordRow> sense = FirstAmbigueRow(d, "quick", -1);
  ASSERT_TRUE(sense);
  EXPECT_EQ(sense->tsno, -1);
  EXPECT_TRUE(sense->wordid.IsNull());
}

// Every lookup, as "found something".
std::vector<std::pair<std::string, std::function<bool(Dictionary&)>>> EveryLookup() {
  // Each lambda asks for something the fixture does hold, so a false result means the lookup could
  // not answer, not that the entry is absent.
  return {
      {"WordRows",
       [](Dictionary& d) { return !WordRows(d, LookupTable::Word, LookupColumn::Eword, "go").empty(); }},
      {"FirstWordRow",
       [](Dictionary& d) {
         return FirstWordRow(d, LookupTable::User, LookupColumn::Eword, "zorb").has_value();
       }},
      {"FindWordRow", [](Dictionary& d) { return FindWordRow(d, "go").row.has_value(); }},
      {"FirstPresentParticipleRow",
       [](Dictionary& d) { return FirstPresentParticipleRow(d, 21).has_value(); }},
      {"CountWordRows", [](Dictionary& d) { return CountWordRows(d, "go") > 0; }},
      {"AmbigueRows", [](Dictionary& d) { return !AmbigueRows(d, "quick").empty(); }},
      {"FirstAmbigueRow", [](Dictionary& d) { return FirstAmbigueRow(d, "quick", 1).has_value(); }},
      {"CountAmbigueRows", [](Dictionary& d) { return CountAmbigueRows(d, "quick") > 0; }},
      {"CountAmbigueByEword", [](Dictionary& d) { return CountAmbigueByEword(d, "quick") > 0; }},
      {"HasChoiceMeaning", [](Dictionary& d) { return HasChoiceMeaning(d, LookupColumn::Eword, "quick"); }},
      {"FirstVerbRow", [](Dictionary& d) { return FirstVerbRow(d, 21).has_value(); }},
      {"CountVerbOldByEword", [](Dictionary& d) { return CountVerbOldByEword(d, "sit") > 0; }},
      {"FirstVerbOldRow", [](Dictionary& d) { return FirstVerbOldRow(d, 30).has_value(); }},
      {"ListedInResverb", [](Dictionary& d) { return ListedInResverb(d, 21); }},
      {"ListedInNatverb", [](Dictionary& d) { return ListedInNatverb(d, 30); }},
      {"CountPhrasesStartingWith", [](Dictionary& d) { return CountPhrasesStartingWith(d, "can") > 0; }},
      {"FirstPhraseId", [](Dictionary& d) { return FirstPhraseId(d, "can").has_value(); }},
      {"AbbreviationReading", [](Dictionary& d) { return AbbreviationReading(d, "mr").has_value(); }},
  };
}

// The same lookups are tried in three states. Open, each must find its entry. With no dictionary
// file in the folder, each must report nothing. After every table is dropped, each query fails,
// and the lookup must again report nothing.
TEST_F(DictionaryLookups, ADictionaryThatCannotAnswerFindsNothing) {
  for (const auto& [name, lookup] : EveryLookup()) EXPECT_TRUE(lookup(dictionary())) << name << " (open)";

  // The folder holds no dictionary file, so this Dictionary is never open.
  Dictionary closed(testing::TestTmpDir("no-dictionary"));
  for (const auto& [name, lookup] : EveryLookup()) EXPECT_FALSE(lookup(closed)) << name << " (not open)";

  // Every query fails once its table is gone.
  for (const char* table :
       {"word", "ambigue", "user", "verb", "verbold", "resverb", "natverb", "phrase", "appint"})
    ASSERT_TRUE(dictionary().DictDb->Execute(std::string("DROP TABLE \"") + table + "\""));
  for (const auto& [name, lookup] : EveryLookup()) EXPECT_FALSE(lookup(dictionary())) << name << " (failing)";
}

}  // namespace
}  // namespace orunel
