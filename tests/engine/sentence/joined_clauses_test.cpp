// Clauses joined by "and" through the Translate command with the shipped dictionary: each clause
// keeps its own negation, and the left verb of two commands is the conjunctive participle.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using JoinedClausesTest = ShippedSentenceTest;

// The right clause's "not" stays with it when the left clause has none.
TEST_F(JoinedClausesTest, EachClauseKeepsItsOwnNegation) {
  const ExpectedTamil cases[] = {
      {"I was busy and did not see the time.", "நான் மும்முரமாக இருந்து நேரத்தைப் பார்க்கவில்லை."},
      {"He came and did not eat.", "அவன் வந்து சாப்பிடவில்லை."},
      {"I went and did not see him.", "நான் போய் அவனைப் பார்க்கவில்லை."},
      {"He came and went.", "அவன் வந்து போனான்."},
  };
  ExpectEachTranslated(cases);
}

// Two commands joined by "and": the left verb is the participle, the right one commands; "Don't"
// forbids the whole, so the prohibition goes on the right verb.
TEST_F(JoinedClausesTest, TwoCommandsTakeTheConjunctiveParticiple) {
  const ExpectedTamil cases[] = {
      {"Sit and wait.", "உட்கார்ந்து காத்திரு."},
      {"Come and eat.", "வந்து சாப்பிடு."},
      {"Don't sit and wait.", "உட்கார்ந்து காத்திருக்காதே."},
      {"Don't come and go.", "வந்து போகாதே."},
  };
  ExpectEachTranslated(cases);
}

}  // namespace
}  // namespace orunel::testing
