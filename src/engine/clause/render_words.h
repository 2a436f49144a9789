#pragma once
// What the rendering steps (rendering.cpp and the render_*.cpp files) share: the Tamil they write
// and the tests of a word's Tamil form that more than one of them asks.
#include <string>

#include "engine/clause/translation_context.h"
#include "engine/clause/word_records.h"
#include "tamil/tam_table_word.h"

namespace orunel::rendering {

// The Tamil the rendering writes.
inline constexpr TamTableWord kAnaittu{220, 172, 249, 136, 182};      // அனைத்து
inline constexpr TamTableWord kAvai{220, 172, 245};                   // அவை
inline constexpr TamTableWord kAvarkall{220, 245, 152, 232, 156};     // அவர்கள்
inline constexpr TamTableWord kEllaa{226, 153, 244, 163};             // எல்லா
inline constexpr TamTableWord kEndta{226, 137, 238};                  // எந்த
inline constexpr TamTableWord kEtu{226, 182};                         // எது
inline constexpr TamTableWord kEvai{226, 172, 245};                   // எவை
inline constexpr TamTableWord kIn{222, 161};                          // இன்
inline constexpr TamTableWord kIl{222, 153};                          // இல்
inline constexpr TamTableWord kIrandu{222, 243, 135, 180};            // இரண்டு
inline constexpr TamTableWord kIru{222, 188};                         // இரு
inline constexpr TamTableWord kAal{221, 153};                         // ஆல்
inline constexpr TamTableWord kAana{163, 249};                        // -ான
inline constexpr TamTableWord kAtana{220, 238, 249};                  // அதன-
inline constexpr TamTableWord kIndta{222, 137, 238};                  // இந்த
inline constexpr TamTableWord kAndta{220, 137, 238};                  // அந்த
inline constexpr TamTableWord kIvai{222, 172, 245};                   // இவை
inline constexpr TamTableWord kIvarkall{222, 245, 152, 232, 156};     // இவர்கள்
inline constexpr TamTableWord kMarrrrum{241, 159, 193, 139};          // மற்றும்
inline constexpr TamTableWord kNaam{239, 163, 139};                   // நாம்
inline constexpr TamTableWord kNaangkall{239, 163, 131, 232, 156};    // நாங்கள்
inline constexpr TamTableWord kNam{239, 139};                         // நம்
inline constexpr TamTableWord kEngkall{226, 131, 232, 156};           // எங்கள்
inline constexpr TamTableWord kNiingkall{99, 131, 232, 156};          // நீங்கள்
inline constexpr TamTableWord kOnrru{229, 161, 193};                  // ஒன்று
inline constexpr TamTableWord kOru{229, 188};                         // ஒரு
inline constexpr TamTableWord kOvvoru{229, 154, 170, 245, 163, 188};  // ஒவ்வொரு
inline constexpr TamTableWord kUkku{224, 130, 176};                   // உக்கு
inline constexpr TamTableWord kVitta{77, 236};                        // விட

// The vowel of the letter before a word's last letter (0 when that letter is dead).
int VowelBeforeLastLetter(const std::string& tword);

// Pronouns whose accusative and dative double a following stop (அதைக் கொடு, எனக்குப் பிடிக்கும்).
bool IsObjectPronoun(const Lexicon& lexicon, const std::string& word);

// The adverbial or purposive ending -ஆக (மெதுவாக, எனக்காக, நிமிடங்களாக), after which Tamil doubles
// a following stop: மெதுவாகப் போ, எனக்காகக் காத்திரு.
bool EndsInAaka(const std::string& tword);

// A possessive determiner or pronoun (my, her, mine): a genitive already.
bool IsPossessive(const Lexicon& lexicon, const std::string& word);

// இந்த, அந்த, எந்த take no clitic: the உம் of the phrase goes to its noun (எல்லா இந்தப்
// புத்தகங்களும், எந்தப் பதிலும்; never இந்தும்).
bool IsDemonstrativeAdjective(const std::string& tword);

// The clitic உம் on the record's Tamil.
void AttachUm(WordRecord& record);

}  // namespace orunel::rendering
