#pragma once
// The phases of a sentence after its words are looked up: verb/noun ambiguity, mood, implied
// prepositions, clause connectors, and then either the constituents of a simple clause or the two
// clauses of a compound sentence.
#include <functional>
#include <optional>
#include <string>

#include "dictionary/dictionary_db.h"
#include "engine/clause/clause_host.h"
#include "engine/clause/new_word_host.h"
#include "engine/clause/translation_context.h"
#include "engine/sentence/compound_sentences.h"
#include "engine/sentence/constituent_translation.h"
#include "engine/sentence/sentence_call.h"

namespace orunel {

// What the phases need of the sentence translator around them.
struct ClausePhaseEnv {
  TranslationContext& context;
  Dictionary& dictionary;
  ClauseHost& clauseHost;
  TranslationRunHost& window;
  NewWordHost& newWords;
  AntecedentMemory memory;
  // Holds a word settled as a noun and returns its "Temp" token.
  std::function<std::string(const std::string& word)> holdWord;
  // The Tamil reading of a held text ("tmp" tokens in word translation).
  std::function<std::string(const std::string& held)> readHeld;
  // A whole sentence translation of one half of a compound sentence.
  HalfTranslator translateHalf;
};

// The Tamil of the sentence, or nothing when it was given up (a compound sentence nested deeper
// than kMaxCompoundDepth).
std::optional<std::string> TranslateSentenceClauses(const ClausePhaseEnv& env, SentenceCall& call,
                                                    const std::string& Sentence);

}  // namespace orunel
