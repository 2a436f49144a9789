// The phases of a sentence after its words are looked up: verb/noun ambiguity, mood, grouping,
// clause connectors, and the translation of a simple clause's constituents or of both clauses of
// a compound sentence.
#include "engine/sentence/sentence_translator.h"

namespace orunel {

// Not built yet: a sentence that reaches these phases is reported as not translated, and its
// Tamil stays empty.
std::optional<std::string> SentenceTranslator::TranslateClauses(SentenceCall& call, std::string& Sentence) {
  (void)call;
  (void)Sentence;
  return std::nullopt;
}

}  // namespace orunel
