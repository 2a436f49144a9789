/*
 * Converts between UTF-8 and 8-bit Windows-1252 text in which a character with no byte is written
 * as mark, decimal code point, mark. Decoding and the question-mark form both parse spellings with
 * ReadSpelled, which rejects an unclosed, empty, too long, out-of-range or surrogate spelling.
 */
#include "platform/spelled_letters.h"

#include <optional>

#include "platform/cp1252_codec.h"

namespace orunel {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

// The code point spelled at bytes[at] (a mark), and where the spelling ends.
struct SpelledAt {
  char32_t ch = 0;
  size_t end = 0;
};

std::optional<SpelledAt> ReadSpelled(std::string_view bytes, size_t at) {
  size_t k = at + 1;
  char32_t value = 0;
  // At most seven digits are read, enough for 1114111 (0x10FFFF); an eighth digit leaves k on a
  // digit rather than the mark, so the spelling is rejected.
  while (k < bytes.size() && bytes[k] >= '0' && bytes[k] <= '9' && k - at <= 7) {
    value = value * 10 + static_cast<char32_t>(bytes[k] - '0');
    ++k;
  }
  const bool closed = k < bytes.size() && bytes[k] == kSpelledLetterMark;
  if (!closed || k == at + 1 || value > kLastCodePoint || (value >= 0xD800 && value <= 0xDFFF))
    return std::nullopt;
  return SpelledAt{value, k + 1};
}

}  // namespace

std::string SpelledLetter(char32_t ch) {
  return kSpelledLetterMark + std::to_string(static_cast<unsigned long>(ch)) + kSpelledLetterMark;
}

bool HoldsSpelledLetter(std::string_view text) {
  return text.find(kSpelledLetterMark) != std::string_view::npos;
}

std::string KeptText(std::string_view english) {
  std::string kept;
  kept.reserve(english.size() + 2);
  kept += kKeptTextMark;
  kept += english;
  kept += kKeptTextMark;
  return kept;
}

std::string Utf8ToSpelledBytes(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char32_t ch : DecodeUtf8(utf8)) {
    const std::optional<unsigned char> byte = UnicodeToCp1252(ch);
    // A character whose byte equals a mark is spelled too, so U+0003 becomes mark, "3", mark, and
    // a mark byte in the output only ever opens a spelling.
    const bool mark = byte && (*byte == kSpelledLetterMark || *byte == kKeptTextMark);
    if (byte && !mark)
      out.push_back(static_cast<char>(*byte));
    else
      out += SpelledLetter(ch);
  }
  return out;
}

std::string SpelledBytesToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (size_t at = 0; at < bytes.size();) {
    if (bytes[at] != kSpelledLetterMark) {
      AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(bytes[at])));
      ++at;
      continue;
    }
    const std::optional<SpelledAt> spelled = ReadSpelled(bytes, at);
    // A mark that spells nothing is dropped alone, and the bytes after it are decoded as ordinary
    // characters.
    if (!spelled) {
      ++at;
      continue;
    }
    AppendUtf8(out, spelled->ch);
    at = spelled->end;
  }
  return out;
}

std::string SpelledLettersAsQuestionMarks(std::string_view bytes) {
  if (!HoldsSpelledLetter(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size();) {
    if (bytes[at] != kSpelledLetterMark) {
      out.push_back(bytes[at++]);
      continue;
    }
    const std::optional<SpelledAt> spelled = ReadSpelled(bytes, at);
    out.push_back('?');
    // An invalid spelling gives one '?' for its mark only, and its digits are copied as they
    // stand.
    at = spelled ? spelled->end : at + 1;
  }
  return out;
}

}  // namespace orunel
