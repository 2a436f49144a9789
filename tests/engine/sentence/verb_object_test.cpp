// Whether a clause's verb has an object, on rows built by hand with the shipped word classes: a
// noun phrase after the verb (past its adverbs) is one, a preposition or a time without one is
// none, and a verb that stands alone has none.
#include "engine/sentence/verb_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clause/marks.h"
#include "engine/sentence/looked_up_rows.h"
#include "engine/support/shipped_lexicon.h"

namespace orunel::testing {
namespace {

const Lexicon& Words() {
  return ShippedDictionaryLexicon();
}

// The rows of the words, and the verb group and rest as the cut gives them: the verb group's
// words at the first rows, the rest's after them.
bool HasObject(const std::vector<std::string>& rows, const std::vector<std::string>& verbGroup,
               const std::vector<std::string>& rest = {}) {
  const LookedUp looked = Rows(rows);
  Constituents parts;
  parts.Subject = {"the", "bus"};
  parts.SubjectRows = {kNoRow, kNoRow};
  parts.VerbGroup = verbGroup;
  parts.Rest = rest;
  for (size_t i = 0; i < verbGroup.size(); ++i) parts.VerbGroupRows.push_back(static_cast<int>(i));
  for (size_t i = 0; i < rest.size(); ++i) parts.RestRows.push_back(static_cast<int>(verbGroup.size() + i));
  return VerbGroupHasObject(Words(), looked.call, parts);
}

const char* const kThe = "the 0 0 0 0 0 0";
const char* const kBus = "bus 0 8 2 0 0 0";
const char* const kStopped = "stopped 1 0 0 0 0 1";
const char* const kIn = "in 0 0 0 1 0 0";
const char* const kEvening = "evening 0 8 2 0 0 0";
const char* const kAlready = "already 0 0 0 0 3 0";
const char* const kHere = "here 0 0 0 0 3 0";
const char* const kRunning = "running 2 0 0 0 0 3";
const char* const kHas = "has 5 0 0 0 0 4";
const char* const kNot = "not 6 0 0 0 0 0";
const char* const kDid = "did 5 0 0 0 0 4";
const char* const kStop = "stop 1 0 0 0 0 0";
const char* const kYesterday = "yesterday 0 0 0 0 3 0";

TEST(VerbObjectTest, ANounPhraseAfterTheVerbIsItsObject) {
  EXPECT_TRUE(HasObject({kStopped, kThe, kBus}, {"stopped", "the", "bus"}));
  EXPECT_TRUE(HasObject({kStopped, kAlready, kThe, kBus}, {"stopped", "already", "the", "bus"}));
  // A second verb in the rest is what was stopped.
  EXPECT_TRUE(HasObject({kStopped, kRunning}, {"stopped"}, {"running"}));
  // An implied "to" opens the person before the thing (gave him the book).
  const std::string to = MarkWord(CaseMark::To);
  EXPECT_TRUE(HasObject({kStopped, to + " 0 0 0 1 0 0", kThe, kBus}, {"stopped", to, "the", "bus"}));
}

TEST(VerbObjectTest, AVerbAloneOrBeforeAPrepositionOrATimeHasNone) {
  EXPECT_FALSE(HasObject({kStopped}, {"stopped"}));
  EXPECT_FALSE(HasObject({kStopped, kIn, kThe, kEvening}, {"stopped", "in", "the", "evening"}));
  EXPECT_FALSE(HasObject({kStopped, kHere}, {"stopped", "here"}));
  EXPECT_FALSE(HasObject({kStopped, kYesterday}, {"stopped", "yesterday"}));
  EXPECT_FALSE(HasObject({kStopped, kIn, kThe, kEvening}, {"stopped"}, {"in", "the", "evening"}));
  // Auxiliaries and "not" before the verb are no verb of their own.
  EXPECT_FALSE(HasObject({kHas, kStopped}, {"has", "stopped"}));
  EXPECT_FALSE(HasObject({kDid, kNot, kStop}, {"did", "not", "stop"}));
}

// A word is read at its own place: "well" after the verb is an adverb there, though the same
// text is a noun at the end of the sentence (the bus stopped well before the well).
TEST(VerbObjectTest, AWordIsReadAtItsPlaceNotByItsText) {
  const LookedUp looked =
      Rows({kThe, kBus, kStopped, "well 0 0 0 0 3 0", "before 0 0 0 1 0 0", kThe, "well 0 8 2 0 0 0"});
  Constituents parts;
  parts.Subject = {"the", "bus"};
  parts.SubjectRows = {0, 1};
  parts.VerbGroup = {"stopped", "well"};
  parts.VerbGroupRows = {2, 3};
  parts.Rest = {"before", "the", "well"};
  parts.RestRows = {4, 5, 6};
  EXPECT_FALSE(VerbGroupHasObject(Words(), looked.call, parts));
  EXPECT_TRUE(VerbGroupHasOwnVerb(Words(), looked.call, parts));
  // A word a rule put in has no row: it is no verb of the group.
  parts.VerbGroupRows = {kNoRow, 3};
  EXPECT_FALSE(VerbGroupHasOwnVerb(Words(), looked.call, parts));
}

TEST(VerbObjectTest, AGroupWithoutAVerbKeepsTheVerbsOwnRoot) {
  EXPECT_TRUE(HasObject({kThe, kBus}, {"the", "bus"}));
  EXPECT_TRUE(HasObject({}, {}));
}

}  // namespace
}  // namespace orunel::testing
