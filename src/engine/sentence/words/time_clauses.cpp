#include "engine/sentence/words/time_clauses.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/clause/marks.h"
#include "platform/byte_text.h"

namespace orunel {
namespace {

// A word that makes the sentence a question or opens an indirect question with "when" ("tell me
// when", "i know when", "find out when"), or joins clauses already.
bool KeepsSentence(const Lexicon& lexicon, const std::string& word) {
  return lexicon.Is(word, WordClass::QuestionWord) || lexicon.Is(word, WordClass::Conjunction) ||
         lexicon.Is(word, WordClass::IndirectQuestion);
}

bool OnlyStops(const std::string& item) {
  return item.find_first_not_of('.') == std::string::npos;
}

// The sentence's words before its ending, and that ending (the full stops at its end and the
// blanks among them), which stays at the end whatever moves.
struct EndedWords {
  std::vector<std::string> words;  // the items before the ending that are not empty
  std::string stops;               // the full stops on the last word
  std::vector<std::string> tail;   // the items of full stops alone (or empty) after it

  // The recast words with the ending back at their end.
  std::vector<std::string> Ended(std::vector<std::string> recast) const {
    recast.back() += stops;
    recast.insert(recast.end(), tail.begin(), tail.end());
    return recast;
  }
};

std::optional<EndedWords> SplitEnding(const std::vector<std::string>& items) {
  size_t last = items.size();
  while (last > 0 && OnlyStops(items[last - 1])) --last;
  if (last == 0) return std::nullopt;
  EndedWords ended;
  for (size_t k = 0; k < last; ++k)
    if (!items[k].empty()) ended.words.push_back(items[k]);
  std::string& lastWord = ended.words.back();
  const size_t kept = lastWord.find_last_not_of('.') + 1;
  ended.stops = lastWord.substr(kept);
  lastWord.erase(kept);
  ended.tail.assign(items.begin() + static_cast<std::ptrdiff_t>(last), items.end());
  return ended;
}

// words[from, to).
std::vector<std::string> Slice(const std::vector<std::string>& words, size_t from, size_t to) {
  return {words.begin() + static_cast<std::ptrdiff_t>(from), words.begin() + static_cast<std::ptrdiff_t>(to)};
}

bool IsWordNoCase(const std::string& item, std::string_view word) {
  return item.size() == word.size() && LowerAscii(item) == word;
}

}  // namespace

bool FrontTimeClause(const Lexicon& lexicon, std::vector<std::string>& items) {
  // Only a time connector's clause is moved: a sentence without one is left before its words are
  // copied.
  const auto opensTime = [&lexicon](const std::string& word) {
    return lexicon.Is(word, WordClass::TimeConnector);
  };
  if (std::none_of(items.begin(), items.end(), opensTime)) return false;
  const std::optional<EndedWords> ended = SplitEnding(items);
  if (!ended || ended->words.size() < 4) return false;
  std::vector<std::string> words = ended->words;

  // An opening "while" is read as the time clause's "when".
  if (lexicon.JoinOf(words.front()) == JoinKind::While) {
    words.front() = "when";
    items = ended->Ended(std::move(words));
    return true;
  }
  size_t at = 0;
  for (size_t k = 1; k + 1 < words.size(); ++k) {
    if (!opensTime(words[k])) continue;
    if (at != 0) return false;  // two time words: left as it is
    at = k;
  }
  if (at < 2 || lexicon.Is(words.front(), WordClass::Auxiliary) ||
      lexicon.Is(words[at + 1], WordClass::Auxiliary))
    return false;
  for (size_t k = 0; k < words.size(); ++k)
    if (k != at && KeepsSentence(lexicon, words[k])) return false;
  std::vector<std::string> moved{"when"};
  for (std::string& word : Slice(words, at + 1, words.size())) moved.push_back(std::move(word));
  moved.emplace_back("and");
  for (std::string& word : Slice(words, 0, at)) moved.push_back(std::move(word));
  items = ended->Ended(std::move(moved));
  return true;
}

bool MarkOpeningWhen(const Lexicon& lexicon, std::vector<std::string>& items) {
  size_t start = 0;
  while (start < items.size() && items[start].empty()) ++start;
  // "when" before a blank.
  if (start + 1 >= items.size() || !IsWordNoCase(items[start], "when")) return false;
  // Only before a following clause (the comma has become "and", blanks on both sides of it): a
  // "when" clause standing alone is the indirect question of a sentence around it ("i know when
  // he came").
  bool joined = false;
  for (size_t k = start + 1; k + 1 < items.size() && !joined; ++k) joined = IsWordNoCase(items[k], "and");
  if (!joined) return false;
  size_t next = start + 1;
  while (next < items.size() && items[next].empty()) ++next;
  if (next == items.size() || lexicon.Is(LowerAscii(items[next]), WordClass::Auxiliary)) return false;
  items[start] = MarkWord(ClauseMark::When);
  return true;
}

}  // namespace orunel
