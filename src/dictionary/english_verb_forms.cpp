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

  if (Is(L0, 'e')) {
    if (part == EnglishPart::Past) return stem + ending;
    if (part == EnglishPart::PresentParticiple) {
      if (Is(L1, 'i')) return InVerb.substr(0, n - 2) + "y" + ending;         // die: dying
      if (Is(L1, 'e') || Is(L1, 'o') || Is(L1, 'y')) return InVerb + ending;  // see: seeing
      return stem + ending;
    }
    return part == EnglishPart::ThirdPerson ? InVerb + ending : "";
  }
  if (IsVowel(L0)) {  // a, i, o, u: the ending follows; an o after a consonant takes -es
    if (anyPart) return InVerb + ending;
    if (part != EnglishPart::ThirdPerson) return "";
    return Is(L0, 'o') && !IsVowel(L1) ? InVerb + "e" + ending : InVerb + ending;
  }
  if (Is(L0, 'y')) {
    if (IsVowel(L1)) return anyPart || part == EnglishPart::ThirdPerson ? InVerb + ending : "";
    if (part == EnglishPart::Past) return stem + "i" + ending;
    if (part == EnglishPart::PresentParticiple) return InVerb + ending;
    if (part == EnglishPart::ThirdPerson) return stem + "ie" + ending;
    return "";
  }
  // A hissing ending takes -es: misses, boxes, buzzes, watches, wishes.
  const bool hissing =
      Is(L0, 's') || Is(L0, 'x') || Is(L0, 'z') || (Is(L0, 'h') && (Is(L1, 'c') || Is(L1, 's')));
  if (part == EnglishPart::ThirdPerson && hissing) return InVerb + "e" + ending;
  if (!IsVowel(L1) || IsVowel(L2)) return InVerb + ending;
  // A consonant after a single vowel doubles, as typed in its own case, in a word of one syllable
  // (stop: stopped); not a w or an x (showed, fixed), nor after an earlier vowel (visited, opened).
  const size_t blank = InVerb.rfind(' ');
  const size_t lastWord = blank == std::string::npos ? 0 : blank + 1;
  bool earlierVowel = false;
  for (size_t k = lastWord; k + 3 < n; ++k) earlierVowel = earlierVowel || IsVowel(text.substr(k, 1));
  if (earlierVowel || Is(L0, 'w') || Is(L0, 'x')) return InVerb + ending;
  if (anyPart) return InVerb + std::string(L0) + ending;
  return part == EnglishPart::ThirdPerson ? InVerb + ending : "";
}

std::string RegularPlural(std::string noun) {
  return RetETense(noun, EnglishPart::ThirdPerson);
}

bool IsEnglishVerbSpelling(std::string_view form) {
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  bool afterLetter = false;
  for (const char c : form) {
    if (isLetter(c)) {
      afterLetter = true;
    } else if ((c == ' ' || c == '-' || c == '\'') && afterLetter) {
      afterLetter = false;  // a joiner stands between letters
    } else {
      return false;
    }
  }
  return afterLetter;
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
