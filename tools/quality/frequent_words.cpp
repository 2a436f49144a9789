/*
 * Reads a plain word list, checks each word against the dictionary's word lookup and formats the
 * coverage that results. ReadWordList gives the words in file order, MissingWords keeps those the
 * lookup misses in that same order, and FormatWordCoverage turns the list size and that result
 * into text.
 */
#include "frequent_words.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "dictionary/word_lookups.h"
#include "engine/sentence/text/rewrite_ladder.h"

namespace orunel {

std::optional<std::vector<std::string>> ReadWordList(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot read the file";
    return std::nullopt;
  }
  std::vector<std::string> words;
  std::string line;
  while (std::getline(in, line)) {
    // Blanks are trimmed before the '#' test, so an indented "  # note" is still skipped, and a
    // line of nothing but blanks and carriage returns gives npos and is dropped.
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    const size_t last = line.find_last_not_of(" \t\r");
    words.push_back(line.substr(first, last - first + 1));
  }
  if (words.empty()) {
    error = file.string() + ": holds no words";
    return std::nullopt;
  }
  return words;
}

std::vector<std::string> MissingWords(Dictionary& dictionary, const std::vector<std::string>& words) {
  std::vector<std::string> missing;
  for (const std::string& word : words) {
    // The sentence's contraction rewrites come first (cannot is "can not", never "not never").
    std::string rewritten = word;
    // A contraction can become several space-separated pieces, and the word counts as found only
    // if every piece is a dictionary row; the loop stops at the first piece that is missing.
    std::istringstream pieces(ExpandContractions(rewritten));
    bool found = true;
    for (std::string piece; found && pieces >> piece;) found = FindWordRow(dictionary, piece).row.has_value();
    if (!found) missing.push_back(word);
  }
  return missing;
}

std::string FormatWordCoverage(const std::string& listName, size_t listSize,
                               const std::vector<std::string>& missing, bool listAll) {
  char line[256];
  // An empty list gives 0.0 instead of a division by zero; with 1000 words and 25 missing, 975 of
  // 1000 gives 97.5.
  const double percent =
      listSize == 0 ? 0.0 : 100.0 * static_cast<double>(listSize - missing.size()) / listSize;
  std::snprintf(line, sizeof line,
                "Frequent words of %s: %zu of %zu missing from the dictionary (%.1f%% found)\n",
                listName.c_str(), missing.size(), listSize, percent);
  std::string text = line;
  if (!listAll) return text;
  for (size_t i = 0; i < missing.size(); ++i)
    text += (i % 10 == 0 ? "  " : " ") + missing[i] + (i % 10 == 9 || i + 1 == missing.size() ? "\n" : "");
  return text;
}

}  // namespace orunel
