/*
 * Converts Windows-1252 bytes to Unicode and back, and encodes and strictly decodes UTF-8. The
 * byte-to-Unicode mapping is the identity except for 0x80-0x9F, which goes through one 32-entry
 * table. The reverse mapping searches that same table. Cp1252ToUtf8 and Utf8ToCp1252 chain these
 * steps: byte to code point to UTF-8, and UTF-8 to code point to byte. Any code point without a
 * byte becomes '?'.
 */
#include "platform/cp1252_codec.h"

#include <array>

namespace orunel {
namespace {

// Bytes 0x80-0x9F; the undefined ones (81, 8D, 8F, 90, 9D) keep their C1 code point.
constexpr std::array<char32_t, 32> kHighControlRow{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
  // All other bytes equal their code point (0x00-0x7F and 0xA0-0xFF).
  if (byte >= 0x80 && byte <= 0x9F) return kHighControlRow[byte - 0x80];
  return byte;
}

std::optional<unsigned char> UnicodeToCp1252(char32_t ch) {
  // Code points 0x80-0x9F are searched for in the table. The undefined bytes keep their own C1
  // value there, so U+0081 maps back to 0x81, while U+20AC maps to 0x80.
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<unsigned char>(ch);
  for (size_t i = 0; i < kHighControlRow.size(); ++i)
    if (kHighControlRow[i] == ch) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t ch) {
  auto put = [&](unsigned v) { out.push_back(static_cast<char>(v)); };
  // U+20AC takes the three-byte branch: E2, 82, AC.
  if (ch < 0x80) {
    put(ch);
  } else if (ch < 0x800) {
    put(0xC0 | (ch >> 6));
    put(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    put(0xE0 | (ch >> 12));
    put(0x80 | ((ch >> 6) & 0x3F));
    put(0x80 | (ch & 0x3F));
  } else {
    put(0xF0 | (ch >> 18));
    put(0x80 | ((ch >> 12) & 0x3F));
    put(0x80 | ((ch >> 6) & 0x3F));
    put(0x80 | (ch & 0x3F));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t ch : text) AppendUtf8(out, ch);
  return out;
}

Utf8Sequence Utf8SequenceAt(std::string_view bytes, size_t at) {
  if (at >= bytes.size()) return {};
  const auto byteAt = [&](size_t k) { return static_cast<unsigned char>(bytes[at + k]); };
  const unsigned char lead = byteAt(0);
  if (lead < 0x80) return {lead, 1};
  // The lead byte gives the length and the range the second byte must lie in: that range is what
  // keeps out overlong forms (C0, C1, E0 80-9F, F0 80-8F), surrogates (ED A0-BF) and code points
  // above U+10FFFF (F4 90-BF, F5-FF).
  size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  char32_t ch = 0;
  // Leads 0x80-0xC1 and 0xF5-0xFF fall to the last branch and start no sequence.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    ch = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    ch = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    ch = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  // A sequence cut off by the end of the input is rejected.
  if (bytes.size() - at < length) return {};
  for (size_t k = 1; k < length; ++k) {
    const unsigned char next = byteAt(k);
    const unsigned char min = k == 1 ? low : 0x80;
    const unsigned char max = k == 1 ? high : 0xBF;
    if (next < min || next > max) return {};
    // For E2 82 AC, ch goes 0x2, then 0x82, then 0x20AC.
    ch = (ch << 6) | (next & 0x3F);
  }
  return {ch, length};
}

std::u32string DecodeUtf8(std::string_view utf8, bool* malformed) {
  std::u32string out;
  if (malformed) *malformed = false;
  size_t i = 0;
  while (i < utf8.size()) {
    const Utf8Sequence sequence = Utf8SequenceAt(utf8, i);
    // Skips a single byte, so every byte of a bad run gives its own U+FFFD.
    if (sequence.length == 0) {
      if (malformed) *malformed = true;
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(sequence.ch);
    i += sequence.length;
  }
  return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  // A byte becomes one to three UTF-8 bytes, so this reserve is only a hint.
  out.reserve(bytes.size() * 2);
  for (char b : bytes) AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(b)));
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  for (char32_t ch : DecodeUtf8(utf8)) {
    const auto byte = UnicodeToCp1252(ch);
    // U+FFFD from malformed input has no byte either, so it also becomes '?'.
    out.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return out;
}

}  // namespace orunel
