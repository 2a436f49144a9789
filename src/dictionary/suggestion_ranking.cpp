/*
 * Orders spell-check suggestions by two keys. WordFrequencies reads a word list whose line order
 * gives each lowercased word its rank, and RankOf looks a word up in it. SpellingDistance counts
 * the adds, drops, changes and neighbour swaps between two lowercased words. RankSuggestions sorts
 * by that distance first and by rank second, with unlisted words after listed ones.
 */
#include "dictionary/suggestion_ranking.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <tuple>

#include "platform/byte_text.h"

namespace orunel {
namespace {

std::string Lowered(std::string_view word) {
  return LowerAscii(std::string(word));
}

}  // namespace

WordFrequencies WordFrequencies::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // An unreadable file gives an empty table, so RankOf answers 0 for every word.
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return FromText(text.str());
}

WordFrequencies WordFrequencies::FromText(std::string_view text) {
  WordFrequencies frequencies;
  int rank = 0;
  while (!text.empty()) {
    // find gives npos when no newline is left; min turns it into the text's end, so a last line
    // without a newline is still read.
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank and comment lines take no rank: "#x\nthe\n\nof" ranks "the" 1 and "of" 2.
    if (line.empty() || line.front() == '#') continue;
    // emplace keeps the first entry of a key, so a word listed twice keeps its earlier rank while
    // its later line still uses up a rank number.
    frequencies.ranks_.emplace(Lowered(line), ++rank);
  }
  return frequencies;
}

int WordFrequencies::RankOf(std::string_view word) const {
  const auto found = ranks_.find(Lowered(word));
  return found == ranks_.end() ? 0 : found->second;
}

int SpellingDistance(std::string_view from, std::string_view to) {
  const std::string a = Lowered(from);
  const std::string b = Lowered(to);
  // Three rows of the table: two back for a swap of neighbours.
  std::vector<int> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) previous[j] = static_cast<int>(j);
  for (size_t i = 1; i <= a.size(); ++i) {
    current[0] = static_cast<int>(i);
    for (size_t j = 1; j <= b.size(); ++j) {
      const int change = a[i - 1] == b[j - 1] ? 0 : 1;
      // The cheapest of dropping a letter of from, adding a letter of to, or keeping or changing
      // the letter.
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
      // A swap of two neighbours costs one step from two rows back, so "ab" to "ba" is 1, not 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        current[j] = std::min(current[j], before[j - 2] + 1);
    }
    std::swap(before, previous);
    std::swap(previous, current);
  }
  // After the last swaps previous holds the final row; for an empty from the loop never runs and
  // the answer is the length of to.
  return previous[b.size()];
}

std::vector<std::string> RankSuggestions(std::string_view word, std::vector<std::string> suggestions,
                                         const WordFrequencies& frequencies) {
  const auto key = [&](const std::string& suggestion) {
    const int rank = frequencies.RankOf(suggestion);
    return std::make_tuple(SpellingDistance(word, suggestion),
                           rank > 0 ? rank : std::numeric_limits<int>::max());
  };
  std::vector<std::pair<std::tuple<int, int>, std::string>> keyed;
  keyed.reserve(suggestions.size());
  for (std::string& suggestion : suggestions) keyed.emplace_back(key(suggestion), std::move(suggestion));
  // stable_sort keeps the given order among equal keys.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& left, const auto& right) { return left.first < right.first; });
  std::vector<std::string> ranked;
  ranked.reserve(keyed.size());
  for (auto& [unused, suggestion] : keyed) ranked.push_back(std::move(suggestion));
  return ranked;
}

}  // namespace orunel
