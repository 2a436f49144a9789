#include "engine/clause/placeholder_tokens.h"

#include "engine/clause/english_text.h"

namespace orunel {

std::string GetTempApp(const SentenceBuffers& buffers, const std::string& eword123) {
  if (eword123.rfind("Temp", 0) != 0 || eword123.size() < 9) return "";
  const std::string digits = eword123.substr(eword123.size() - 5);
  size_t index = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return "";
    index = index * 10 + static_cast<size_t>(c - '0');
  }
  return index < buffers.HeldWords.size() ? buffers.HeldWords[index] : "";
}

bool IsArt(const std::string& Eword) {
  const std::string word = LowerAscii(TrimmedBlanks(Eword));
  return word == "a" || word == "an" || word == "the";
}

bool IsHeldWordToken(const std::string& text) {
  return LowerAscii(text).rfind("temp0", 0) == 0;
}

}  // namespace orunel
