/*
 * Answers key lookups from whichever layout table was loaded last: the Load methods only repoint
 * layout_ at a fixed table. Every accessor returns an empty entry while no layout is loaded, or
 * when its index falls outside the table. KeyToTam reads a plain key entry by key range, or
 * searches a combining table row by row for the consonant key's three-digit prefix.
 */
#include "tamil/keyboard_layouts.h"

#include <charconv>

namespace orunel {
namespace {

template <std::size_t N>
std::string_view At(const std::array<std::string_view, N>& table, int index) {
  // An index outside the array, such as KeySym(0) or KeyUpper(40), reads as no entry instead of
  // reaching past the table.
  if (index < 0 || index >= static_cast<int>(N)) return {};
  return table[static_cast<std::size_t>(index)];
}

int ThreeDigits(std::string_view digits) {
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Anything but digits to the very end, such as "12a" or "", reads as 0, which KeyToTam never
  // matches because it rejects key 0 first.
  return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

}  // namespace

void KeyboardLayouts::LoadTypewriterKeys() {
  layout_ = &TypewriterLayoutTable();
  loaded_ = KeyboardLayoutKind::TamilTypewriter;
}

void KeyboardLayouts::LoadTamil99Keys() {
  layout_ = &Tamil99LayoutTable();
  loaded_ = KeyboardLayoutKind::Tamil99;
}

std::string KeyboardLayouts::KeyToTam(int key, int mode) const {
  if (mode == 0) {
    if (key >= 97 && key <= 126) return std::string(KeyLow(key - 96));
    // Keys 65 to 96 land here because 97 to 126 were taken above; a key above 126 lands here too
    // and reads as empty through the range check in At.
    if (key >= 65) return std::string(KeyUpper(key - 64));
    if (key >= 32) return std::string(KeySym(key - 31));
    return {};
  }
  if (mode < 1 || mode > 5 || key <= 0) return {};
  for (int row = 1; row <= 27; ++row) {
    const std::string_view entry = KeyCombine(mode, row);
    // The first row whose prefix equals key wins, and rows that are not six characters long are
    // skipped; a row "104110" would answer key 104 with "110".
    if (entry.size() == 6 && ThreeDigits(entry.substr(0, 3)) == key) return std::string(entry.substr(3));
  }
  return {};
}

std::string_view KeyboardLayouts::KeySym(int index) const {
  return layout_ ? At(layout_->KeySym, index) : "";
}
std::string_view KeyboardLayouts::KeyUpper(int index) const {
  return layout_ ? At(layout_->KeyUpper, index) : "";
}
std::string_view KeyboardLayouts::KeyLow(int index) const {
  return layout_ ? At(layout_->KeyLow, index) : "";
}

std::string_view KeyboardLayouts::KeyCombine(int table, int row) const {
  if (!layout_ || table < 1 || table > 5) return {};
  return At(layout_->KeyCombine[static_cast<std::size_t>(table - 1)], row - 1);
}

int KeyboardLayouts::OnScreenKeyIndex(int virtualKey) const {
  return layout_ ? OnScreenKeyTableIndex(virtualKey) : 0;
}

int EntryFirstCode(std::string_view entry) {
  return entry.size() >= 3 ? ThreeDigits(entry.substr(0, 3)) : 0;
}

int EntrySecondCode(std::string_view entry) {
  return entry.size() >= 6 ? ThreeDigits(entry.substr(3, 3)) : 0;
}

}  // namespace orunel
