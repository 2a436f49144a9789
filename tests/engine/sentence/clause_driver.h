#pragma once
// Translates one simple clause whose cut into subject, verb group and rest the test gives. The
// sentence (the three pieces joined) goes through the production sentence translator: entry
// resets, lookup, the verb/noun pass, mood and implied prepositions. Only the cut is taken from
// the test instead of being found; the production constituent translator analyses, translates
// and renders the constituents.
#include <optional>
#include <string>

#include "engine/sentence/sentence_translator.h"
#include "engine/sentence/simple_clause.h"

namespace orunel::testing {

struct SimpleClause {
  std::string subject;
  std::string verbGroup;
  std::string rest;
};

class ClauseDriver : public SentenceTranslator {
 public:
  using SentenceTranslator::SentenceTranslator;

  // The Tamil of the clause (TAM text).
  std::string Translate(const SimpleClause& clause);

 protected:
  // The clause phases of a simple clause, with the test's cut in place of the one found.
  std::optional<std::string> TranslateClauses(SentenceCall& call, std::string& Sentence) override;

 private:
  void TakeGivenCut(Constituents& parts);

  SimpleClause clause_;
};

}  // namespace orunel::testing
