#include "ui/common/keyboard_state.h"

#include <gtest/gtest.h>

#include "ui/common/virtual_keys.h"

namespace orunel {
namespace {

TEST(KeyboardStateTest, AnswersLikeTheClassicKeyStateQuery) {
  KeyboardState keys;
  EXPECT_EQ(keys.GetKeyState(vk::ScrollLock), 0);
  keys.KeyPressed(vk::ScrollLock, false);
  EXPECT_EQ(keys.GetKeyState(vk::ScrollLock), 1 - 128);  // toggled on and still held
  EXPECT_FALSE(keys.ToggledOnly(vk::ScrollLock));
  keys.KeyPressed(vk::ScrollLock, true);  // a repeat does not toggle again
  keys.KeyReleased(vk::ScrollLock);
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
  EXPECT_EQ(keys.GetKeyState('A'), -128);

  keys.SetToggled(vk::NumLock, true);
  keys.SetHeld(vk::NumLock, true);
  EXPECT_EQ(keys.GetKeyState(vk::NumLock), -127);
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
  EXPECT_EQ(ShiftMask(Qt::ShiftModifier | Qt::ControlModifier), 3);
  EXPECT_EQ(ShiftMask(Qt::AltModifier), 4);
}

}  // namespace
}  // namespace orunel
