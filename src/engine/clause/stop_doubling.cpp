/*
 * Each test compares the word's Tamil with glyph-code words, either the whole word or only its
 * last three letters, or reads the vowel and consonant indexes of its last two letters.
 */
#include "engine/clause/stop_doubling.h"

#include "morphology/hard_stops.h"
#include "morphology/verb_letters.h"
#include "platform/one_of.h"
#include "tamil/letter_codes.h"
#include "tamil/tam_table_word.h"

namespace orunel {
namespace {

constexpr TamTableWord kDemonstratives[] = {
    {222, 137, 238},       // இந்த
    {220, 137, 238},       // அந்த
    {226, 137, 238},       // எந்த
    {222, 138, 240, 174},  // இப்படி
    {220, 138, 240, 174},  // அப்படி
    {226, 138, 240, 174},  // எப்படி
};
constexpr TamTableWord kParrrri{240, 159, 80};  // பற்றி

bool IsLongVowel(int vowel) {
  return OneOf(vowel, {2, 4, 6, 8, 11});
}

bool IsHardStop(int consonant) {
  return IsHardStopConsonant(consonant);
}

}  // namespace

bool IsDemonstrativeDeterminer(const std::string& tword) {
  for (const TamTableWord& word : kDemonstratives)
    if (word == tword) return true;
  return false;
}

bool EndsInParrri(const std::string& tword) {
  return kParrrri == LastLetters(tword, 3);
}

bool QuantifierDoublesStop(const std::string& tword) {
  const std::string last = LastLetter(tword);
  if (IsLongVowel(GetVowelIdx(last))) return true;
  // Anything but a long final vowel needs the last letter to be a hard stop with vowel u, and the
  // letter before it to be that same consonant with vowel index 0, the doubled stop of அனைத்து.
  const std::string dead = LetterBeforeLast(tword);
  const int consonant = GetConsIdx(last);
  return GetVowelIdx(last) == kVowelU && IsHardStop(consonant) && GetConsIdx(dead) == consonant &&
         GetVowelIdx(dead) == 0;
}

}  // namespace orunel
