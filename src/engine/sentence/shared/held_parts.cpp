#include "engine/sentence/shared/held_parts.h"

#include <algorithm>
#include <vector>

#include "dictionary/abbreviation_lookups.h"
#include "dictionary/word_lookups.h"
#include "engine/clause/clock_times.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/sentence/shared/word_attributes.h"
#include "morphology/case_suffix.h"
#include "platform/byte_text.h"
#include "platform/spelled_letters.h"
#include "tamil/tam_table_word.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {
// The Tamil this file writes.
constexpr TamTableWord kBlankEnrru{32, 226, 161, 193};  // " என்று"

// The quotative particle put after a quoted passage: a blank and "enru".
std::string QuotativeParticle() {
  return kBlankEnrru.str();
}

// One word holding a letter English does not write (café, or a letter without an 8-bit form).
bool IsKeptName(const std::string& text) {
  if (text.empty() || text.find(' ') != std::string::npos) return false;
  return std::any_of(text.begin(), text.end(), IsLetterOutsideEnglish) || HoldsSpelledLetter(text);
}

}  // namespace

std::string MakeToken(const char* prefix, size_t index) {
  std::string digits = std::to_string(index);
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  return prefix + digits;
}

std::optional<size_t> TokenIndex(const std::string& token) {
  size_t first = token.size();
  while (first > 0 && token[first - 1] >= '0' && token[first - 1] <= '9') --first;
  const size_t digits = token.size() - first;
  if (digits < kTokenMinDigits || digits > 18) return std::nullopt;
  size_t index = 0;
  for (size_t k = first; k < token.size(); ++k) index = index * 10 + static_cast<size_t>(token[k] - '0');
  return index;
}

bool IsToken(const std::string& text, const char* prefix) {
  return TokenNumber(text, prefix).has_value();
}

std::string HeldTextStore::HoldText(const std::string& text) {
  auto& held = context_.Buffers.HeldParts;
  held.push_back(text);
  return MakeToken(kHeldTextPrefix, held.size() - 1);
}

std::string HeldTextStore::HoldPassage(const std::string& passage) {
  auto& held = context_.Buffers.HeldParts;
  const size_t index = held.size();
  held.emplace_back();
  // A passage as the sentence translator cut it: "(" ... ")" or a double quote ... a double quote.
  const char head = passage.empty() ? ' ' : passage.front();
  std::string text = passage;
  if (!IsAsciiLetter(head)) text = passage.size() >= 2 ? passage.substr(1, passage.size() - 2) : "";
  // Brackets inside brackets are translated inside each other only so deep; beyond that the
  // passage is held without a translation.
  const bool bracket = head == '(';
  const std::string translation = passages_.TranslatePassage(text, !bracket);
  // The nested translation may have grown the list: address the element afresh.
  if (bracket)
    held[index] = "(" + translation + ")";
  else if (!IsAsciiLetter(head))
    held[index] = "\"" + TrimmedBlanks(translation) + "\"" + QuotativeParticle();
  else
    held[index] = translation;
  return MakeToken(kPassagePrefix, index);
}

std::string HeldTextStore::HoldWord(const std::string& word) {
  auto& words = context_.Buffers.HeldWords;
  words.push_back(word);
  return MakeToken(kHeldWordPrefix, words.size() - 1);
}

std::string HeldTextStore::HeldWord(const std::string& token) const {
  return GetTempApp(context_.Buffers, token);
}

std::string HeldTextStore::AppintReading(const std::string& text, bool& found) {
  const std::optional<std::string> reading = AbbreviationReading(dictionary_, text);
  found = reading.has_value();
  return reading.value_or("");
}

std::string HeldTextStore::ReadHeldText(const std::string& held) {
  std::string text = held;
  return Read(text);
}

std::string HeldTextStore::Read(std::string& eword123) {
  if (StartsWith(eword123, kPassagePrefix)) {
    const auto index = TokenIndex(eword123);
    const auto& held = context_.Buffers.HeldParts;
    return index && *index < held.size() ? held[*index] : "";
  }
  if (const std::optional<ClockTime> time = ReadHeldClockTime(eword123))
    return ClockTimeTamil(*time, context_.Word.CaseSuffixFlag);
  if (const std::optional<Duration> duration = ReadHeldDuration(eword123)) {
    const std::optional<WordRow> count =
        FirstWordRow(dictionary_, LookupTable::Word, LookupColumn::Eword, duration->count);
    return DurationTamil(*duration, count ? count->tword.value_or("") : "");
  }
  const bool finalStop = EndsWith(eword123, ".");
  if (finalStop) eword123.pop_back();
  // A name with letters English does not write reads as itself, in its own letters: read letter by
  // letter it lost them.
  if (IsKeptName(eword123)) return KeptText(eword123) + (finalStop ? "." : "");

  std::string result;
  if (eword123.find(' ') != std::string::npos) {
    // Several words (a time, a question word with its preposition): each read on its own and
    // joined by the suffix rules.
    for (std::string word : SplitAtBlanks(eword123)) {
      if (!result.empty()) result += " ";
      std::string reading = words_->ReadHeldWord(word, "");
      // A clock time ("5:30") has no dictionary word: it stands for itself, as a number does,
      // rather than vanish from "5:30 pm".
      if (reading.empty() && IsClockTime(word)) reading = word;
      result = SufAlter(result, reading, kObjectKeepsU, context_.Word.CaseSuffixFlag);
    }
  } else {
    bool found = false;
    result = AppintReading(eword123, found);
    if (!found) {
      std::string whole = eword123;
      result = words_->ReadHeldWord(whole, ".");
    }
    if (!found && result.empty() && IsClockTime(eword123)) {
      result = eword123;  // a clock time reads as it is written
    } else if (!found && result.empty()) {
      // Part by part: each from the table, by word translation, or letter by letter.
      for (std::string part : SplitAt(eword123, '.')) {  // "u.s.a" gives u, s and a
        if (!result.empty()) result += ".";
        bool partFound = false;
        const std::string tword = AppintReading(part, partFound);
        if (partFound) {
          result += tword;
          continue;
        }
        const std::string reading = words_->ReadHeldWord(part, ".");
        if (!reading.empty()) {
          result += reading;
          continue;
        }
        for (char letter : part) {
          bool letterFound = false;
          const std::string letterReading = AppintReading(std::string(1, letter), letterFound);
          if (letterFound) result += letterReading;
        }
      }
    }
  }
  if (finalStop) result += ".";
  return result;
}

}  // namespace orunel
