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

// The rows of the words, and the verb group and rest as the cut gives them.
bool HasObject(const std::vector<std::string>& rows, const std::vector<std::string>& verbGroup,
               const std::vector<std::string>& rest = {}) {
  const LookedUp looked = Rows(rows);
  Constituents parts;
  parts.Subject = {"the", "bus"};
  parts.VerbGroup = verbGroup;
  parts.Rest = rest;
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

TEST(VerbObjectTest, AGroupWithoutAVerbKeepsTheVerbsOwnRoot) {
  EXPECT_TRUE(HasObject({kThe, kBus}, {"the", "bus"}));
  EXPECT_TRUE(HasObject({}, {}));
}

}  // namespace
}  // namespace orunel::testing
