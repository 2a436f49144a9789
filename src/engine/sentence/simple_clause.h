#pragma once
// A simple clause cut into its constituents: the subject, the verb group (the verb words with
// their objects and complements) and the rest (from a second verb or a "to"-infinitive to the
// end). Questions also give a preposition group before the verb and a tail of the verb group
// that starts at a preposition.
#include <string>
#include <vector>

#include "engine/clause/translation_context.h"
#include "engine/sentence/rows/mood.h"
#include "engine/sentence/sentence_call.h"
#include "engine/sentence/shared/placed_words.h"

namespace orunel {

// A constituent's words in English order, one place for each sentence word it took. A word an
// earlier phase emptied (the words of a matched phrase beyond its replacement, a dropped copula)
// keeps its place: it counts among the constituent's words but has no text.
using PhraseWords = std::vector<std::string>;
// The looked-up row of each word of a constituent, at the word's place in it (kNoRow for a word
// the cut put in).
using PhraseRows = std::vector<int>;

// The words of the phrase that have text.
std::vector<std::string> WordsWithText(const PhraseWords& phrase);
bool HasText(const PhraseWords& phrase);
// The words that have text with one blank between each two: the constituent as the clause
// analyzer takes it.
std::string PhraseText(const PhraseWords& phrase);
// The words that have text, each with its row.
PlacedWords PlacedWithText(const PhraseWords& phrase, const PhraseRows& rows);

struct Constituents {
  PhraseWords Subject;
  PhraseWords VerbGroup;
  PhraseWords Rest;
  PhraseWords Prep;      // questions: the preposition group before the verb
  PhraseWords VerbTail;  // questions: the verb group from its preposition on
  // The rows of the subject's, the verb group's, the rest's and the verb tail's words, as the cut
  // (or the given cut) placed them: what the constituents and frame rules read of a word. The
  // moves that follow a frame (MoveThingToRest, ExistentialParts) carry them with the words.
  PhraseRows SubjectRows;
  PhraseRows VerbGroupRows;
  PhraseRows RestRows;
  PhraseRows VerbTailRows;
  // The question's auxiliary (or the "will"/"shall" of a "let" form) heads the verb group.
  bool AuxMoved = false;
  // The nid of the last row before the verb group with nid above 0; empty when there is none.
  std::string LastSubjectNid;
  // Subject[SubjectFromPlace] is the sentence's word SubjectFromWord, and so on to the subject's
  // end; -1 where the subject is no such stretch (a question's preposition group split it).
  int SubjectFromWord = -1;
  size_t SubjectFromPlace = 0;
};

// Gives the rows of phrases that came as text (a caller's cut, of which the sentence was made in
// order): each word takes the place of the sentence word it became, the first of its text after
// the place taken before it; a word the sentence's rules rewrote has no row (kNoRow).
void PlaceGivenPhrases(const std::vector<std::string>& sentenceWords, Constituents& parts);

// The constituents, and the question as the cut finds it: where question words open the clause
// (which boy came, what happened, where is he) the verb takes no question ending though the
// sentence still asks; an auxiliary with no subject after it, and a "let" form, state.
struct SimpleClauseCut {
  Constituents parts;
  ClauseQuestion question;
};

// Cuts the words of call (sentenceWords and call.WordAttributes, as the earlier phases left
// them), starting from the question mood.Question. Sets the context's SubjectAnd and DroppedNot.
SimpleClauseCut CutConstituents(const SentenceCall& call, const std::vector<std::string>& sentenceWords,
                                const MoodResult& mood, TranslationContext& context);

}  // namespace orunel
