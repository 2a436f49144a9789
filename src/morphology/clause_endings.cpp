/*
 * Builds and recognises the endings a clause-final verb form takes. Each ending is a TamTableWord
 * of glyph codes, so the tests compare exact suffixes and the builders append the ending with no
 * joining rules. An empty result from FutureOfKkirathu or ConditionOnStem marks a form that cannot
 * take the ending.
 */
#include "morphology/clause_endings.h"

#include <vector>

#include "morphology/verb_letters.h"
#include "tamil/letter_codes.h"
#include "tamil/tam_literal.h"
#include "tamil/tam_table_word.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

constexpr TamTableWord kEndingKa{232};                                  // க
constexpr TamTableWord kTu{182};                                        // து
constexpr TamTableWord kDeadM{139};                                     // ம்
constexpr TamTableWord kKirathu{65, 248, 182};                          // கிறது
constexpr TamTableWord kKkirathu{130, 65, 248, 182};                    // க்கிறது
constexpr TamTableWord kKum{176, 139};                                  // கும்
constexpr TamTableWord kPothu{171, 240, 163, 182};                      // போது
constexpr TamTableWord kThaal{238, 163, 153};                           // தால்
constexpr TamTableWord kAal{163, 153};                                  // -ஆல்
constexpr TamTableWord kAalum{163, 189, 139};                           // -ஆலும்
constexpr TamTableWord kAavittaal{163, 77, 134, 236, 163, 153};         // -ஆவிட்டால்
constexpr TamTableWord kAavittaalum{163, 77, 134, 236, 163, 189, 139};  // -ஆவிட்டாலும்
constexpr TamTableWord kBlankKuuda{32, 195, 236};                       // " கூட"
constexpr TamTableWord kEnraal{226, 161, 248, 163, 153};                // என்றால்
constexpr TamTableWord kEnraalum{226, 161, 248, 163, 189, 139};         // என்றாலும்
constexpr TamTableWord kEnpathaal{226, 161, 240, 238, 163, 153};        // என்பதால்

// This is a byte-wise suffix test. The size guard keeps the subtraction from wrapping when text is
// shorter than the ending, and in that case the result is false.
bool EndsWithEnding(const std::string& text, const TamTableWord& end) {
  const std::string_view tail = end.view();
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string PastParticipleOfNeuter(const std::string& pastNeuter) {
  return WithoutLastLetters(pastNeuter, 1);
}

bool EndsInNeuterTu(const std::string& form) {
  return !form.empty() && LastLetter(form) == kTu.view();
}

bool EndsInUm(const std::string& form) {
  // The last letter must be exactly the dead kDeadM. The letter before it must pair a consonant
  // (cc > 0) with kVowelU, so an independent vowel before the m is refused.
  if (form.empty() || LastLetter(form) != kDeadM.view()) return false;
  const LetterParts before = PartsOf(LetterBeforeLast(form));
  return before.cc > 0 && before.vv == kVowelU;
}

std::string FutureOfKkirathu(const std::string& present) {
  // The match is on kKkirathu, but only kKirathu's length is cut off. The doubled consonant that
  // opens kKkirathu therefore stays, and kKum follows it, as in the header's example.
  if (!EndsWithEnding(present, kKkirathu)) return "";
  return present.substr(0, present.size() - kKirathu.view().size()) + kKum.str();
}

bool EndsInAaka(std::string_view word) {
  // A cheap check on the last byte's code rejects most words before the letters are split. The
  // whole last letter must then equal kEndingKa, and the letter before it must be a consonant with
  // kVowelAa. A one-letter word, or one with an independent vowel before the ending, fails.
  if (word.empty() || TamCode(word.back()) != TamCode(kEndingKa.view()[0])) return false;
  const std::vector<std::string> letters = SplitTamilLetters(word);
  if (letters.size() < 2 || letters.back() != kEndingKa.view()) return false;
  const LetterParts before = PartsOf(letters[letters.size() - 2]);
  return before.cc > 0 && before.vv == kVowelAa;
}

std::string WithPothu(const std::string& participle) {
  return participle + kPothu.str();
}

std::string WithCauseTaal(const std::string& participle) {
  return participle + kThaal.str();
}

std::string ConditionOnStem(const std::string& stem, bool denied, ConditionKind kind) {
  // The -ஆ joins a consonant's -அ, -எ or -ஏ (-ஆ, -ொ, -ோ) as a sign after it.
  const LetterParts last = PartsOf(LastLetter(stem));
  if (stem.empty() || last.cc <= 0 || (last.vv != kVowelA && last.vv != kVowelE && last.vv != kVowelEe))
    return "";
  if (kind == ConditionKind::Plain) return stem + (denied ? kAavittaal : kAal).str();
  // Concession stops at the -உம் form. Only EvenIf also takes kBlankKuuda, which carries its own
  // leading blank.
  std::string form = stem + (denied ? kAavittaalum : kAalum).str();
  if (kind == ConditionKind::EvenIf) form += kBlankKuuda.str();
  return form;
}

std::string ConditionLink(ConditionKind kind) {
  switch (kind) {
    case ConditionKind::EvenIf:
      return kEnraalum.str() + kBlankKuuda.str();
    case ConditionKind::Concession:
      return kEnraalum.str();
    case ConditionKind::Plain:
      break;
  }
  // Plain breaks out of the switch, and so does any value outside the three kinds; both get
  // kEnraal.
  return kEnraal.str();
}

std::string CauseLink() {
  return kEnpathaal.str();
}

}  // namespace orunel
