// A causative verb or "let" before a person and a verb (causative_verbs.cpp), over looked-up rows
// built by hand and the verb traits of a small fixture. Its Tamil is in everyday_sentences.tsv
// (rule causative_verbs).
#include "engine/sentence/causative_verbs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/word_codes.h"
#include "engine/sentence/looked_up_rows.h"
#include "engine/support/shipped_lexicon.h"
#include "support/fixture_dictionary.h"

namespace orunel::testing {
namespace {

using Complement = VerbTraits::Complement;

const Lexicon& FixtureTraits() {
  static FixtureDictionary fixture(
      "causative-verbs",
      WithShippedLexicon({{"verbtrait",
                           "Wordid\tverb\tstative\twith\timplied\tintransitive\tcomplement\n"
                           "20\tmake\t0\t\t\t\tcausative\n"
                           "21\thave\t1\t\t\t\tcausative\n"
                           "22\tlet\t0\t\t\t\tlet\n"
                           "23\tallow\t0\n"}}));
  return fixture.dictionary().WordLexicon();
}

// Rows "word vid nid evid pid oid tense altword wordid".
TEST(CausativeVerbsTest, AVerbOfTheTraitBeforeAPersonAndAVerbHasThemAct) {
  const struct {
    std::vector<std::string> rows;
    Complement kind;
    int row;
  } cases[] = {
      {{"she 0 6 0 0 1 0", "made 1 0 0 0 0 1 0 20", "her 0 6 0 0 1 0", "son 0 5 0 0 0 0",
        "clean 1 0 0 0 0 0 0 30"},
       Complement::Causative,
       1},
      {{"they 0 7 0 0 1 0", "had 1 0 0 4 0 1 0 21", "the 0 0 0 0 0 0", "mechanic 0 5 0 0 0 0",
        "fix 1 0 0 0 0 0 0 31"},
       Complement::Causative,
       1},
      {{"let 1 0 0 0 0 9 0 22", "him 0 5 0 0 1 0", "go 1 0 0 0 0 0 0 32"}, Complement::Let, 0},
      // "let" before the speaker keeps its own reading (let us go); a perfect (had eaten), a thing
      // had (had a car), a verb of no trait and a person followed by no verb give nothing.
      {{"let 1 0 0 0 0 9 0 22", "us 0 2 0 0 1 0", "go 1 0 0 0 0 0 0 32"}, Complement::None, -1},
      {{"i 0 1 0 0 1 0", "had 1 0 0 4 0 1 0 21", "eaten 1 0 0 0 0 2 0 33"}, Complement::None, -1},
      {{"he 0 5 0 0 1 0", "had 1 0 0 4 0 1 0 21", "a 0 0 0 0 0 0", "car 0 8 2 0 0 0"}, Complement::None, -1},
      {{"she 0 6 0 0 1 0", "allowed 1 0 0 0 0 1 0 23", "him 0 5 0 0 1 0", "go 1 0 0 0 0 0 0 32"},
       Complement::None,
       -1},
      {{"made 1 0 0 0 0 1 0 20", "him 0 5 0 0 1 0", "to 0 0 0 1 0 0", "go 1 0 0 0 0 0 0 32"},
       Complement::None,
       -1},
  };
  for (const auto& c : cases) {
    LookedUp rows = Rows(c.rows);
    const CausativeVerb verb = FindCausativeVerb(FixtureTraits(), rows.call);
    EXPECT_EQ(verb.kind, c.kind) << c.rows[1];
    EXPECT_EQ(verb.row, c.row) << c.rows[1];
  }
}

TEST(CausativeVerbsTest, TheCausativeHadIsNoPerfectAuxiliary) {
  LookedUp rows = Rows({"they 0 7 0 0 1 0", "had 1 0 0 4 0 1 0 21", "the 0 0 0 0 0 0", "mechanic 0 5 0 0 0 0",
                        "fix 1 0 0 0 0 0 0 31"});
  SettleCausativeVerb(FindCausativeVerb(FixtureTraits(), rows.call), rows.call);
  EXPECT_EQ(rows.call.PersonVerb, Complement::Causative);
  EXPECT_EQ(rows.call.WordAttributes.Number(1, kAttrPid), Pid::None);
}

}  // namespace
}  // namespace orunel::testing
