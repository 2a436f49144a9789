#pragma once
// The on-screen keyboard as fixed data: where each key stands on the panel (twips), the character
// code each character key sends, and the caption it shows per layout, case and Scroll Lock.
#include <array>

namespace orunel {

// The panel and its character keys, in twips.
inline constexpr int kPanelWidth = 8310;
inline constexpr int kPanelHeight = 2430;
inline constexpr int kCharacterKeyWidth = 540;
inline constexpr int kCharacterKeyHeight = 330;
inline constexpr int kCharacterKeyCount = 47;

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

// The glyph pictures that keys 10 and 11 show in the Typewriter layout (each drawn released and
// pressed): a vertical stroke, a hook, a hook with a vertical stroke.
enum class KeyPicture { None, Stroke, Hook, HookStroke };

// What a key shows: up to two TAM bytes (or ASCII characters), or a picture; code 0 is no caption.
struct KeyCaption {
  int code = 0;
  int code2 = 0;
  KeyPicture picture = KeyPicture::None;
};

constexpr bool operator==(const KeyCaption& a, const KeyCaption& b) {
  return a.code == b.code && a.code2 == b.code2 && a.picture == b.picture;
}

enum class CaptionSet { English, TamilTypewriter, Tamil99 };

// The 26 letter keys (0-9, 12-20, 23-29) and the 21 others.
bool IsLetterKey(int key);

// The code key n sends: for a letter key lower or upper case (caps), for another key unshifted or
// shifted (shifted). The same in every layout.
int KeyCode(int key, bool upperOrShifted);

// The caption of key n in a caption set, for the lower/unshifted or upper/shifted state.
KeyCaption KeyCaptionOf(int key, CaptionSet set, bool upperOrShifted);

}  // namespace orunel
