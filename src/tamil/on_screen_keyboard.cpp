/*
 * Turns Caps and Shift steps into per-key codes and captions: each step sets or flips caps_ and
 * shift_, then calls Apply once per group, so letters follow Caps (inverted while Shift is down)
 * and the other keys follow Shift. Apply always rewrites the codes of its group. It changes
 * captions and marks keys in the returned set only when a caption set is given, so a step with no
 * set leaves the old captions and answers an empty set. CaptionSetFor picks that set from Scroll
 * Lock and the mode.
 */
#include "tamil/on_screen_keyboard.h"

#include "tamil/keyboard_session.h"

namespace orunel {

std::optional<CaptionSet> CaptionSetFor(bool scrollLockOn, int OTMode) {
  if (scrollLockOn) return CaptionSet::English;
  switch (OTMode) {
    case kTypewriterMode:
      return CaptionSet::TamilTypewriter;
    case kTamil99Mode:
      return CaptionSet::Tamil99;
    case 2:
      return CaptionSet::English;
    default:
      return std::nullopt;
  }
}

std::optional<ShownCaption> OnScreenKeyboard::CaptionShown(int key) const {
  if (key < 0 || key >= kCharacterKeyCount) return std::nullopt;
  return captions_[key];
}

// One caption routine of the system (caps_on, caps_off, shift_on, shift_off): the codes of its
// group, then their captions in the set in force.
CharacterKeys OnScreenKeyboard::Apply(Group group, bool upperOrShifted, std::optional<CaptionSet> set) {
  CharacterKeys given;
  for (int key = 0; key < kCharacterKeyCount; ++key) {
    // A letter key passes only with Group::Letters, any other key only with Group::Others.
    if (IsLetterKey(key) != (group == Group::Letters)) continue;
    keyCodes_[key] = KeyCodeOf(key, upperOrShifted);
    if (!set) continue;
    captions_[key] = ShownCaption{KeyCaptionOf(key, *set, upperOrShifted), *set};
    given.set(key);
  }
  return given;
}

CharacterKeys OnScreenKeyboard::ClickCaps(std::optional<CaptionSet> set) {
  CharacterKeys given;
  // Shift comes up before Caps turns, so a panel Shift never outlasts a Caps click; the keys both
  // steps captioned are merged.
  if (shift_) given = ShiftUp(set);
  caps_ = !caps_;
  given |= Apply(Group::Letters, caps_, set);
  return given;
}

CharacterKeys OnScreenKeyboard::ClickShift(std::optional<CaptionSet> set) {
  return shift_ ? ShiftUp(set) : ShiftDown(set);
}

CharacterKeys OnScreenKeyboard::ShiftDown(std::optional<CaptionSet> set) {
  shift_ = true;
  // Shift inverts the letter case: with Caps on, the letters show lower case while Shift is down.
  return Apply(Group::Letters, !caps_, set) | Apply(Group::Others, true, set);
}

CharacterKeys OnScreenKeyboard::ShiftUp(std::optional<CaptionSet> set) {
  const CharacterKeys given = Apply(Group::Letters, caps_, set) | Apply(Group::Others, false, set);
  shift_ = false;
  return given;
}

CharacterKeys OnScreenKeyboard::CharacterKeyClicked(std::optional<CaptionSet> set) {
  if (!shift_) return {};
  return ShiftUp(set);
}

CharacterKeys OnScreenKeyboard::Refresh(std::optional<CaptionSet> set) {
  return Apply(Group::Letters, caps_, set) | Apply(Group::Others, shift_, set);
}

CharacterKeys OnScreenKeyboard::TakeCapsLock(bool capsLockOn, std::optional<CaptionSet> set) {
  // The other keys are set unshifted without touching shift_.
  const CharacterKeys given = Apply(Group::Others, false, set);
  caps_ = capsLockOn;
  return given | Apply(Group::Letters, caps_, set);
}

}  // namespace orunel
