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

// A length of time ("for three hours", "lasted two days"): Tamil says it bare, with no ending
// for the "for" and no object case (மூன்று மணி நேரம், இரண்டு நாட்கள்).
struct Duration {
  std::string count;     // as written: a, an, a number word or digits
  std::size_t unit = 0;  // index of the unit of time
  bool plural = false;
  bool every = false;      // "every ten minutes": each of them in turn
  std::size_t length = 0;  // the words it takes, "for" or "every" included
};

// The duration that begins at words[at]: "for" and a count and a unit of time, or, right after a
// form of "last", the count and the unit; or "every" and a number and a unit (ஒவ்வொரு பத்து
// நிமிடத்துக்கும்). isCount answers whether a word is a number word. "years
// old" is an age, not a duration.
std::optional<Duration> ReadDuration(const std::vector<std::string>& words, std::size_t at,
                                     const std::function<bool(const std::string&)>& isCount);
// The duration that a held text is, all of it.
std::optional<Duration> ReadHeldDuration(const std::string& held);
// The Tamil of the duration; countTamil is the Tamil of a number word (a, an and one are ஒரு).
std::string DurationTamil(const Duration& duration, const std::string& countTamil);

// A held text that is a clock time or a duration: an adverbial of time.
bool IsHeldTimeAdverbial(const std::string& held);
// A held-text token whose held text (among heldParts) is an adverbial of time.
bool IsHeldTimeAdverbialToken(const std::vector<std::string>& heldParts, const std::string& token);

}  // namespace orunel
