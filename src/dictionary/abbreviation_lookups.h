#pragma once
// Lookups in table appint, the Tamil readings of letters and abbreviations ("mr", "pm"). When the
// dictionary is not open or the query fails, there is no reading.
#include <optional>
#include <string>

namespace orunel {

class Dictionary;

// The tword of the first row of appint whose eword is the text (without regard to case); "" for an
// empty cell.
std::optional<std::string> AbbreviationReading(Dictionary& dictionary, const std::string& text);

}  // namespace orunel
