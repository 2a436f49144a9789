#pragma once
// A map keyed by std::string that is asked with a std::string_view without copying it.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orunel {

struct StringViewHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <typename T>
using StringMap = std::unordered_map<std::string, T, StringViewHash, std::equal_to<>>;

}  // namespace orunel
