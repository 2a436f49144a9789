/*
 * Tests how clock times and lengths of time are read from blank-split English words and rendered
 * in Tamil. Two helpers, Reading and DurationReading, run ReadClockTime or ReadDuration from a
 * start index and turn any result into the number of words it covered, a blank, and its Tamil
 * converted to Unicode, or "" when nothing was read. Table tests compare word sequences with these
 * strings. The held-text tests check that ReadHeldClockTime and IsHeldTimeAdverbial accept a text
 * only when all of it is a time.
 */
#include "engine/clause/clock_times.h"

#include <gtest/gtest.h>

#include "platform/byte_text.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

// What ReadClockTime takes from "at ..." and the Tamil of it; "" for no time.
std::string Reading(const std::string& words, bool nounFollows = false) {
  // The callback ignores the word it is given and answers nounFollows for every word, so each call
  // fixes once whether a noun counts as following.
  const auto time = ReadClockTime(SplitAtBlanks(words), 0, [&](const std::string&) { return nounFollows; });
  if (!time) return "";
  int flag = 0;
  // length counts the words the time covers, so "at 7 am" gives 3 and "at nine o'clock today" also
  // gives 3, because "today" is not taken. The flag that ClockTimeTamil sets is discarded here.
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
  // A colon time is read before a noun too, and it covers only its two words.
  EXPECT_EQ(Reading("at 5:30 train", true), "2 5:30 மணிக்கு");
}

TEST(ClockTimes, AHeldTextIsATimeOnlyAsAWhole) {
  EXPECT_TRUE(ReadHeldClockTime("at 10 am").has_value());
  // ReadClockTime takes "at 10 am" from the front of these words, but as a held text the trailing
  // word makes the whole no time.
  EXPECT_FALSE(ReadHeldClockTime("at 10 am today").has_value());
  EXPECT_FALSE(ReadHeldClockTime("u.s.a").has_value());
  EXPECT_FALSE(ReadHeldClockTime("").has_value());
}

TEST(ClockTimes, TheDativeIsFlagged) {
  int flag = 0;
  ClockTimeTamil(*ReadClockTime({"at", "nine"}, 0), flag);
  EXPECT_EQ(flag, -1);
}

// What ReadDuration takes from the words at `at` and the Tamil of it; "" for no duration.
std::string DurationReading(const std::string& words, std::size_t at = 0) {
  // Only "three" and "one" pass as counts, so "for many days" fails on its count word.
  const auto isCount = [](const std::string& word) { return word == "three" || word == "one"; };
  const auto duration = ReadDuration(SplitAtBlanks(words), at, isCount);
  if (!duration) return "";
  // The Tamil passed for the count is the converted form of மூன்று, dereferenced without a check.
  return std::to_string(duration->length) + " " +
         TamToUnicode(DurationTamil(*duration, *UnicodeToTam("மூன்று")));
}

TEST(Durations, TheWordsOfALengthOfTimeAndItsTamil) {
  const struct {
    const char* words;
    std::size_t at;
    const char* reading;
  } cases[] = {
      {"for three hours", 0, "3 மூன்று மணி நேரம்"},
      {"for an hour", 0, "3 ஒரு மணி நேரம்"},
      {"for a day", 0, "3 ஒரு நாள்"},
      {"for one year", 0, "3 ஒரு ஆண்டு"},
      {"for 20 minutes", 0, "3 20 நிமிடங்கள்"},
      {"lasted three weeks", 1, "2 மூன்று வாரங்கள்"},
      {"every three days", 0, "3 ஒவ்வொரு மூன்று நாளுக்கும்"},
      {"every 5 minutes", 0, "3 ஒவ்வொரு 5 நிமிடத்துக்கும்"},
      {"every a day", 0, ""},
      // No length of time.
      {"for three buses", 0, ""},
      {"for three", 0, ""},
      {"for a hours", 0, ""},
      {"for three day", 0, ""},
      {"for many days", 0, ""},
      {"for three years old", 0, ""},
      {"saw three days", 1, ""},
      {"three days", 0, ""},
  };
  // at is where reading starts, and length counts words from there: "lasted three weeks" from 1
  // gives 2.
  for (const auto& c : cases) EXPECT_EQ(DurationReading(c.words, c.at), c.reading) << c.words;
}

TEST(Durations, AHeldTextIsATimeAdverbialOnlyAsAWhole) {
  EXPECT_TRUE(IsHeldTimeAdverbial("for two days"));
  // A bare "two days" is accepted as a held text, while ReadDuration reads no duration from "three
  // days" at index 0.
  EXPECT_TRUE(IsHeldTimeAdverbial("two days"));
  EXPECT_TRUE(IsHeldTimeAdverbial("every two days"));
  EXPECT_TRUE(IsHeldTimeAdverbial("at nine"));
  EXPECT_FALSE(IsHeldTimeAdverbial("for two days more"));
  EXPECT_FALSE(IsHeldTimeAdverbial("5:30 pm"));
  EXPECT_FALSE(IsHeldTimeAdverbial("u.s"));
}

}  // namespace
}  // namespace orunel
