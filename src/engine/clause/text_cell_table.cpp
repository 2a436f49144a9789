#include "engine/clause/text_cell_table.h"

#include <charconv>

namespace orunel {
int CellNumber(const std::string& cell) {
  size_t first = cell.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  int value = 0;
  const char* begin = cell.data() + first;
  if (*begin == '+') ++begin;
  const auto result = std::from_chars(begin, cell.data() + cell.size(), value);
  return result.ec == std::errc() ? value : 0;
}

}  // namespace orunel
