#include "engine/clause/placeholder_tokens.h"

#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {

std::optional<size_t> TokenNumber(const std::string& text, const char* prefix) {
  const std::string head = prefix;
  if (!StartsWith(text, head)) return std::nullopt;
  const size_t digits = text.size() - head.size();
  // More digits than a size_t holds name no held text.
  if (digits < kTokenMinDigits || digits > 18) return std::nullopt;
  size_t index = 0;
  for (size_t k = head.size(); k < text.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') return std::nullopt;
    index = index * 10 + static_cast<size_t>(text[k] - '0');
  }
  return index;
}

bool IsHeldTextToken(const std::string& text) {
  return TokenNumber(text, kHeldTextPrefix).has_value();
}

std::string GetTempApp(const SentenceBuffers& buffers, const std::string& eword123) {
  const std::optional<size_t> index = TokenNumber(eword123, kHeldWordPrefix);
  return index && *index < buffers.HeldWords.size() ? buffers.HeldWords[*index] : "";
}

bool IsArt(const Lexicon& lexicon, const std::string& Eword) {
  return lexicon.Is(LowerAscii(TrimmedBlanks(Eword)), WordClass::Article);
}

bool IsHeldWordToken(const std::string& text) {
  // The lookups ask this of every word: a word that does not open with the token's first byte is
  // answered without copying it.
  if (text.empty() || text.front() != kHeldWordPrefix[0]) return false;
  const std::string head = LowerAscii(kHeldWordPrefix);
  const std::string lower = LowerAscii(text.substr(0, head.size() + 1));
  return lower.size() == head.size() + 1 && StartsWith(lower, head) && lower.back() >= '0' &&
         lower.back() <= '9';
}

}  // namespace orunel
