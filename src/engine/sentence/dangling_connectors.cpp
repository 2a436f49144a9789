#include "engine/sentence/dangling_connectors.h"

#include <array>
#include <string>
#include <string_view>

#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

bool Ends(std::string_view word, std::string_view end) {
  return word.size() >= end.size() && word.substr(word.size() - end.size()) == end;
}

// -ஆல் after த, ட, ற or ன: the cause (-ததால், -வதால்) and the conditional of a past stem
// (வந்தால், கேட்டால், போனால்), with ஆனால். The nouns in -ஆல் (கால், பால், தபால்) end otherwise; இறால்
// is one that does not, nor are பின்னால் and முன்னால் (behind, ahead), which say where.
bool IsAlConnector(std::string_view word) {
  if (!Ends(word, "ால்") || Ends(word, "இறால்") || Ends(word, "பின்னால்") || Ends(word, "முன்னால்")) return false;
  for (std::string_view end : {"தால்", "டால்", "றால்", "னால்"})
    if (Ends(word, end)) return true;
  return false;
}

// -போது after a relative participle (வந்தபோது, இருக்கும்போது); இப்போது and அப்போது have ப் before it.
bool IsPothuConnector(std::string_view word) {
  constexpr std::string_view pothu = "போது";
  if (!Ends(word, pothu)) return false;
  const std::string_view before = CodePointBefore(word, pothu.size());
  return IsUnicodeTamilConsonant(before) ||
         (before == "்" && Ends(word.substr(0, word.size() - pothu.size()), "ம்"));
}

bool IsConnector(std::string_view word) {
  return word == "என்று" || IsAlConnector(word) || IsPothuConnector(word);
}

// The word without a hard consonant that sandhi doubled at its end (கொண்டேச் -> கொண்டே).
std::string_view WithoutSandhi(std::string_view word) {
  for (std::string_view stop : {"க்", "ச்", "த்", "ப்"})
    if (word.size() > stop.size() && Ends(word, stop)) return word.substr(0, word.size() - stop.size());
  return word;
}

// A form that finishes no clause: a connector, an adverbial participle, an infinitive, an adverb
// in -ஆக, a -கொண்டே form.
bool IsNonFinite(std::string_view word) {
  if (IsConnector(word)) return true;
  constexpr std::array<std::string_view, 10> ends = {"கொண்டே", "ந்து", "த்து", "ட்டு",   "ற்று",
                                                     "ய்து",   "ாக",  "க்க",  "ும்படி", "போய்"};
  for (std::string_view end : ends)
    if (Ends(word, end)) return true;
  return false;
}

bool IsPunctuation(char c) {
  return c == '.' || c == ',' || c == '?' || c == '!' || c == ';' || c == ':' || c == '"' || c == '\'';
}

std::string_view WithoutPunctuation(std::string_view word) {
  while (!word.empty() && IsPunctuation(word.front())) word.remove_prefix(1);
  while (!word.empty() && IsPunctuation(word.back())) word.remove_suffix(1);
  return word;
}

using WordKind = DanglingConnectorCheck::WordKind;

WordKind KindOfUnicode(std::string_view unicode) {
  const std::string_view word = WithoutPunctuation(unicode);
  if (word.empty()) return WordKind::None;
  const std::string_view bare = WithoutSandhi(word);
  if (IsConnector(bare)) return WordKind::Connector;
  return IsNonFinite(bare) ? WordKind::NonFinite : WordKind::Finite;
}

}  // namespace

DanglingConnectorCheck::WordKind DanglingConnectorCheck::KindOf(std::string_view tamWord) {
  constexpr size_t kMaxKept = 8192;
  if (const auto found = kept_.find(tamWord); found != kept_.end()) return found->second;
  const WordKind kind = KindOfUnicode(TamToUnicode(tamWord));
  if (kept_.size() >= kMaxKept) kept_.clear();
  kept_.emplace(std::string(tamWord), kind);
  return kind;
}

// Only the words after the last finite one matter, so the words are read from the end, until a
// finite one: most sentences end in their verb, and one word is read.
bool DanglingConnectorCheck::Dangles(const std::string& tam) {
  const std::string_view text(tam);
  size_t end = text.size();
  while (end > 0) {
    const size_t blank = text.rfind(' ', end - 1);
    const size_t start = blank == std::string_view::npos ? 0 : blank + 1;
    if (start < end) {
      const WordKind kind = KindOf(text.substr(start, end - start));
      if (kind == WordKind::Connector) return true;
      if (kind == WordKind::Finite) return false;
    }
    if (blank == std::string_view::npos) break;
    end = blank;
  }
  return false;
}

}  // namespace orunel
