#pragma once
// The order in which the spell check offers its suggestions: the closest spelling first (fewest
// letters added, dropped, changed or swapped), and among equally close ones the word people use most.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orunel {

// How often English words are used, as ranks (1 the most frequent), read from a list of one word a
// line, most frequent first; '#' opens a comment line. Words are compared without regard to case.
class WordFrequencies {
 public:
  // An empty list when the file cannot be read: suggestions are then ranked by spelling alone.
  static WordFrequencies Load(const std::filesystem::path& file);
  static WordFrequencies FromText(std::string_view text);

  // The word's rank, or 0 when the list does not hold it.
  int RankOf(std::string_view word) const;
  bool Empty() const { return ranks_.empty(); }

 private:
  std::unordered_map<std::string, int> ranks_;
};

// The number of letters to add, drop, change or swap with their neighbour to make one word the other,
// without regard to case.
int SpellingDistance(std::string_view from, std::string_view to);

// The suggestions for word, closest first; equally close ones by frequency, unlisted words after
// listed ones, and otherwise in the order given.
std::vector<std::string> RankSuggestions(std::string_view word, std::vector<std::string> suggestions,
                                         const WordFrequencies& frequencies);

// The name of the frequency list beside the program.
inline constexpr const char* kWordFrequencyFile = "frequent_words.txt";

}  // namespace orunel
