#pragma once
// One pass of the reference set through the Translate command with the shipped dictionary and a
// host that adds nothing: every new-word dialogue is closed unsaved, every meaning chooser keeps the
// default meaning, and the preferences stay at their defaults.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "chrf.h"
#include "garbled_tails.h"
#include "non_words.h"
#include "reference_set.h"

namespace orunel {

struct SentenceResult {
  ReferenceSentence sentence;
  std::string output;    // the Tamil pane as Unicode Tamil, without trailing blanks
  bool covered = false;  // translated without stopping at a missing word
  // The run's status line said the sentence was only partly analysed.
  bool partlyAnalysed = false;
  ChrfCounts counts;
  double chrf = 0;
  std::vector<NonWord> nonWords;          // the case-ending non-words of the output
  std::vector<GarbledTail> garbledTails;  // connectors without the clause they join
};

// Translates every sentence, one Translate run each, with dict.dat of the program folder; nothing,
// with the reason in error, when the dictionary does not open. With closedClasses the non-words
// include the words that misuse a pronoun or demonstrative.
std::optional<std::vector<SentenceResult>> TranslateReferenceSet(
    const std::filesystem::path& programFolder, const std::vector<ReferenceSentence>& sentences,
    std::string& error, const ClosedClassForms* closedClasses = nullptr);

}  // namespace orunel
