#pragma once
// The marks the translator's rules leave for each other in a sentence: an implied case on a noun
// (CaseMark), what opens a clause (ClauseMark), and the phrase rows that stand for one idea a rule
// asks about (PhraseMark). A rule asks CaseMarkOf(word) == CaseMark::Agent and writes
// MarkWord(CaseMark::For); no rule spells a mark. In the sentence a mark stands as a marked word: a
// byte no typed text holds, then the key of the dictionary rows that give its Tamil (word,
// prepending, phrase), which marks.cpp alone names and reads. A phrase id made up for a phrase row
// ("owentout" for "went out") enters the sentence marked in the same way.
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
  Said,    // what a person listened to says (ஆசிரியர் சொல்வதை)
  Beside,  // "by" before a place: where (ஜன்னலின் அருகில்), read as "beside"
  Either,  // each of two alternatives, "either X or Y", "neither X nor Y": X-ஓ Y-ஓ (நீயோ நானோ)
  Being,  // an apposition before the noun it names (நம் ஆசிரியரான அருண்): ஆன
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
  Opening,   // the comma after a sentence's opening words, before the sentence knows what they are
  TagNot,    // a tag that asks with a negative (isn't it, can't you): இல்லையா
  TagSo,     // a tag that asks with a positive after a negative clause (did he): அல்லவா
  Relative,  // a relative clause, whose verb becomes the participle before its noun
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
  HowExclaimed,  // "what a" or "how" that exclaims over a degree (what a big house, how tall you are)
  Ability,  // the ability phrase of "can", "can not", "could not": its doer takes ஆல் (என்னால் முடியும்)
  Everyone,  // "all of" a plural pronoun, after the pronoun: the persons it counts (நாம் அனைவரும்)
  // A leading "no" or "neither" before its noun, said as "not any": the determiner (எந்த) before
  // the additive "and" that gives its noun உம், with the verb group denied (no bus came: எந்தப்
  // பேருந்தும் வரவில்லை). The cut reads it as it reads "which" before its noun.
  NotAny,
};

// "never" negates its clause as "not" does, and Tamil says both (he never came: அவன் ஒருபோதும்
// வரவில்லை): the text rules set the negation mark before it. A rule that reads a negation asks
// IsNegation, which holds for "not" and the mark alike; the mark's rows are those of "not", and
// it shows as "not".
const char* NegationMark();
bool IsNegation(std::string_view word);
// The text with each mark that stands for words of the user's sentence as the words it shows as:
// the negation mark as "not", the mark of a leading "no" as "which". The verb/noun questions quote
// the sentence so.
std::string WithMarksShownAsWords(const std::string& text);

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
// The mark of a word that word translation has looked up: it holds the key of its dictionary row, or
// the sentence's marked word before its row is read. None for any other word.
CaseMark CaseMarkOfLookedUp(const std::string& word);
PhraseMark PhraseMarkOfLookedUp(const std::string& word);

// The word that stands for the mark followed by a blank, to open a clause with it.
std::string OpeningWith(ClauseMark mark);

// The word of a phrase id as it enters the sentence for the phrase's English: marked when it is the
// key of a mark or an id made up for the phrase (it holds a digit, or is made of the phrase's own
// words: "owentout", "howmuch", "balso"); an English word of the id ("is", "return") as it is.
std::string PhraseIdWord(const std::string& idWord, const std::string& english);

// True for a marked word (a mark or a made-up phrase id).
bool IsMarkedWord(std::string_view word);

// The key the dictionary holds a word of the sentence under: a marked word's key, any other word
// as it is.
std::string DictionaryKey(const std::string& word);

// Takes the mark's byte out of text that comes from the user, so that typed text never passes for a
// mark.
void EraseMarkBytes(std::string& text);

}  // namespace orunel
