// The words rule held_times: each clock time and each length of time of a sentence is one "tmp"
// token before the phrase matching, so that no phrase or word lookup takes its words apart.
#include "engine/sentence/words/clock_time_holding.h"

#include "dictionary/word_codes.h"
#include "dictionary/word_lookups.h"
#include "engine/clause/clock_times.h"
#include "platform/byte_text.h"

namespace orunel {

void HoldTimeAdverbials(Dictionary& dictionary, HeldTextStore& held, std::vector<std::string>& words) {
  auto nounAfter = [&dictionary](const std::string& word) {
    // A plural ("places") may be the -s form of a verb as well, and a verb row may stand for a
    // homograph whose noun sense is elsewhere (tword N): any noun reading counts.
    for (LookupColumn column : {LookupColumn::Eword, LookupColumn::Altword}) {
      const std::optional<WordRow> row = FirstWordRow(dictionary, LookupTable::Word, column, word);
      if (row && (row->nid.value_or(0) > Nid::None || row->tense.value_or(0) == RowTense::NumberWord ||
                  row->tword.value_or("") == "N"))
        return true;
    }
    return false;
  };
  auto isCount = [&dictionary](const std::string& word) {
    const std::optional<WordRow> row = FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Eword, word);
    return row && row->tense.value_or(0) == RowTense::NumberWord;
  };
  for (std::size_t at = 0; at < words.size(); ++at) {
    std::size_t length = 0;
    if (const std::optional<ClockTime> time = ReadClockTime(words, at, nounAfter))
      length = time->length;
    else if (const std::optional<Duration> duration = ReadDuration(words, at, isCount))
      length = duration->length;
    if (length == 0) continue;
    const auto first = words.begin() + static_cast<std::ptrdiff_t>(at);
    const auto end = first + static_cast<std::ptrdiff_t>(length);
    const std::string token = held.HoldText(JoinWithBlanks(std::vector<std::string>(first, end)));
    words.erase(first + 1, end);
    words[at] = token;
  }
}

}  // namespace orunel
