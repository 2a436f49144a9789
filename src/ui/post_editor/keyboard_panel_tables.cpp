/*
 * Holds where the panel's keys stand, in twips. The control keys come from a fixed table, read in
 * order by KeyboardPanel. Each character key's place is worked out from its row and the key pitch.
 */
#include "ui/post_editor/keyboard_panel_tables.h"

namespace orunel {
namespace {

// The order here is the order KeyboardPanel creates the keys in; the names must match the ones it
// binds.
constexpr std::array<ControlKeyPlace, 11> kControlKeys{{
    {"Command3", "", {7560, 210, 540, 330}},
    {"Command7", "Tab", {210, 630, 645, 330}},
    {"Command11", "", {7245, 630, 855, 750}},  // from the end of key 11 to the panel's right keys
    {"Command2", "Caps ", {210, 1050, 855, 330}},
    {"Command6_0", "Shift ", {210, 1470, 1170, 330}},
    {"Command6_1", "Shift ", {6825, 1470, 1275, 330}},
    {"Command4_0", "Ctrl", {210, 1890, 750, 435}},
    {"Command8_0", "Alt", {1065, 1890, 855, 435}},
    {"Command5", "Space", {2025, 1890, 4140, 435}},
    {"Command8_1", "Alt", {6270, 1890, 975, 435}},
    {"Command4_1", "Ctrl", {7350, 1890, 750, 435}},
}};

constexpr int kKeyPitch = 525;

}  // namespace

TwipsRect CharacterKeyPlace(int key) {
  const auto at = [](int left, int top) {
    return TwipsRect{left, top, kCharacterKeyWidth, kCharacterKeyHeight};
  };
  // Top row: key 35, for example, stands at 210 + 2 × 525 = 1260 twips. Rows below start further
  // right: 945, 1155 and 1470.
  if (key >= 33 && key <= 46) return at(210 + (key - 33) * kKeyPitch, 210);
  if (key >= 0 && key <= 11) return at(945 + key * kKeyPitch, 630);
  if (key >= 12 && key <= 22) return at(1155 + (key - 12) * kKeyPitch, 1050);
  if (key >= 23 && key <= 32) return at(1470 + (key - 23) * kKeyPitch, 1470);
  // Any other index lands at the panel's top-left corner instead of failing.
  return at(0, 0);
}

const std::array<ControlKeyPlace, 11>& ControlKeyPlaces() {
  return kControlKeys;
}

}  // namespace orunel
