#include "engine/sentence/words/comparative_clauses.h"

#include <optional>

#include "dictionary/word_codes.h"
#include "dictionary/word_lookups.h"
#include "engine/sentence/text/rewrite_ladder.h"

namespace orunel {
namespace {

// The -ing form of the verb form word; nothing for a word that is no verb of the word table.
std::optional<std::string> PresentParticipleOf(Dictionary& dictionary, const std::string& word) {
  const WordSearch found = FindWordRow(dictionary, word);
  if (!found.row || found.row->vid.value_or(Vid::None) != Vid::VerbForm || found.row->wordid.IsNull())
    return std::nullopt;
  const std::optional<WordRow> ing = FirstPresentParticipleRow(dictionary, found.row->wordid);
  if (!ing || !ing->eword || ing->eword->empty()) return std::nullopt;
  return *ing->eword;
}

// Whether the word table reads the word as an adjective (cheaper, narrower) and as no verb.
bool IsAdjectiveWord(Dictionary& dictionary, const std::string& word) {
  const WordSearch found = FindWordRow(dictionary, word);
  return found.row && found.row->oid.value_or(Oid::Other) == Oid::Adjective &&
         found.row->vid.value_or(Vid::None) == Vid::None;
}

}  // namespace

void SecondPredicateAfterComparison(const Lexicon& lexicon, Dictionary& dictionary,
                                    std::vector<std::string>& words) {
  constexpr size_t kLongestSubject = 4;
  for (size_t than = 2; than + 1 < words.size(); ++than) {
    if (words[than] != "than") continue;
    // The subject opens the sentence before "is bigger than"; "than that road" reads "that" as a
    // clause and stays.
    const size_t copula = than - 2;
    if (copula == 0 || copula > kLongestSubject || !lexicon.Is(words[copula], WordClass::Copula) ||
        words[than + 1] == "that")
      return;
    size_t join = than + 1;
    while (join < words.size() && !lexicon.Is(words[join], WordClass::Coordinator)) ++join;
    if (join + 1 >= words.size() || !lexicon.Is(words[join], WordClass::AdditiveCoordinator)) return;
    size_t adjective = join + 1;
    const bool intensified = words[adjective] == "much" || words[adjective] == "far";
    if (intensified) ++adjective;
    if (adjective + 1 != words.size() || !IsAdjectiveWord(dictionary, words[adjective])) return;
    // "much cheaper" is very cheap in Tamil (மிகவும் மலிவாக), never நிறைய or தொலைவான.
    if (intensified) words[join + 1] = "very";
    std::vector<std::string> clause(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(copula) + 1);
    words.insert(words.begin() + static_cast<std::ptrdiff_t>(join) + 1, clause.begin(), clause.end());
    return;
  }
}

void VerbalNounAfterThan(const Lexicon& lexicon, Dictionary& dictionary, std::vector<std::string>& words) {
  for (size_t at = 1; at + 1 < words.size(); ++at) {
    if (words[at - 1] != "than" || !lexicon.Is(words[at], WordClass::SubjectPronoun)) continue;
    const std::string& verb = words[at + 1];
    const bool endsClause = at + 2 == words.size() || lexicon.Is(words[at + 2], WordClass::Coordinator);
    if (!endsClause || lexicon.Is(verb, WordClass::Auxiliary) || lexicon.Is(verb, WordClass::Copula) ||
        lexicon.Is(verb, WordClass::DoAuxiliary))
      continue;
    const std::optional<std::string> ing = PresentParticipleOf(dictionary, verb);
    if (!ing) continue;
    words[at] = *ing;
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(at) + 1);
  }
}

void DropFirstAsOfAsXAs(std::vector<std::string>& words) {
  // Each round removes at least one word, so the rounds end. An "as" two words after the remembered
  // one drops that one; an "as" farther on leaves it remembered.
  for (;;) {
    long rememberedAs = -1;
    bool dropped = false;
    for (size_t here = 0; here < words.size(); ++here) {
      if (words[here] != "as") continue;
      const long at = static_cast<long>(here);
      if (rememberedAs >= 0 && at - rememberedAs == 2) {
        words[static_cast<size_t>(rememberedAs)].clear();
        rememberedAs = -1;
        dropped = true;
      } else if (rememberedAs < 0) {
        rememberedAs = at;
      }
    }
    if (!dropped) return;
    CompactWords(words);
  }
}

}  // namespace orunel
