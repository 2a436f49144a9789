/*
 * Reads a cell as an int, giving 0 for empty, blank or unreadable text.
 */
#include "engine/clause/text_cell_table.h"

#include <charconv>

namespace orunel {
int ParsedCellNumber(const std::string& cell) {
  // A few digits are read without the general conversion.
  if (cell.empty()) return 0;
  // Nine digits cannot overflow an int; reading stops at the first non-digit, so "12ab" gives 12.
  if (cell.size() <= 9 && cell[0] >= '0' && cell[0] <= '9') {
    int value = 0;
    for (const char c : cell) {
      if (c < '0' || c > '9') break;
      value = value * 10 + (c - '0');
    }
    return value;
  }
  size_t first = cell.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  int value = 0;
  const char* begin = cell.data() + first;
  if (*begin == '+') ++begin;
  // A failed or overflowing conversion gives 0.
  const auto result = std::from_chars(begin, cell.data() + cell.size(), value);
  return result.ec == std::errc() ? value : 0;
}

}  // namespace orunel
