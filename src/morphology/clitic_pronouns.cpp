/*
 * Recognises the fixed clitic pronouns and puts a clitic back after a case ending has been joined
 * to the stem. SplitCliticPronoun finds the whole word in kCliticPronouns and returns its stem,
 * accusative and clitic. The caller joins its ending to the stem, and WithClitic then puts the
 * clitic on the last word of that result.
 */
#include "morphology/clitic_pronouns.h"

#include <vector>

#include "morphology/letter_parts.h"
#include "morphology/sandhi.h"
#include "tamil/letter_codes.h"
#include "tamil/tam_table_word.h"

namespace orunel {
namespace {

// One pronoun: the whole written word, followed by the three parts that SplitCliticPronoun returns
// for it.
struct CliticPronounRow {
  TamTableWord word;
  TamTableWord stem;
  TamTableWord accusative;
  TamTableWord clitic;
};

constexpr TamTableWord kEtu{226, 182};                                    // எது
constexpr TamTableWord kYaar{242, 163, 152};                              // யார்
constexpr TamTableWord kEllaavarrrru{226, 153, 244, 163, 245, 159, 193};  // எல்லாவற்று
constexpr TamTableWord kEtai{226, 172, 238};                              // எதை
constexpr TamTableWord kYaarai{242, 163, 172, 243};                       // யாரை
constexpr TamTableWord kEllaavarrrrai{226, 153, 244, 163, 245, 159, 172, 248};  // எல்லாவற்றை
constexpr TamTableWord kUm{224, 139};                                           // உம்
constexpr TamTableWord kOo{230};                                                // ஓ
constexpr TamTableWord kAavatu{221, 245, 182};                                  // ஆவது

constexpr int kConsonantV = 14;

// Rows are searched in order with whole-word equality; no prefix or suffix match is made.
constexpr CliticPronounRow kCliticPronouns[] = {
    {{226, 182, 190, 139}, kEtu, kEtai, kUm},                         // எதுவும்
    {{242, 163, 188, 139}, kYaar, kYaarai, kUm},                      // யாரும்
    {{242, 163, 171, 243, 163}, kYaar, kYaarai, kOo},                 // யாரோ
    {{227, 171, 238, 163}, kEtu, kEtai, kOo},                         // ஏதோ
    {{227, 238, 163, 245, 182}, kEtu, kEtai, kAavatu},                // ஏதாவது
    {{242, 163, 243, 163, 245, 182}, kYaar, kYaarai, kAavatu},        // யாராவது
    {{226, 153, 244, 163, 139}, kEllaavarrrru, kEllaavarrrrai, kUm},  // எல்லாம்
};

}  // namespace

std::optional<CliticPronoun> SplitCliticPronoun(const std::string& word) {
  for (const CliticPronounRow& row : kCliticPronouns)
    if (row.word == word) return CliticPronoun{row.stem.str(), row.accusative.str(), row.clitic.str()};
  return std::nullopt;
}

std::string WithClitic(const std::string& joined, const std::string& clitic) {
  // Only the word after the last blank takes the clitic. With no blank, lastWord is 0 and the
  // whole string is that word.
  const std::size_t blank = joined.rfind(' ');
  const std::size_t lastWord = blank == std::string::npos ? 0 : blank + 1;
  std::string last = joined.substr(lastWord);
  std::string tail = clitic;
  // A word in a (யாருக்காக) takes the glide v before the clitic: யாருக்காகவோ.
  const std::vector<std::string> letters = SplitLetters(last);
  const std::vector<std::string> cliticLetters = SplitLetters(tail);
  // When the last letter ends in kVowelA, the glide kConsonantV is fused with the clitic's first
  // vowel, the clitic's remaining letters follow, and all of it is appended to joined as it
  // stands. Otherwise Tamil_Concat joins the clitic to the last word by its own rules.
  if (!letters.empty() && !cliticLetters.empty() && PartsOf(letters.back()).vv == kVowelA)
    return joined + Fuse(kConsonantV, PartsOf(cliticLetters.front()).vv) +
           JoinLetters(cliticLetters, 1, static_cast<int>(cliticLetters.size()) - 1);
  return joined.substr(0, lastWord) + Tamil_Concat(last, tail);
}

}  // namespace orunel
