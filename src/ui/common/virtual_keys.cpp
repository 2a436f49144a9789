/*
 * Turns Qt key codes into virtual-key numbers. Letters and digits pass through unchanged, and
 * function keys are offset from F1. Every other key is looked up by a linear scan, the punctuation
 * table first and then the caret table, and a key in neither gives 0. ShiftMask packs Shift, Ctrl
 * and Alt into bits, and any other modifier is dropped.
 */
#include "ui/common/virtual_keys.h"

#include <array>
#include <utility>

namespace orunel {
namespace {

// Punctuation keys of a US keyboard, by the character each gives unshifted and shifted.
constexpr std::array<std::pair<int, int>, 44> kPunctuationKeys{{
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
    {Qt::Key_Exclam, 49},
    {Qt::Key_At, 50},
    {Qt::Key_NumberSign, 51},
    {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53},
    {Qt::Key_AsciiCircum, 54},
    {Qt::Key_Ampersand, 55},
    {Qt::Key_Asterisk, 56},
    {Qt::Key_ParenLeft, 57},
    {Qt::Key_ParenRight, 48},
    {Qt::Key_Backspace, vk::Backspace},
    {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Return, vk::Enter},
    {Qt::Key_Enter, vk::Enter},
    {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control},
    {Qt::Key_Alt, vk::Alt},
    {Qt::Key_CapsLock, vk::CapsLock},
    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Space, vk::Space},
    {Qt::Key_NumLock, vk::NumLock},
}};

// Caret, editing and lock keys; AltGr reports as Alt. No Qt key is in both tables, so the order of
// the scans does not change a result.
constexpr std::array<std::pair<int, int>, 12> kCaretKeys{{
    {Qt::Key_PageUp, vk::PageUp},
    {Qt::Key_PageDown, vk::PageDown},
    {Qt::Key_End, vk::End},
    {Qt::Key_Home, vk::Home},
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
    {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},
    {Qt::Key_ScrollLock, vk::ScrollLock},
    {Qt::Key_AltGr, vk::Alt},
}};

}  // namespace

int VirtualKeyFromQtKey(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // Qt numbers letters as upper case
  // Qt's digit codes are the ASCII '0'-'9' codes, which are also the virtual-key numbers.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
  // Qt numbers F1 to F24 consecutively: Key_F5 gives 112 + 4 = 116.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vk::F1 + (qtKey - Qt::Key_F1);
  // A shifted character maps to the key that carries it: Key_Plus and Key_Equal both give 187, and
  // Key_Exclam gives 49, the '1' key.
  for (const auto& [key, code] : kPunctuationKeys)
    if (key == qtKey) return code;
  for (const auto& [key, code] : kCaretKeys)
    if (key == qtKey) return code;
  return 0;
}

// Ctrl+Shift gives 1 | 2 = 3.
int ShiftMask(Qt::KeyboardModifiers modifiers) {
  int mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= 1;
  if (modifiers & Qt::ControlModifier) mask |= 2;
  if (modifiers & Qt::AltModifier) mask |= 4;
  return mask;
}

}  // namespace orunel
