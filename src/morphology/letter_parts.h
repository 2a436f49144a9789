#pragma once
// The letters of a TAM word and the parts of their letter codes, as the joining rules read them.
#include <string>
#include <vector>

namespace orunel {

// One letter with its code parts; cc and vv are -1 when the letter has no letter code (a blank,
// a digit, punctuation), so that such a letter matches no rule that names a code part.
struct LetterParts {
  std::string text;
  int cc = -1;
  int vv = -1;
  std::string cls;  // LetterClass: "M", "U", "u", "K", "k", "Q" or ""

  bool HasCode() const { return cc >= 0; }
  bool IsLong() const { return cls == "U" || cls == "K"; }
  bool IsShort() const { return cls == "u" || cls == "k"; }
};

LetterParts PartsOf(const std::string& letter);

// The letters of word, in order (index 0 is the first letter). Trims word in place, as every
// letter operation does.
std::vector<std::string> SplitLetters(std::string& word);

// The letters from first to last (0-based, inclusive) joined; an empty range gives "".
std::string JoinLetters(const std::vector<std::string>& letters, int first, int last);

// The TAM letter of code "T" + cc + vv.
std::string Fuse(int cc, int vv);
// The dead consonant of cc.
inline std::string Dead(int cc) {
  return Fuse(cc, 0);
}

}  // namespace orunel
