#pragma once
// Tamil words and endings that more than one part of the engine writes, as glyph codes with
// their reading.
#include "tamil/tam_table_word.h"

namespace orunel::tam_words {

inline constexpr TamTableWord kAa{221};                              // ஆ
inline constexpr TamTableWord kAaka{221, 232};                       // ஆக
inline constexpr TamTableWord kAi{228};                              // ஐ
inline constexpr TamTableWord kAtu{220, 182};                        // அது
inline constexpr TamTableWord kEe{227};                              // ஏ
inline constexpr TamTableWord kIllai{222, 153, 172, 244};            // இல்லை
inline constexpr TamTableWord kItu{222, 182};                        // இது
inline constexpr TamTableWord kKkuuttaatu{130, 195, 236, 163, 182};  // க்கூடாது
inline constexpr TamTableWord kTu{182};                              // து
inline constexpr TamTableWord kUm{224, 139};                         // உம்
inline constexpr TamTableWord kVai{172, 245};                        // வை
inline constexpr TamTableWord kVarkall{245, 152, 232, 156};          // வர்கள்

// "everybody" and "each one", which take the clitic um after any case ending.
inline constexpr TamTableWord kAnaivar{220, 172, 249, 245, 152};                   // அனைவர்
inline constexpr TamTableWord kOvvoruvar{229, 154, 170, 245, 163, 188, 245, 152};  // ஒவ்வொருவர்

}  // namespace orunel::tam_words
