#pragma once
// The values each translation preference may hold: the index of a button of its group in the
// preferences dialog. A stored value outside them (a hand-edited or damaged settings file) would
// steer clause analysis into states no button can choose.
#include <string_view>

namespace orunel {

// The largest value of the preference named (after "User Option "); the smallest is 0.
constexpr int UserOptionMax(std::string_view name) {
  return name == "OTense" ? 2 : 1;  // OTense has a third button: the tense of the previous sentence
}

constexpr bool InUserOptionRange(std::string_view name, long long value) {
  return value >= 0 && value <= UserOptionMax(name);
}

}  // namespace orunel
