#include "engine/sentence/sentence_clauses.h"

#include "engine/clause/clause_analysis.h"
#include "engine/clause/word_translation.h"
#include "engine/sentence/clause_connectors.h"
#include "engine/sentence/implied_prepositions.h"
#include "engine/sentence/mood.h"
#include "engine/sentence/simple_clause.h"
#include "engine/sentence/verb_noun_ambiguity.h"

namespace orunel {
namespace {

// How deep the compound halves of the sentence being translated are nested. Each half is a
// whole sentence translation that comes back here, so the count is kept across those calls.
thread_local int compoundDepth = 0;
// Set when a half lay too deep: the whole sentence is then given up, not only that half.
thread_local bool compoundGivenUp = false;

class DepthGuard {
 public:
  DepthGuard() { ++compoundDepth; }
  ~DepthGuard() { --compoundDepth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
};

// A top-level sentence starts from an affirmative statement, with no conditional pending: what
// an earlier sentence left there (a question's mood, the negation of its last clause, the flags of
// a clause whose verb was never conjugated) must not change how this one is cut or conjugated.
void ResetLeftovers(TranslationContext& context) {
  context.Clause.Mood = 0;
  context.Clause.Negation = 0;
  context.Flags = ClauseFlags{};
}

}  // namespace

std::optional<std::string> TranslateSentenceClauses(const ClausePhaseEnv& env, SentenceCall& call,
                                                    const std::string& Sentence) {
  TranslationContext& context = env.context;
  std::vector<std::string>& words = context.Buffers.SentenceWords;
  if (compoundDepth == 0) {
    compoundGivenUp = false;
    if (call.SubClause == 0) ResetLeftovers(context);
  }

  ResolveVerbNounAmbiguity(call, words, {Sentence, context.Options.OGAmb, context.Clause.Mood, env.holdWord},
                           env.newWords);
  MoodResult mood = FindMood(call, words, context);
  InsertImpliedPrepositions(call, words);

  const ConnectorSplit split = FindConnector(call.WordAttributes, call.WordRowCount);
  if (split.Compound) {
    if (compoundDepth >= kMaxCompoundDepth) {
      compoundGivenUp = true;
      return std::nullopt;
    }
    DepthGuard guard;
    auto reorderedWord = [&context] { return context.ReorderedWords[kWordRow]; };
    std::string tamil = TranslateCompound(call.WordAttributes, call.WordRowCount, split, env.memory,
                                          reorderedWord, env.translateHalf);
    if (compoundGivenUp) return std::nullopt;
    return tamil;
  }

  Constituents parts = CutConstituents(call, words, mood, context);
  ClauseAnalyzer analyzer(context, env.dictionary, env.clauseHost);
  WordTranslator translator(context, env.dictionary, env.clauseHost);
  translator.GetIntApp = env.readHeld;
  return ConstituentTranslator(context, analyzer, translator, env.window)
      .Translate(call, parts, mood, env.memory);
}

}  // namespace orunel
