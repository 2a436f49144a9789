#include "engine/clause/clock_times.h"

#include <gtest/gtest.h>

#include "platform/byte_text.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

// What ReadClockTime takes from "at ..." and the Tamil of it; "" for no time.
std::string Reading(const std::string& words, bool nounFollows = false) {
  const auto time = ReadClockTime(SplitAtBlanks(words), 0, [&](const std::string&) { return nounFollows; });
  if (!time) return "";
  int flag = 0;
  return std::to_string(time->length) + " " + TamToUnicode(ClockTimeTamil(*time, flag));
}

TEST(ClockTimes, TheWordsOfATimeAndItsTamil) {
  const struct {
    const char* words;
    const char* reading;
  } cases[] = {
      {"at nine", "2 ஒன்பது மணிக்கு"},
      {"at nine o'clock today", "3 ஒன்பது மணிக்கு"},
      {"at 7 am", "3 காலை 7 மணிக்கு"},
      {"at 2 am", "3 இரவு 2 மணிக்கு"},
      {"at 3 pm", "3 மதியம் 3 மணிக்கு"},
      {"at 6 pm", "3 மாலை 6 மணிக்கு"},
      {"at 9 pm", "3 இரவு 9 மணிக்கு"},
      {"at 17:45", "2 17:45 மணிக்கு"},
      {"at half past one", "4 ஒன்றரை மணிக்கு"},
      {"at half past six", "4 ஆறரை மணிக்கு"},
      {"at half past seven pm", "5 இரவு ஏழரை மணிக்கு"},
      {"at half past 4", "4 4:30 மணிக்கு"},
      // No hour of a clock.
      {"at home", ""},
      {"at thirteen", ""},
      {"at 25", ""},
      {"at 7:75", ""},
      {"at half past 4:30", ""},
      {"at half nine", ""},
      {"on nine", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Reading(c.words), c.reading) << c.words;
}

TEST(ClockTimes, ABareHourBeforeANounOrOfIsNoTime) {
  EXPECT_EQ(Reading("at two places", true), "");
  EXPECT_EQ(Reading("at one of them"), "");
  // o'clock, am and pm make it a time whatever follows.
  EXPECT_EQ(Reading("at six o'clock news", true), "3 ஆறு மணிக்கு");
  EXPECT_EQ(Reading("at 5:30 train", true), "2 5:30 மணிக்கு");
}

TEST(ClockTimes, AHeldTextIsATimeOnlyAsAWhole) {
  EXPECT_TRUE(ReadHeldClockTime("at 10 am").has_value());
  EXPECT_FALSE(ReadHeldClockTime("at 10 am today").has_value());
  EXPECT_FALSE(ReadHeldClockTime("u.s.a").has_value());
  EXPECT_FALSE(ReadHeldClockTime("").has_value());
}

TEST(ClockTimes, TheDativeIsFlagged) {
  int flag = 0;
  ClockTimeTamil(*ReadClockTime({"at", "nine"}, 0), flag);
  EXPECT_EQ(flag, -1);
}

}  // namespace
}  // namespace orunel
