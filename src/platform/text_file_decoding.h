#pragma once
// How a plain text file's bytes are read as characters. A file that starts with a UTF-16 byte order
// mark is UTF-16 (little or big endian). A file that starts with the UTF-8 byte order mark is UTF-8.
// Any other file is UTF-8 when it is strictly valid UTF-8 or its valid multi-byte sequences are at
// least as many as its stray bytes (a UTF-8 file with a stray Windows-1252 byte), and its UTF-8
// reading reads as text (platform/utf8_readability.h), unless it is not valid UTF-8 throughout and
// every byte of it is one TAM text of the older form holds there (the Tamil codes, the e, ee and ai
// signs before a consonant, the aa sign after one); a stray byte of such a file is read as its
// Windows-1252 character. Everything else is read byte for byte as Windows-1252
// (English of older programs, or TAM text of the older form). Line ends "\r\n", a lone "\r" and "\n"
// all become '\n'.
#include <cstddef>
#include <string>
#include <string_view>

namespace orunel {

enum class TextFileEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Windows1252 };

struct TextFileDecoding {
  TextFileEncoding encoding = TextFileEncoding::Utf8;
  // Bytes of the byte order mark, skipped.
  size_t markBytes = 0;
  // UTF-8: bytes that start no valid sequence, each read as its Windows-1252 character. UTF-16: units
  // that form no character (a surrogate without its partner, an odd last byte), each read as U+FFFD.
  size_t strayUnits = 0;
  // Windows-1252 only: valid UTF-8 sequences of two or more bytes the file holds, which said that
  // the file may be meant as UTF-8 (0 for valid UTF-8 that reads as no text).
  size_t utf8Sequences = 0;
};

// Chooses how the bytes are read, in one pass over them.
TextFileDecoding ChooseTextFileDecoding(std::string_view bytes);

// The line ends a file holds, by kind.
struct LineEndCounts {
  size_t crLf = 0;
  size_t lf = 0;
  size_t cr = 0;

  // The kind the file uses most ("\r\n", "\n" or "\r"); "\r\n" for a file without line ends and
  // where kinds are used equally often, as the program writes its own text.
  std::string_view Commonest() const;
};

// Reads the characters of the bytes as the decoding says, a stretch at a time.
class TextFileReader {
 public:
  TextFileReader(std::string_view bytes, const TextFileDecoding& decoding);

  // Appends the characters of the next stretch to out: at least about maxBytes of the file, ending
  // after a line end or a blank where one comes within four times that, so that no letter is cut.
  // False when nothing was left to read.
  bool Read(std::u32string& out, size_t maxBytes);
  // Bytes of the file read so far.
  size_t Position() const { return at_; }
  bool AtEnd() const { return at_ >= bytes_.size(); }
  // The line ends read so far.
  const LineEndCounts& LineEnds() const { return lineEnds_; }

 private:
  // The character at at_ and its length in bytes.
  char32_t Next(size_t& length) const;

  std::string_view bytes_;
  TextFileDecoding decoding_;
  size_t at_ = 0;
  LineEndCounts lineEnds_;
};

// The whole file's characters.
std::u32string DecodeTextFile(std::string_view bytes, TextFileDecoding* decoding = nullptr);

}  // namespace orunel
