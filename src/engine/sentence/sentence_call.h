#pragma once
// The working values of one TranslateSentence call. Every call, nested and recursive ones
// included, has its own, all starting empty, 0 or false.
#include <string>
#include <vector>

#include "dictionary/lexicon.h"
#include "engine/clause/marks.h"
#include "engine/sentence/sentence_memory.h"
#include "engine/sentence/shared/word_attributes.h"

namespace orunel {

struct SentenceCall {
  int SubClause = 0;
  std::string Connector;
  int RightConjunct = 0;

  // The sentence began with "no" before a word that is not a personal pronoun.
  bool NoNegation = false;
  // Phrase matching met "able to"; an entry with an empty id removed its words.
  bool AbleToSeen = false;
  bool PhraseDropped = false;
  // "be going to V" was recast as "go to V": the verb after that "to" is its infinitive.
  bool IntentGoTo = false;
  // What stands apart from the clause: the English of an opener or a vocative before the
  // sentence's opening comma (well, of course, john), and the tag that asks at its end. Their
  // Tamil stands before and after the clause's, each behind a comma.
  std::string Opening;
  bool OpeningCallsMany = false;  // the vocative calls many (friends): its Tamil takes -ஏ
  ClauseMark Tag = ClauseMark::None;
  // A causative verb or "let" before a person and a verb (made him wait, let the children play):
  // Causative or Let, set by the causative rule; the clause takes no case frame ("had" is no
  // possession there) and "let" no let-form.
  VerbTraits::Complement PersonVerb = VerbTraits::Complement::None;

  // The lookup: one row per word that got one, WordRowCount of them.
  WordAttributeTable WordAttributes;
  int WordRowCount = 0;
  // Rows whose word may be a verb or a noun, for the verb/noun pass.
  std::vector<bool> VerbNounFlags;
  int PlainVerbCount = 0;  // vid above 0 and not flagged
  int MainVerbCount = 0;   // vid above 0, not 5, evid 0
  int Vid5Count = 0;       // vid 5, not after "to"
  bool BySeen = false;     // some word is "by"
  // Words the verb/noun pass decided, and words that took their sentence's decision instead.
  int Decisions = 0;
  int DecisionsCarried = 0;
  // Per row, how the verb/noun pass of the sentence this clause was cut from read the word: its
  // token came into the clause's words. The pass takes that reading instead of deciding again.
  std::vector<HeldReading> CarriedReadings;
  // The sentence's memory, shared by the clauses cut from it: the verb/noun pass notes there the
  // words it holds. None outside a sentence translator.
  SentenceMemory* Memory = nullptr;
};

}  // namespace orunel
