#include "engine/sentence/shared/clause_pane_text.h"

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

// The marks the engine writes into a sentence in place of the user's words: each shows as the English
// it stands for, or not at all when it stands for no word of the sentence.
std::optional<std::string_view> MarkShownAs(const std::string& word) {
  switch (CaseMarkOf(word)) {
    case CaseMark::To:  // the implied "to" of an indirect object
    case CaseMark::For:
    case CaseMark::Owner:
    case CaseMark::Object:
    case CaseMark::Said:
    case CaseMark::Being:  // the comma of an apposition
      return "";
    case CaseMark::Agent:
      return "by";
    case CaseMark::Also:
      return "but also";
    case CaseMark::Either:  // "or" or "nor" between the alternatives; after the last, no word
      return "";
    case CaseMark::Beside:  // the sense the rows gave "by" before a place: shown by its key
      break;
    case CaseMark::None:
      break;
  }
  switch (ClauseMarkOf(word)) {
    case ClauseMark::When:
      return "when";
    case ClauseMark::Because:
      return "because";
    case ClauseMark::Though:
      return "though";
    case ClauseMark::Which:
    case ClauseMark::Relative:
      return "which";
    case ClauseMark::EvenIf:
      return "even if";
    case ClauseMark::SoThat:
      return "so that";
    case ClauseMark::ThenOnly:
      return "then only";
    case ClauseMark::NotOnly:
      return "not only";
    case ClauseMark::NeedNot:
      return "need not";
    case ClauseMark::Opening:
      return ",";
    case ClauseMark::TagNot:
      return "isn't it";
    case ClauseMark::TagSo:
      return "is it";
    case ClauseMark::None:
      break;
  }
  if (PhraseMarkOf(word) == PhraseMark::HowExclaimed) return "how";
  // The ability phrase's doer shows as the pane always wrote it.
  if (PhraseMarkOf(word) == PhraseMark::Ability) return "BY";
  if (PhraseMarkOf(word) == PhraseMark::Everyone) return "everyone";
  // A leading "no" shows as the pane always wrote it, before its "and".
  if (PhraseMarkOf(word) == PhraseMark::NotAny) return "which";
  return std::nullopt;
}

}  // namespace

void ClausePaneText::Name(const std::string& token, const std::string& english) {
  names_[token] = TrimmedBlanks(english);
}

void ClausePaneText::NamePhrase(const std::string& id, const std::string& english) {
  if (IsMarkedWord(id)) Name(id, english);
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
      // A question word held with its preposition may be a leading "no" (which over).
      english = WithMarksShownAsWords(TrimmedBlanks(buffers.HeldParts[*index]));
    }
    // A token that names nothing shows as it always read, without the mark only the engine needs.
    std::erase(english, kTokenMark);
    english = DictionaryKey(english);
    if (english.empty()) continue;
    if (!shown.empty()) shown += ' ';
    shown += english;
  }
  return shown;
}

}  // namespace orunel
