/*
 * Maps a pronoun and a following suffix to a stored joined form, using two linear searches and one
 * table read. The position of the pronoun in kPronouns gives the column, and the position of the
 * suffix in kSuffixes gives the row. kForms holds one row of nine forms for each suffix, so all
 * three arrays must keep the same orders and sizes. The accessors at the end expose the same data
 * as arrays of string_view. Each array is built once, on the first call, for tests that walk the
 * whole table.
 */
#include "morphology/pronoun_suffix_table.h"

#include "tamil/tam_table_word.h"

namespace orunel {
namespace {

using PronounRow = std::array<TamTableWord, kSuffixPronounCount>;

// This is the column order of kForms: entry i is matched against Vone, and its index selects the
// form in every row. In each row, the first three forms differ only in their first letter, which
// is the first letter of the matching pronoun here. Forms four to six follow the same pattern.
// Reordering this list means reordering every row of kForms to match.
constexpr std::array<TamTableWord, kSuffixPronounCount> kPronouns{{
    {220, 182},       // a tu
    {222, 182},       // i tu
    {226, 182},       // e tu
    {220, 172, 245},  // a vai
    {222, 172, 245},  // i vai
    {226, 172, 245},  // e vai
    {239, 139},       // nda m
    {226, 161},       // e n
    {224, 161},       // u n
}};

// Two suffixes contain a space; each is one entry.
constexpr std::array<TamTableWord, kPronounSuffixCount> kSuffixes{{
    {221, 153},                                // aa l
    {224, 130, 176},                           // u k ku
    {72, 248, 176},                            // pi rra ku
    {224, 130, 176, 156},                      // u k ku ll
    {224, 130, 232, 163, 232},                 // u k kaa ka
    {228},                                     // ai
    {228, 136, 32, 238, 163, 135, 174},        // ai t, space, taa nn tti
    {222, 188, 137, 182},                      // i ru nd tu
    {222, 153},                                // i l
    {222, 153, 76, 188, 137, 182},             // i l li ru nd tu
    {221, 232},                                // aa ka
    {77, 236},                                 // vi tta
    {224, 130, 176, 156, 171, 247, 171, 242},  // u k ku ll llee yee
    {222, 236, 139},                           // i tta m
    {221, 232, 190, 139},                      // aa ka vu m
    {224, 236, 161},                           // u tta n
    {228, 138, 32, 240, 159, 80},              // ai p, space, pa rr rri
    {224, 172, 236, 242},                      // u ttai ya
    {222, 161},                                // i n
    {224, 139},                                // u m
}};

// Rows: the suffixes in list order; columns: the pronouns in list order.
constexpr std::array<PronounRow, kPronounSuffixCount> kForms{{
    {{
        // aa l
        TamTableWord{220, 238, 249, 163, 153},
        TamTableWord{222, 238, 249, 163, 153},
        TamTableWord{226, 238, 249, 163, 153},
        TamTableWord{220, 245, 159, 248, 163, 153},
        TamTableWord{222, 245, 159, 248, 163, 153},
        TamTableWord{226, 245, 159, 248, 163, 153},
        TamTableWord{239, 139, 241, 163, 153},
        TamTableWord{226, 161, 249, 163, 153},
        TamTableWord{224, 161, 249, 163, 153},
    }},
    {{
        // u k ku
        TamTableWord{220, 238, 159, 176},
        TamTableWord{222, 238, 159, 176},
        TamTableWord{226, 238, 159, 176},
        TamTableWord{220, 245, 159, 193, 130, 176},
        TamTableWord{222, 245, 159, 193, 130, 176},
        TamTableWord{226, 245, 159, 193, 130, 176},
        TamTableWord{239, 241, 130, 176},
        TamTableWord{226, 249, 130, 176},
        TamTableWord{224, 249, 130, 176},
    }},
    {{
        // pi rra ku
        TamTableWord{220, 238, 161, 72, 248, 176},
        TamTableWord{222, 238, 161, 72, 248, 176},
        TamTableWord{226, 238, 161, 72, 248, 176},
        TamTableWord{220, 172, 245, 130, 176, 138, 72, 248, 182},
        TamTableWord{222, 172, 245, 130, 176, 138, 72, 248, 182},
        TamTableWord{226, 172, 245, 130, 176, 138, 72, 248, 182},
        TamTableWord{239, 139, 72, 248, 176},
        TamTableWord{226, 161, 72, 248, 176},
        TamTableWord{224, 161, 72, 248, 176},
    }},
    {{
        // u k ku ll
        TamTableWord{220, 238, 159, 176, 156},
        TamTableWord{222, 238, 159, 176, 156},
        TamTableWord{226, 238, 159, 176, 156},
        TamTableWord{220, 245, 159, 193, 130, 176, 156},
        TamTableWord{222, 245, 159, 193, 130, 176, 156},
        TamTableWord{226, 245, 159, 193, 130, 176, 156},
        TamTableWord{239, 241, 130, 176, 156},
        TamTableWord{226, 249, 130, 176, 156},
        TamTableWord{224, 249, 130, 176, 156},
    }},
    {{
        // u k kaa ka
        TamTableWord{220, 238, 159, 232, 163, 232},
        TamTableWord{222, 238, 159, 232, 163, 232},
        TamTableWord{226, 238, 159, 232, 163, 232},
        TamTableWord{220, 245, 159, 193, 130, 232, 163, 232},
        TamTableWord{222, 245, 159, 193, 130, 232, 163, 232},
        TamTableWord{226, 245, 159, 193, 130, 232, 163, 232},
        TamTableWord{239, 241, 130, 232, 163, 232},
        TamTableWord{226, 249, 130, 232, 163, 232},
        TamTableWord{224, 249, 130, 232, 163, 232},
    }},
    {{
        // ai
        TamTableWord{220, 238, 172, 249},
        TamTableWord{222, 238, 172, 249},
        TamTableWord{226, 238, 172, 249},
        TamTableWord{220, 245, 159, 172, 248},
        TamTableWord{222, 245, 159, 172, 248},
        TamTableWord{226, 245, 159, 172, 248},
        TamTableWord{239, 139, 172, 241},
        TamTableWord{226, 161, 172, 249},
        TamTableWord{224, 161, 172, 249},
    }},
    {{
        // ai t, space, taa nn tti
        TamTableWord{220, 172, 238, 136, 238, 163, 135, 174},
        TamTableWord{222, 172, 238, 136, 238, 163, 135, 174},
        TamTableWord{226, 172, 238, 136, 238, 163, 135, 174},
        TamTableWord{220, 245, 159, 172, 248, 136, 238, 163, 135, 174},
        TamTableWord{222, 245, 159, 172, 248, 136, 238, 163, 135, 174},
        TamTableWord{226, 245, 159, 172, 248, 136, 238, 163, 135, 174},
        TamTableWord{239, 139, 172, 241, 136, 238, 163, 135, 174},
        TamTableWord{226, 161, 172, 249, 136, 238, 163, 135, 174},
        TamTableWord{224, 161, 172, 249, 136, 238, 163, 135, 174},
    }},
    {{
        // i ru nd tu
        TamTableWord{220, 70, 76, 188, 137, 182},
        TamTableWord{222, 70, 76, 188, 137, 182},
        TamTableWord{226, 70, 76, 188, 137, 182},
        TamTableWord{220, 245, 159, 80, 76, 188, 137, 182},
        TamTableWord{222, 245, 159, 80, 76, 188, 137, 182},
        TamTableWord{226, 245, 159, 80, 76, 188, 137, 182},
        TamTableWord{239, 139, 73, 76, 188, 137, 182},
        TamTableWord{226, 161, 81, 76, 188, 137, 182},
        TamTableWord{224, 161, 81, 76, 188, 137, 182},
    }},
    {{
        // i l
        TamTableWord{220, 70, 153},
        TamTableWord{222, 70, 153},
        TamTableWord{226, 70, 153},
        TamTableWord{220, 245, 159, 80, 153},
        TamTableWord{222, 245, 159, 80, 153},
        TamTableWord{226, 245, 159, 80, 153},
        TamTableWord{239, 139, 73, 153},
        TamTableWord{226, 161, 81, 153},
        TamTableWord{224, 161, 81, 153},
    }},
    {{
        // i l li ru nd tu
        TamTableWord{220, 70, 76, 188, 137, 182},
        TamTableWord{222, 70, 76, 188, 137, 182},
        TamTableWord{226, 70, 76, 188, 137, 182},
        TamTableWord{220, 245, 159, 80, 76, 188, 137, 182},
        TamTableWord{222, 245, 159, 80, 76, 188, 137, 182},
        TamTableWord{226, 245, 159, 80, 76, 188, 137, 182},
        TamTableWord{239, 139, 73, 76, 188, 137, 182},
        TamTableWord{226, 161, 81, 76, 188, 137, 182},
        TamTableWord{224, 161, 81, 76, 188, 137, 182},
    }},
    {{
        // aa ka
        TamTableWord{220, 238, 163, 232},
        TamTableWord{222, 238, 163, 232},
        TamTableWord{226, 238, 163, 232},
        TamTableWord{220, 172, 245, 242, 163, 232},
        TamTableWord{222, 172, 245, 242, 163, 232},
        TamTableWord{226, 172, 245, 242, 163, 232},
        TamTableWord{239, 241, 130, 232, 163, 232},
        TamTableWord{226, 249, 130, 232, 163, 232},
        TamTableWord{224, 249, 130, 232, 163, 232},
    }},
    {{
        // vi tta
        TamTableWord{220, 172, 238, 77, 236},
        TamTableWord{222, 172, 238, 77, 236},
        TamTableWord{226, 172, 238, 77, 236},
        TamTableWord{220, 245, 159, 172, 248, 77, 236},
        TamTableWord{222, 245, 159, 172, 248, 77, 236},
        TamTableWord{226, 245, 159, 172, 248, 77, 236},
        TamTableWord{239, 139, 172, 241, 77, 236},
        TamTableWord{226, 161, 172, 249, 77, 236},
        TamTableWord{224, 161, 172, 249, 77, 236},
    }},
    {{
        // u k ku ll llee yee
        TamTableWord{220, 238, 159, 176, 156, 171, 247},
        TamTableWord{222, 238, 159, 176, 156, 171, 247},
        TamTableWord{226, 238, 159, 176, 156, 171, 247},
        TamTableWord{220, 245, 159, 193, 130, 176, 156, 171, 247},
        TamTableWord{222, 245, 159, 193, 130, 176, 156, 171, 247},
        TamTableWord{226, 245, 159, 193, 130, 176, 156, 171, 247},
        TamTableWord{239, 241, 130, 176, 156, 171, 247},
        TamTableWord{226, 249, 130, 176, 156, 171, 247},
        TamTableWord{224, 249, 130, 176, 156, 171, 247},
    }},
    {{
        // i tta m
        TamTableWord{220, 238, 81, 236, 139},
        TamTableWord{222, 238, 81, 236, 139},
        TamTableWord{226, 238, 81, 236, 139},
        TamTableWord{220, 245, 159, 80, 236, 139},
        TamTableWord{222, 245, 159, 80, 236, 139},
        TamTableWord{226, 245, 159, 80, 236, 139},
        TamTableWord{239, 139, 73, 236, 139},
        TamTableWord{226, 161, 81, 236, 139},
        TamTableWord{224, 161, 81, 236, 139},
    }},
    {{
        // aa ka vu m
        TamTableWord{220, 238, 249, 163, 232, 190, 139},
        TamTableWord{222, 238, 249, 163, 232, 190, 139},
        TamTableWord{226, 238, 249, 163, 232, 190, 139},
        TamTableWord{220, 172, 245, 242, 163, 232, 190, 139},
        TamTableWord{222, 172, 245, 242, 163, 232, 190, 139},
        TamTableWord{226, 172, 245, 242, 163, 232, 190, 139},
        TamTableWord{239, 163, 241, 163, 232, 190, 139},
        TamTableWord{226, 161, 249, 163, 232, 190, 139},
        TamTableWord{224, 161, 249, 163, 232, 190, 139},
    }},
    {{
        // u tta n
        TamTableWord{220, 238, 194, 236, 161},
        TamTableWord{222, 238, 194, 236, 161},
        TamTableWord{226, 238, 194, 236, 161},
        TamTableWord{220, 245, 159, 193, 236, 161},
        TamTableWord{222, 245, 159, 193, 236, 161},
        TamTableWord{226, 245, 159, 193, 236, 161},
        TamTableWord{239, 139, 186, 236, 161},
        TamTableWord{226, 161, 194, 236, 161},
        TamTableWord{224, 161, 194, 236, 161},
    }},
    {{
        // ai p, space, pa rr rri
        TamTableWord{220, 172, 238, 138, 32, 240, 159, 80},
        TamTableWord{222, 172, 238, 138, 32, 240, 159, 80},
        TamTableWord{226, 172, 238, 138, 32, 240, 159, 80},
        TamTableWord{220, 245, 159, 172, 248, 138, 32, 240, 159, 80},
        TamTableWord{222, 245, 159, 172, 248, 138, 32, 240, 159, 80},
        TamTableWord{226, 245, 159, 172, 248, 138, 32, 240, 159, 80},
        TamTableWord{239, 139, 172, 241, 138, 32, 240, 159, 80},
        TamTableWord{226, 161, 172, 249, 138, 32, 240, 159, 80},
        TamTableWord{224, 161, 172, 249, 138, 32, 240, 159, 80},
    }},
    {{
        // u ttai ya
        TamTableWord{220, 238, 194, 172, 236, 242},
        TamTableWord{222, 238, 194, 172, 236, 242},
        TamTableWord{226, 238, 194, 172, 236, 242},
        TamTableWord{220, 245, 159, 193, 172, 236, 242},
        TamTableWord{222, 245, 159, 193, 172, 236, 242},
        TamTableWord{226, 245, 159, 193, 172, 236, 242},
        TamTableWord{239, 139, 186, 172, 236, 242},
        TamTableWord{226, 161, 194, 172, 236, 242},
        TamTableWord{224, 161, 194, 172, 236, 242},
    }},
    {{
        // i n
        TamTableWord{220, 238, 81, 161},
        TamTableWord{222, 238, 81, 161},
        TamTableWord{226, 238, 81, 161},
        TamTableWord{220, 245, 159, 80, 161},
        TamTableWord{222, 245, 159, 80, 161},
        TamTableWord{226, 245, 159, 80, 161},
        TamTableWord{239, 139, 73, 161},
        TamTableWord{226, 161, 81, 161},
        TamTableWord{224, 161, 81, 161},
    }},
    {{
        // u m
        TamTableWord{220, 182, 190, 139},
        TamTableWord{222, 182, 190, 139},
        TamTableWord{226, 182, 190, 139},
        TamTableWord{220, 172, 245, 232, 192, 139},
        TamTableWord{222, 172, 245, 232, 192, 139},
        TamTableWord{226, 172, 245, 232, 192, 139},
        TamTableWord{239, 163, 186, 139},
        TamTableWord{239, 163, 194, 139},
        TamTableWord{99, 187, 139},
    }},
}};

// Puts the view of each table word into a plain array of N views in the same order, so index i of
// the result is word i.
template <std::size_t N>
std::array<std::string_view, N> Views(const std::array<TamTableWord, N>& words) {
  std::array<std::string_view, N> views;
  for (std::size_t i = 0; i < N; ++i) views[i] = words[i].view();
  return views;
}

// Scans in order and returns the index of the first equal entry, or -1 when nothing matches.
// Nothing here trims or normalises the text first. A suffix stored with a space matches only when
// the caller passes that same space.
template <std::size_t N>
int IndexOf(const std::array<TamTableWord, N>& words, const std::string& text) {
  for (std::size_t i = 0; i < N; ++i)
    if (words[i] == text) return static_cast<int>(i);
  return -1;
}

}  // namespace

// For example, Vone i tu is pronoun 1 and VTwo aa l is suffix 0, so the result is kForms[0][1],
// read row first.
std::string ASsSufAlter(const std::string& Vone, const std::string& VTwo) {
  const int pronoun = IndexOf(kPronouns, Vone);
  const int suffix = IndexOf(kSuffixes, VTwo);
  // Both parts must be listed. A known pronoun with an unlisted suffix, or the reverse, gives
  // empty text, and the caller must then build the form some other way.
  if (pronoun < 0 || suffix < 0) return "";
  return kForms[static_cast<std::size_t>(suffix)][static_cast<std::size_t>(pronoun)].str();
}

const std::array<std::string_view, kSuffixPronounCount>& SuffixPronouns() {
  // The array is built on the first call, and later calls return the same one. C++ runs this
  // initialisation once, even when several callers arrive at the same time.
  static const auto views = Views(kPronouns);
  return views;
}

// Built once, like the pronoun views; its entries follow kSuffixes, so index s here is row s of
// PronounSuffixForms.
const std::array<std::string_view, kPronounSuffixCount>& PronounSuffixes() {
  static const auto views = Views(kSuffixes);
  return views;
}

const std::array<std::array<std::string_view, kSuffixPronounCount>, kPronounSuffixCount>&
PronounSuffixForms() {
  // The lambda fills all twenty rows with Views, so forms[s][p] mirrors kForms[s][p] with suffix
  // first and pronoun second, matching the order ASsSufAlter reads.
  static const auto forms = [] {
    std::array<std::array<std::string_view, kSuffixPronounCount>, kPronounSuffixCount> views;
    for (std::size_t s = 0; s < kPronounSuffixCount; ++s) views[s] = Views(kForms[s]);
    return views;
  }();
  return forms;
}

}  // namespace orunel
