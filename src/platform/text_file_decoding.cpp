#include "platform/text_file_decoding.h"

#include <algorithm>

#include "platform/cp1252_codec.h"
#include "platform/tam_codes.h"
#include "platform/utf8_readability.h"

namespace orunel {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

bool StartsWith(std::string_view bytes, std::string_view head) {
  return bytes.substr(0, head.size()) == head;
}

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Counts the stray units of UTF-16 without decoding into anything.
size_t StrayUtf16Units(std::string_view bytes, const TextFileDecoding& decoding) {
  TextFileReader reader(bytes, decoding);
  std::u32string text;
  size_t stray = 0;
  while (reader.Read(text, 1 << 16)) {
    for (char32_t ch : text) stray += ch == U'\uFFFD';
    text.clear();
  }
  return stray;
}

constexpr bool IsTamConsonant(unsigned char code) {
  return code >= 232 && code <= 254;
}

// Follows a file's bytes as TAM text of the older form: true while every byte is one TAM text may
// hold where it stands (a high byte that is Tamil; the e, ee and ai signs before a consonant, the aa
// sign after one).
class TamShape {
 public:
  void Add(unsigned char code) {
    if (expectConsonant_ && !IsTamConsonant(code)) holds_ = false;
    expectConsonant_ = code >= 170 && code <= 172;
    if (code >= 128 && !IsTamilHighCode(code)) holds_ = false;
    if (code == 163 && !IsTamConsonant(previous_)) holds_ = false;
    previous_ = code;
  }
  bool Holds() const { return holds_ && !expectConsonant_; }

 private:
  bool holds_ = true;
  bool expectConsonant_ = false;
  unsigned char previous_ = 0;
};

}  // namespace

TextFileDecoding ChooseTextFileDecoding(std::string_view bytes) {
  TextFileDecoding decoding;
  if (StartsWith(bytes, kUtf16LittleMark) || StartsWith(bytes, kUtf16BigMark)) {
    decoding.encoding = StartsWith(bytes, kUtf16LittleMark) ? TextFileEncoding::Utf16LittleEndian
                                                            : TextFileEncoding::Utf16BigEndian;
    decoding.markBytes = 2;
    decoding.strayUnits = StrayUtf16Units(bytes, decoding);
    return decoding;
  }
  const bool marked = StartsWith(bytes, kUtf8Mark);
  decoding.markBytes = marked ? kUtf8Mark.size() : 0;
  size_t sequences = 0;
  size_t stray = 0;
  Utf8Readability reading;
  TamShape tam;
  for (size_t at = decoding.markBytes; at < bytes.size();) {
    const Utf8Sequence sequence = Utf8SequenceAt(bytes, at);
    if (sequence.length == 0) {
      reading.Add(Cp1252ToUnicode(static_cast<unsigned char>(bytes[at])));
      tam.Add(static_cast<unsigned char>(bytes[at]));
      ++stray;
      ++at;
      continue;
    }
    reading.Add(sequence.ch);
    for (size_t k = 0; k < sequence.length; ++k) tam.Add(static_cast<unsigned char>(bytes[at + k]));
    sequences += sequence.length > 1;
    at += sequence.length;
  }
  // Without a mark, the reading decides as a reader would: TAM text of the older form is often
  // valid UTF-8 by chance, and then reads as no text. A file that is not valid UTF-8 throughout and
  // reads as TAM text from end to end is that form, however few its stray bytes.
  const bool olderTam = !marked && stray > 0 && tam.Holds();
  const bool readsAsText = marked || sequences == 0 || reading.ReadsAsText();
  if (readsAsText && !olderTam && (stray == 0 || marked || sequences >= stray)) {
    decoding.strayUnits = stray;
    return decoding;
  }
  decoding.encoding = TextFileEncoding::Windows1252;
  // Valid UTF-8 that reads as no text is no UTF-8 file that went wrong: nothing to say of it.
  decoding.utf8Sequences = stray > 0 && !olderTam ? sequences : 0;
  return decoding;
}

TextFileReader::TextFileReader(std::string_view bytes, const TextFileDecoding& decoding)
    : bytes_(bytes), decoding_(decoding), at_(std::min(decoding.markBytes, bytes.size())) {}

char32_t TextFileReader::Next(size_t& length) const {
  switch (decoding_.encoding) {
    case TextFileEncoding::Windows1252:
      length = 1;
      return Cp1252ToUnicode(static_cast<unsigned char>(bytes_[at_]));
    case TextFileEncoding::Utf8: {
      const Utf8Sequence sequence = Utf8SequenceAt(bytes_, at_);
      if (sequence.length > 0) {
        length = sequence.length;
        return sequence.ch;
      }
      length = 1;
      return Cp1252ToUnicode(static_cast<unsigned char>(bytes_[at_]));
    }
    case TextFileEncoding::Utf16LittleEndian:
    case TextFileEncoding::Utf16BigEndian: {
      const bool little = decoding_.encoding == TextFileEncoding::Utf16LittleEndian;
      const auto unitAt = [&](size_t at) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes_[at]);
        const auto second = static_cast<unsigned char>(bytes_[at + 1]);
        return little ? first | (second << 8) : (first << 8) | second;
      };
      if (bytes_.size() - at_ < 2) {
        length = bytes_.size() - at_;
        return U'\uFFFD';
      }
      length = 2;
      const char32_t unit = unitAt(at_);
      if (IsLowSurrogate(unit)) return U'\uFFFD';
      if (!IsHighSurrogate(unit)) return unit;
      if (bytes_.size() - at_ < 4 || !IsLowSurrogate(unitAt(at_ + 2))) return U'\uFFFD';
      length = 4;
      return 0x10000 + ((unit - 0xD800) << 10) + (unitAt(at_ + 2) - 0xDC00);
    }
  }
  length = 1;
  return U'\uFFFD';
}

std::string_view LineEndCounts::Commonest() const {
  if (lf > crLf && lf >= cr) return "\n";
  if (cr > crLf && cr > lf) return "\r";
  return "\r\n";
}

bool TextFileReader::Read(std::u32string& out, size_t maxBytes) {
  if (AtEnd()) return false;
  const size_t start = at_;
  const size_t enough = start + std::max<size_t>(maxBytes, 1);
  const size_t most = start + 4 * std::max<size_t>(maxBytes, 1);
  while (!AtEnd()) {
    size_t length = 0;
    char32_t ch = Next(length);
    at_ += length;
    if (ch == U'\r') {
      // "\r\n" is one line end, and so is a lone "\r".
      size_t nextLength = 0;
      if (!AtEnd() && Next(nextLength) == U'\n') {
        at_ += nextLength;
        ++lineEnds_.crLf;
      } else {
        ++lineEnds_.cr;
      }
      ch = U'\n';
    } else if (ch == U'\n') {
      ++lineEnds_.lf;
    }
    out.push_back(ch);
    if (at_ >= most || (at_ >= enough && (ch == U'\n' || ch == U' '))) break;
  }
  return true;
}

std::u32string DecodeTextFile(std::string_view bytes, TextFileDecoding* decoding) {
  const TextFileDecoding chosen = ChooseTextFileDecoding(bytes);
  if (decoding) *decoding = chosen;
  TextFileReader reader(bytes, chosen);
  std::u32string text;
  while (reader.Read(text, bytes.size())) {
  }
  return text;
}

}  // namespace orunel
