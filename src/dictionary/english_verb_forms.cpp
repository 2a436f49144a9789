#include "dictionary/english_verb_forms.h"

#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

bool IsVowel(std::string_view letter) {
  return EnglishLetterType(letter) == "V";
}

bool Is(std::string_view letter, char lower) {
  return letter.size() == 1 && LowerAscii(letter[0]) == lower;
}

std::string Ending(int part) {
  switch (part) {
    case EnglishPart::Past:
      return "ed";
    case EnglishPart::PresentParticiple:
      return "ing";
    case EnglishPart::ThirdPerson:
      return "s";
    default:
      return "";
  }
}

}  // namespace

std::string EnglishLetterType(std::string_view letter) {
  if (letter.size() != 1) return "K";
  switch (LowerAscii(letter[0])) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
      return "V";
    default:
      return "K";
  }
}

std::string RetETense(std::string& InVerb, int part) {
  TrimBlanks(InVerb);
  const size_t n = InVerb.size();
  if (n == 0) return "";
  // The last three characters; those before the first character are empty, which count as consonants.
  const std::string_view text = InVerb;
  const std::string_view L0 = text.substr(n - 1, 1);
  const std::string_view L1 = n >= 2 ? text.substr(n - 2, 1) : std::string_view();
  const std::string_view L2 = n >= 3 ? text.substr(n - 3, 1) : std::string_view();
  const std::string ending = Ending(part);
  const std::string stem = InVerb.substr(0, n - 1);
  const bool anyPart = part == EnglishPart::Past || part == EnglishPart::PresentParticiple;

  if (IsVowel(L0)) {
    if (!Is(L0, 'e')) return "";  // a, i, o, u: no rule
    if (anyPart) return stem + ending;
    return part == EnglishPart::ThirdPerson ? InVerb + ending : "";
  }
  if (Is(L0, 'y')) {
    if (IsVowel(L1)) return anyPart || part == EnglishPart::ThirdPerson ? InVerb + ending : "";
    if (part == EnglishPart::Past) return stem + "i" + ending;
    if (part == EnglishPart::PresentParticiple) return InVerb + ending;
    if (part == EnglishPart::ThirdPerson) return stem + "ie" + ending;
    return "";
  }
  if (!IsVowel(L1)) {
    if (part == EnglishPart::ThirdPerson && Is(L0, 's')) return InVerb + "e" + ending;
    return InVerb + ending;
  }
  if (IsVowel(L2)) return InVerb + ending;
  // A consonant after a single vowel doubles as typed, in its own case.
  if (anyPart) return InVerb + std::string(L0) + ending;
  return part == EnglishPart::ThirdPerson ? InVerb + ending : "";
}

bool FillEnglishForms(std::string InVerb, EnglishVerbForms& TxtTense) {
  TrimBlanks(InVerb);
  if (InVerb.empty()) return false;
  TxtTense[1] = RetETense(InVerb, EnglishPart::Past);
  TxtTense[3] = RetETense(InVerb, EnglishPart::PresentParticiple);
  TxtTense[4] = RetETense(InVerb, EnglishPart::ThirdPerson);
  TxtTense[0] = InVerb;
  TxtTense[2] = TxtTense[1];
  return true;
}

}  // namespace orunel
