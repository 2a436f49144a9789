#pragma once
// The codes of the clause state: the tense code of a verb group, negation, modal kind, mood, the
// subject class and the smaller markers the clause analysis leaves for word translation and
// rendering. The dictionary's own codes are in dictionary/word_codes.h; the verb generator's
// arguments in morphology/verb_codes.h (a different set from these tense codes).
#include "dictionary/word_codes.h"

namespace orunel {

// ClauseContext::TenseCode as the clause analysis computes it. Each group of four holds the
// present and past forms (from a tense column 0 or 1, or a perfect auxiliary's pid 3 or 4)
// and then the two modal forms (from the modal auxiliary's evid 1 or 2).
namespace TenseCode {
inline constexpr int None = 0;         // not computed; a verb group that is empty or too long
inline constexpr int DroppedNot = -1;  // a one-word verb group that lost its final "not"
inline constexpr int Present = 1;
inline constexpr int Past = 2;
inline constexpr int Modal1 = 3;  // ModalN: with a modal auxiliary of evid N
inline constexpr int Modal2 = 4;
inline constexpr int Continuous = 5;
inline constexpr int PastContinuous = 6;
inline constexpr int ContinuousModal1 = 7;
inline constexpr int ContinuousModal2 = 8;
inline constexpr int Perfect = 9;
inline constexpr int PastPerfect = 10;
inline constexpr int PerfectModal1 = 11;
inline constexpr int PerfectModal2 = 12;
inline constexpr int PerfectContinuous = 13;
inline constexpr int PastPerfectContinuous = 14;
inline constexpr int PerfectContinuousModal1 = 15;
inline constexpr int PerfectContinuousModal2 = 16;
// A passive code is its active code plus PassiveOffset: 21, 22 simple; 23, 24 with a modal;
// 25, 26 continuous; 29, 30 perfect; 31, 32 perfect with a modal.
inline constexpr int PassiveOffset = 20;
constexpr int Passive(int active) {
  return active + PassiveOffset;
}
// Set by the stored-stem path once it has built the form, so that no later test matches.
inline constexpr int Consumed = 50;
}  // namespace TenseCode

// ClauseContext::Negation.
enum class Negation {
  None = 0,
  PlacedLast = 1,       // the reordering placed a negation word last
  NegatedClause = 111,  // word translation negates the verb
};

// ClauseContext::ModalKind.
enum class ModalKind {
  None = 0,
  Kind1 = 1,       // a modal auxiliary of tense column 5
  Kind2 = 2,       // a modal auxiliary of tense column 6
  CopulaForm = 3,  // a verb form with a copula, two words
  Waived = 4,      // "need not": tense column 6, the obligation waived
};

// ClauseContext::Mood, as the mood phase sets it; any value but Statement ends the sentence
// with "?".
// The order is the rules' order: the rules test Mood > Statement and Mood < LetUs.
enum class Mood {
  Statement = 0,
  DoQuestion = 1,   // a question opened by "do" or "did"
  AuxQuestion = 2,  // a question opened by another auxiliary
  LetUs = 3,        // "let" followed by i, me, we or us
  LetOther = 4,     // "let" followed by another word
};

// ClauseContext::SubjectClass and FirstNounClass take nid codes 1-8 (Nid) and these.
namespace SubjectClass {
inline constexpr int Unknown = 0;
inline constexpr int Antecedent = -1;  // the subject is a pronoun standing for the sentence before
inline constexpr int Nobody = 11;      // nobody, nothing, nowhere
inline constexpr int Reordered = 12;   // FirstNounClass only: the reordering moved a negation last
}  // namespace SubjectClass

// ClauseContext::VerbPresent.
namespace VerbPresent {
inline constexpr int None = 0;
inline constexpr int Auxiliary = 1;      // an auxiliary (vid and evid above 0) was met
inline constexpr int CopulaDropped = 2;  // word translation dropped a copula
}  // namespace VerbPresent

// The three constituents a simple sentence is cut into, in the order they are translated
// (ClauseContext::ConstituentNo names the one being analysed).
enum class Constituent {
  Subject = 0,
  Rest = 1,
  VerbGroup = 2,
};

// ClauseContext::CaseContext: a clause part joined to the one before with a blank.
namespace CaseContext {
inline constexpr int None = 0;
inline constexpr int Joined = 1;   // set by the join; the next word moves it on
inline constexpr int Pending = 2;  // the word after takes the case ending
}  // namespace CaseContext

}  // namespace orunel
