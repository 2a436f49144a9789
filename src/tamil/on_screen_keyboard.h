#pragma once
// The post editor's on-screen keyboard as a value: the Caps and Shift keys, the code each of the 47
// character keys sends (KeyCodes) and the caption it shows. The keyboard panel is only its picture:
// after each step the window draws the captions the step gave again and the Caps and Shift looks.
//
// The caption routines work on two groups, the 26 letter keys (Caps) and the 21 others (Shift): a
// routine gives its group the codes of its case and, when a caption set is in force, that set's
// captions. With no set in force (a keyboard mode without a layout) the captions stay as they are.
#include <array>
#include <bitset>
#include <optional>

#include "tamil/on_screen_key_tables.h"

namespace orunel {

// The caption set in force: English while Scroll Lock is on, else the layout of OTMode. Mode 2 (a
// phonetic arrangement nothing selects) shows the English letters its keys are named by; any other
// mode has none.
std::optional<CaptionSet> CaptionSetFor(bool scrollLockOn, int OTMode);

// A caption as a key shows it: TAM bytes for a Tamil set, Windows-1252 characters for English.
struct ShownCaption {
  KeyCaption caption;
  CaptionSet set;
};

// Character keys by number, 0 to 46.
using CharacterKeys = std::bitset<kCharacterKeyCount>;

class OnScreenKeyboard {
 public:
  bool CapsOn() const { return caps_; }
  bool ShiftOn() const { return shift_; }
  // The code each character key sends; all 0 until the first caption routine.
  const std::array<int, kCharacterKeyCount>& KeyCodes() const { return keyCodes_; }
  // The caption key n shows; none until a routine gave it one.
  std::optional<ShownCaption> CaptionShown(int key) const;

  // The steps. `set` is the caption set in force now (CaptionSetFor); each step answers the keys it
  // gave a caption again, which the picture draws anew.

  // The Caps key (clicked, or Caps Lock typed): a Shift that is down comes up first, then Caps turns.
  CharacterKeys ClickCaps(std::optional<CaptionSet> set);
  // The Shift key clicked on the panel: down when it is up, up when it is down.
  CharacterKeys ClickShift(std::optional<CaptionSet> set);
  // Shift goes down: the letters show the other case, the other keys their shifted form.
  CharacterKeys ShiftDown(std::optional<CaptionSet> set);
  // Shift comes up (also after a Scroll Lock switch): the letters follow Caps, the others unshifted.
  CharacterKeys ShiftUp(std::optional<CaptionSet> set);
  // A character key was clicked: a Shift set on the panel applied to this one key and comes up.
  CharacterKeys CharacterKeyClicked(std::optional<CaptionSet> set);
  // The captions for Caps and Shift as they stand, in the set now in force (a layout change).
  CharacterKeys Refresh(std::optional<CaptionSet> set);
  // The first activation of the program's run: the other keys unshifted, Caps as Caps Lock is.
  CharacterKeys TakeCapsLock(bool capsLockOn, std::optional<CaptionSet> set);

 private:
  enum class Group { Letters, Others };
  CharacterKeys Apply(Group group, bool upperOrShifted, std::optional<CaptionSet> set);

  bool caps_ = false;
  bool shift_ = false;
  std::array<int, kCharacterKeyCount> keyCodes_{};
  std::array<std::optional<ShownCaption>, kCharacterKeyCount> captions_{};
};

}  // namespace orunel
