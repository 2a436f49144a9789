#pragma once
// A TAM word held as constant data, so that rule tables can be constexpr and still be written as
// glyph codes: constexpr TamTableWord kTwo{222, 243, 135, 180};
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace orunel {

class TamTableWord {
 public:
  static constexpr std::size_t kCapacity = 16;

  constexpr TamTableWord() = default;
  constexpr TamTableWord(std::initializer_list<int> codes) {
    for (int code : codes) {
      if (size_ == kCapacity) throw "TamTableWord: too many codes";  // fails the constant evaluation
      codes_[size_++] = static_cast<char>(static_cast<unsigned char>(code));
    }
  }

  constexpr std::string_view view() const { return std::string_view(codes_.data(), size_); }
  std::string str() const { return std::string(view()); }
  constexpr bool empty() const { return size_ == 0; }

  friend bool operator==(const TamTableWord& word, std::string_view text) { return word.view() == text; }

 private:
  std::array<char, kCapacity> codes_{};
  std::size_t size_ = 0;
};

}  // namespace orunel
