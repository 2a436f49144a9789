// Phrase matching: at each word position the longest run of words that begins an expression of
// table phrase is found and, when that run is an expression, its words are replaced by the words
// of the expression's id.
#include <optional>
#include <string>
#include <vector>

#include "dictionary/lexicon.h"
#include "dictionary/phrase_lookups.h"
#include "dictionary/word_codes.h"
#include "dictionary/word_lookups.h"
#include "engine/clause/marks.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/sentence/sentence_rules.h"
#include "engine/sentence/sentence_translator.h"
#include "engine/sentence/shared/held_parts.h"
#include "engine/sentence/shared/word_attributes.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// The ids of the ability phrase: its mark (the doer takes ஆல்: என்னால் முடியும்), then the "be"
// that reads as a modal. "could not" is the inability of the past (அவளால் நடக்க முடியவில்லை).
struct AbilityIds {
  std::string can;
  std::string canNot;
  std::string couldNot;
};
const AbilityIds& Ability() {
  static const AbilityIds ids = [] {
    const std::string mark = DictionaryKey(MarkWord(PhraseMark::Ability));
    return AbilityIds{mark + " is", mark + " is not", mark + " was not"};
  }();
  return ids;
}
// The lexicon's prepositions before a reflexive, "by" and the marks of a case the rules imply.
bool IsPrepositionBeforeReflexive(const Lexicon& lexicon, const std::string& word) {
  const CaseMark mark = CaseMarkOf(word);
  return lexicon.Is(word, WordClass::ReflexivePreposition) || word == "by" || mark == CaseMark::Agent ||
         StandsForAPreposition(mark);
}

bool HasNonBlank(const std::string& text) {
  return text.find_first_not_of(' ') != std::string::npos;
}

// The longest object that may stand between a phrasal verb and its particle, in words.
constexpr int kMaxSplitObject = 3;
// In a phrase row, the place of the object that stands between a verb and its particle ("wake *
// up"): the row gives the verb's sense when it has that object, which may differ from the sense of
// the verb and particle side by side (wake up: எழு, wake the children up: குழந்தைகளை எழுப்பு).
constexpr const char* kSplitObjectSlot = " * ";

// Words [first, first + count) are a short object: an object pronoun ("call me back") or a noun
// phrase opened by an article, a possessive, a demonstrative or a determiner ("turn the light off").
bool IsShortObject(const Lexicon& lexicon, const std::vector<std::string>& words, size_t first,
                   size_t count) {
  const WordClassSet opening = lexicon.ClassesOf(words[first]);
  if (count == 1) return opening.Has(WordClass::ObjectPronoun);
  if (!opening.Has(WordClass::Article) && !opening.Has(WordClass::Possessive) &&
      !opening.Has(WordClass::Demonstrative) && !opening.Has(WordClass::Determiner))
    return false;
  for (size_t k = first + 1; k < first + count; ++k) {
    if (words[k].empty()) return false;
    const WordClassSet classes = lexicon.ClassesOf(words[k]);
    if (classes.Has(WordClass::ObjectPronoun) || classes.Has(WordClass::Conjunction) ||
        lexicon.EndingOf(words[k]) != nullptr)
      return false;
  }
  return true;
}

// The particle at words[at] closes the verb's phrase: the sentence ends there or a conjunction, a
// preposition, a time adverb or a held time follows ("call me back tomorrow", "wake me up at six").
// Before a noun it is a preposition of its own: "put it on the table" is no putting on.
bool ClosesPhrase(const Lexicon& lexicon, const std::vector<std::string>& words, size_t at) {
  if (at + 1 >= words.size()) return true;
  const std::string& next = words[at + 1];
  const WordClassSet classes = lexicon.ClassesOf(next);
  return classes.Has(WordClass::Conjunction) || classes.Has(WordClass::Coordinator) ||
         classes.Has(WordClass::Subordinator) || classes.Has(WordClass::TimeAdverb) ||
         lexicon.EndingOf(next) != nullptr || IsToken(next, kHeldTextPrefix);
}

struct SplitPhrase {
  size_t particle = 0;
  std::string expression;  // the verb and its particle, side by side
  std::string id;
};

// A phrasal verb whose short object stands between the verb at p and its particle: the row of
// the split form ("wake * up") or else of the verb and particle side by side ("call back"). Only a
// one-word id stands in for the verb; the object keeps its place.
std::optional<SplitPhrase> FindSplitPhrase(Dictionary& dictionary, const Lexicon& lexicon,
                                           const std::vector<std::string>& words, size_t p) {
  for (size_t count = 1; count <= kMaxSplitObject; ++count) {
    const size_t particle = p + count + 1;
    if (particle >= words.size()) break;
    if (words[particle].empty() || !IsShortObject(lexicon, words, p + 1, count) ||
        !ClosesPhrase(lexicon, words, particle))
      continue;
    std::optional<std::string> id = FirstPhraseId(dictionary, words[p] + kSplitObjectSlot + words[particle]);
    const std::string expression = words[p] + " " + words[particle];
    if (!id) id = FirstPhraseId(dictionary, expression);
    if (!id || SplitAtBlanks(*id).size() != 1) continue;
    return SplitPhrase{particle, expression, TrimmedBlanks(*id)};
  }
  return std::nullopt;
}

// The phrase id's word row (by its own key or as another's form) makes it a verb.
bool IsVerbPhrase(Dictionary& dictionary, const std::string& id) {
  const std::string key = TrimmedBlanks(id);
  if (key.empty() || SplitAtBlanks(key).size() != 1) return false;
  std::optional<WordRow> row = FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Eword, key);
  if (!row) row = FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Altword, key);
  return row && row->vid.value_or(0) > 0;
}

// A word whose own first row is a verb (live) or a plain adverb (well); a form the table holds only
// under another word (dogs) is neither.
bool FirstRowIs(Dictionary& dictionary, const std::string& word, bool verb) {
  const std::optional<WordRow> row = FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Eword, word);
  if (!row || row->nid.value_or(0) != Nid::None) return false;
  return verb ? row->vid.value_or(0) > Vid::None
              : row->vid.value_or(0) == Vid::None && row->oid.value_or(0) == Oid::Adverb;
}

// The word after an opening "can" is the verb of a subject left unsaid (cannot live by bread
// alone, could not well refuse), not a subject the modal asks about (can you swim, can the boy
// swim).
bool VerbOpensPredicate(const Lexicon& lexicon, Dictionary& dictionary, const std::vector<std::string>& words,
                        size_t at) {
  if (at + 1 < words.size() && FirstRowIs(dictionary, words[at], false)) ++at;
  if (at >= words.size() || !FirstRowIs(dictionary, words[at], true)) return false;
  return !OpensSubject(lexicon, words[at]);
}

}  // namespace

void SentenceTranslator::MarkAbilityPhrase() {
  context_.Options.OSPCmd = 1;
  context_.Clause.ByIsModal = true;
}

// Returns how far the walk moves on: 1 when nothing matched here, else the number of words the
// expression occupied.
int SentenceTranslator::MatchPhraseAt(SentenceCall& call, int p) {
  auto& words = context_.Buffers.SentenceWords;
  auto word = [&](int k) -> const std::string& { return words[static_cast<size_t>(k)]; };

  // A clause of a compound sentence comes back here with the ability phrase already replaced and
  // looked up ("i oby is not come"): its modal reading holds for the clause as it did for the
  // whole sentence, or "come" turned passive (வரப்படவில்லை).
  // The ability phrase's mark is the agent mark once the clause is translated again (agent_by).
  const size_t abilityRule = AbilityPhraseRule();
  const bool abilityOn = rules_.IsOn(abilityRule);
  if (abilityOn && CaseMarkOf(word(p)) == CaseMark::Agent && p + 1 < static_cast<int>(words.size()) &&
      IsOneOf(word(p + 1), {"is", "was"})) {
    MarkAbilityPhrase();
    if (rules_.Tracing()) {
      const std::string found = DictionaryKey(word(p)) + " " + word(p + 1);
      rules_.Record(abilityRule, found, found + " (can)");
    }
  }

  // The longest run of words from p on that an expression begins with; no backtracking.
  int k = 0;
  std::string longest;
  int count = 0;
  do {
    std::string span;
    for (int w = p; w <= p + k && w < static_cast<int>(words.size()); ++w) {
      if (HasNonBlank(span)) span += " ";
      span += DictionaryKey(word(w));  // the phrase table spells a mark by its key ("oby chance")
    }
    count = CountPhrasesStartingWith(dictionary_, span);
    if (count > 0) {
      ++k;
      longest = span;
    }
  } while (p <= static_cast<int>(words.size()) - 1 - k && count > 0);

  // A reflexive after a preposition stays as it is.
  if (p > 0 && context_.Words().Is(longest, WordClass::Reflexive) &&
      IsPrepositionBeforeReflexive(context_.Words(), word(p - 1)))
    longest.clear();
  // A phrasal verb never follows an article or a possessive: "wash your hands in hot water" holds
  // the noun hands, no handing in.
  if (p > 0 && !TrimmedBlanks(longest).empty() &&
      (context_.Words().Is(word(p - 1), WordClass::Article) ||
       context_.Words().Is(word(p - 1), WordClass::Possessive)) &&
      IsVerbPhrase(dictionary_, FirstPhraseId(dictionary_, longest).value_or("")))
    longest.clear();
  if (TrimmedBlanks(longest).empty() || CountPhrasesMatching(dictionary_, longest) <= 0) {
    if (!words[static_cast<size_t>(p)].empty()) {
      if (auto split = FindSplitPhrase(dictionary_, context_.Words(), words, static_cast<size_t>(p))) {
        const std::string id = PhraseIdWord(split->id, split->expression);
        paneText_.NamePhrase(id, split->expression);
        words[static_cast<size_t>(p)] = id;
        words[split->particle].clear();
      }
    }
    return 1;
  }

  const std::string prepid = FirstPhraseId(dictionary_, longest).value_or("");
  std::string id = prepid;
  if (longest == "in order to") context_.Clause.InOrderTo = true;
  if (longest == "able to") call.AbleToSeen = true;
  const AbilityIds& abilityIds = Ability();
  if (context_.Options.OCan == 1) {
    if (id == abilityIds.can) id = "may";
    if (id == abilityIds.canNot) id = "may not";
  }
  const bool ability = id == abilityIds.can || id == abilityIds.canNot || id == abilityIds.couldNot;
  if (ability && abilityOn) {
    MarkAbilityPhrase();
    // Question order ("can you swim"), unless a pronoun or question word (or a leading "no", read
    // as "which") opens the sentence and a verb follows ("he can swim"). At the end of the sentence
    // the id stays as it is.
    const bool opening =
        !words.empty() && (dictionary_.Oid5Words.find(" " + word(0) + " ") != std::string::npos ||
                           PhraseMarkOf(word(0)) == PhraseMark::NotAny);
    bool questionOrder = false;
    if (opening)
      questionOrder = p + 1 < static_cast<int>(words.size()) && !IsV(dictionary_, word(p + 1));
    else
      questionOrder =
          p == 0 && !VerbOpensPredicate(context_.Words(), dictionary_, words, static_cast<size_t>(p + k));
    if (questionOrder) {
      // The mark goes after the "be": "is not" and the mark.
      const size_t be = id.find(' ') + 1;
      id = id.substr(be) + " " + id.substr(0, be - 1);
    }
    if (rules_.Tracing()) rules_.Record(abilityRule, longest, id + " (can)");
  }

  std::vector<std::string> replacement;
  if (!TrimmedBlanks(prepid).empty()) {
    replacement = SplitAtBlanks(id);
    for (std::string& idWord : replacement) idWord = PhraseIdWord(idWord, longest);
    if (replacement.size() == 1) paneText_.NamePhrase(replacement[0], longest);
  } else {
    replacement.assign(1, "");
    call.PhraseDropped = true;
  }

  const int n = static_cast<int>(replacement.size());
  for (int w = p; w < p + k && w < static_cast<int>(words.size()); ++w) words[static_cast<size_t>(w)].clear();
  if (n > k)
    words.insert(words.begin() + std::min<size_t>(static_cast<size_t>(p) + 1, words.size()), n - k, "");
  for (int w = 0; w < n; ++w) words[static_cast<size_t>(p + w)] = replacement[static_cast<size_t>(w)];
  return k;
}

}  // namespace orunel
