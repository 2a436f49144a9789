// A causative verb or "let" before a person and a verb (causative_verbs.cpp), over looked-up rows
// built by hand and the verb traits of a small fixture. Its Tamil is in everyday_sentences.tsv
// (rule causative_verbs).
#include "engine/sentence/rows/causative_verbs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"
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
                           "23\tallow\t0\n"
                           "24\thelp\t0\t\tfor\t\thelp\n"
                           "25\task\t0\t\tfor\t\trequest\n"}}));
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
      {{"i 0 1 0 0 1 0", "helped 1 0 0 0 0 1 0 24", "her 0 6 0 0 1 0", "carry 1 0 0 0 0 0 0 34"},
       Complement::Help,
       1},
      // A verb that asks for an action does so before the person, "to" and the act.
      {{"he 0 5 0 0 1 0", "asked 1 0 0 0 0 1 0 25", "me 0 1 0 0 1 0", "to 0 0 0 1 0 0",
        "close 1 0 0 0 0 0 0 35"},
       Complement::Request,
       1},
      {{"he 0 5 0 0 1 0", "asked 1 0 0 0 0 1 0 25", "me 0 1 0 0 1 0", "close 1 0 0 0 0 0 0 35"},
       Complement::None,
       -1},
      // "it" names no person to be made to act.
      {{"she 0 6 0 0 1 0", "made 1 0 0 0 0 1 0 20", "it 0 8 0 0 1 0", "work 1 0 0 0 0 0 0 36"},
       Complement::None,
       -1},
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
  std::vector<std::string> words = {"they", "had", "the", "mechanic", "fix"};
  SettleCausativeVerb(FixtureTraits(), FindCausativeVerb(FixtureTraits(), rows.call), rows.call, words);
  EXPECT_EQ(rows.call.PersonVerb, Complement::Causative);
  EXPECT_EQ(rows.call.WordAttributes.Number(1, kAttrPid), Pid::None);
}

TEST(CausativeVerbsTest, ThePersonHelpedTakesTheCaseTheVerbsObjectImplies) {
  LookedUp rows =
      Rows({"i 0 1 0 0 1 0", "helped 1 0 0 0 0 1 0 24", "her 0 6 0 0 1 0", "carry 1 0 0 0 0 0 0 34"});
  std::vector<std::string> words = {"i", "helped", "her", "carry"};
  SettleCausativeVerb(FixtureTraits(), FindCausativeVerb(FixtureTraits(), rows.call), rows.call, words);
  EXPECT_EQ(rows.call.PersonVerb, Complement::Help);
  const std::string mark = MarkWord(CaseMark::For);
  EXPECT_EQ(words, (std::vector<std::string>{"i", "helped", mark, "her", "carry"}));
  ASSERT_EQ(rows.call.WordRowCount, 5);
  EXPECT_EQ(rows.call.WordAttributes.Text(2, kAttrWord), mark);
  EXPECT_EQ(rows.call.WordAttributes.Number(2, kAttrPid), Pid::Preposition);
  EXPECT_EQ(rows.call.WordAttributes.Text(3, kAttrWord), "her");
}

WordRecord Record(const std::string& eword, int vid = Vid::None, int pid = Pid::None) {
  WordRecord record;
  record.eword = eword;
  record.tword = eword;
  record.vid = vid;
  record.pid = pid;
  return record;
}

std::vector<std::string> Ewords(const WordRecordList& list) {
  std::vector<std::string> words;
  for (const WordRecord& record : list.Items()) words.push_back(record.eword);
  return words;
}

TEST(CausativeVerbsTest, ThePersonIsSaidBeforeTheAct) {
  WordRecordList act;  // the rest: the act, with its spare
  act.Append(Record("door"));
  act.Append(Record("close", Vid::VerbForm));
  WordRecordList group;  // the verb group: the person, then the verb, with its spare
  group.Append(Record("me"));
  group.Append(Record("asked", Vid::VerbForm));
  EXPECT_EQ(Ewords(JoinPersonFirst(act, group)),
            (std::vector<std::string>{"me", "door", "close", "asked", "", ""}));

  // A preposition that opens the act keeps its adverb reading: an empty record stands between.
  WordRecordList outside;
  outside.Append(Record("outside", Vid::None, Pid::Preposition));
  outside.Append(Record("wait", Vid::VerbForm));
  EXPECT_EQ(Ewords(JoinPersonFirst(outside, group)),
            (std::vector<std::string>{"me", "", "outside", "wait", "asked", "", ""}));

  // A verb group with no verb record joins as the rest and the verb group always do.
  WordRecordList noVerb;
  noVerb.Append(Record("me"));
  EXPECT_EQ(Ewords(JoinPersonFirst(act, noVerb)), Ewords(WordRecordList::JoinRestAndVerbGroup(act, noVerb)));
}

}  // namespace
}  // namespace orunel::testing
