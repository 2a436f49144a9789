#pragma once
// The key codes of the keyboard tables and the post editor's key handlers: the classic virtual-key
// numbers (letters and digits as their upper-case character, 186-222 for the punctuation keys, 145
// Scroll Lock), and the shift mask 1 Shift, 2 Ctrl, 4 Alt. Qt reports the character a key gives, so a
// shifted punctuation key ("!", "{") is mapped back to the key that carries it.
#include <Qt>

namespace orunel {

namespace vk {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int CapsLock = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
inline constexpr int NumLock = 144;
inline constexpr int ScrollLock = 145;
inline constexpr int Comma = 188;   // the ',' key
inline constexpr int Period = 190;  // the '.' key
}  // namespace vk

// The virtual-key code of a Qt key; 0 for a key the tables do not know.
int VirtualKeyFromQtKey(int qtKey);

// The shift mask of Qt modifiers: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftMask(Qt::KeyboardModifiers modifiers);

}  // namespace orunel
