#include "engine/sentence/clause_pane_text.h"

#include <algorithm>

#include "engine/clause/placeholder_tokens.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {

void ClausePaneText::Name(const std::string& token, const std::string& english) {
  names_[token] = TrimmedBlanks(english);
}

void ClausePaneText::NamePhrase(const std::string& id, const std::string& english) {
  if (std::any_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; })) Name(id, english);
}

std::string ClausePaneText::Shown(const std::string& text, const SentenceBuffers& buffers) const {
  std::string shown;
  for (const std::string& word : SplitAtBlanks(text)) {
    if (word.empty()) continue;
    std::string english = word;
    const auto named = names_.find(word);
    if (named != names_.end()) {
      english = named->second;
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
