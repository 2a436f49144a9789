#include "engine/clause/marks.h"

#include <array>
#include <utility>

namespace orunel {
namespace {

// Each mark with the key of its dictionary rows, in the order of the enum (None first).
constexpr std::array<const char*, 7> kCaseMarkWords = {"", "ofor", "oto", "ohas", "oacc", "oby", "balso"};
constexpr std::array<const char*, 10> kClauseMarkWords = {
    "", "owhen", "obecause", "othough", "owhich", "evenif", "sothat", "thenonly", "nonly", "oneednot"};
constexpr std::array<const char*, 16> kPhraseMarkWords = {
    "",         "howmany", "howmuch", "howmuchof", "prehowmuchof", "howold",    "yearsold",   "whoareyou",
    "howoften", "howofen", "howlong", "howfor",    "whattime",     "whatcolor", "whatkindof", "whatsortof"};

template <typename Mark, size_t N>
const char* WordOf(const std::array<const char*, N>& words, Mark mark) {
  const auto index = static_cast<size_t>(mark);
  return index < N ? words[index] : "";
}

template <typename Mark, size_t N>
Mark MarkOf(const std::array<const char*, N>& words, std::string_view word) {
  if (word.empty()) return Mark::None;
  for (size_t index = 1; index < N; ++index)
    if (word == words[index]) return static_cast<Mark>(index);
  return Mark::None;
}

}  // namespace

const char* MarkWord(CaseMark mark) {
  return WordOf(kCaseMarkWords, mark);
}
const char* MarkWord(ClauseMark mark) {
  return WordOf(kClauseMarkWords, mark);
}
const char* MarkWord(PhraseMark mark) {
  return WordOf(kPhraseMarkWords, mark);
}

CaseMark CaseMarkOf(std::string_view word) {
  return MarkOf<CaseMark>(kCaseMarkWords, word);
}
ClauseMark ClauseMarkOf(std::string_view word) {
  return MarkOf<ClauseMark>(kClauseMarkWords, word);
}
PhraseMark PhraseMarkOf(std::string_view word) {
  return MarkOf<PhraseMark>(kPhraseMarkWords, word);
}

std::string OpeningWith(ClauseMark mark) {
  return std::string(MarkWord(mark)) + " ";
}

}  // namespace orunel
