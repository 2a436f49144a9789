// How Open reads a plain text file, on any bytes: every character read is a Unicode scalar value,
// no CR is left (every line end is '\n'), reading in stretches gives the whole text, and strictly
// valid UTF-8 reads back to the same bytes.
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "fuzz_entry_points.h"
#include "platform/cp1252_codec.h"
#include "platform/text_file_decoding.h"

namespace orunel::fuzz {
namespace {

// The bytes with every line end, "\r\n" or a lone "\r", as '\n'.
std::string WithNewlines(std::string_view bytes) {
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r')
      text.push_back(bytes[i]);
    else if (i + 1 >= bytes.size() || bytes[i + 1] != '\n')
      text.push_back('\n');
  }
  return text;
}

}  // namespace

void TextFile(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TextFileDecoding decoding;
  const std::u32string text = DecodeTextFile(bytes, &decoding);
  for (char32_t ch : text) {
    Check(ch != U'\r');
    Check(ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF));
  }
  const size_t step = size > 0 ? 1 + data[0] % 16 : 1;
  TextFileReader reader(bytes, decoding);
  std::u32string stretches;
  while (reader.Read(stretches, step)) {
  }
  Check(stretches == text);
  if (decoding.encoding == TextFileEncoding::Utf8 && decoding.strayUnits == 0)
    Check(EncodeUtf8(text) == WithNewlines(bytes.substr(decoding.markBytes)));
}

}  // namespace orunel::fuzz
