// A verb's traits come from the lexicon's verbtrait rows, by word id: the preposition its object
// implies and what the verb after its "to" is here, over a small fixture of its own; a verb
// without a row (one the user added) has none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/infinitive_complements.h"
#include "engine/sentence/looked_up_rows.h"
#include "engine/sentence/rows/implied_prepositions.h"
#include "engine/support/marked_words.h"
#include "engine/support/shipped_lexicon.h"
#include "support/fixture_dictionary.h"

namespace orunel::testing {
namespace {

const Lexicon& FixtureTraits() {
  // The shipped word classes give the infinitive's "to".
  static FixtureDictionary fixture(
      "verb-traits", WithShippedLexicon({{"verbtrait",
                                          "Wordid\tverb\tstative\twith\timplied\tintransitive\tcomplement\n"
                                          "10\tgo\t0\t\tto\n"
                                          "11\tstay\t\t\tin\n"
                                          "12\twait\t\t\tfor\n"
                                          "13\tbecome\t\t\tas\n"
                                          "14\tknow\t1\n"
                                          "15\ttry\t0\t\t\t\tinfinitive\n"
                                          "16\task\t0\t\tfor\t\trequest\n"}}));
  return fixture.dictionary().WordLexicon();
}

TEST(VerbTraitsTest, TheImpliedPrepositionIsTheVerbsRow) {
  const struct {
    const char* code;
    const char* next;
    const char* preposition;
  } cases[] = {
      {"10", "home", "to"},
      {"11", "home", "in"},
      {"13", "x", "as"},
      // The implied "for" is the dative mark, not a written (benefactive) "for".
      {"12", "him", "ofor"},
      // A verb of the row without an implied preposition, a verb without a row.
      {"14", "x", ""},
      {"6", "home", ""},
      {"99999", "home", ""},
      // The cell as written decides: no blank, no leading zero.
      {" 10", "home", ""},
      {"010", "home", ""},
      {"", "home", ""},
      // Nothing at the end, before here and there, or before the preposition itself.
      {"10", "", ""},
      {"10", "there", ""},
      {"10", "To", ""},
      {"11", "in", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExpectedPreposition(FixtureTraits(), c.code, c.next), WithMarks(c.preposition))
        << c.code << " " << c.next;
}

// Rows "word vid nid evid pid oid tense altword wordid": the verb after "to" as the governing verb's
// complement trait says, the asking verb before the person asked.
TEST(VerbTraitsTest, TheVerbBeforeToGivesItsComplement) {
  using Complement = VerbTraits::Complement;
  const struct {
    std::vector<std::string> rows;
    int toRow;
    Complement complement;
  } cases[] = {
      {{"he 0 5 0 0 1 0", "tried 1 0 0 0 0 1 0 15", "to 0 0 0 1 0 0", "open 1 0 0 0 0 0"},
       2,
       Complement::Infinitive},
      {{"he 0 5 0 0 1 0", "asked 1 0 0 0 0 1 0 16", "me 0 1 0 0 1 0", "to 0 0 0 1 0 0"},
       3,
       Complement::Request},
      {{"asked 1 0 0 0 0 1 0 16", "the 0 0 0 0 0 0", "boy 0 5 0 0 0 0", "to 0 0 0 1 0 0"},
       3,
       Complement::Request},
      // An infinitive verb takes no person before its "to"; a verb of no trait, a preposition
      // between and a row that is no "to" give nothing.
      {{"tried 1 0 0 0 0 1 0 15", "me 0 1 0 0 1 0", "to 0 0 0 1 0 0"}, 2, Complement::None},
      {{"went 1 0 0 0 0 1 0 10", "to 0 0 0 1 0 0"}, 1, Complement::None},
      {{"asked 1 0 0 0 0 1 0 16", "in 0 0 0 1 0 0", "me 0 1 0 0 1 0", "to 0 0 0 1 0 0"}, 3, Complement::None},
      {{"tried 1 0 0 0 0 1 0 15", "open 1 0 0 0 0 0"}, 1, Complement::None},
  };
  for (const auto& c : cases) {
    const LookedUp rows = Rows(c.rows);
    EXPECT_EQ(ComplementOfTo(FixtureTraits(), rows.call.WordAttributes, c.toRow), c.complement)
        << c.rows.front() << " ... " << c.rows.back();
  }
}

TEST(VerbTraitsTest, AnEmptyLexiconImpliesNothing) {
  EXPECT_EQ(ExpectedPreposition(Lexicon{}, "6", "home"), "");
}

}  // namespace
}  // namespace orunel::testing
