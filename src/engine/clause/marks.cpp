#include "engine/clause/marks.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// The byte that opens a marked word: a control character, distinct from the held-text tokens' mark,
// that the Translate command takes out of the user's text.
constexpr char kMarkByte = '\x02';

// Each mark with the key of its dictionary rows, in the order of the enum (None first).
constexpr std::array<const char*, 11> kCaseMarkKeys = {"",      "ofor",  "oto",    "ohas",    "oacc",  "oby",
                                                       "balso", "osaid", "beside", "oeither", "obeing"};
constexpr std::array<const char*, 14> kClauseMarkKeys = {
    "",         "owhen", "obecause", "othough",  "owhich",  "evenif", "sothat",
    "thenonly", "nonly", "oneednot", "oopening", "otagnot", "otagso", "orelative"};
constexpr std::array<const char*, 20> kPhraseMarkKeys = {
    "",           "howmany",    "howmuch", "howmuchof", "prehowmuchof", "howold",   "yearsold",
    "whoareyou",  "howoften",   "howofen", "howlong",   "howfor",       "whattime", "whatcolor",
    "whatkindof", "whatsortof", "ohowex",  "oable",     "oeveryone",    "onone"};

// The negation mark's rows are those of the word it reads as.
constexpr const char* kNegationKey = "not";

std::string Marked(const std::string& key) {
  return kMarkByte + key;
}

// The marks as they stand in the sentence: the byte, then the key ("" for None).
template <size_t N>
std::array<std::string, N> MarkedWords(const std::array<const char*, N>& keys) {
  std::array<std::string, N> words;
  for (size_t index = 1; index < N; ++index) words[index] = Marked(keys[index]);
  return words;
}
const auto& CaseMarkWords() {
  static const auto words = MarkedWords(kCaseMarkKeys);
  return words;
}
const auto& ClauseMarkWords() {
  static const auto words = MarkedWords(kClauseMarkKeys);
  return words;
}
const auto& PhraseMarkWords() {
  static const auto words = MarkedWords(kPhraseMarkKeys);
  return words;
}

template <typename Mark, size_t N>
const char* WordOf(const std::array<std::string, N>& words, Mark mark) {
  const auto index = static_cast<size_t>(mark);
  return index < N ? words[index].c_str() : "";
}

template <typename Mark, size_t N>
Mark MarkOf(const std::array<std::string, N>& words, std::string_view word) {
  // Every mark opens with the mark byte; the rules ask this of plain words far more often.
  if (word.empty() || word.front() != kMarkByte) return Mark::None;
  for (size_t index = 1; index < N; ++index)
    if (word == words[index]) return static_cast<Mark>(index);
  return Mark::None;
}

bool IsMarkKey(const std::string& key) {
  const std::string marked = Marked(key);
  return CaseMarkOf(marked) != CaseMark::None || ClauseMarkOf(marked) != ClauseMark::None ||
         PhraseMarkOf(marked) != PhraseMark::None;
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool HoldsDigit(const std::string& word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An id made up from the phrase's words: not one of them, but the phrase's first word (after the "o"
// that opens many ids) at its start or the phrase's last word at its end ("owentout", "howmuch",
// "balso" for "but also").
bool IsMadeUpId(const std::string& id, const std::string& english) {
  const std::vector<std::string> words = SplitAtBlanks(TrimmedBlanks(english));
  std::vector<std::string_view> parts;
  for (const std::string& word : words)
    if (!word.empty()) parts.push_back(word);
  if (parts.size() < 2 || std::find(parts.begin(), parts.end(), id) != parts.end()) return false;
  std::string_view unmarked = id;
  if (StartsWith(unmarked, "o") && !StartsWith(parts.front(), "o")) unmarked.remove_prefix(1);
  return StartsWith(unmarked, parts.front()) || EndsWith(unmarked, parts.back());
}

}  // namespace

const char* MarkWord(CaseMark mark) {
  return WordOf(CaseMarkWords(), mark);
}
const char* MarkWord(ClauseMark mark) {
  return WordOf(ClauseMarkWords(), mark);
}
const char* MarkWord(PhraseMark mark) {
  return WordOf(PhraseMarkWords(), mark);
}

const char* NegationMark() {
  static const std::string word = Marked(kNegationKey);
  return word.c_str();
}

bool IsNegation(std::string_view word) {
  return word == kNegationKey || word == NegationMark();
}

std::string WithMarksShownAsWords(const std::string& text) {
  return ReplaceAll(ReplaceAll(text, NegationMark(), kNegationKey, false), MarkWord(PhraseMark::NotAny),
                    "which", false);
}

CaseMark CaseMarkOf(std::string_view word) {
  return MarkOf<CaseMark>(CaseMarkWords(), word);
}
ClauseMark ClauseMarkOf(std::string_view word) {
  return MarkOf<ClauseMark>(ClauseMarkWords(), word);
}
PhraseMark PhraseMarkOf(std::string_view word) {
  return MarkOf<PhraseMark>(PhraseMarkWords(), word);
}

CaseMark CaseMarkOfLookedUp(const std::string& word) {
  return CaseMarkOf(IsMarkedWord(word) ? word : Marked(word));
}
PhraseMark PhraseMarkOfLookedUp(const std::string& word) {
  return PhraseMarkOf(IsMarkedWord(word) ? word : Marked(word));
}

std::string OpeningWith(ClauseMark mark) {
  return std::string(MarkWord(mark)) + " ";
}

std::string PhraseIdWord(const std::string& idWord, const std::string& english) {
  if (idWord.empty() || IsMarkedWord(idWord)) return idWord;
  if (IsMarkKey(idWord) || HoldsDigit(idWord) || IsMadeUpId(idWord, english)) return Marked(idWord);
  return idWord;
}

bool IsMarkedWord(std::string_view word) {
  return !word.empty() && word.front() == kMarkByte;
}

std::string DictionaryKey(const std::string& word) {
  return IsMarkedWord(word) ? word.substr(1) : word;
}

void EraseMarkBytes(std::string& text) {
  std::erase(text, kMarkByte);
}

}  // namespace orunel
