/*
 * Splits a word into letters and compares the classes of neighbouring letters to mark where each
 * prosodic unit ends. It returns the letters of the last unit and reports the number of units.
 */
#include "morphology/prosodic_units.h"

#include <vector>

#include "morphology/letter_parts.h"
#include "tamil/letter_codes.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

bool VowelBearing(const std::string& cls) {
  return cls == "K" || cls == "k" || cls == "U" || cls == "u";
}

}  // namespace

std::string GetLastSeer(std::string& TWrd, int& LastSeerCount) {
  LastSeerCount = 0;
  const std::vector<std::string> letters = SplitLetters(TWrd);
  const int n = static_cast<int>(letters.size());

  // Positions (1-based) after which a unit ends.
  std::vector<int> boundaries;
  bool pair = false;
  std::string prev = n > 0 ? LetterClass(letters[0]) : "";
  // For example, take classes k, K, k. At position 2 the pair flag is set and no boundary is
  // added. At 3, a long letter before an opening letter marks boundary 2. The end adds 3. The
  // count is 2, and the last unit is the third letter alone.
  for (int i = 2; i <= n; ++i) {
    const std::string cur = LetterClass(letters[static_cast<size_t>(i - 1)]);
    const bool curOpens = VowelBearing(cur) || cur.empty();
    if (prev == "K" || prev == "U" || prev == "M") {
      if (curOpens) {
        boundaries.push_back(i - 1);
        pair = false;
      }
    } else if (prev == "k" || prev == "u") {
      if (cur.empty() || (VowelBearing(cur) && pair)) {
        boundaries.push_back(i - 1);
        pair = false;
      } else if (VowelBearing(cur)) {
        pair = true;  // the short letter and this one form one unit
      }
    }
    prev = cur;
  }
  boundaries.push_back(n);
  LastSeerCount = static_cast<int>(boundaries.size());

  // A boundary is a 1-based end position, which is also the 0-based index of the next unit's first
  // letter. An empty word leaves only boundary 0, so the range is empty and the result is "".
  const int from = boundaries.size() >= 2 ? boundaries[boundaries.size() - 2] : 0;
  return TrimmedBlanks(JoinLetters(letters, from, n - 1));
}

std::string GetLastSeer(std::string& TWrd) {
  int count = 0;
  return GetLastSeer(TWrd, count);
}

}  // namespace orunel
