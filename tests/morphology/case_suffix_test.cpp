/*
 * Pins the results of SufAlter, which joins a Tamil word held in the Tam coding to a case ending,
 * postposition, clitic, plural ending or number word. Each check copies the word and suffix into
 * mutable strings, because SufAlter takes them and an int flag by reference and may rewrite all
 * three, as the later tests show. Inputs come either from code lists through tam or from Unicode
 * text through UnicodeToTam. Results are compared through Codes, or converted back to Unicode.
 * Separate tests check the flag, the rewritten word and suffix, and fixed rows of
 * case_suffix_tables.
 */
#include "morphology/case_suffix.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "morphology/case_suffix_tables.h"
#include "support/tam_codes.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

using testing::Codes;

// One table-driven case in the Tam coding; the word, suffix and expected form are held as strings
// so they can be built by concatenating the constants below.
struct SuffixCase {
  // Printed when the case fails, so a failing row can be found without decoding its codes.
  const char* reading;
  std::string word;
  std::string suffix;
  // Passed straight to SufAlter; the tests below show that it changes the join, for example 0, 1
  // and 2 give different forms of the same word.
  std::int16_t objecttype;
  std::string expected;
};

// Copies each case's word and suffix before the call, because SufAlter may rewrite its arguments
// and the case array is const. A fresh zero flag is used each time, so one case's flag cannot leak
// into the next.
void ExpectSuffixes(const SuffixCase* begin, const SuffixCase* end) {
  for (const SuffixCase* c = begin; c != end; ++c) {
    std::string word = c->word;
    std::string suffix = c->suffix;
    int flag = 0;
    // Both sides go through Codes, so the check is on the exact code sequence.
    EXPECT_EQ(Codes(SufAlter(word, suffix, c->objecttype, flag)), Codes(c->expected)) << c->reading;
  }
}

// Serves as the plain noun in most tables, and as the noun that stands before a hundred word
// without taking the number joins.
const std::string kMaram = tam({241, 243, 139});   // ma ra m
const std::string kDative = tam({224, 130, 176});  // u k ku
const std::string kAccusative = tam({228});        // ai
// Used as the thousand word in the number-composition cases and as the right-hand side of "two
// thousand".
const std::string kThousandWord = tam({221, 74, 243, 139});
const std::string kHundredWord = tam({203, 193});

// An empty suffix yields the word and a blank. Digits append the ending directly, and a last
// character outside the Tamil classes gets the ending as a separate word. The "trimmed first" case
// shows that blanks are stripped before the empty-suffix rule: the padded word with a lone-blank
// suffix yields the word and a single blank.
TEST(SufAlter, DefaultAndNumericForms) {
  const SuffixCase cases[] = {
      {"empty suffix: the word and a blank", kMaram, "", 1, kMaram + " "},
      {"digits take the suffix directly", "25", kDative, 1, "25" + kDative},
      {"unclassified last letter: separate word", "5,", kDative, 1, "5, " + kDative},
      {"trimmed first", "  " + kMaram + " ", " ", 1, kMaram + " "},
  };
  ExpectSuffixes(std::begin(cases), std::end(cases));
}

// The first two rows come back unchanged, whatever ending is given. The rest are whole-word
// replacements, where the result is not the word plus the suffix: a tu with aa l gives a different
// stem, and ma nni gives the same form for aa l and i l.
TEST(SufAlter, FixedFormsAndPronouns) {
  const SuffixCase cases[] = {
      {"taa naa ka vee takes nothing", tam({238, 163, 249, 163, 232, 171, 245}), kDative, 1,
       tam({238, 163, 249, 163, 232, 171, 245})},
      {"a va llaa lee takes nothing", tam({220, 245, 247, 163, 171, 244}), kAccusative, 1,
       tam({220, 245, 247, 163, 171, 244})},
      {"a tu + aa l: table", tam({220, 182}), tam({221, 153}), 1, tam({220, 238, 249, 163, 153})},
      {"e tu + ai: table before the fixed words", tam({226, 182}), kAccusative, 1, tam({226, 238, 172, 249})},
      {"e ng kee + i ru nd tu", tam({226, 131, 171, 232}), tam({222, 188, 137, 182}), 1,
       tam({226, 131, 65, 188, 137, 182})},
      {"ma nni + aa l", tam({241, 69}), tam({221, 153}), 1, tam({241, 69, 130, 176})},
      {"ma nni + i l", tam({241, 69}), tam({222, 153}), 1, tam({241, 69, 130, 176})},
      {"e va ru mee + aa l", tam({226, 245, 188, 171, 241}), tam({221, 153}), 1,
       tam({226, 245, 243, 163, 189, 139})},
      {"ndaa n + aa l", tam({239, 163, 161}), tam({221, 153}), 1, tam({226, 161, 249, 163, 153})},
      {"ndii ng ka ll + aa l", tam({99, 131, 232, 156}), tam({221, 153}), 1,
       tam({224, 131, 232, 247, 163, 153})},
      {"e n na + u k ku", tam({226, 161, 249}), kDative, 1, tam({226, 238, 159, 176})},
  };
  ExpectSuffixes(std::begin(cases), std::end(cases));
}

// A case ending or postposition joins a personal pronoun's oblique stem; a clitic and the
// adverb in -ஆக stay on the nominative.
TEST(SufAlter, APersonalPronounTakesItsEndingsOnItsObliqueStem) {
  // Holds Unicode text on both sides, so the pronoun forms read as written.
  struct Join {
    const char* word;
    const char* suffix;
    const char* form;
  };
  // A plural demonstrative on its stem in -அற்று.
  const Join demonstratives[] = {
      {"அவை", "இடையில்", "அவற்றிடையில்"},
      {"இவை", "இடையில்", "இவற்றிடையில்"},
      {"அவை", "உக்கு", "அவற்றுக்கு"},
  };
  // Each demonstrative plural is checked with kObjectUsual; the results are compared through
  // TamToPlainUnicode rather than TamToUnicode.
  for (const Join& join : demonstratives) {
    std::string word = *UnicodeToTam(join.word);
    std::string suffix = *UnicodeToTam(join.suffix);
    int flag = 0;
    EXPECT_EQ(TamToPlainUnicode(SufAlter(word, suffix, kObjectUsual, flag)), join.form)
        << join.word << " + " << join.suffix;
  }
  // The question's -ஆ stays last.
  const Join questioned[] = {
      {"நீயா", "ஆல்", "உன்னாலா"},
      {"அவனா", "உக்கு", "அவனுக்கா"},
      {"என்னா", "உக்கு", "எனக்கா"},
  };
  // Case endings change the stem (நான் with ஐ gives என்னை, நாம் with உக்கு gives நமக்கு), and the
  // genitive on நீ is the bare stem உன். A word that is already a genitive stem, such as என் or
  // எங்கள், comes back unchanged with இன்.
  const Join joins[] = {
      {"நான்", "ஐ", "என்னை"},       {"நான்", "உக்கு", "எனக்கு"}, {"நான்", "இல்", "என்னில்"},
      {"நான்", "ஐவிட", "என்னைவிட"}, {"நாம்", "ஐ", "நம்மை"},     {"நாம்", "உடன்", "நம்முடன்"},
      {"நாம்", "உக்கு", "நமக்கு"},   {"நாம்", "இடம்", "நம்மிடம்"}, {"நீ", "உடன்", "உன்னுடன்"},
      {"நீ", "இன்", "உன்"},          {"நாங்கள்", "ஐ", "எங்களை"},  {"நீங்கள்", "உக்கு", "உங்களுக்கு"},
      {"நான்", "உம்", "நானும்"},     {"நான்", "ஏ", "நானே"},     {"நீ", "ஆ", "நீயா"},
      {"என்", "இன்", "என்"},         {"உன்", "இன்", "உன்"},       {"எங்கள்", "இன்", "எங்கள்"},
      {"நாம்", "ஆக", "நாமாக"},
  };
  // For the questioned rows the result must end in the question's ஆ after the joined form: நீயா
  // with ஆல் gives உன்னாலா, not நீயால்.
  for (const Join& join : questioned) {
    std::string word = *UnicodeToTam(join.word);
    std::string suffix = *UnicodeToTam(join.suffix);
    int flag = 0;
    EXPECT_EQ(TamToPlainUnicode(SufAlter(word, suffix, kObjectUsual, flag)), join.form)
        << join.word << " + " << join.suffix;
  }
  for (const Join& join : joins) {
    std::string word = *UnicodeToTam(join.word);
    std::string suffix = *UnicodeToTam(join.suffix);
    int flag = 0;
    EXPECT_EQ(TamToPlainUnicode(SufAlter(word, suffix, kObjectUsual, flag)), join.form)
        << join.word << " + " << join.suffix;
  }
}

// The flag's value after the call differs with the suffix: the dative, accusative and benefactive
// on a noun leave -1, while the instrumental and a pronoun-table answer leave 0.
TEST(SufAlter, CaseSuffixFlag) {
  const struct {
    const char* reading;
    std::string word;
    std::string suffix;
    int flag;
  } cases[] = {
      {"pronoun table answers: clear", tam({220, 182}), kDative, 0},
      {"noun with the dative", kMaram, kDative, -1},
      {"noun with the accusative", kMaram, kAccusative, -1},
      {"noun with the benefactive", kMaram, tam({224, 130, 232, 163, 232}), -1},
      {"pronoun pair after the flag step", tam({226, 161, 249}), kDative, -1},
      {"noun with the instrumental", kMaram, tam({221, 153}), 0},
  };
  for (const auto& c : cases) {
    std::string word = c.word;
    std::string suffix = c.suffix;
    // Starts at 99, a value no row expects, so every row proves that SufAlter wrote the flag
    // rather than leaving it as it was.
    int flag = 99;
    SufAlter(word, suffix, 1, flag);
    EXPECT_EQ(flag, c.flag) << c.reading;
  }
}

// The word carries a trailing emphatic piece after a blank. The accusative must join the noun
// before that piece, and the piece follows with its glide.
TEST(SufAlter, EmphaticEeJoinsTheInflectedWord) {
  std::string word = kMaram + " " + tam({227});
  std::string suffix = kAccusative;
  int flag = 0;
  // ma ra t tai, then ee with the glide ya.
  EXPECT_EQ(Codes(SufAlter(word, suffix, 1, flag)), Codes(tam({241, 243, 136, 172, 238, 171, 242})));
  // The suffix argument ends up holding only the piece that trailed the word, so a caller reading
  // the suffix afterwards sees the emphatic piece, not the accusative.
  EXPECT_EQ(Codes(suffix), Codes(tam({227})));
  EXPECT_EQ(flag, -1);  // as the inner call for the accusative left it
}

// Objecttype 2 with a word ending in tu: the dative takes a longer form.
TEST(SufAlter, VerbalNounDative) {
  std::string word = tam({240, 188, 245, 182});  // pa ru va tu
  std::string suffix = kDative;
  int flag = 0;
  EXPECT_EQ(Codes(SufAlter(word, suffix, 2, flag)), Codes(tam({240, 188, 245, 238, 159, 232, 163, 232})));
  // The rewritten suffix is left in the caller's string.
  EXPECT_EQ(Codes(suffix), Codes(tam({220, 159, 232, 163, 232})));
  EXPECT_EQ(flag, -1);
}

// The plural ending's join depends on the stem's last letter, its vowel length and the letter
// count. For example, the final m of ma ra m becomes ng, a short two-letter word in u doubles k,
// five letters with a short penultimate turn l into rr, and six letters turn ll into tt.
TEST(SufAlter, Plural) {
  const std::string ll = tam({232, 156});
  const SuffixCase cases[] = {
      {"ma ra m: m becomes ng", kMaram, ll, 1, tam({241, 243, 131, 232, 156})},
      {"nda ru: short two-letter u doubles k", tam({239, 188}), ll, 1, tam({239, 188, 130, 232, 156})},
      {"paa ru: long first letter", tam({240, 163, 188}), ll, 1, tam({240, 163, 188, 232, 156})},
      {"ka la ru: longer word", tam({232, 244, 188}), ll, 1, tam({232, 244, 188, 232, 156})},
      {"pa la: short other vowel", tam({240, 244}), ll, 1, tam({240, 244, 232, 156})},
      {"paa: long", tam({240, 163}), ll, 1, tam({240, 163, 130, 232, 156})},
      {"ma lai: long ai", tam({241, 172, 244}), ll, 1, tam({241, 172, 244, 232, 156})},
      {"paa k: hard takes u", tam({240, 163, 130}), ll, 1, tam({240, 163, 130, 176, 232, 156})},
      {"paa ng: k ku", tam({240, 163, 131}), ll, 1, tam({240, 163, 131, 176, 232, 156})},
      {"paa ny: c cu", tam({240, 163, 133}), ll, 1, tam({240, 163, 133, 178, 232, 156})},
      {"paa y", tam({240, 163, 140}), ll, 1, tam({240, 163, 140, 232, 156})},
      {"ka ta l: short, l kept", tam({232, 238, 153}), ll, 1, tam({232, 238, 153, 232, 156})},
      {"five letters, short penultimate: l becomes rr", tam({232, 238, 232, 238, 153}), ll, 1,
       tam({232, 238, 232, 238, 159, 232, 156})},
      {"five letters, long penultimate", tam({232, 238, 232, 238, 163, 153}), ll, 1,
       tam({232, 238, 232, 238, 163, 153, 232, 156})},
      {"six letters: ll becomes tt", tam({232, 238, 232, 238, 232, 156}), ll, 1,
       tam({232, 238, 232, 238, 232, 134, 232, 156})},
      {"aytham: separate word", tam({232, 231}), ll, 1, tam({232, 231, 32, 232, 156})},
  };
  ExpectSuffixes(std::begin(cases), std::end(cases));
}

// A final dead consonant changes by what follows: ma ra m takes at t before ai, k before kaa ka, p
// before pa la, and joins directly before aa. A suffix that is itself a dead consonant is appended
// as is.
TEST(SufAlter, AfterDeadConsonant) {
  const SuffixCase cases[] = {
      {"ma ra m + ai: am becomes at t", kMaram, kAccusative, 1, tam({241, 243, 136, 172, 238})},
      {"ma ra m + u k ku", kMaram, kDative, 1, tam({241, 243, 136, 182, 130, 176})},
      {"ma ra m + aa: m joins", kMaram, tam({221}), 1, tam({241, 243, 241, 163})},
      {"ma ra m + kaa ka: m becomes k", kMaram, tam({232, 163, 232}), 1, tam({241, 243, 130, 232, 163, 232})},
      {"ma ra m + ka la: m becomes ng", kMaram, tam({232, 244}), 1, tam({241, 243, 131, 232, 244})},
      {"ma ra m + pa la: m becomes p", kMaram, tam({240, 244}), 1, tam({241, 243, 138, 240, 244})},
      {"ma ra m + ta: m becomes t", kMaram, tam({238}), 1, tam({241, 243, 136, 238})},
      {"paa tt + ai: hard doubles", tam({240, 163, 134}), kAccusative, 1, tam({240, 163, 134, 172, 236})},
      {"paa nd + ai: nasal becomes stop", tam({240, 163, 137}), kAccusative, 1, tam({240, 163, 172, 238})},
      {"ka l + ai: two letters, short", tam({232, 153}), kAccusative, 1, tam({232, 153, 172, 244})},
      {"paa l + ai: two letters, long", tam({240, 163, 153}), kAccusative, 1, tam({240, 163, 172, 244})},
      {"ka ta l + ai", tam({232, 238, 153}), kAccusative, 1, tam({232, 238, 172, 244})},
      {"ka ru ng ka l + ai: listed word doubles", tam({232, 188, 131, 232, 153}), kAccusative, 1,
       tam({232, 188, 131, 232, 153, 172, 244})},
      {"paa va l + ai: unit of two, short", tam({240, 163, 245, 153}), kAccusative, 1,
       tam({240, 163, 245, 172, 244})},
      {"a va n + ai", tam({220, 245, 161}), kAccusative, 1, tam({220, 245, 172, 249})},
      {"ma ra m + m: dead consonant", kMaram, tam({139}), 1, kMaram + tam({139})},
  };
  ExpectSuffixes(std::begin(cases), std::end(cases));
}

// A word and an ending in Unicode Tamil, and the joined form a Tamil reader writes.
struct UnicodeSuffixCase {
  // Unicode Tamil, converted to the Tam coding before the call.
  const char* word;
  const char* suffix;
  std::int16_t objecttype;
  const char* expected;
};

// Converts both inputs to the Tam coding and the result back with TamToUnicode, so expectations
// are written as a Tamil reader writes them.
void ExpectUnicodeSuffixes(std::span<const UnicodeSuffixCase> cases) {
  for (const UnicodeSuffixCase& c : cases) {
    std::string word = UnicodeToTam(c.word).value();
    std::string suffix = UnicodeToTam(c.suffix).value();
    int flag = 0;
    EXPECT_EQ(TamToUnicode(SufAlter(word, suffix, c.objecttype, flag)), c.expected)
        << c.word << " + " << c.suffix;
  }
}

// Names and places as Tamil readers write them with their case endings (Unicode Tamil both ways).
TEST(SufAlter, NamesAndPlacesTakeTheirEndingsAsWritten) {
  // Rows mix objecttype 1 and 2; both give the forms listed, so the grantha and y rules are
  // checked under each.
  const UnicodeSuffixCase cases[] = {
      // A final grantha consonant with pulli joins a vowel ending without doubling.
      {"ஜேம்ஸ்", "ஐ", 1, "ஜேம்ஸை"},
      {"ஜேம்ஸ்", "உக்கு", 1, "ஜேம்ஸுக்கு"},
      {"பாரிஸ்", "இல்", 2, "பாரிஸில்"},
      {"ஹரீஷ்", "ஐ", 1, "ஹரீஷை"},
      {"சுரேஷ்", "உடன்", 1, "சுரேஷுடன்"},
      {"ராஜ்", "ஐ", 1, "ராஜை"},
      {"டெக்சாஸ்", "உக்கு", 2, "டெக்சாஸுக்கு"},
      // After one short syllable it doubles, as l does; after one long syllable it does not.
      {"பஸ்", "இல்", 2, "பஸ்ஸில்"},
      {"யஷ்", "ஐ", 1, "யஷ்ஷை"},
      {"கேஸ்", "ஐ", 1, "கேஸை"},
      // The other hard consonants still double; the plural of a grantha word is unchanged.
      {"பாட்", "ஐ", 1, "பாட்டை"},
      {"ஜேம்ஸ்", "கள்", 1, "ஜேம்ஸ்கள்"},
      // A final y takes the dative's k directly, after a long or short syllable.
      {"துபாய்", "உக்கு", 2, "துபாய்க்கு"},
      {"நாய்", "உக்கு", 1, "நாய்க்கு"},
      {"பொய்", "உக்கு", 1, "பொய்க்கு"},
      {"துபாய்", "உக்காக", 2, "துபாய்க்காக"},
      // Other endings after y keep the vowel; r and zh keep their u before ku.
      {"துபாய்", "இல்", 2, "துபாயில்"},
      {"துபாய்", "ஐ", 2, "துபாயை"},
      {"நாய்", "உம்", 1, "நாயும்"},
      {"துபாய்", "உடன்", 2, "துபாயுடன்"},
      {"நாக்பூர்", "உக்கு", 2, "நாக்பூருக்கு"},
      {"தமிழ்", "உக்கு", 1, "தமிழுக்கு"},
  };
  ExpectUnicodeSuffixes(cases);
}

// Objecttype decides whether a final tu glides or drops before ai. For ndaa tu, 0 and 1 glide and
// only 2 drops; for paa t tu, only 0 glides, while 1 and 2 drop. The -1 row gives the same form as
// 0.
TEST(SufAlter, AfterConsonantVowel) {
  const SuffixCase cases[] = {
      {"ka li + u k ku: u dropped", tam({232, 76}), kDative, 1, tam({232, 76, 130, 176})},
      {"ka li + u m: bare m", tam({232, 76}), tam({224, 139}), 1, tam({232, 76, 139})},
      {"pa la + ka la: hard doubles", tam({240, 244}), tam({232, 244}), 1, tam({240, 244, 130, 232, 244})},
      {"pa la + ma: no doubling", tam({240, 244}), tam({241}), 1, tam({240, 244, 241})},
      {"kaa + ai: glide va", tam({232, 163}), kAccusative, 1, tam({232, 163, 172, 245})},
      {"ka li + ai: glide ya", tam({232, 76}), kAccusative, 1, tam({232, 76, 172, 242})},
      {"ndaa tu + ai, 0", tam({239, 163, 182}), kAccusative, 0, tam({239, 163, 182, 172, 245})},
      {"ndaa tu + ai, 1", tam({239, 163, 182}), kAccusative, 1, tam({239, 163, 182, 172, 245})},
      {"ndaa tu + ai, 2", tam({239, 163, 182}), kAccusative, 2, tam({239, 163, 172, 238})},
      {"paa t tu + ai, 0", tam({240, 163, 136, 182}), kAccusative, 0, tam({240, 163, 136, 182, 172, 245})},
      {"paa t tu + ai, 1", tam({240, 163, 136, 182}), kAccusative, 1, tam({240, 163, 136, 172, 238})},
      {"paa t tu + ai, 2", tam({240, 163, 136, 182}), kAccusative, 2, tam({240, 163, 136, 172, 238})},
      {"paa t tu + ai, -1 like 0", tam({240, 163, 136, 182}), kAccusative, -1,
       tam({240, 163, 136, 182, 172, 245})},
      {"paa ttu + ai: tt doubles", tam({240, 163, 180}), kAccusative, 1, tam({240, 163, 134, 172, 236})},
      {"ka nn ttu + ai", tam({232, 135, 180}), kAccusative, 1, tam({232, 135, 172, 236})},
      {"pa vu + ai", tam({240, 190}), kAccusative, 1, tam({240, 172, 245})},
      {"paa ru + ai: glide va", tam({240, 163, 188}), kAccusative, 1, tam({240, 163, 188, 172, 245})},
  };
  ExpectSuffixes(std::begin(cases), std::end(cases));
}

// A number word drops its final u before a vowel whatever letter carries it; the same shapes as
// nouns glide (ndaa tu vai) or double (aa rr rri l, in the river).
TEST(SufAlter, NumberWordsDropTheirFinalUBeforeAVowel) {
  // The same word differs by objecttype: ஆறு with இல் gives ஆறில் as kObjectNumeral but ஆற்றில் as
  // kObjectUsual, and ஏழு gives ஏழில் against ஏழுவில். The dative on ஒன்பது keeps the u, giving
  // ஒன்பதுக்கு, and ஆயிரம் takes the same -த்த- as a noun in m.
  const UnicodeSuffixCase cases[] = {
      {"ஒன்பது", "இல்", kObjectNumeral, "ஒன்பதில்"}, {"ஏழு", "இல்", kObjectNumeral, "ஏழில்"},
      {"ஆறு", "இல்", kObjectNumeral, "ஆறில்"},     {"இருபது", "இல்", kObjectNumeral, "இருபதில்"},
      {"நூறு", "இல்", kObjectNumeral, "நூறில்"},   {"நான்கு", "இல்", kObjectNumeral, "நான்கில்"},
      {"ஒன்று", "இல்", kObjectNumeral, "ஒன்றில்"},   {"ஒன்பது", "உக்கு", kObjectNumeral, "ஒன்பதுக்கு"},
      {"ஆறு", "ஐ", kObjectNumeral, "ஆறை"},       {"ஏழு", "அரை", kObjectNumeral, "ஏழரை"},
      {"பத்து", "அரை", kObjectNumeral, "பத்தரை"},  {"ஆயிரம்", "இல்", kObjectNumeral, "ஆயிரத்தில்"},
      {"ஆறு", "இல்", kObjectUsual, "ஆற்றில்"},      {"ஏழு", "இல்", kObjectUsual, "ஏழுவில்"},
  };
  ExpectUnicodeSuffixes(cases);
}

// The suffix starts with a blank. After the call it is the same ending that the ka li dative row
// appends in AfterConsonantVowel, so the blank and the u are both gone.
TEST(SufAlter, IFinalRuleRewritesTheSuffix) {
  std::string word = tam({232, 76});
  std::string suffix = " " + kDative;
  int flag = 0;
  SufAlter(word, suffix, 1, flag);
  EXPECT_EQ(Codes(suffix), Codes(tam({130, 176})));
  EXPECT_EQ(flag, -1);
}

// Every row uses objecttype 11 except the conjunctive one, which uses 12. Number words keep the
// blank between them unless they join: two with the hundred word gives one word, one with the
// hundred word leaves a blank and the hundred word alone, and a plain noun before the hundred word
// joins it directly.
TEST(SufAlter, NumberComposition) {
  const std::string two = tam({222, 243, 135, 180});
  const std::string five = tam({228, 137, 182});
  const SuffixCase cases[] = {
      {"two thousand", two, kThousandWord, 11, two + " " + kThousandWord},
      {"one thousand: oo r", tam({229, 161, 193}), kThousandWord, 11, tam({230, 152, 32}) + kThousandWord},
      {"one lakh: o ru", tam({229, 161, 193}), tam({244, 134, 234, 139}), 11,
       tam({229, 188, 32, 244, 134, 234, 139})},
      {"one crore after other words", two + " " + tam({229, 161, 193}), tam({171, 232, 163, 174}), 11,
       two + " " + tam({229, 188, 32, 171, 232, 163, 174})},
      {"hundred five: nduu rr rri", kHundredWord, five, 11, tam({203, 159, 80, 32}) + five},
      {"thousand two: aa yi ra t tu", kThousandWord, two, 11, tam({221, 74, 243, 136, 182, 32}) + two},
      {"crore two: koo tti yee", tam({171, 232, 163, 174}), two, 11,
       tam({171, 232, 163, 174, 171, 242, 32}) + two},
      {"twenty five: i ru pa t ti", tam({222, 188, 240, 182}), five, 11,
       tam({222, 188, 240, 136, 70, 32}) + five},
      {"two hundred", two, kHundredWord, 11, tam({222, 188, 203, 193})},
      {"three hundred", tam({205, 161, 193}), kHundredWord, 11, tam({186, 161, 219, 193})},
      {"four hundred", tam({239, 163, 161, 176}), kHundredWord, 11, tam({239, 163, 219, 193})},
      {"five hundred", five, kHundredWord, 11, tam({228, 137, 203, 193})},
      {"six hundred", tam({221, 193}), kHundredWord, 11, tam({220, 193, 203, 193})},
      {"seven hundred", tam({227, 191}), kHundredWord, 11, tam({226, 191, 203, 193})},
      {"eight hundred", tam({226, 134, 180}), kHundredWord, 11, tam({226, 135, 200, 193})},
      {"nine hundred", tam({229, 161, 240, 182}), kHundredWord, 11,
       tam({170, 238, 163, 156, 247, 163, 74, 243, 139})},
      {"one hundred", tam({229, 161, 193}), kHundredWord, 11, " " + kHundredWord},
      {"conjunctive form continues", tam({243, 136, 182}), five, 12, tam({243, 136, 182, 32}) + five},
      {"no number word before hundred", kMaram, kHundredWord, 11, kMaram + kHundredWord},
  };
  ExpectSuffixes(std::begin(cases), std::end(cases));
}

// Both strings are rewritten in place. For eight hundred, the word is cut to its joining stem and
// the suffix to the hundred form, and together they make the "eight hundred" result above.
TEST(SufAlter, NumberCompositionRewritesTheCallersText) {
  std::string word = tam({226, 134, 180});
  std::string suffix = kHundredWord;
  int flag = 0;
  SufAlter(word, suffix, 11, flag);
  EXPECT_EQ(Codes(word), Codes(tam({226, 135})));
  EXPECT_EQ(Codes(suffix), Codes(tam({200, 193})));

  // The same flag variable is passed again without a reset; this second call only checks the word.
  word = tam({229, 161, 193});
  suffix = kThousandWord;
  SufAlter(word, suffix, 11, flag);
  // The word for one loses the blank that the "one thousand" row shows after it in the returned
  // string, so the blank is added in the result and not kept in the word.
  EXPECT_EQ(Codes(word), Codes(tam({230, 152})));
}

// Pins rows 2, 18 and 7 of three tables by index, so reordering or inserting a row fails here. The
// loops require every hundreds row to have a last word, and every pronoun pair to have a word, a
// suffix and a result.
TEST(CaseSuffixTables, Shapes) {
  EXPECT_EQ(Codes(kSuffixFreeForms[2].str()), Codes(tam({224, 131, 232, 247, 163, 171, 244, 171, 242})));
  EXPECT_EQ(Codes(kPronounPairs[18].result.str()), Codes(tam({226, 131, 232, 247, 163, 153})));
  // Row 7's stem ends with the same codes that the eight-hundred case leaves in the word.
  EXPECT_EQ(Codes(kHundredsStems[7].stem.str()), Codes(tam({32, 226, 135})));
  for (const auto& row : kHundredsStems) EXPECT_FALSE(row.lastWord.empty());
  for (const auto& pair : kPronounPairs) {
    EXPECT_FALSE(pair.word.empty());
    EXPECT_FALSE(pair.suffix.empty());
    EXPECT_FALSE(pair.result.empty());
  }
}

}  // namespace
}  // namespace orunel
