/*
 * Pulls the quoted example sentences out of the glosses of the four WordNet data files, keeps each
 * sentence once, splits each into the words the translator would look up, and keeps the sentences
 * whose every word the dictionary has. ReadWordNetExamples feeds each line to ExamplesOfDataLine.
 * CoveredExamples runs LookupWords on each example and asks MissingWords about each word it has
 * not seen before.
 */
#include "wordnet_examples.h"

#include <fstream>
#include <unordered_map>
#include <unordered_set>

#include "frequent_words.h"

namespace orunel {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool IsOuterPunctuation(char c) {
  return c == '.' || c == ',' || c == '?' || c == '!' || c == ';' || c == ':' || c == '"' || c == '(' ||
         c == ')' || c == '\'';
}

}  // namespace

std::vector<std::string> ExamplesOfDataLine(std::string_view line) {
  std::vector<std::string> examples;
  if (line.empty() || line.front() == ' ') return examples;
  // The gloss follows " | "; the synset fields before it hold no examples.
  const size_t bar = line.find(" | ");
  if (bar == std::string_view::npos) return examples;
  std::string_view gloss = line.substr(bar + 3);
  // Each pass finds the next opening quote in what is left of the gloss, then drops everything
  // through the closing quote. From `… | run; "he ran" ; "she ran"` it takes "he ran", then "she
  // ran"; a final unpaired quote ends the loop.
  for (size_t open = gloss.find('"'); open != std::string_view::npos; open = gloss.find('"')) {
    const size_t close = gloss.find('"', open + 1);
    if (close == std::string_view::npos) break;
    const std::string_view example = Trimmed(gloss.substr(open + 1, close - open - 1));
    if (!example.empty()) examples.emplace_back(example);
    gloss.remove_prefix(close + 1);
  }
  return examples;
}

std::optional<std::vector<std::string>> ReadWordNetExamples(const std::filesystem::path& folder,
                                                            std::string& error) {
  std::vector<std::string> examples;
  // Shared by all four files, so an example that appears under both a noun and a verb is kept
  // once, at its first place.
  std::unordered_set<std::string> seen;
  for (const char* name : {"data.noun", "data.verb", "data.adj", "data.adv"}) {
    std::ifstream in(folder / name, std::ios::binary);
    if (!in) {
      error = (folder / name).string() + ": cannot read the file";
      return std::nullopt;
    }
    std::string line;
    while (std::getline(in, line))
      for (std::string& example : ExamplesOfDataLine(line))
        if (seen.insert(example).second) examples.push_back(std::move(example));
  }
  return examples;
}

std::vector<std::string> LookupWords(const std::string& sentence) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start < sentence.size()) {
    size_t end = sentence.find(' ', start);
    if (end == std::string::npos) end = sentence.size();
    std::string_view word(sentence.data() + start, end - start);
    start = end + 1;
    while (!word.empty() && IsOuterPunctuation(word.front())) word.remove_prefix(1);
    while (!word.empty() && IsOuterPunctuation(word.back())) word.remove_suffix(1);
    // The size test keeps a bare "'s" as a word of its own instead of emptying it.
    if (word.size() > 2 && word.substr(word.size() - 2) == "'s") word.remove_suffix(2);
    // A word made only of punctuation, such as "...", or the empty word between two blanks, is
    // skipped.
    if (word.empty()) continue;
    for (char c : word)
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || c == '-')) return {};
    words.emplace_back(word);
  }
  return words;
}

std::vector<std::string> CoveredExamples(Dictionary& dictionary, const std::vector<std::string>& examples) {
  // Many examples share their words: each word is looked up once.
  std::unordered_map<std::string, bool> known;
  std::vector<std::string> covered;
  for (const std::string& example : examples) {
    const std::vector<std::string> words = LookupWords(example);
    // A sentence with no words at all is never covered.
    bool all = !words.empty();
    // The loop stops at the first word the dictionary lacks, so the words after it are not looked
    // up for this sentence.
    for (size_t i = 0; all && i < words.size(); ++i) {
      auto found = known.find(words[i]);
      if (found == known.end())
        found = known.emplace(words[i], MissingWords(dictionary, {words[i]}).empty()).first;
      all = found->second;
    }
    if (all) covered.push_back(example);
  }
  return covered;
}

}  // namespace orunel
