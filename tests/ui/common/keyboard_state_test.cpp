/*
 * Checks the keyboard state that answers the classic key-state query, and the lock indicators and
 * key codes that feed it. KeyboardState follows presses, repeats and releases and keeps a toggle
 * for each lock key. It tells listeners when a toggle changes. The X11 helper reads Num Lock from
 * raw XKB events. The key mapping turns Qt keys and modifiers into the classic key codes and shift
 * masks.
 */
#include "ui/common/keyboard_state.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "ui/common/virtual_keys.h"
#include "ui/common/x11_lock_indicators.h"

namespace orunel {
namespace {

TEST(KeyboardStateTest, AnswersLikeTheClassicKeyStateQuery) {
  KeyboardState keys;
  // The answer packs two facts into one number: bit 0 means toggled on, and the sign bit (-128)
  // means held down.
  EXPECT_EQ(keys.GetKeyState(vk::ScrollLock), 0);
  keys.KeyPressed(vk::ScrollLock, false);
  EXPECT_EQ(keys.GetKeyState(vk::ScrollLock), 1 - 128);  // toggled on and still held
  EXPECT_FALSE(keys.ToggledOnly(vk::ScrollLock));
  keys.KeyPressed(vk::ScrollLock, true);  // a repeat does not toggle again
  keys.KeyReleased(vk::ScrollLock);
  // After release only the toggle bit remains, and ToggledOnly is true just for this state.
  EXPECT_EQ(keys.GetKeyState(vk::ScrollLock), 1);
  EXPECT_TRUE(keys.ToggledOnly(vk::ScrollLock));
  keys.KeyPressed(vk::ScrollLock, false);
  keys.KeyReleased(vk::ScrollLock);
  EXPECT_EQ(keys.GetKeyState(vk::ScrollLock), 0);

  // Each lock key keeps its own state; other keys never toggle.
  keys.KeyPressed(vk::CapsLock, false);
  keys.KeyReleased(vk::CapsLock);
  keys.KeyPressed('A', false);
  EXPECT_EQ(keys.GetKeyState(vk::CapsLock), 1);
  EXPECT_EQ(keys.GetKeyState(vk::NumLock), 0);
  // A key that is not a lock key shows only that it is held.
  EXPECT_EQ(keys.GetKeyState('A'), -128);

  keys.SetToggled(vk::NumLock, true);
  keys.SetHeld(vk::NumLock, true);
  // SetToggled and SetHeld set the two bits directly, giving 1 - 128 = -127.
  EXPECT_EQ(keys.GetKeyState(vk::NumLock), -127);
}

// The Num Lock panel and the like are told of each change instead of asking again and again.
TEST(KeyboardStateTest, ListenersAreToldEachLockChange) {
  KeyboardState keys;
  std::vector<std::pair<int, bool>> told;
  const int id = keys.AddLockListener([&](int key, bool on) { told.emplace_back(key, on); });
  keys.KeyPressed(vk::NumLock, false);
  // A repeat and a release change no toggle, and pressing 'A' is no lock key, so the second report
  // comes only from the next fresh press.
  keys.KeyPressed(vk::NumLock, true);  // a repeat changes nothing
  keys.KeyReleased(vk::NumLock);
  keys.KeyPressed('A', false);
  keys.KeyPressed(vk::NumLock, false);
  EXPECT_EQ(told, (std::vector<std::pair<int, bool>>{{vk::NumLock, true}, {vk::NumLock, false}}));
  keys.RemoveLockListener(id);
  keys.KeyPressed(vk::CapsLock, false);
  // Once removed, a listener hears nothing more.
  EXPECT_EQ(told.size(), 2u);
}

// The X server's indicator events, as Qt hands them over (32 bytes each).
TEST(X11LockIndicatorsTest, IndicatorEventsTellTheStateOfTheirIndicator) {
  // The XKB extension's event base differs from one X server to another, so it is passed in.
  constexpr int kXkbBase = 85;
  constexpr std::uint32_t kNumLock = 1u << 1;
  const auto event = [](int code, int xkbCode, std::uint32_t state, std::uint32_t changed) {
    std::array<unsigned char, 32> bytes{};
    bytes[0] = static_cast<unsigned char>(code);
    bytes[1] = static_cast<unsigned char>(xkbCode);
    // The indicators' state lies at byte 12 and the mask of changed indicators at byte 16, both in
    // host byte order.
    std::memcpy(bytes.data() + 12, &state, sizeof state);
    std::memcpy(bytes.data() + 16, &changed, sizeof changed);
    return bytes;
  };
  const struct {
    std::array<unsigned char, 32> event;
    std::optional<bool> numLock;
  } cases[] = {
      {event(kXkbBase, 4, kNumLock | 1u, kNumLock), true},         // indicator state: Num Lock on
      {event(kXkbBase, 4, 1u, kNumLock), false},                   // and off
      {event(kXkbBase | 0x80, 4, kNumLock, kNumLock), true},       // sent by a client
      {event(kXkbBase, 4, kNumLock, 1u), std::nullopt},            // another indicator changed
      {event(kXkbBase, 2, kNumLock, kNumLock), std::nullopt},      // another XKB event
      {event(kXkbBase + 1, 4, kNumLock, kNumLock), std::nullopt},  // another extension's event
  };
  for (const auto& c : cases) EXPECT_EQ(IndicatorInXkbEvent(c.event.data(), kXkbBase, kNumLock), c.numLock);
}

TEST(VirtualKeysTest, QtKeysMapToTheKeyThatCarriesThem) {
  const std::pair<int, int> cases[] = {
      {Qt::Key_Q, 81},           {Qt::Key_7, 55},        {Qt::Key_Ampersand, 55},   {Qt::Key_ParenRight, 48},
      {Qt::Key_Semicolon, 186},  {Qt::Key_Colon, 186},   {Qt::Key_Plus, 187},       {Qt::Key_Less, 188},
      {Qt::Key_Underscore, 189}, {Qt::Key_Greater, 190}, {Qt::Key_Question, 191},   {Qt::Key_AsciiTilde, 192},
      {Qt::Key_BraceLeft, 219},  {Qt::Key_Bar, 220},     {Qt::Key_BraceRight, 221}, {Qt::Key_QuoteDbl, 222},
      {Qt::Key_F1, 112},         {Qt::Key_F12, 123},     {Qt::Key_ScrollLock, 145}, {Qt::Key_CapsLock, 20},
      {Qt::Key_NumLock, 144},    {Qt::Key_Shift, 16},    {Qt::Key_Return, 13},      {Qt::Key_Delete, 46},
      {Qt::Key_Left, 37},        {Qt::Key_Menu, 0},
  };
  for (const auto& [qtKey, code] : cases) EXPECT_EQ(VirtualKeyFromQtKey(qtKey), code) << std::hex << qtKey;
  // Shift is bit 1, Control bit 2 and Alt bit 4, so Shift with Control gives 3.
  EXPECT_EQ(ShiftMask(Qt::ShiftModifier | Qt::ControlModifier), 3);
  EXPECT_EQ(ShiftMask(Qt::AltModifier), 4);
}

}  // namespace
}  // namespace orunel
