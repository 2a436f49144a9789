#include "engine/sentence/clause_pane_text.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/clause/marks.h"
#include "engine/clause/placeholder_tokens.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// The marks the engine writes into a sentence in place of the user's words: each shows as what it
// stands for, or not at all when it stands for no word of the sentence.
std::optional<std::string_view> MarkShownAs(const std::string& word) {
  switch (CaseMarkOf(word)) {
    case CaseMark::To:  // the implied "to" of an indirect object
    case CaseMark::For:
      return "";
    default:
      break;
  }
  switch (ClauseMarkOf(word)) {
    case ClauseMark::When:
      return "when";
    case ClauseMark::Because:
      return "because";
    case ClauseMark::Though:
      return "though";
    default:
      return std::nullopt;
  }
}

bool HoldsDigit(const std::string& word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// An id made up from the phrase's words: not one of them, but the phrase's first word (after the "o"
// that marks many ids) at its start or the phrase's last word at its end ("owentout", "howmuch",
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

void ClausePaneText::Name(const std::string& token, const std::string& english) {
  names_[token] = TrimmedBlanks(english);
}

void ClausePaneText::NamePhrase(const std::string& id, const std::string& english) {
  if (HoldsDigit(id) || IsMadeUpId(id, english)) Name(id, english);
}

std::string ClausePaneText::Shown(const std::string& text, const SentenceBuffers& buffers) const {
  std::string shown;
  for (const std::string& word : SplitAtBlanks(text)) {
    if (word.empty()) continue;
    std::string english = word;
    const auto named = names_.find(word);
    const std::optional<std::string_view> mark = MarkShownAs(word);
    if (named != names_.end()) {
      english = named->second;
    } else if (mark) {
      english = *mark;
    } else if (TokenNumber(word, kHeldWordPrefix)) {
      english = GetTempApp(buffers, word);
    } else if (const auto index = TokenNumber(word, kHeldTextPrefix);
               index && *index < buffers.HeldParts.size()) {
      english = TrimmedBlanks(buffers.HeldParts[*index]);
    }
    // A token that names nothing shows as it always read, without the mark only the engine needs.
    std::erase(english, kTokenMark);
    if (english.empty()) continue;
    if (!shown.empty()) shown += ' ';
    shown += english;
  }
  return shown;
}

}  // namespace orunel
