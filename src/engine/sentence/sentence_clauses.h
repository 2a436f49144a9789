#pragma once
// The phases of a sentence after its words are looked up: the register's rows stage, the cut into
// one clause or two, and then either the constituents and frame of a simple clause or the two
// clauses of a compound sentence, and the output rules.
#include <optional>
#include <string>

#include "dictionary/dictionary_db.h"
#include "engine/clause/new_word_host.h"
#include "engine/clause/translation_context.h"
#include "engine/sentence/constituent_translation.h"
#include "engine/sentence/depth_budget.h"
#include "engine/sentence/output/compound_sentences.h"
#include "engine/sentence/rule_switches.h"
#include "engine/sentence/sentence_call.h"
#include "engine/sentence/shared/held_parts.h"

namespace orunel {

// A simple clause's cut into subject, verb group and rest, given instead of found (phrases of
// blank-separated words; any may be empty).
struct GivenCut {
  std::string Subject;
  std::string VerbGroup;
  std::string Rest;
};

// What the phases need of the sentence translator around them.
struct ClausePhaseEnv {
  TranslationContext& context;
  // The case frames of verbs.
  Dictionary& dictionary;
  // The questions of the verb/noun pass.
  NewWordHost& newWords;
  // Holds the words settled as nouns.
  WordHolder& heldWords;
  // The constituents of a simple clause.
  ConstituentTranslator& constituents;
  // Each half of a compound sentence, translated as a whole sentence.
  HalfTranslator& halves;
  DepthBudget& depth;
  AntecedentMemory memory;
  // When set, the sentence is taken as one simple clause cut this way: no compound is looked
  // for, and the cut found is replaced by it.
  const GivenCut* givenCut = nullptr;
  // The rules switched off, and the trace.
  RuleSwitches& rules;
  // Set when a clause of the sentence was only partly analysed (partial_analysis.h).
  bool& partlyAnalysed;
};

// The Tamil of the sentence, or nothing when it was given up (a compound sentence nested deeper
// than kMaxCompoundDepth).
std::optional<std::string> TranslateSentenceClauses(const ClausePhaseEnv& env, SentenceCall& call,
                                                    const std::string& Sentence);

}  // namespace orunel
