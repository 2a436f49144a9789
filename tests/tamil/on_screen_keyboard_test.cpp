/*
 * Checks the on-screen keyboard. Scroll Lock and the keyboard mode choose a caption set. Fixed
 * tables give each key's code and caption for the up or down case. OnScreenKeyboard tracks Caps
 * and Shift across a series of calls. Each call returns the set of keys it gave a caption again,
 * and after every series the caption each key shows must match the case of the code it sends.
 */
#include "tamil/on_screen_keyboard.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tamil/keyboard_session.h"

namespace orunel {
namespace {

constexpr auto kEnglish = CaptionSet::English;
constexpr auto kTypewriter = CaptionSet::TamilTypewriter;
constexpr auto kTamil99 = CaptionSet::Tamil99;

// When Scroll Lock is on, the English set is used whatever the mode; when it is off, the mode
// chooses the set, and modes 0 and 5 have none, so they give nullopt.
TEST(CaptionSetFor, ScrollLockThenTheKeyboardMode) {
  const struct {
    bool scrollLock;
    int mode;
    std::optional<CaptionSet> set;
  } cases[] = {
      {false, kTypewriterMode, kTypewriter},
      {false, kTamil99Mode, kTamil99},
      {false, 2, kEnglish},  // the phonetic mode shows the English letters its keys are named by
      {false, 0, std::nullopt},
      {false, 5, std::nullopt},
      {true, kTypewriterMode, kEnglish},
      {true, kTamil99Mode, kEnglish},
      {true, 0, kEnglish},
  };
  for (const auto& c : cases) EXPECT_EQ(CaptionSetFor(c.scrollLock, c.mode), c.set) << c.scrollLock << c.mode;
}

// Key 0 sends 113 down and 81 up; in ASCII these are the lower- and upper-case forms of one
// letter, 32 apart.
TEST(OnScreenKeyTables, CodesAndCaptionsOfSampleKeys) {
  const struct {
    int key;
    bool up;
    int code;
    CaptionSet set;
    KeyCaption caption;
  } cases[] = {
      {0, false, 113, kTypewriter, {181}},  // Q
      {0, true, 81, kTamil99, {250}},
      {0, true, 81, kEnglish, {81}},
      {23, false, 122, kTamil99, {229, 247}},  // Z: the two bytes of au
      {10, false, 91, kTypewriter, {0, 0, KeyPicture::Stroke}},
      {10, true, 123, kTypewriter, {0, 0, KeyPicture::Hook}},
      {11, true, 125, kTypewriter, {0, 0, KeyPicture::HookStroke}},
      {22, false, 39, kEnglish, {146}},  // the apostrophe key shows the right quote
      {34, true, 33, kTypewriter, {250}},
      {46, false, 92, kTamil99, {92}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyCodeOf(c.key, c.up), c.code) << c.key;
    EXPECT_TRUE(KeyCaptionOf(c.key, c.set, c.up) == c.caption) << c.key;
  }
  // Only letter keys follow Caps Lock, so this count is the number of keys a Caps click gives a
  // caption again.
  int letters = 0;
  for (int key = 0; key < kCharacterKeyCount; ++key) letters += IsLetterKey(key) ? 1 : 0;
  EXPECT_EQ(letters, 26);
  // Key 47 and key -1 give code 0, the same code every key holds before the first call.
  EXPECT_EQ(KeyCodeOf(47, false), 0);
  EXPECT_EQ(KeyCodeOf(-1, true), 0);
}

// Each step names one OnScreenKeyboard call; a case is an ordered list of them.
enum class Step { ClickCaps, ClickShift, ShiftDown, ShiftUp, CharacterKey, Refresh, CapsLockOn, CapsLockOff };

// Returns the keys that the call gave a caption again; the final return covers a value outside the
// enum.
CharacterKeys RunStep(OnScreenKeyboard& keyboard, Step step, std::optional<CaptionSet> set) {
  switch (step) {
    case Step::ClickCaps:
      return keyboard.ClickCaps(set);
    case Step::ClickShift:
      return keyboard.ClickShift(set);
    case Step::ShiftDown:
      return keyboard.ShiftDown(set);
    case Step::ShiftUp:
      return keyboard.ShiftUp(set);
    case Step::CharacterKey:
      return keyboard.CharacterKeyClicked(set);
    case Step::Refresh:
      return keyboard.Refresh(set);
    case Step::CapsLockOn:
      // The physical Caps Lock state is taken as given, so the first step of each case sets the
      // starting caps state.
      return keyboard.TakeCapsLock(true, set);
    case Step::CapsLockOff:
      return keyboard.TakeCapsLock(false, set);
  }
  return {};
}

// Q (key 0) stands for the letters, 1 (key 34) for the others.
struct StepCase {
  const char* name;
  std::vector<Step> steps;
  bool caps, shift;
  int codeQ, code1;
  // A count of 47 means every key, as on first activation; 26 means only the letter keys; 0 means
  // none.
  size_t lastGiven;  // keys the last step gave a caption again
};

TEST(OnScreenKeyboard, CapsAndShiftSteps) {
  using enum Step;
  // Worked example: CapsClicked turns Caps on, so key 0 sends the upper-case 81 while key 34 keeps
  // 49, and only the 26 letters get a caption again.
  const StepCase cases[] = {
      {"FirstActivationCapsLockOff", {CapsLockOff}, false, false, 113, 49, 47},
      {"FirstActivationCapsLockOn", {CapsLockOn}, true, false, 81, 49, 47},
      {"CapsClicked", {CapsLockOff, ClickCaps}, true, false, 81, 49, 26},
      {"CapsClickedTwice", {CapsLockOff, ClickCaps, ClickCaps}, false, false, 113, 49, 26},
      {"ShiftDownShowsTheOtherCase", {CapsLockOff, ShiftDown}, false, true, 81, 33, 47},
      {"ShiftDownWithCapsShowsLowerCase", {CapsLockOn, ShiftDown}, true, true, 113, 33, 47},
      {"ShiftUp", {CapsLockOn, ShiftDown, ShiftUp}, true, false, 81, 49, 47},
      {"PanelShiftTwice", {CapsLockOff, ClickShift, ClickShift}, false, false, 113, 49, 47},
      {"PanelShiftAppliesToOneKey", {CapsLockOff, ClickShift, CharacterKey}, false, false, 113, 49, 47},
      {"CharacterKeyWithoutShift", {CapsLockOff, CharacterKey}, false, false, 113, 49, 0},
      {"CapsReleasesShiftFirst", {CapsLockOff, ClickShift, ClickCaps}, true, false, 81, 49, 47},
      // A layout change with Shift down: the letters follow Caps alone, the others stay shifted.
      {"RefreshKeepsShift", {CapsLockOff, ClickShift, Refresh}, false, true, 113, 33, 47},
  };
  for (const StepCase& c : cases) {
    OnScreenKeyboard keyboard;
    CharacterKeys given;
    // Each step overwrites given, so only the keys returned by the last step are checked.
    for (Step step : c.steps) given = RunStep(keyboard, step, kTypewriter);
    EXPECT_EQ(keyboard.CapsOn(), c.caps) << c.name;
    EXPECT_EQ(keyboard.ShiftOn(), c.shift) << c.name;
    EXPECT_EQ(keyboard.KeyCodes()[0], c.codeQ) << c.name;
    EXPECT_EQ(keyboard.KeyCodes()[34], c.code1) << c.name;
    EXPECT_EQ(given.count(), c.lastGiven) << c.name;
    // The captions shown follow the codes: each key shows its caption for the case it sends.
    for (int key = 0; key < kCharacterKeyCount; ++key) {
      // A key counts as up when its current code equals its up-table code; for example, key 0
      // sending 81 is up.
      const bool up = keyboard.KeyCodes()[key] == KeyCodeOf(key, true);
      const std::optional<ShownCaption> shown = keyboard.CaptionShown(key);
      ASSERT_TRUE(shown.has_value()) << c.name << " key " << key;
      EXPECT_TRUE(shown->caption == KeyCaptionOf(key, kTypewriter, up)) << c.name << " key " << key;
      EXPECT_EQ(shown->set, kTypewriter);
    }
  }
}

// A new keyboard sends 0 on every key and shows no caption; indexes outside 0 to
// kCharacterKeyCount - 1 also show none.
TEST(OnScreenKeyboard, BeforeTheFirstRoutineNoKeySendsAndNoneShowsACaption) {
  const OnScreenKeyboard keyboard;
  for (int key = 0; key < kCharacterKeyCount; ++key) {
    EXPECT_EQ(keyboard.KeyCodes()[key], 0);
    EXPECT_FALSE(keyboard.CaptionShown(key).has_value());
  }
  EXPECT_FALSE(keyboard.CaptionShown(-1).has_value());
  EXPECT_FALSE(keyboard.CaptionShown(kCharacterKeyCount).has_value());
}

// A mode without a layout changes the codes and leaves every caption as it stood.
TEST(OnScreenKeyboard, WithoutACaptionSetTheCaptionsStay) {
  OnScreenKeyboard keyboard;
  keyboard.TakeCapsLock(false, kTamil99);
  // With no set, Shift still changes the codes to 81 and 33, but no key gets a caption, so the
  // down captions from the Tamil99 call remain.
  const CharacterKeys given = keyboard.ClickShift(std::nullopt);
  EXPECT_TRUE(given.none());
  EXPECT_EQ(keyboard.KeyCodes()[0], 81);
  EXPECT_EQ(keyboard.KeyCodes()[34], 33);
  EXPECT_TRUE(keyboard.CaptionShown(0)->caption == KeyCaptionOf(0, kTamil99, false));
  EXPECT_EQ(keyboard.CaptionShown(34)->set, kTamil99);
}

// Scroll Lock switched between two routines: each group keeps the set it was given in.
TEST(OnScreenKeyboard, EachGroupShowsTheSetOfItsLastRoutine) {
  OnScreenKeyboard keyboard;
  keyboard.TakeCapsLock(false, kTypewriter);
  // The Caps click in English gives a caption again only to the 26 letters, so key 0 shows the
  // English 81 while key 10, not a letter, keeps its typewriter picture.
  const CharacterKeys given = keyboard.ClickCaps(kEnglish);
  EXPECT_EQ(given.count(), 26u);
  EXPECT_TRUE(given.test(0));
  EXPECT_FALSE(given.test(10));
  EXPECT_EQ(keyboard.CaptionShown(0)->set, kEnglish);
  EXPECT_TRUE(keyboard.CaptionShown(0)->caption == KeyCaption{81});
  EXPECT_EQ(keyboard.CaptionShown(10)->set, kTypewriter);
  EXPECT_EQ(keyboard.CaptionShown(10)->caption.picture, KeyPicture::Stroke);
}

}  // namespace
}  // namespace orunel
