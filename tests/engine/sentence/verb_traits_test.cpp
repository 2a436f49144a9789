// A verb's traits come from the lexicon's verbtrait rows, by word id: the preposition its object
// implies here, over a small fixture of its own; a verb without a row (one the user added) has
// none.
#include <gtest/gtest.h>

#include "engine/sentence/implied_prepositions.h"
#include "engine/support/marked_words.h"
#include "support/fixture_dictionary.h"

namespace orunel::testing {
namespace {

const Lexicon& FixtureTraits() {
  static FixtureDictionary fixture("verb-traits", {{"verbtrait",
                                                    "Wordid\tverb\tstative\twith\timplied\tintransitive\n"
                                                    "10\tgo\t0\t\tto\n"
                                                    "11\tstay\t\t\tin\n"
                                                    "12\twait\t\t\tfor\n"
                                                    "13\tbecome\t\t\tas\n"
                                                    "14\tknow\t1\n"}});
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

TEST(VerbTraitsTest, AnEmptyLexiconImpliesNothing) {
  EXPECT_EQ(ExpectedPreposition(Lexicon{}, "6", "home"), "");
}

}  // namespace
}  // namespace orunel::testing
