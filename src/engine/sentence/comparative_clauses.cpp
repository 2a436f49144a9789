/*
 * Rewrites a comparison's clause "than" + subject pronoun + verb into "than" + the verb's -ing
 * form when the clause ends there or at a coordinator. The verb's dictionary row gives that form.
 */
#include "engine/sentence/comparative_clauses.h"

#include <optional>

#include "dictionary/word_codes.h"
#include "dictionary/word_lookups.h"

namespace orunel {
namespace {

// The -ing form of the verb form word; nothing for a word that is no verb of the word table.
std::optional<std::string> PresentParticipleOf(Dictionary& dictionary, const std::string& word) {
  const WordSearch found = FindWordRow(dictionary, word);
  // Only a dictionary row that is a verb form with a word id can lead to its -ing row.
  if (!found.row || found.row->vid.value_or(Vid::None) != Vid::VerbForm || found.row->wordid.IsNull())
    return std::nullopt;
  const std::optional<WordRow> ing = FirstPresentParticipleRow(dictionary, found.row->wordid);
  if (!ing || !ing->eword || ing->eword->empty()) return std::nullopt;
  return *ing->eword;
}

}  // namespace

void VerbalNounAfterThan(const Lexicon& lexicon, Dictionary& dictionary, std::vector<std::string>& words) {
  // Starting at 1 leaves room for "than" before the pronoun, and the bound keeps a verb after it.
  for (size_t at = 1; at + 1 < words.size(); ++at) {
    if (words[at - 1] != "than" || !lexicon.Is(words[at], WordClass::SubjectPronoun)) continue;
    const std::string& verb = words[at + 1];
    // The clause ends when the verb is the last word or a coordinator follows it.
    const bool endsClause = at + 2 == words.size() || lexicon.Is(words[at + 2], WordClass::Coordinator);
    if (!endsClause || lexicon.Is(verb, WordClass::Auxiliary) || lexicon.Is(verb, WordClass::Copula) ||
        lexicon.Is(verb, WordClass::DoAuxiliary))
      continue;
    const std::optional<std::string> ing = PresentParticipleOf(dictionary, verb);
    if (!ing) continue;
    words[at] = *ing;
    // For example, "than she sings and" becomes "than singing and". The next turn then looks at
    // "and".
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(at) + 1);
  }
}

}  // namespace orunel
