#pragma once
// The marks the translator's rules leave for each other in a sentence: an implied case on a noun
// (CaseMark), what opens a clause (ClauseMark), and the phrase rows that stand for one idea a rule
// asks about (PhraseMark). A rule asks CaseMarkOf(word) == CaseMark::Agent and writes
// MarkWord(CaseMark::For); no rule spells a mark. In the sentence a mark stands as the key of the
// dictionary rows that give its Tamil (word, prepending, phrase), which this file alone names.
#include <string>
#include <string_view>

namespace orunel {

// A case the rules imply on the noun it follows, or one they read in place of a preposition.
enum class CaseMark : unsigned char {
  None,
  For,     // an implied "for": the dative of a verb that needs or likes (எனக்கு)
  To,      // an implied "to": the indirect object (அவனுக்கு)
  Owner,   // the owner of "have" (என்னிடம்)
  Object,  // the object of a case frame (ஐ)
  Agent,   // "by": the agent of a passive or of an ability (ஆல்)
  Also,    // "but also" (உம்)
};

// What opens a clause (or joins two) as the rules read it.
enum class ClauseMark : unsigned char {
  None,
  When,      // an opening "when" that is a time clause, not a question
  Because,   // a cause clause moved to the front
  Though,    // a concession clause moved to the front
  Which,     // "which" asking about a thing
  EvenIf,    // "even if"
  SoThat,    // "so that"
  ThenOnly,  // "then only"
  NotOnly,   // "not only" (before "but also")
  NeedNot,   // "need not"
};

// A phrase row that stands for one idea a rule asks about.
enum class PhraseMark : unsigned char {
  None,
  HowMany,
  HowMuch,
  HowMuchOf,
  HowMuchOfBeforeNoun,  // "how much of" where a noun follows
  HowOld,
  YearsOld,
  WhoAreYou,
  HowOften,
  HowOftenOld,  // an older key of "how often" the dictionary keeps
  HowLong,
  HowFar,
  WhatTime,
  WhatColour,
  WhatKindOf,
  WhatSortOf,
};

// The word that stands for the mark in a sentence; "" for None.
const char* MarkWord(CaseMark mark);
const char* MarkWord(ClauseMark mark);
const char* MarkWord(PhraseMark mark);

// The mark a word of the sentence stands for; None for any other word.
CaseMark CaseMarkOf(std::string_view word);
ClauseMark ClauseMarkOf(std::string_view word);
PhraseMark PhraseMarkOf(std::string_view word);

// A case mark that stands where a preposition would (to, for, but also, the owner's -இடம்), as
// opposed to the agent's "by".
inline bool StandsForAPreposition(CaseMark mark) {
  return mark == CaseMark::To || mark == CaseMark::For || mark == CaseMark::Also || mark == CaseMark::Owner;
}

// The word that stands for the mark followed by a blank, to open a clause with it.
std::string OpeningWith(ClauseMark mark);

}  // namespace orunel
