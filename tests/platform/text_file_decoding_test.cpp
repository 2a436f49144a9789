// How Open reads a plain text file's bytes: UTF-16 by its byte order mark, strict UTF-8, a stray
// byte in UTF-8, Windows-1252, and every kind of line end.
#include "platform/text_file_decoding.h"

#include <gtest/gtest.h>

#include <string>

namespace orunel {
namespace {

using namespace std::string_literals;

TEST(TextFileDecoding, EachFileIsReadInTheEncodingItIsWrittenIn) {
  struct Case {
    std::string bytes;
    TextFileEncoding encoding;
    std::u32string text;
    size_t strayUnits;
  };
  const Case cases[] = {
      {"plain", TextFileEncoding::Utf8, U"plain", 0},
      {"caf\xC3\xA9 \xE4\xB8\xAD \xC5\x81 \xF0\x9F\x98\x80", TextFileEncoding::Utf8, U"café 中 Ł 😀", 0},
      {"\xEF\xBB\xBF\xC3\xA9", TextFileEncoding::Utf8, U"é", 0},
      // UTF-8 with one stray Windows-1252 byte: the rest stays UTF-8, the byte is its character.
      {"caf\xC3\xA9 it\x92s", TextFileEncoding::Utf8, U"café it’s", 1},
      {"\xEF\xBB\xBFit\x92s", TextFileEncoding::Utf8, U"it’s", 1},
      // TAM text of the older form that is not valid UTF-8 throughout is read byte for byte, however few
      // its stray bytes: kuu rai (C3 AC is valid UTF-8, F3 stray), and a line of three words.
      {"\xC3\xAC\xF3", TextFileEncoding::Windows1252, U"\u00C3\u00AC\u00F3", 0},
      {"\xEF\xA3\xA1 \xC3\xAC\xF3\r\n\xE8\xA3\xB6", TextFileEncoding::Windows1252,
       U"\u00EF\u00A3\u00A1 \u00C3\u00AC\u00F3\n\u00E8\u00A3\u00B6", 0},
      // A byte TAM text does not hold, or a sign out of its place, keeps a UTF-8 file with a stray byte
      // UTF-8: a copyright sign, the ai sign before a blank.
      {"\xC3\xAC \xF3", TextFileEncoding::Utf8, U"\u00EC \u00F3", 1},
      {"\xC2\xA9 \xF3", TextFileEncoding::Utf8, U"\u00A9 \u00F3", 1},
      // Windows-1252 (and TAM bytes of the older form) byte for byte.
      {"caf\xE9 \x93quoted\x94", TextFileEncoding::Windows1252, U"café “quoted”", 0},
      // An overlong CR is no line end: not UTF-8, so its two bytes are their Windows-1252 characters.
      {"rice\xC0\x8DHe", TextFileEncoding::Windows1252, U"rice\u00C0\u008DHe", 0},
      {"\xFF\xFE"
       "a\0\xA9\0=\xD8\x00\xDF\r\0\n\0b\0"s,
       TextFileEncoding::Utf16LittleEndian, U"a©\U0001F700\nb", 0},
      {"\xFE\xFF\0a\x0B\x95\0\r\0b"s, TextFileEncoding::Utf16BigEndian, U"aக\nb", 0},
      // A surrogate without its partner, and an odd last byte.
      {"\xFF\xFE\x00\xD8"
       "a\0\x00\xDC"
       "b"s,
       TextFileEncoding::Utf16LittleEndian, U"\uFFFDa\uFFFD\uFFFD", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    TextFileDecoding decoding;
    EXPECT_EQ(DecodeTextFile(c.bytes, &decoding), c.text);
    EXPECT_EQ(decoding.encoding, c.encoding);
    EXPECT_EQ(decoding.strayUnits, c.strayUnits);
  }
}

TEST(TextFileDecoding, AFileThatLooksPartlyLikeUtf8SaysSo) {
  // More stray bytes than sequences: Windows-1252, with the sequences counted for the status line.
  TextFileDecoding decoding = ChooseTextFileDecoding("\xC3\xA9 \xE9\xE8\xE0");
  EXPECT_EQ(decoding.encoding, TextFileEncoding::Windows1252);
  EXPECT_EQ(decoding.utf8Sequences, 1u);
  decoding = ChooseTextFileDecoding("caf\xE9");
  EXPECT_EQ(decoding.utf8Sequences, 0u);
}

// A lone CR ends a line in every encoding, and CR LF is one line end, also where a stretch ends
// between the two.
TEST(TextFileDecoding, EveryLineEndIsKept) {
  const std::string utf8 = "rice\rHe ate\r\nit\n\rnow\r";
  const std::string cp1252 = "caf\xE9\rHe ate\r\nit\n\rnow\r";
  const std::string utf16 =
      "\xFF\xFE"
      "a\0\r\0b\0\r\0\n\0c\0\r\0"s;
  const std::pair<std::string, std::u32string> cases[] = {
      {utf8, U"rice\nHe ate\nit\n\nnow\n"},
      {cp1252, U"café\nHe ate\nit\n\nnow\n"},
      {utf16, U"a\nb\nc\n"},
  };
  for (const auto& [bytes, text] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    EXPECT_EQ(DecodeTextFile(bytes), text);
    for (size_t step = 1; step <= 4; ++step) {
      TextFileReader reader(bytes, ChooseTextFileDecoding(bytes));
      std::u32string read;
      while (reader.Read(read, step)) {
      }
      EXPECT_EQ(read, text) << "in stretches of " << step;
      EXPECT_TRUE(reader.AtEnd());
    }
  }
}

// A saved text ends its lines as the file it was opened from ended most of them.
TEST(TextFileDecoding, TheCommonestLineEndOfAFileIsCounted) {
  const std::pair<std::string, std::string_view> cases[] = {
      {"a\nb\nc", "\n"},
      {"a\r\nb\r\n", "\r\n"},
      {"a\rb\rc\r\n", "\r"},
      {"a\nb\r\nc\n", "\n"},
      {"a\nb\r\n", "\r\n"},
      {"no line end", "\r\n"},
      {"\xFF\xFE"
       "a\0\n\0b\0\n\0"s,
       "\n"},
  };
  for (const auto& [bytes, commonest] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    TextFileReader reader(bytes, ChooseTextFileDecoding(bytes));
    std::u32string read;
    while (reader.Read(read, 2)) {
    }
    EXPECT_EQ(reader.LineEnds().Commonest(), commonest);
  }
}

TEST(TextFileDecoding, StretchesEndAfterABlankOrALineEnd) {
  const std::string bytes = "one two\nthree";
  TextFileReader reader(bytes, ChooseTextFileDecoding(bytes));
  std::u32string stretch;
  ASSERT_TRUE(reader.Read(stretch, 2));
  EXPECT_EQ(stretch, U"one ");
  stretch.clear();
  ASSERT_TRUE(reader.Read(stretch, 2));
  EXPECT_EQ(stretch, U"two\n");
  stretch.clear();
  ASSERT_TRUE(reader.Read(stretch, 1));
  EXPECT_EQ(stretch, U"thre") << "no break within four times the stretch";
  EXPECT_EQ(reader.Position(), 12u);
}

// TAM text of the older form whose bytes happen to be valid UTF-8 reads as no text in UTF-8 (letters
// of one script alone, scripts changing inside a word): the whole file decides, as a reader would.
// Real UTF-8 files keep their reading, single letters that stand alone in text included.
TEST(TextFileDecoding, ValidUtf8ThatReadsAsNoTextIsTheOlderTamForm) {
  struct Case {
    const char* name;
    std::string bytes;
    TextFileEncoding encoding;
  };
  const Case cases[] = {
      {"one word (a Syriac letter)", "\xDD\x8B", TextFileEncoding::Windows1252},
      {"one word among blanks", " \xDD\x8B\r\n", TextFileEncoding::Windows1252},
      {"a TAM sentence", "\xDC\xB6 \xEF\xA3\xA1 \xDD\x8B", TextFileEncoding::Windows1252},
      {"a C1 control", "ab\xC2\x85", TextFileEncoding::Windows1252},
      {"a mark with no letter",
       "\xCC\x84"
       "C",
       TextFileEncoding::Windows1252},
      {"a word in two scripts", "A\xD7\x90", TextFileEncoding::Windows1252},
      {"Greek in English", "the \xCE\xB1 particle", TextFileEncoding::Utf8},
      {"Russian", "\xD0\xB4\xD0\xB0 \xD0\xB8 \xD0\xBD\xD0\xB5\xD1\x82", TextFileEncoding::Utf8},
      {"Hebrew", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", TextFileEncoding::Utf8},
      {"one ideograph (TAM letters)", "\xE8\xA3\xB6", TextFileEncoding::Windows1252},
      {"ideographs alone and together", "\xE4\xB8\xAD \xE4\xB8\xAD\xE6\x96\x87", TextFileEncoding::Utf8},
      {"one Tamil letter", "\xE0\xAE\x86", TextFileEncoding::Utf8},
      {"Unicode Tamil", "\xE0\xAE\xA8\xE0\xAE\xBE\xE0\xAE\xA9\xE0\xAF\x8D", TextFileEncoding::Utf8},
      {"Latin with accents",
       "caf\xC3\xA9 \xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       TextFileEncoding::Utf8},
      {"a marked file reads as it says", "\xEF\xBB\xBF\xDD\x8B", TextFileEncoding::Utf8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextFileDecoding decoding = ChooseTextFileDecoding(c.bytes);
    EXPECT_EQ(decoding.encoding, c.encoding);
    EXPECT_EQ(decoding.utf8Sequences, 0u) << "valid UTF-8 is not said to be invalid";
  }
}

}  // namespace
}  // namespace orunel
