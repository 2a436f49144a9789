/*
 * Recognises English clock times after "at" and lengths of time after "for", "every" or a form of
 * "last" in a word list, and writes each as Tamil. ReadClockTime and ReadDuration scan from a
 * given index and report the number of words they take in length. The held readers split a held
 * text at blanks and accept it only when one reading spans every word. ClockTimeTamil and
 * DurationTamil build the Tamil from the word tables here and join endings through SufAlter.
 * IsHeldTimeAdverbial tries both readers.
 */
#include "engine/clause/clock_times.h"

#include <array>
#include <string_view>

#include "engine/clause/placeholder_tokens.h"
#include "engine/clause/tam_words.h"
#include "morphology/case_suffix.h"
#include "platform/byte_text.h"
#include "tamil/tam_table_word.h"

namespace orunel {
namespace {
// The Tamil this file writes.
constexpr TamTableWord kMaNi{241, 69};                          // மணி
constexpr TamTableWord kUkku{224, 130, 176};                    // உக்கு
constexpr TamTableWord kArai{220, 172, 243};                    // அரை
constexpr TamTableWord kOru{229, 188};                          // ஒரு
constexpr TamTableWord kOvvoru{229, 154, 170, 245, 163, 188};   // ஒவ்வொரு
constexpr TamTableWord kPatinoru{240, 70, 170, 249, 163, 188};  // பதினொரு
constexpr TamTableWord kKaalai{232, 163, 172, 244};             // காலை
constexpr TamTableWord kMatiyam{241, 70, 242, 139};             // மதியம்
constexpr TamTableWord kMaalai{241, 163, 172, 244};             // மாலை
constexpr TamTableWord kIravu{222, 243, 190};                   // இரவு

struct HourWord {
  std::string_view english;
  TamTableWord tamil;
};
// Entry k holds hour k + 1, so HourOf and ClockTimeTamil depend on this order from one to twelve.
constexpr std::array<HourWord, 12> kHourWords{{
    {"one", {229, 161, 193}},                        // ஒன்று
    {"two", {222, 243, 135, 180}},                   // இரண்டு
    {"three", {205, 161, 193}},                      // மூன்று
    {"four", {239, 163, 161, 176}},                  // நான்கு
    {"five", {228, 137, 182}},                       // ஐந்து
    {"six", {221, 193}},                             // ஆறு
    {"seven", {227, 191}},                           // ஏழு
    {"eight", {226, 134, 180}},                      // எட்டு
    {"nine", {229, 161, 240, 182}},                  // ஒன்பது
    {"ten", {240, 136, 182}},                        // பத்து
    {"eleven", {240, 70, 170, 249, 163, 161, 193}},  // பதினொன்று
    {"twelve", {240, 161, 81, 243, 135, 180}},       // பன்னிரண்டு
}};

struct TimeUnit {
  std::string_view singular;
  std::string_view plural;
  TamTableWord one;
  TamTableWord many;
};
// Duration::unit is an index into this table, so DurationTamil reads the unit by its position
// here.
constexpr std::array<TimeUnit, 7> kTimeUnits{{
    {"second", "seconds", {77, 249, 163, 174}, {77, 249, 163, 174, 232, 156}},  // வினாடி, வினாடிகள்
    {"minute", "minutes", {71, 73, 236, 139}, {71, 73, 236, 131, 232, 156}},  // நிமிடம், நிமிடங்கள்
    {"hour", "hours", {241, 69, 32, 171, 239, 243, 139}, {241, 69, 32, 171, 239, 243, 139}},  // மணி நேரம்
    {"day", "days", {239, 163, 156}, {239, 163, 134, 232, 156}},  // நாள், நாட்கள்
    {"week", "weeks", {245, 163, 243, 139}, {245, 163, 243, 131, 232, 156}},  // வாரம், வாரங்கள்
    {"month", "months", {241, 163, 238, 139}, {241, 163, 238, 131, 232, 156}},  // மாதம், மாதங்கள்
    {"year", "years", {221, 135, 180}, {221, 135, 180, 232, 156}},  // ஆண்டு, ஆண்டுகள்
}};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The hour of a number word, of digits or of digits with a colon and two digits; 0 for none.
int HourOf(const std::string& word) {
  // Number words are tried first, and their position gives the hour: "seven" is at index 6 and
  // returns 7.
  for (std::size_t k = 0; k < kHourWords.size(); ++k)
    if (word == kHourWords[k].english) return static_cast<int>(k) + 1;
  const std::size_t colon = word.find(':');
  // Without a colon, find gives npos and substr takes the whole word as the hour.
  const std::string hour = word.substr(0, colon);
  if (hour.empty() || hour.size() > 2) return 0;
  for (char c : hour)
    if (!IsDigit(c)) return 0;
  if (colon != std::string::npos) {
    const std::string minutes = word.substr(colon + 1);
    // Minutes must be exactly two digits from 00 to 59: "5:30" passes, while "5:75" and "5:3" give
    // 0.
    if (minutes.size() != 2 || !IsDigit(minutes[0]) || !IsDigit(minutes[1]) || minutes[0] > '5') return 0;
  }
  // The hour part is one or two digits here, so stoi sees a small number; values above 24 give 0,
  // and so do "0" and "00", which callers read as no hour.
  const int value = std::stoi(hour);
  return value <= 24 ? value : 0;
}

bool IsNumberWordHour(const std::string& word) {
  // For a time read by ReadClockTime, a hour that does not start with a digit already matched one
  // of the twelve number words.
  return !word.empty() && !IsDigit(word[0]);
}

// o'clock as the text driver leaves it: the apostrophe kept, or turned into a double quote.
bool IsOClock(const std::string& word) {
  return word == "o'clock" || word == "o\"clock" || word == "oclock";
}

const std::string* WordAt(const std::vector<std::string>& words, std::size_t k) {
  // Lets callers look ahead past the end; null means there is no word there.
  return k < words.size() ? &words[k] : nullptr;
}

// The part of the day Tamil names before the hour.
const TamTableWord* DayPart(DayHalf half, int hour) {
  // With am, 4 to 11 is morning; every other hour, including 12, 1 to 3 and digit hours above 11,
  // is night.
  if (half == DayHalf::Am) return hour >= 4 && hour <= 11 ? &kKaalai : &kIravu;
  if (half == DayHalf::Pm) {
    // With pm, 12 and 1 to 3 are midday, 4 to 6 evening and later hours night: "at 5 pm" takes the
    // evening word.
    if (hour == 12 || hour <= 3) return &kMatiyam;
    return hour <= 6 ? &kMaalai : &kIravu;
  }
  // Without am or pm, no part of the day is said.
  return nullptr;
}

}  // namespace

std::optional<ClockTime> ReadClockTime(const std::vector<std::string>& words, std::size_t at,
                                       const std::function<bool(const std::string&)>& nounAfter) {
  // Reads in order: "at", an optional "half past", the hour, then at most one of o'clock or am/pm.
  // k is the next unread word.
  if (at >= words.size() || words[at] != "at") return std::nullopt;
  ClockTime time;
  std::size_t k = at + 1;
  if (const std::string* half = WordAt(words, k); half && *half == "half") {
    const std::string* past = WordAt(words, k + 1);
    // A "half" that is not followed by "past" fails the whole reading rather than being skipped.
    if (!past || *past != "past") return std::nullopt;
    time.halfPast = true;
    k += 2;
  }
  const std::string* hour = WordAt(words, k);
  if (!hour || HourOf(*hour) == 0) return std::nullopt;
  // Half past a time that has its minutes already says nothing clear.
  if (time.halfPast && hour->find(':') != std::string::npos) return std::nullopt;
  time.hour = *hour;
  ++k;
  // Half past, a colon, o'clock or am/pm shows the hour is a clock time; only a bare hour goes
  // through the check below.
  bool marked = time.halfPast || hour->find(':') != std::string::npos;
  if (const std::string* after = WordAt(words, k)) {
    if (IsOClock(*after)) {
      marked = true;
      ++k;
    } else if (*after == "am" || *after == "pm") {
      time.dayHalf = *after == "am" ? DayHalf::Am : DayHalf::Pm;
      marked = true;
      ++k;
    }
  }
  if (!marked) {
    const std::string* next = WordAt(words, k);
    // A bare hour fails when "of" or a noun follows, as in "at one of them". With no nounAfter,
    // only "of" blocks it.
    if (next && (*next == "of" || (nounAfter && nounAfter(*next)))) return std::nullopt;
  }
  // The length counts "at" too: "at 5:30 pm" gives 3.
  time.length = k - at;
  return time;
}

std::optional<ClockTime> ReadHeldClockTime(const std::string& held) {
  const std::vector<std::string> words = SplitAtBlanks(held);
  // No nounAfter is passed, so only "of" blocks a bare hour. The length check then requires the
  // whole text: "at nine o'clock" (3 words) passes, "at nine today" fails.
  std::optional<ClockTime> time = ReadClockTime(words, 0);
  if (!time || time->length != words.size()) return std::nullopt;
  return time;
}

// Says the hour, puts the part of the day before it when am or pm was read, then joins the dative
// to மணி. caseSuffixFlag passes through every SufAlter call made.
std::string ClockTimeTamil(const ClockTime& time, int& caseSuffixFlag) {
  const int hour = HourOf(time.hour);
  std::string said;
  if (!IsNumberWordHour(time.hour)) {
    // Digit hours stay as written; half past a digit hour gets ":30", so "half past 7" is said as
    // 7:30.
    said = time.halfPast ? time.hour + ":30" : time.hour;
  } else if (time.halfPast) {
    // The half joins the number as a case ending does: ஏழரை, ஒன்பதரை, ஒன்றரை.
    std::string number = kHourWords[static_cast<std::size_t>(hour - 1)].tamil.str();
    std::string half = kArai.str();
    said = SufAlter(number, half, kObjectNumeral, caseSuffixFlag);
  } else {
    // One and eleven name the hour in their adjective forms: ஒரு மணி, பதினொரு மணி.
    said = hour == 1    ? kOru.str()
           : hour == 11 ? kPatinoru.str()
                        : kHourWords[static_cast<std::size_t>(hour - 1)].tamil.str();
  }
  std::string tamil;
  // DayPart takes the numeric hour: for "5:30 pm" HourOf gives 5, which is evening.
  if (const TamTableWord* part = DayPart(time.dayHalf, hour)) tamil = part->str() + " ";
  std::string maNi = kMaNi.str();
  std::string dative = kUkku.str();
  return tamil + said + " " + SufAlter(maNi, dative, kObjectUsual, caseSuffixFlag);
}

namespace {

bool IsDigits(const std::string& word) {
  // Only one to nine ASCII digits count; empty or longer words fail.
  if (word.empty() || word.size() > 9) return false;
  for (char c : word)
    if (!IsDigit(c)) return false;
  return true;
}

bool IsLastForm(const std::string& word) {
  return word == "lasted" || word == "lasts" || word == "lasting";
}

}  // namespace

std::optional<Duration> ReadDuration(const std::vector<std::string>& words, std::size_t at,
                                     const std::function<bool(const std::string&)>& isCount) {
  Duration duration;
  std::size_t k = at;
  // "for" or "every" is taken as the first word; otherwise the count starts at at itself, right
  // after a form of "last".
  if (at < words.size() && (words[at] == "for" || words[at] == "every")) {
    duration.every = words[at] == "every";
    ++k;
  } else if (at == 0 || !IsLastForm(words[at - 1])) {
    return std::nullopt;
  }
  const std::string* count = WordAt(words, k);
  const std::string* unit = WordAt(words, k + 1);
  if (!count || !unit) return std::nullopt;
  const bool article = *count == "a" || *count == "an";
  // The count must be an article, plain digits, or a word that isCount accepts.
  if (!article && !IsDigits(*count) && !(isCount && isCount(*count))) return std::nullopt;
  // "every day" and "every one" are the phrase's and the pronoun's.
  if (duration.every && article) return std::nullopt;
  // The unit word may match either the singular or the plural of any unit.
  for (std::size_t u = 0; u < kTimeUnits.size(); ++u) {
    const bool one = *unit == kTimeUnits[u].singular;
    if (!one && *unit != kTimeUnits[u].plural) continue;
    // "a" and "one" go with the singular, a number above one with the plural.
    if ((article && !one) || (!article && one && *count != "one" && *count != "1")) return std::nullopt;
    // A following "old" makes it an age, as in "two years old", not a duration.
    if (const std::string* after = WordAt(words, k + 2); after && *after == "old") return std::nullopt;
    duration.count = *count;
    duration.unit = u;
    duration.plural = !one;
    // The length counts from at: "for three hours" gives 3, and "two days" after "lasted" gives 2.
    duration.length = k + 2 - at;
    return duration;
  }
  return std::nullopt;
}

std::optional<Duration> ReadHeldDuration(const std::string& held) {
  std::vector<std::string> words = SplitAtBlanks(held);
  // A held duration without "for" followed a form of "last": read it as if one stood before it.
  const bool withFor = !words.empty() && (words[0] == "for" || words[0] == "every");
  // The inserted "lasted" lets ReadDuration start at index 1. Its length then leaves out that
  // word, hence the added 1 in the check below.
  if (!withFor) words.insert(words.begin(), "lasted");
  std::optional<Duration> duration =
      ReadDuration(words, withFor ? 0 : 1, [](const std::string& word) { return !word.empty(); });
  if (!duration || duration->length + (withFor ? 0 : 1) != words.size()) return std::nullopt;
  return duration;
}

std::string DurationTamil(const Duration& duration, const std::string& countTamil) {
  const TimeUnit& unit = kTimeUnits[duration.unit];
  std::string count = countTamil;
  if (duration.count == "a" || duration.count == "an" || duration.count == "one") count = kOru.str();
  if (duration.count == "eleven") count = kPatinoru.str();
  if (IsDigits(duration.count)) count = duration.count;
  if (duration.every) {
    // Each unit of the count: the singular with the dative and um.
    std::string one = unit.one.str();
    std::string dative = kUkku.str();
    int flag = 0;
    // flag carries from the dative join into the um join, so the second ending sees how the first
    // was joined.
    std::string each = SufAlter(one, dative, kObjectUsual, flag);
    std::string um = tam_words::kUm.str();
    return kOvvoru.str() + " " + count + " " + SufAlter(each, um, kObjectUsual, flag);
  }
  // Without every, it is the count and then the singular or plural unit, with no ending.
  return count + " " + (duration.plural ? unit.many : unit.one).str();
}

bool IsHeldTimeAdverbial(const std::string& held) {
  return ReadHeldClockTime(held).has_value() || ReadHeldDuration(held).has_value();
}

bool IsHeldTimeAdverbialToken(const std::vector<std::string>& heldParts, const std::string& token) {
  // TokenNumber gives the held part's index from a token with kHeldTextPrefix. A token without it,
  // or an index past heldParts, gives false.
  const std::optional<size_t> index = TokenNumber(token, kHeldTextPrefix);
  return index && *index < heldParts.size() && IsHeldTimeAdverbial(heldParts[*index]);
}

}  // namespace orunel
