#pragma once
// The fixed words of case-suffix attachment: forms that take nothing, fixed joins, pronoun pairs,
// number words and the hundreds stems.
#include <array>

#include "tamil/tam_table_word.h"

namespace orunel {

// Reflexive and emphatic forms that already carry their case: they take no suffix.
inline constexpr std::array<TamTableWord, 7> kSuffixFreeForms{{
    {238, 163, 249, 163, 232, 171, 245},            // taa naa ka vee
    {238, 163, 241, 163, 232, 171, 245},            // taa maa ka vee
    {224, 131, 232, 247, 163, 171, 244, 171, 242},  // u ng ka llaa lee yee
    {224, 161, 249, 163, 171, 244, 171, 242},       // u n naa lee yee
    {220, 245, 249, 163, 171, 244},                 // a va naa lee
    {220, 245, 243, 163, 171, 244},                 // a va raa lee
    {220, 245, 247, 163, 171, 244},                 // a va llaa lee
}};

struct FixedSuffixJoin {
  TamTableWord word;
  TamTableWord suffix;
  TamTableWord result;
};

// Words whose join with one suffix no general rule makes.
inline constexpr std::array<FixedSuffixJoin, 7> kFixedWordJoins{{
    {{226, 131, 171, 232}, {222, 188, 137, 182}, {226, 131, 65, 188, 137, 182}},  // e ng kee + i ru nd tu
    {{222, 131, 171, 232}, {222, 188, 137, 182}, {222, 131, 65, 188, 137, 182}},  // i ng kee + i ru nd tu
    {{220, 131, 171, 232}, {222, 188, 137, 182}, {220, 131, 65, 188, 137, 182}},  // a ng kee + i ru nd tu
    {{241, 69}, {221, 153}, {241, 69, 130, 176}},                                 // ma nni + aa l
    {{241, 69}, {222, 153}, {241, 69, 130, 176}},                                 // ma nni + i l
    {{226, 245, 188, 171, 241}, {221, 153}, {226, 245, 243, 163, 189, 139}},      // e va ru mee + aa l
    {{226, 182}, {228}, {226, 172, 238}},                                         // e tu + ai
}};

// The personal pronouns whose case endings join a stem of their own: நான் takes them on என்
// (என்னை, எனக்கு, என்னிடம்), நாம் on நம், நீ on உன், நாங்கள் on எங்கள், நீங்கள் on உங்கள், and the
// reflexives தான், தாம், தாங்கள் on தன், தம், தங்கள். On the nominative they make no word (நானை,
// நீயின், நாமுடன், தாங்களுக்கு).
struct ObliqueStem {
  TamTableWord nominative;
  TamTableWord oblique;
};
inline constexpr std::array<ObliqueStem, 8> kObliqueStems{{
    {{239, 163, 161}, {226, 161}},                      // ndaa n: e n
    {{239, 163, 139}, {239, 139}},                      // ndaa m: nda m
    {{99}, {224, 161}},                                 // ndii: u n
    {{239, 163, 131, 232, 156}, {226, 131, 232, 156}},  // ndaa ng ka ll: e ng ka ll
    {{99, 131, 232, 156}, {224, 131, 232, 156}},        // ndii ng ka ll: u ng ka ll
    {{238, 163, 161}, {238, 161}},                      // taa n: ta n
    {{238, 163, 139}, {238, 139}},                      // taa m: ta m
    {{238, 163, 131, 232, 156}, {238, 131, 232, 156}},  // taa ng ka ll: ta ng ka ll
}};

inline constexpr TamTableWord kGenitive{222, 161};                     // i n
inline constexpr TamTableWord kWithout{222, 153, 244, 163, 241, 153};  // i l laa ma l

// The plural demonstratives take an ending their stored forms lack on -அற்று: அவற்றிடையில்,
// never அவையிடையில்.
inline constexpr std::array<ObliqueStem, 3> kPluralDemonstrativeStems{{
    {{220, 172, 245}, {220, 245, 159, 193}},  // a vai: a va rr rru
    {{222, 172, 245}, {222, 245, 159, 193}},  // i vai: i va rr rru
    {{226, 172, 245}, {226, 245, 159, 193}},  // e vai: e va rr rru
}};

// The question clitic -ஆ, and the personal pronouns that may carry it when an ending still comes:
// the ending joins the pronoun and the clitic stays last (நீயா + ஆல்: உன்னாலா, never நீயாவால்).
inline constexpr TamTableWord kQuestionAa{221};  // aa
inline constexpr std::array<TamTableWord, 17> kQuestionedPronouns{{
    {239, 163, 161},            // ndaa n
    {239, 163, 139},            // ndaa m
    {99},                       // ndii
    {239, 163, 131, 232, 156},  // ndaa ng ka ll
    {99, 131, 232, 156},        // ndii ng ka ll
    {226, 161},                 // e n
    {224, 161},                 // u n
    {239, 139},                 // nda m
    {220, 245, 161},            // a va n
    {220, 245, 156},            // a va ll
    {220, 245, 152},            // a va r
    {220, 245, 152, 232, 156},  // a va r ka ll
    {222, 245, 161},            // i va n
    {222, 245, 156},            // i va ll
    {220, 182},                 // a tu
    {222, 182},                 // i tu
    {220, 172, 245},            // a vai
}};

// What the nominative itself takes: the clitics and the adverb of "by oneself" (நானும், நானே, நானா,
// நானோ, நானாக, நானாகவே, நானாகவும், நானாவது).
inline constexpr std::array<TamTableWord, 8> kNominativeClitics{{
    {224, 139},            // u m
    {227},                 // ee
    {221},                 // aa
    {230},                 // oo
    {221, 232},            // aa ka
    {221, 232, 171, 245},  // aa ka vee
    {221, 232, 190, 139},  // aa ka vu m
    {221, 245, 182},       // aa va tu
}};

// The reflexive stems, which take case endings as the personal pronouns do (தன்னை, தமக்கு,
// தங்களுக்கு).
inline constexpr std::array<TamTableWord, 3> kReflexiveStems{{
    {238, 161},            // ta n
    {238, 139},            // ta m
    {238, 131, 232, 156},  // ta ng ka ll
}};

// The demonstrative adjectives and the pronouns they stand for without their noun: a case ending
// goes on the pronoun (இதை, அதில்; never இந்தவை), and a clitic belongs to the noun (இந்தவா).
inline constexpr std::array<ObliqueStem, 3> kDemonstrativeAdjectives{{
    {{222, 137, 238}, {222, 182}},  // i nd ta: i tu
    {{220, 137, 238}, {220, 182}},  // a nd ta: a tu
    {{226, 137, 238}, {226, 182}},  // e nd ta: e tu
}};

// "and" and "or" join words; they take no ending of their own (மற்றுமின், அல்லதில்).
inline constexpr std::array<TamTableWord, 2> kConjunctions{{
    {241, 159, 193, 139},  // ma rr rru m
    {220, 153, 244, 182},  // a l la tu
}};

// Pronouns with their dative, benefactive and instrumental forms.
inline constexpr std::array<FixedSuffixJoin, 23> kPronounPairs{{
    {{239, 139}, {224, 130, 232, 163, 232}, {239, 241, 130, 232, 163, 232}},       // nda m
    {{239, 139}, {224, 130, 176}, {239, 241, 130, 176}},                           //
    {{224, 161}, {224, 130, 232, 163, 232}, {224, 249, 130, 232, 163, 232}},       // u n
    {{224, 161}, {224, 130, 176}, {224, 249, 130, 176}},                           //
    {{226, 161}, {224, 130, 232, 163, 232}, {226, 249, 130, 232, 163, 232}},       // e n
    {{226, 161}, {224, 130, 176}, {226, 249, 130, 176}},                           //
    {{226, 161, 249}, {224, 130, 232, 163, 232}, {226, 238, 159, 232, 163, 232}},  // e n na
    {{226, 161, 249}, {224, 130, 176}, {226, 238, 159, 176}},                      //
    {{220, 182}, {224, 130, 232, 163, 232}, {220, 238, 159, 232, 163, 232}},       // a tu
    {{220, 182}, {224, 130, 176}, {220, 238, 159, 176}},                           //
    {{226, 182}, {224, 130, 232, 163, 232}, {226, 238, 159, 232, 163, 232}},       // e tu
    {{226, 182}, {224, 130, 176}, {226, 238, 159, 176}},                           //
    {{239, 163, 161}, {221, 153}, {226, 161, 249, 163, 153}},                      // ndaa n + aa l
    {{99}, {221, 153}, {224, 161, 249, 163, 153}},                                 // ndii + aa l
    {{99, 131, 232, 156}, {221, 153}, {224, 131, 232, 247, 163, 153}},             // ndii ng ka ll + aa l
    {{220, 172, 245}, {221, 153}, {220, 245, 159, 248, 163, 153}},                 // a vai + aa l
    {{220, 182}, {221, 153}, {220, 238, 249, 163, 153}},                           // a tu + aa l
    {{239, 163, 139}, {221, 153}, {239, 139, 241, 163, 153}},                      // ndaa m + aa l
    {{239, 163, 131, 232, 156}, {221, 153}, {226, 131, 232, 247, 163, 153}},       // ndaa ng ka ll + aa l
    // The reflexive stems shorten before the dative as u n does: tanakku, tamakku.
    {{238, 161}, {224, 130, 176}, {238, 249, 130, 176}},                      // ta n
    {{238, 161}, {224, 130, 232, 163, 232}, {238, 249, 130, 232, 163, 232}},  //
    {{238, 139}, {224, 130, 176}, {238, 241, 130, 176}},                      // ta m
    {{238, 139}, {224, 130, 232, 163, 232}, {238, 241, 130, 232, 163, 232}},  //
}};

// Number words.
inline constexpr TamTableWord kThousand{221, 74, 243, 139};   // aa yi ra m
inline constexpr TamTableWord kLakh{244, 134, 234, 139};      // la tt ca m
inline constexpr TamTableWord kCrore{171, 232, 163, 174};     // koo tti
inline constexpr TamTableWord kHundred{203, 193};             // nduu rru
inline constexpr TamTableWord kOne{229, 161, 193};            // o n rru
inline constexpr TamTableWord kOneBeforeThousand{230, 152};   // oo r
inline constexpr TamTableWord kOneBeforeLakhCrore{229, 188};  // o ru

// Endings after which a number word takes the conjunctive vowel (joined with objecttype 12).
inline constexpr std::array<TamTableWord, 3> kHundredEndings{{
    {219, 193},  // nuu rru
    {203, 193},  // nduu rru
    {200, 193},  // nnuu rru
}};
inline constexpr std::array<TamTableWord, 2> kThousandLakhEndings{{
    {74, 243, 139},   // yi ra m
    {134, 234, 139},  // tt ca m
}};
inline constexpr TamTableWord kPatu{240, 182};        // pa tu
inline constexpr TamTableWord kNPatu{161, 240, 182};  // n pa tu

// Conjunctive forms: a number that ends in one is followed by the next number word as a word.
struct ConjunctiveEnding {
  int letters;
  TamTableWord ending;
};
inline constexpr std::array<ConjunctiveEnding, 5> kConjunctiveEndings{{
    {3, {171, 232, 163, 174, 171, 242}},  // koo tti yee
    {5, {244, 134, 234, 136, 182}},       // la tt ca t tu
    {2, {159, 80}},                       // rr rri
    {3, {243, 136, 182}},                 // ra t tu
    {3, {240, 136, 70}},                  // pa t ti
}};

// The stem a number word takes before nduu rru (hundred), and the hundred word it takes.
struct HundredsStem {
  TamTableWord lastWord;
  TamTableWord stem;
  TamTableWord hundred;  // empty: the hundred word stays as it is
  bool wholeResult;      // the stem is the whole number word (nine hundred)
};
inline constexpr std::array<HundredsStem, 9> kHundredsStems{{
    {{229, 161, 193}, {}, {}, false},                                                // o n rru
    {{222, 243, 135, 180}, {222, 188}, {}, false},                                   // i ra nn ttu
    {{205, 161, 193}, {186, 161}, {219, 193}, false},                                // muu n rru
    {{239, 163, 161, 176}, {239, 163}, {219, 193}, false},                           // ndaa n ku
    {{228, 137, 182}, {228, 137}, {}, false},                                        // ai nd tu
    {{221, 193}, {220, 193}, {}, false},                                             // aa rru
    {{227, 191}, {226, 191}, {}, false},                                             // ee zhu
    {{226, 134, 180}, {32, 226, 135}, {200, 193}, false},                            // e tt ttu
    {{229, 161, 240, 182}, {170, 238, 163, 156, 247, 163, 74, 243, 139}, {}, true},  // o n pa tu
}};

// The case endings that never stand as words of their own. (-ஓடு alone is the verb "run".)
inline constexpr std::array<TamTableWord, 11> kCaseEndings{{
    {228},                      // ai
    {221, 153},                 // aa l
    {224, 130, 176},            // u k ku
    {224, 130, 232, 163, 232},  // u k kaa ka
    {224, 130, 176, 156},       // u k ku ll
    {222, 153},                 // i l
    {222, 76, 188, 137, 182},   // i li ru nd tu
    {222, 161},                 // i n
    {222, 236, 139},            // i tta m
    {224, 236, 161},            // u tta n
    {224, 172, 236, 242},       // u ttai ya
}};

// Suffixes that mark the word for the word translator (dative, accusative, benefactive).
inline constexpr std::array<TamTableWord, 3> kFlaggedCaseSuffixes{{
    {224, 130, 176},            // u k ku
    {228},                      // ai
    {224, 130, 232, 163, 232},  // u k kaa ka
}};

inline constexpr TamTableWord kEmphaticEe{227};                                 // ee
inline constexpr TamTableWord kPossessive{224, 172, 236, 242};                  // u ttai ya
inline constexpr TamTableWord kVerbalNounEnding{245, 182};                      // va tu
inline constexpr TamTableWord kDative{224, 130, 176};                           // u k ku
inline constexpr TamTableWord kBareDative{130, 176};                            // k ku
inline constexpr TamTableWord kVerbalNounDative{220, 159, 232, 163, 232};       // a rr kaa ka
inline constexpr TamTableWord kPlural{232, 156};                                // ka ll
inline constexpr std::array<TamTableWord, 2> kAaSuffixes{{{221}, {221, 232}}};  // aa, aa ka
inline constexpr std::array<TamTableWord, 2> kDoublingLWords{{
    {232, 188, 131, 232, 153},  // ka ru ng ka l
    {170, 234, 131, 232, 153},  // ce ng ka l
}};

}  // namespace orunel
