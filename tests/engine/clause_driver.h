#pragma once
// A test-only stand-in for the sentence translator's handling of one simple sentence: it takes
// the sentence already cut into subject, verb group and rest, and runs clause analysis, word
// translation and rendering on them in the order the sentence translator does (subject, rest,
// verb group), so that a whole clause can be translated end to end.
#include <string>

#include "dictionary/dictionary_db.h"
#include "engine/clause/clause_analysis.h"
#include "engine/clause/clause_host.h"
#include "engine/clause/translation_context.h"
#include "engine/clause/word_translation.h"

namespace orunel::testing {

struct SimpleClause {
  std::string subject;
  std::string verbGroup;
  std::string rest;
};

class ClauseDriver {
 public:
  ClauseDriver(TranslationContext& context, Dictionary& dictionary, ClauseHost& host)
      : context_(context),
        host_(host),
        analyzer_(context, dictionary, host),
        words_(context, dictionary, host) {}

  // The Tamil of the clause (TAM text), constituents joined with single blanks.
  std::string Translate(const SimpleClause& clause);

  WordTranslator& words() { return words_; }

 private:
  // Analyses one constituent and translates its words into context.WordRecords.
  void TranslateConstituent(std::string text, int constituentNo, int sentcnt, int part);
  void AppendRendered(std::string& sentence, const std::string& rendered) const;

  TranslationContext& context_;
  ClauseHost& host_;
  ClauseAnalyzer analyzer_;
  WordTranslator words_;
};

}  // namespace orunel::testing
