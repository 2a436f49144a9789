/*
 * Checks a Tamil cell's length first, then each of its bytes against the TAM codes, and reports
 * the first check that fails.
 */
#include "dictionary/tamil_cells.h"

#include <cstdio>

#include "platform/tam_codes.h"

namespace orunel {

std::string TamilCellProblem(std::string_view tam) {
  if (tam.size() > kLongestTamilCell)
    return "its Tamil is " + std::to_string(tam.size()) + " bytes long (at most " +
           std::to_string(kLongestTamilCell) + ")";
  for (size_t at = 0; at < tam.size(); ++at) {
    const auto code = static_cast<unsigned char>(tam[at]);
    if (IsTamTextCode(code)) continue;
    char hex[8];
    // The byte is written as two uppercase hex digits, and its place counts from 1.
    std::snprintf(hex, sizeof hex, "%02X", code);
    return "its Tamil holds the byte " + std::string(hex) + ", which is no TAM code, at byte " +
           std::to_string(at + 1);
  }
  return "";
}

}  // namespace orunel
