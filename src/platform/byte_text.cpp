#include "platform/byte_text.h"

namespace orunel {

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> items(1);
  for (char c : text) {
    if (c == separator)
      items.emplace_back();
    else
      items.back().push_back(c);
  }
  return items;
}

std::string JoinWithBlanks(const std::vector<std::string>& words) {
  std::string text;
  for (size_t k = 0; k < words.size(); ++k) {
    if (k > 0) text += ' ';
    text += words[k];
  }
  return text;
}

}  // namespace orunel
