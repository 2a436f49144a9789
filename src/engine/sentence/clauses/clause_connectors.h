#pragma once
// Clause connectors: whether the sentence is one clause or two clauses joined by a connector word
// ("while", "that", "because", "and", a question word, ...). A scan records the connectors that
// can open a clause and counts the verbs between them; connectors without verbs on both sides
// are dropped; the first connector left splits the sentence.
#include <string>

#include "dictionary/lexicon.h"
#include "engine/sentence/shared/word_attributes.h"

namespace orunel {

struct ConnectorSplit {
  // True: translate as two clauses joined at Position; false: one simple clause.
  bool Compound = false;
  int Position = 0;         // the connector's row
  std::string Word;         // the connector word
  bool ResultThat = false;  // "so ... that": the connector is a "that" after a passed-over "so"
  // The verb right after the last connector recorded in the sentence; empty when there is none.
  std::string VerbAfterConnector;
  // The connector is a question word with verbs on both sides.
  bool WhSplit = false;
};

// Reads rows 0 to rowCount - 1 of the attribute table.
ConnectorSplit FindConnector(const Lexicon& lexicon, const WordAttributeTable& attrs, int rowCount);

// A connector that asks (the question-connector class: "when", "how", ...) or a question phrase
// ("how many").
bool IsQuestionWordConnector(const Lexicon& lexicon, const std::string& word);

}  // namespace orunel
