#include "morphology/letter_parts.h"

#include "tamil/letter_codes.h"
#include "tamil/tamil_text.h"

namespace orunel {

LetterParts PartsOf(const std::string& letter) {
  LetterParts parts;
  parts.text = letter;
  const std::string code = LetterToCode(letter);
  if (code.size() == 5) {
    parts.cc = (code[1] - '0') * 10 + (code[2] - '0');
    parts.vv = (code[3] - '0') * 10 + (code[4] - '0');
  }
  parts.cls = LetterClass(letter);
  return parts;
}

std::vector<std::string> SplitLetters(std::string& word) {
  TrimBlanks(word);
  return SplitTamilLetters(word);
}

std::string JoinLetters(const std::vector<std::string>& letters, int first, int last) {
  std::string joined;
  if (first < 0) first = 0;
  for (int i = first; i <= last && i < static_cast<int>(letters.size()); ++i)
    joined += letters[static_cast<size_t>(i)];
  return joined;
}

std::string Fuse(int cc, int vv) {
  // A code part that names no letter gives nothing: the code table's error text must never
  // end up inside Tamil output.
  if (cc < 0 || cc > 23 || vv < 0 || vv > 12) return "";
  const std::string letter = CodeToLetter(MakeLetterCode(cc, vv));
  return letter == kInvalidLetterCode ? "" : letter;
}

}  // namespace orunel
