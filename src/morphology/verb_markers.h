#pragma once
// The tense markers, chosen from the last letter of the stem being conjugated.
#include <array>
#include <string>

#include "morphology/verb_letters.h"

namespace orunel {

// Slot = class x 4 + tense: 1-3 present, past, future of the weak class, 5-7 of the strong class.
struct TenseMarkers {
  std::array<std::string, 8> slot;
  // Set with some past markers: the past then drops the stem's last letter before the marker.
  bool drop = false;

  // "" for a slot outside the table.
  std::string At(int index) const {
    return index >= 0 && index < static_cast<int>(slot.size()) ? slot[static_cast<size_t>(index)] : "";
  }
};

// last: the stem's last letter; before: the letter in front of it ("" when there is none).
// pluralNeuterPresent: the present markers with n (third person plural neuter).
TenseMarkers ChooseTenseMarkers(const std::string& last, const std::string& before, bool pluralNeuterPresent);

}  // namespace orunel
