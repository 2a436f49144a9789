#pragma once
// The keyboard layout in force for every Tamil field: which layout was loaded last decides every
// lookup. KeyToTam answers in the six-digit vocabulary of the layout tables.
#include <string>
#include <string_view>

#include "tamil/keyboard_layout_tables.h"

namespace orunel {

enum class KeyboardLayoutKind { None, TamilTypewriter, Tamil99 };

class KeyboardLayouts {
 public:
  void LoadTypewriterKeys();
  void LoadTamil99Keys();
  KeyboardLayoutKind Loaded() const { return loaded_; }

  // mode 0: the key entry of key 32 to 126; modes 1 to 5: the three-digit glyph that the consonant
  // key forms in that combining table. "" for no entry, no row, or any other key or mode.
  std::string KeyToTam(int key, int mode) const;

  // The raw tables of the loaded layout, at the same indexes as the layout tables; "" outside them
  // and before the first load.
  std::string_view KeySym(int index) const;
  std::string_view KeyUpper(int index) const;
  std::string_view KeyLow(int index) const;
  std::string_view KeyCombine(int table, int row) const;

  // The on-screen key for a virtual key code: 0 before the first load and for codes without a key.
  int OnScreenKeyIndex(int virtualKey) const;

 private:
  const KeyboardLayout* layout_ = nullptr;
  KeyboardLayoutKind loaded_ = KeyboardLayoutKind::None;
};

// The numbers a composer reads from an entry: K from the first three characters, K2 from the last
// three; an empty or short entry reads as 0.
int EntryFirstCode(std::string_view entry);
int EntrySecondCode(std::string_view entry);

}  // namespace orunel
