/*
 * Maps the post editor's on-screen keys to the codes they send and the captions they show. Letter
 * keys have one row in kLetterKeys, digit and punctuation keys one in kOtherKeys, and each lookup
 * is a linear search on the key number. KeyCodeOf and KeyCaptionOf choose a row's lower or upper
 * column from a single flag, so caps for letters and shift for the other keys are both given by
 * upperOrShifted. A key number found in neither table sends 0 and shows an empty caption.
 */
#include "tamil/on_screen_key_tables.h"

#include <array>

namespace orunel {
namespace {

// One letter key: the codes it sends are the same in every layout, and only its captions differ
// between caption sets.
struct LetterKeyRow {
  int key;
  // No English caption is stored for letters: KeyCaptionOf shows the sent code itself as the
  // English caption.
  int lower, upper;  // codes sent
  KeyCaption typewriterLower, typewriterUpper;
  KeyCaption tamil99Lower, tamil99Upper;
};

// Letter keys: caps_off shows the lower column, caps_on the upper one.
constexpr std::array<LetterKeyRow, 26> kLetterKeys{{
    {0, 113, 81, {181}, {179}, {221}, {250}},        // Q
    {1, 119, 87, {248}, {193}, {223}, {251}},        // W
    {2, 101, 69, {239}, {184}, {225}, {252}},        // E
    {3, 114, 82, {234}, {178}, {228}, {253}},        // R
    {4, 116, 84, {245}, {195}, {227}, {254}},        // T
    {5, 121, 89, {244}, {189}, {247}, {255}},        // Y
    {6, 117, 85, {243}, {188}, {248}, {248}},        // U
    {7, 105, 73, {172}, {228}, {249}, {249}},        // I
    {8, 111, 79, {174}, {175}, {236}, {91}},         // O
    {9, 112, 80, {164}, {166}, {237}, {93}},         // P
    {12, 97, 65, {242}, {167}, {220}, {150}},        // A
    {13, 115, 83, {247}, {192}, {222}, {173}},       // S
    {14, 100, 68, {249}, {194}, {224}, {151}},       // D
    {15, 102, 70, {232}, {176}, {162}, {231}},       // F
    {16, 103, 71, {240}, {191}, {226}, {226}},       // G
    {17, 104, 72, {163}, {246}, {232}, {232}},       // H
    {18, 106, 74, {238}, {182}, {240}, {240}},       // J
    {19, 107, 75, {241}, {186}, {241}, {34}},        // K
    {20, 108, 76, {236}, {180}, {238}, {58}},        // L
    {23, 122, 90, {237}, {168}, {229, 247}, {115}},  // Z
    {24, 120, 88, {229}, {230}, {230}, {116}},       // X
    {25, 99, 67, {224}, {225}, {229}, {117}},        // C
    {26, 118, 86, {226}, {227}, {245}, {208}},       // V
    {27, 98, 66, {170}, {163}, {233}, {209}},        // B
    {28, 110, 78, {171}, {197}, {244}, {244}},       // N
    {29, 109, 77, {220}, {221}, {243}, {47}},        // M
}};

// A digit or punctuation key: unlike a letter, its English caption is stored apart from the code
// it sends, because they can differ, e.g. key 22 sends 39 but shows 146.
struct OtherKeyRow {
  int key;
  int unshifted, shifted;  // codes sent
  KeyCaption englishUnshifted, englishShifted;
  KeyCaption typewriterUnshifted, typewriterShifted;
  KeyCaption tamil99Unshifted, tamil99Shifted;
};

// Captions drawn as a picture with no glyph code, used for the typewriter captions of keys 10 and
// 11.
constexpr KeyCaption kStroke{0, 0, KeyPicture::Stroke};
constexpr KeyCaption kHook{0, 0, KeyPicture::Hook};
constexpr KeyCaption kHookStroke{0, 0, KeyPicture::HookStroke};

// The digit and punctuation keys: shift_off shows the unshifted columns, shift_on the shifted ones.
constexpr std::array<OtherKeyRow, 21> kOtherKeys{{
    {10, 91, 123, {91}, {123}, kStroke, kHook, {234}, {123}},      // [
    {11, 93, 125, {93}, {125}, {253}, kHookStroke, {235}, {125}},  // ]
    {21, 59, 58, {59}, {58}, {162}, {162}, {239}, {59}},           // ;
    {22, 39, 34, {146}, {148}, {233}, {235}, {242}, {146}},        // '
    {30, 44, 60, {44}, {60}, {222}, {223}, {44}, {60}},            // ,
    {31, 46, 62, {46}, {62}, {44}, {63}, {46}, {62}},              // .
    {32, 47, 63, {47}, {63}, {46}, {95}, {246}, {63}},             // /
    {33, 96, 126, {145}, {126}, {231}, {42}, {145}, {126}},        // `
    {34, 49, 33, {49}, {33}, {49}, {250}, {49}, {33}},             // 1
    {35, 50, 64, {50}, {64}, {50}, {34}, {50}, {64}},              // 2
    {36, 51, 35, {51}, {35}, {51}, {35}, {51}, {35}},              // 3
    {37, 52, 36, {52}, {36}, {52}, {252}, {52}, {36}},             // 4
    {38, 53, 37, {53}, {37}, {53}, {37}, {53}, {37}},              // 5
    {39, 54, 94, {54}, {94}, {54}, {94}, {54}, {94}},              // 6
    {40, 55, 38, {55}, {38}, {55}, {251}, {55}, {38}},             // 7
    {41, 56, 42, {56}, {42}, {56}, {42}, {56}, {42}},              // 8
    {42, 57, 40, {57}, {40}, {57}, {40}, {57}, {40}},              // 9
    {43, 48, 41, {48}, {41}, {48}, {41}, {48}, {41}},              // 0
    {44, 45, 95, {45}, {95}, {47}, {255}, {45}, {95}},             // -
    {45, 61, 43, {61}, {43}, {61}, {253}, {61}, {43}},             // =
    {46, 92, 124, {92}, {124}, {254}, {33}, {92}, {124}},          // backslash
}};

// Linear search over the 26 letter rows; key numbers missing here, such as 10, 11, 21 and 22, are
// found in kOtherKeys instead.
const LetterKeyRow* FindLetter(int key) {
  for (const LetterKeyRow& row : kLetterKeys)
    if (row.key == key) return &row;
  return nullptr;
}

const OtherKeyRow* FindOther(int key) {
  for (const OtherKeyRow& row : kOtherKeys)
    if (row.key == key) return &row;
  return nullptr;
}

}  // namespace

// Keys 0 to 9, 12 to 20 and 23 to 29 are letters; together with kOtherKeys, every key from 0 to 46
// has exactly one row.
bool IsLetterKey(int key) {
  return FindLetter(key) != nullptr;
}

int KeyCodeOf(int key, bool upperOrShifted) {
  // Letter rows are tried first; key 4, for example, sends 116, or 84 with upperOrShifted.
  if (const LetterKeyRow* row = FindLetter(key)) return upperOrShifted ? row->upper : row->lower;
  if (const OtherKeyRow* row = FindOther(key)) return upperOrShifted ? row->shifted : row->unshifted;
  return 0;
}

KeyCaption KeyCaptionOf(int key, CaptionSet set, bool upperOrShifted) {
  if (const LetterKeyRow* row = FindLetter(key)) {
    switch (set) {
      case CaptionSet::English:
        // The English caption of a letter is the code it sends, so key 0 shows 113, or 81 with
        // caps.
        return {upperOrShifted ? row->upper : row->lower};
      case CaptionSet::TamilTypewriter:
        return upperOrShifted ? row->typewriterUpper : row->typewriterLower;
      case CaptionSet::Tamil99:
        // A Tamil99 caption can hold two codes, as in key 23's lower caption 229, 247.
        return upperOrShifted ? row->tamil99Upper : row->tamil99Lower;
    }
  }
  if (const OtherKeyRow* row = FindOther(key)) {
    switch (set) {
      case CaptionSet::English:
        return upperOrShifted ? row->englishShifted : row->englishUnshifted;
      case CaptionSet::TamilTypewriter:
        return upperOrShifted ? row->typewriterShifted : row->typewriterUnshifted;
      case CaptionSet::Tamil99:
        return upperOrShifted ? row->tamil99Shifted : row->tamil99Unshifted;
    }
  }
  // No row in either table gives an empty caption, as for any key number outside 0 to 46.
  return {};
}

}  // namespace orunel
