#pragma once
// The 47 character keys of the on-screen keyboard as fixed data: the character code each key sends
// and the caption it shows per layout, case and Scroll Lock.
namespace orunel {

inline constexpr int kCharacterKeyCount = 47;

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
// shifted (shifted). The same in every layout; 0 for a number that is no key.
int KeyCodeOf(int key, bool upperOrShifted);

// The caption of key n in a caption set, for the lower/unshifted or upper/shifted state.
KeyCaption KeyCaptionOf(int key, CaptionSet set, bool upperOrShifted);

}  // namespace orunel
