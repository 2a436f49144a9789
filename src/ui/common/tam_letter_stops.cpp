/*
 * Marks where a caret may stand in TAM text. Each word between blanks is split into Tamil letters,
 * and the positions strictly inside a letter are cleared.
 */
#include "ui/common/tam_letter_stops.h"

#include <algorithm>
#include <string>

#include "tamil/tamil_text.h"

namespace orunel {

std::vector<bool> TamLetterStops(std::string_view text) {
  // Every position starts as a stop, so blanks, the ends of the text, and bytes between letters
  // stay stops.
  std::vector<bool> stops(text.size() + 1, true);
  size_t word = 0;
  while (word < text.size()) {
    if (text[word] == ' ') {
      ++word;
      continue;
    }
    const size_t end = std::min(text.find(' ', word), text.size());
    const std::string_view bytes = text.substr(word, end - word);
    // The letters are runs of the word in order; a byte between two of them belongs to none.
    size_t at = 0;
    for (const std::string& letter : SplitTamilLetters(bytes)) {
      // Each letter is searched from where the previous one ended, so a repeated letter is found
      // at its own place.
      const size_t start = bytes.find(letter, at);
      if (start == std::string_view::npos) break;
      // Example: a 3-byte letter starting at byte 2 of a word clears positions 3 and 4 but keeps 2
      // and 5.
      for (size_t inside = start + 1; inside < start + letter.size(); ++inside) stops[word + inside] = false;
      at = start + letter.size();
    }
    word = end;
  }
  return stops;
}

size_t TamLetterStop(std::string_view text, size_t position, bool forward) {
  const std::vector<bool> stops = TamLetterStops(text);
  position = std::min(position, text.size());
  while (!stops[position]) position += forward ? 1 : -1;
  return position;
}

}  // namespace orunel
