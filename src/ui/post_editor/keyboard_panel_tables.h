#pragma once
// The on-screen keyboard's panel as fixed data: where each key stands on it (twips). The codes and
// captions of the character keys are the Tamil layer's (tamil/on_screen_key_tables.h).
#include <array>

#include "tamil/on_screen_key_tables.h"

namespace orunel {

// The panel and its character keys, in twips.
inline constexpr int kPanelWidth = 8310;
inline constexpr int kPanelHeight = 2430;
// Keys of a row stand one pitch apart and as wide as the pitch, so that neighbours touch, never cover.
inline constexpr int kCharacterKeyWidth = 525;
inline constexpr int kCharacterKeyHeight = 330;

struct TwipsRect {
  int left, top, width, height;
};

// Where character key n (0 to 46) stands on the panel.
TwipsRect CharacterKeyPlace(int key);

// The other keys: Backspace Command3, Tab Command7, Enter Command11, Caps Command2, the two Shifts
// Command6, the two Ctrls Command4, the two Alts Command8 and Space Command5.
struct ControlKeyPlace {
  const char* name;  // object name, with the array element: "Command6_0"
  const char* caption;
  TwipsRect place;
};
const std::array<ControlKeyPlace, 11>& ControlKeyPlaces();

}  // namespace orunel
