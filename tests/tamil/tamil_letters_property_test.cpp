// Every sequence of valid letters survives the way to TAM text and back: splitting gives the same
// letters, and the Unicode of the TAM text is the Unicode of the letters. The cutting forms stay
// well-defined at the ends of the int range.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "tamil/letter_codes.h"
#include "tamil/tamil_text.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

struct Letter {
  std::string code;
  std::string tam;
  std::string unicode;
};

std::vector<Letter> AllLetters() {
  std::vector<Letter> letters;
  for (int cc = 0; cc <= 23; ++cc) {
    for (int vv = 0; vv <= 12; ++vv) {
      const std::string code = "T" + std::string(cc < 10 ? "0" : "") + std::to_string(cc) +
                               std::string(vv < 10 ? "0" : "") + std::to_string(vv);
      const std::string tamText = CodeToLetter(code);
      if (tamText == kInvalidLetterCode) continue;
      letters.push_back({code, tamText, LetterCodeToUnicode(code)});
    }
  }
  return letters;
}

// The TAM code text cannot tell these neighbours apart: e + consonant or o, then the bare 247,
// are written exactly as the au letters are.
bool Ambiguous(const Letter& before, const Letter& after) {
  const bool endsInAuPrefix = (before.tam.size() == 2 && static_cast<unsigned char>(before.tam[0]) == 170) ||
                              before.tam == tam({229});
  return endsInAuPrefix && after.tam == tam({247});
}

TEST(TamilLettersProperty, ValidLettersSplitBackAndRoundTripThroughUnicode) {
  const std::vector<Letter> letters = AllLetters();
  ASSERT_GT(letters.size(), 200u);
  std::mt19937 random(20261214);
  std::uniform_int_distribution<size_t> pick(0, letters.size() - 1);
  std::uniform_int_distribution<int> size(1, 8);
  for (int round = 0; round < 20000; ++round) {
    std::vector<const Letter*> word;
    const int wanted = size(random);
    while (static_cast<int>(word.size()) < wanted) {
      const Letter& next = letters[pick(random)];
      if (!word.empty() && Ambiguous(*word.back(), next)) continue;
      word.push_back(&next);
    }
    std::string tamText, unicode, codes;
    for (const Letter* letter : word) {
      tamText += letter->tam;
      unicode += letter->unicode;
      codes += letter->code + " ";
    }
    const std::vector<std::string> split = SplitTamilLetters(tamText);
    ASSERT_EQ(split.size(), word.size()) << codes;
    for (size_t k = 0; k < word.size(); ++k) ASSERT_EQ(split[k], word[k]->tam) << codes << "letter " << k;
    ASSERT_EQ(TamToUnicode(tamText), unicode) << codes;
  }
}

TEST(TamilLettersProperty, TheDictionarysWordsWithEeAndLla) {
  struct Case {
    const char* unicode;
    int letters;
  };
  // ee sign + consonant + 247 + aa sign: the ee letter, then the aa letter of 247.
  const Case cases[] = {{"கேளாத", 3}, {"வேளாண்மை", 4}, {"கெளி", 0}, {"கௌ", 1}, {"ஔவை", 2}};
  for (const auto& c : cases) {
    const std::optional<std::string> tamText = UnicodeToTam(c.unicode);
    ASSERT_TRUE(tamText) << c.unicode;
    EXPECT_EQ(TamToUnicode(*tamText), c.unicode);
    if (c.letters > 0) {
      EXPECT_EQ(SplitTamilLetters(*tamText).size(), static_cast<size_t>(c.letters)) << c.unicode;
    }
  }
}

TEST(TamilLettersProperty, CountsAtTheEndsOfTheIntRangeAreWellDefined) {
  const std::string word = tam({232, 163, 241, 249});  // three letters
  struct Case {
    int start;
    int length;
    std::string mid;
  };
  const Case cases[] = {{1, INT_MAX, word},
                        {2, INT_MAX, tam({241, 249})},
                        {INT_MIN, 1, tam({232, 163})},
                        {INT_MAX, INT_MAX, word},
                        {1, INT_MIN, word},
                        {3, INT_MIN, tam({249})}};
  for (const auto& c : cases) {
    std::string s = word;
    int start = c.start, length = c.length;
    EXPECT_EQ(TamilMid(s, start, length), c.mid) << c.start << " " << c.length;
  }
  for (const int n : {INT_MIN, INT_MAX, -INT_MAX}) {
    std::string s = word;
    EXPECT_EQ(TamilRight(s, int{n}), word) << n;
    EXPECT_EQ(TamilLeft(s, int{n}), word) << n;
    EXPECT_EQ(TamilDropLeft(s, int{n}), "") << n;
    EXPECT_EQ(TamilDropRight(s, int{n}), "") << n;
  }
  std::string empty;
  EXPECT_TRUE(SplitTamilLetters(empty).empty());
  EXPECT_EQ(TamilSplit(empty), 0);
}

}  // namespace
}  // namespace orunel
