/*
 * Implements the word tests and the clitic attachment declared in render_words.h. Each reads a
 * record's Tamil letter by letter through LastLetters and the vowel and consonant index lookups.
 */
#include "engine/clause/render_words.h"

#include "engine/clause/clause_codes.h"
#include "engine/clause/tam_words.h"
#include "engine/clause/word_call.h"
#include "morphology/letter_parts.h"
#include "morphology/suffix_join.h"
#include "morphology/verb_letters.h"
#include "tamil/letter_codes.h"
#include "tamil/tamil_text.h"

namespace orunel::rendering {

using namespace tam_words;

namespace {
// The consonant index that EndsInAaka requires of the last letter, together with the vowel a.
constexpr int kConsK = 1;
}  // namespace

int VowelBeforeLastLetter(const std::string& tword) {
  const std::string lastTwo = LastLetters(tword, 2);
  // Letters can differ in byte length, so dropping the last letter's byte count from the last two
  // letters leaves exactly the letter before it.
  return GetVowelIdx(lastTwo.substr(0, lastTwo.size() - LastLetters(tword, 1).size()));
}

bool IsObjectPronoun(const Lexicon& lexicon, const std::string& word) {
  if (lexicon.Is(word, WordClass::ObjectPronoun)) return true;
  // A demonstrative counts only if its entry is singular; with no entry it does not count.
  const WordClassEntry* demonstrative = lexicon.Entry(word, WordClass::Demonstrative);
  return demonstrative && demonstrative->number == kSingularNumber;
}

bool EndsInAaka(const std::string& tword) {
  const std::string last = LastLetters(tword, 1);
  // Both the last letter and the vowel of the letter before it must match, so a word ending only
  // in க does not pass.
  return GetConsIdx(last) == kConsK && GetVowelIdx(last) == kVowelA &&
         VowelBeforeLastLetter(tword) == kVowelAa;
}

bool IsPossessive(const Lexicon& lexicon, const std::string& word) {
  return lexicon.Is(word, WordClass::Possessive) || lexicon.Is(word, WordClass::PossessivePronoun);
}

bool IsDemonstrativeAdjective(const std::string& tword) {
  return tword == kIndta.view() || tword == kAndta.view() || tword == kEndta.view();
}

void AttachUm(WordRecord& record) {
  // The numeral adjective ஒரு takes the clitic on its noun form: ஒன்றும், never ஒரும்.
  if (record.tword == kOru.view()) record.tword = kOnrru.str();
  record.tword = Concat(record.tword, kUm.str());
}

}  // namespace orunel::rendering
