// Every join answers any text: no crash, no read out of bounds, and never the letter-code error text.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "morphology/suffix_join.h"
#include "tamil/letter_codes.h"
#include "tamil/tam_literal.h"

namespace orunel {
namespace {

// Pairs consonant codes 0 to 23 with vowel codes 0 to 12, giving 24 × 13 = 312 letter strings.
std::vector<std::string> AllLetters() {
  std::vector<std::string> letters;
  for (int cc = 0; cc <= 23; ++cc)
    for (int vv = 0; vv <= 12; ++vv) letters.push_back(CodeToLetter(MakeLetterCode(cc, vv)));
  return letters;
}

// Any occurrence of the error text anywhere in a result fails the check, not just a whole-string
// match.
bool HasErrorText(const std::string& text) {
  return text.find(kInvalidLetterCode) != std::string::npos;
}

// Each join may rewrite its arguments, so both are reset from the originals before every call.
void JoinEverything(const std::string& first, const std::string& second) {
  std::string a = first;
  std::string b = second;
  EXPECT_FALSE(HasErrorText(Tamil_Concat(a, b)));
  a = first;
  b = second;
  EXPECT_FALSE(HasErrorText(Santhi(a, b)));
  // SufAlter runs once per object type, and its flag starts at 0 each time.
  for (std::int16_t objecttype : {0, 1, 2, 11, 12}) {
    a = first;
    b = second;
    int flag = 0;
    EXPECT_FALSE(HasErrorText(SufAlter(a, b, objecttype, flag)));
  }
}

TEST(SuffixJoinRobustness, EveryLetterPairWithTwoLetterWords) {
  const std::vector<std::string> letters = AllLetters();
  const std::vector<std::string> extras = {"", " ", "5", ",", tam({32, 232})};
  // Every letter before the pure vowels, the dead consonants and k with each vowel.
  std::vector<std::string> seconds;
  for (int vv = 0; vv <= 12; ++vv) seconds.push_back(CodeToLetter(MakeLetterCode(0, vv)));
  for (int cc = 1; cc <= 23; ++cc) seconds.push_back(CodeToLetter(MakeLetterCode(cc, 0)));
  for (int vv = 1; vv <= 12; ++vv) seconds.push_back(CodeToLetter(MakeLetterCode(1, vv)));
  // Each letter is wrapped with a letter on either side so the joins meet two-letter words. That
  // gives 312 × 48 pairs, since seconds holds 13 + 23 + 12 letters.
  for (const auto& x : letters)
    for (const auto& y : seconds) JoinEverything(tam({232}) + x, y + tam({232}));
  // Each letter is also joined with short non-letter texts, including the empty string, in both
  // orders.
  for (const auto& x : letters)
    for (const auto& e : extras) {
      JoinEverything(x, e);
      JoinEverything(e, x);
    }
}

TEST(SuffixJoinRobustness, RandomBytes) {
  // A fixed seed makes any failure repeat exactly.
  std::mt19937 random(20261214);
  std::uniform_int_distribution<int> length(0, 8);
  std::uniform_int_distribution<int> byte(0, 255);
  auto text = [&] {
    std::string t;
    // Lengths run from 0 to 8, so empty strings are tested too.
    for (int i = length(random); i > 0; --i) t.push_back(static_cast<char>(byte(random)));
    return t;
  };
  for (int i = 0; i < 1000; ++i) {
    const std::string first = text();
    const std::string second = text();
    JoinEverything(first, second);
    std::string word = first;
    EXPECT_FALSE(HasErrorText(StrongStem(word)));
    word = first;
    EXPECT_FALSE(HasErrorText(GetVanKutri(word)));
    word = first;
    // The result is not checked; the call only has to return.
    GetLastSeer(word);
  }
}

}  // namespace
}  // namespace orunel
