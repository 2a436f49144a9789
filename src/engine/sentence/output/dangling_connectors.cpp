#include "engine/sentence/output/dangling_connectors.h"

#include <array>
#include <string_view>
#include <vector>

#include "morphology/clause_endings.h"
#include "morphology/letter_parts.h"
#include "tamil/letter_codes.h"
#include "tamil/tam_literal.h"
#include "tamil/tam_table_word.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// The words are read in glyph codes. A vowel sign before its consonant (ெ, ே, ை) opens its letter,
// so a tail that opens with a letter of its own is a tail of letters; a tail that opens with a sign
// after its consonant (-ஆல், -உம்படி) is asked of the letter it belongs to.
constexpr TamTableWord kEnru{226, 161, 193};               // என்று
constexpr TamTableWord kDeadL{153};                        // ல்
constexpr TamTableWord kDeadM{139};                        // ம்
constexpr TamTableWord kPothu{171, 240, 163, 182};         // போது
constexpr TamTableWord kIrraal{222, 248, 163, 153};        // இறால்
constexpr TamTableWord kPinnaal{72, 161, 249, 163, 153};   // பின்னால்
constexpr TamTableWord kMunnaal{186, 161, 249, 163, 153};  // முன்னால்
constexpr TamTableWord kMpadi{139, 240, 174};              // ம்படி, after a letter in -உ
constexpr std::array<TamTableWord, 4> kAlStems{{
    {238, 163},  // தா
    {236, 163},  // டா
    {248, 163},  // றா
    {249, 163},  // னா
}};
// The ends of forms that finish no clause, each a tail of whole letters.
constexpr std::array<TamTableWord, 8> kNonFiniteEnds{{
    {170, 232, 163, 135, 171, 236},  // கொண்டே
    {137, 182},                      // ந்து
    {136, 182},                      // த்து
    {134, 180},                      // ட்டு
    {159, 193},                      // ற்று
    {140, 182},                      // ய்து
    {130, 232},                      // க்க
    {171, 240, 163, 140},            // போய்
}};
constexpr int kGranthaU = 167;  // the u sign after a grantha consonant, a glyph of its own

// Compared from the last code, which tells most words apart at once.
bool EndsWithCodes(std::string_view word, const TamTableWord& end) {
  const std::string_view tail = end.view();
  if (word.size() < tail.size()) return false;
  for (size_t k = 1; k <= tail.size(); ++k)
    if (word[word.size() - k] != tail[tail.size() - k]) return false;
  return true;
}

// The letter is a consonant with the vowel, written as one letter.
bool ConsonantWith(const std::string& letter, int vowel) {
  const LetterParts parts = PartsOf(letter);
  return parts.cc > 0 && parts.vv == vowel;
}

// -ஆல் after த, ட, ற or ன: the cause (-ததால், -வதால்) and the conditional of a past stem
// (வந்தால், கேட்டால், போனால்), with ஆனால். The nouns in -ஆல் (கால், பால், தபால்) end otherwise; இறால்
// is one that does not, nor are பின்னால் and முன்னால் (behind, ahead), which say where.
bool IsAlConnector(std::string_view word) {
  if (!EndsWithCodes(word, kDeadL) || EndsWithCodes(word, kIrraal) || EndsWithCodes(word, kPinnaal) ||
      EndsWithCodes(word, kMunnaal))
    return false;
  const std::vector<std::string> letters = SplitTamilLetters(word);
  if (letters.size() < 2) return false;
  for (const TamTableWord& stem : kAlStems)
    if (letters[letters.size() - 2] == stem.view()) return true;
  return false;
}

// -போது after a relative participle (வந்தபோது, இருக்கும்போது); இப்போது and அப்போது have ப் before it.
bool IsPothuConnector(std::string_view word) {
  if (!EndsWithCodes(word, kPothu)) return false;
  const std::vector<std::string> letters = SplitTamilLetters(word);
  if (letters.size() < 3) return false;
  const std::string& before = letters[letters.size() - 3];
  return before == kDeadM.view() || ConsonantWith(before, kVowelA);
}

bool IsConnector(std::string_view word) {
  return word == kEnru.view() || IsAlConnector(word) || IsPothuConnector(word);
}

// The word without a hard consonant that sandhi doubled at its end (கொண்டேச் -> கொண்டே): க், ச்,
// த், ப், each one glyph.
std::string_view WithoutSandhi(std::string_view word) {
  if (word.size() < 2) return word;
  const int last = TamCode(word.back());
  return last == 130 || last == 132 || last == 136 || last == 138 ? word.substr(0, word.size() - 1) : word;
}

// -உம்படி: the letter before ம் is in -உ.
bool EndsInUmpadi(std::string_view word) {
  if (!EndsWithCodes(word, kMpadi)) return false;
  const std::vector<std::string> letters = SplitTamilLetters(word);
  if (letters.size() < 4) return false;
  const std::string& before = letters[letters.size() - 4];
  return ConsonantWith(before, kVowelU) || (!before.empty() && TamCode(before.back()) == kGranthaU);
}

// A form other than a connector that finishes no clause: an adverbial participle, an infinitive,
// an adverb in -ஆக, a -கொண்டே form.
bool IsOtherNonFinite(std::string_view word) {
  for (const TamTableWord& end : kNonFiniteEnds)
    if (EndsWithCodes(word, end)) return true;
  return EndsInUmpadi(word) || EndsInAaka(word);  // -ஆக: an adverb, or an infinitive of ஆகு
}

bool IsPunctuation(char c) {
  return c == '.' || c == ',' || c == '?' || c == '!' || c == ';' || c == ':' || c == '"' || c == '\'';
}

std::string_view WithoutPunctuation(std::string_view word) {
  while (!word.empty() && IsPunctuation(word.front())) word.remove_prefix(1);
  while (!word.empty() && IsPunctuation(word.back())) word.remove_suffix(1);
  return word;
}

// What one word of the output is to the check.
enum class WordKind { None, Connector, NonFinite, Finite };

WordKind KindOf(std::string_view tamWord) {
  const std::string_view word = WithoutPunctuation(tamWord);
  if (word.empty()) return WordKind::None;
  const std::string_view bare = WithoutSandhi(word);
  if (IsConnector(bare)) return WordKind::Connector;
  return IsOtherNonFinite(bare) ? WordKind::NonFinite : WordKind::Finite;
}

}  // namespace

// Only the words after the last finite one matter, so the words are read from the end, until a
// finite one: most sentences end in their verb, and one word is read.
bool HasDanglingConnector(const std::string& tam) {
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
