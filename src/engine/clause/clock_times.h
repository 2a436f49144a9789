#pragma once
// Clock times after "at": "at nine", "at six o'clock", "at 10 am", "at 5:30 pm", "at half past
// seven". Tamil says the hour with மணி and puts the ending on மணி (ஒன்பது மணிக்கு), the part of
// the day before it (காலை 10 மணிக்கு): the time is held as one adverbial, not a number that
// takes the case ending itself (ஒன்பதில்) and the "am" read as the verb "be".
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orunel {

enum class DayHalf { None, Am, Pm };

struct ClockTime {
  std::string hour;  // as written: a number word (one to twelve), digits, or digits with a colon
  DayHalf dayHalf = DayHalf::None;
  bool halfPast = false;
  std::size_t length = 0;  // the words it takes, "at" included
};

// The clock time that begins with "at" at words[at]. A bare hour ("at nine", "at 10") is a time
// only where no noun or number word follows it (nounAfter answers for the next word; without it
// nothing is taken to follow): "at two places", "at one of them" stay as they are.
std::optional<ClockTime> ReadClockTime(const std::vector<std::string>& words, std::size_t at,
                                       const std::function<bool(const std::string&)>& nounAfter = nullptr);

// The clock time that a held text is, all of it; nothing for any other text.
std::optional<ClockTime> ReadHeldClockTime(const std::string& held);

// The Tamil of the time; caseSuffixFlag is set as the joining of the dative sets it.
std::string ClockTimeTamil(const ClockTime& time, int& caseSuffixFlag);

}  // namespace orunel
