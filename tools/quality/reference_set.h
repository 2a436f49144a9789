#pragma once
// A quality reference set (data/quality/reference.tsv, longer.tsv): English sentences of the
// kinds users type, each with a Tamil reference written by a fluent reader, and a held-out part.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orunel {

struct ReferenceSentence {
  std::string kind;      // statement, question, negation, ...
  bool heldOut = false;  // part "held": no fix is tuned on it
  std::string english;
  std::string tamil;  // Unicode Tamil (UTF-8)
  int line = 0;       // line in the file, for messages
};

// The sentences of the file in order; nothing, with the file, line and reason in error, when the
// file cannot be read or a row is malformed (not four cells, an unknown part, an empty cell).
std::optional<std::vector<ReferenceSentence>> ReadReferenceSet(const std::filesystem::path& file,
                                                               std::string& error);

// The number of blank-separated words of an English sentence.
int EnglishWordCount(const std::string& english);

// The length band of a sentence: "3-5 words", "6-8 words", "9-11 words" or "12+ words" (shorter
// ones go in the first band).
std::string LengthBand(const std::string& english);

}  // namespace orunel
