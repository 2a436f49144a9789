// RTF written by the panes reads back as it was; RTF from word processors reads as its text with
// fonts and formatting; broken RTF gives an error, never a crash or a hang.
#include "platform/rtf_document.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/cp1252_codec.h"

namespace orunel {
namespace {

RtfFormat Format(std::string font, double size, bool bold = false, bool italic = false,
                 bool underline = false, std::uint32_t color = 0) {
  return {std::move(font), size, bold, italic, underline, color};
}

std::string AllBytes() {
  std::string bytes;
  for (int b = 1; b < 256; ++b)
    if (b != '\r' && b != '\n') bytes.push_back(static_cast<char>(b));
  return bytes;
}

TEST(RtfDocumentTest, WrittenDocumentsReadBackRunForRun) {
  RtfDocument document;
  document.Append("Plain {braced} back\\slash\r\n", Format("MS Sans Serif", 12));
  document.Append("bold", Format("MS Sans Serif", 14, true));
  document.Append(" italic underlined red", Format("MS Sans Serif", 18, false, true, true, 0xff0000));
  document.Append("\r\n\tafter a tab", Format("MS Sans Serif", 12));
  document.Append(AllBytes(), Format("TAM-Vazhan", 12.75 + 0.25));

  const std::string rtf = WriteRtf(document);
  EXPECT_NE(rtf.find("TAM-Vazhan;"), std::string::npos);
  EXPECT_NE(rtf.find("\\colortbl"), std::string::npos);
  for (unsigned char c : rtf) EXPECT_LT(c, 128) << "every byte above 127 is escaped";

  const RtfReadResult read = ReadRtf(rtf);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.document.runs, document.runs);
}

TEST(RtfDocumentTest, TamBytesInTheTamilFontRoundTripByteForByte) {
  std::string tam;
  for (int b = 128; b < 256; ++b) tam.push_back(static_cast<char>(b));
  tam += " \xa0\xa0 end";
  RtfDocument document;
  document.Append(tam, Format("TAM-Vazhan", 12));
  const RtfReadResult read = ReadRtf(WriteRtf(document, "TAM-Vazhan"));
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.document.Text(), tam);
  ASSERT_EQ(read.document.runs.size(), 1u);
  EXPECT_EQ(read.document.runs[0].format.font, "TAM-Vazhan");
}

// A TAM run carries its bytes for this reader and its Unicode Tamil for every other one; English
// characters outside Windows-1252 are written as \uN and counted when read back as '?'.
TEST(RtfDocumentTest, TamRunsCarryBytesAndUnicodeAndEnglishKeepsItsCharacters) {
  std::string tam = "\t{\\}";
  for (int b = 128; b < 256; ++b) tam.push_back(static_cast<char>(b));
  RtfFormat tamil = Format("Noto Sans Tamil", 12);
  tamil.tam = true;
  RtfDocument document;
  document.AppendWithUnicode(tam, "\tநான் \U0001F600", tamil);
  document.Append("\r\n", Format("Arial", 14));
  document.AppendWithUnicode("a ? b", "a → b", Format("Arial", 12));

  const std::string rtf = WriteRtf(document);
  for (unsigned char c : rtf) EXPECT_LT(c, 128) << "every byte above 127 is escaped";
  EXPECT_NE(rtf.find("}\\tab \\u2984?\\u3006?\\u2985?\\u3021? \\u-10179?\\u-8704?}"), std::string::npos)
      << rtf;
  EXPECT_NE(rtf.find("a \\u8594? b"), std::string::npos) << rtf;

  const RtfReadResult read = ReadRtf(rtf);
  ASSERT_TRUE(read.ok) << read.error;
  ASSERT_EQ(read.document.runs.size(), 3u);
  EXPECT_EQ(read.document.runs[0].text, tam);
  EXPECT_TRUE(read.document.runs[0].format.tam);
  EXPECT_EQ(read.document.runs[0].format.font, "Noto Sans Tamil");
  EXPECT_EQ(read.document.runs[1].text, "\r\n");
  EXPECT_EQ(read.document.runs[2].text, "a ? b");
  EXPECT_FALSE(read.document.runs[2].format.tam);
  EXPECT_EQ(read.unmapped, 1) << "the arrow; the Tamil run's Unicode is not counted";
}

TEST(RtfDocumentTest, ReadsWhatWordProcessorsWrite) {
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
      "{\\f1\\froman\\fprq2\\fcharset0 Times New Roman{\\*\\panose 02020603050405020304};}}\r\n"
      "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
      "{\\stylesheet{\\s0 Normal;}{\\s1\\b Heading 1;}}\r\n"
      "{\\info{\\author Someone}{\\title A title}}\r\n"
      "{\\*\\generator Some Writer 1.0;}\\viewkind4\\uc1\r\n"
      "\\pard\\f0\\fs24 Hello {\\b bold {\\i nested}} world\\par\r\n"
      "{\\pict\\pngblip\\picw10\\pich10 89504e470d0a1a0a0000}"
      "caf\\'e9 \\u8364?uro \\uc2\\u8217\\'92\\'92s \\uc0\\u233 x\\line\r\n"
      "{\\f1\\fs28\\cf1 red times}\\tab end\\emdash\\par\r\n"
      "\\unknownword42 {\\*\\unknowndest skipped text}kept}";
  const RtfReadResult read = ReadRtf(rtf);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.document.Text(),
            "Hello bold nested world\r\ncaf\xe9 \x80uro \x92s \xe9x\r\nred times\tend\x97\r\nkept");
  bool sawBoldItalic = false, sawRedTimes = false;
  for (const RtfRun& run : read.document.runs) {
    if (run.text == "nested")
      sawBoldItalic = run.format.bold && run.format.italic && run.format.font == "Arial";
    if (run.text == "red times")
      sawRedTimes =
          run.format.font == "Times New Roman" && run.format.pointSize == 14 && run.format.color == 0xff0000;
  }
  EXPECT_TRUE(sawBoldItalic);
  EXPECT_TRUE(sawRedTimes);
}

TEST(RtfDocumentTest, BinaryDataIsSkippedByItsLength) {
  const std::string rtf = std::string("{\\rtf1 a{\\pict\\bin4 }{\\}b}c") + "}";
  const RtfReadResult read = ReadRtf(rtf);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.document.Text(), "ac");
}

TEST(RtfDocumentTest, MalformedInputGivesAnErrorAndNeverHangs) {
  const std::string deep(100000, '{');
  for (const std::string& bad :
       {std::string(""), std::string("plain text"), std::string("{\\rtf1 unterminated"),
        std::string("{\\rtf1 a}}"), std::string("{\\rtf1 a} trailing"), std::string("{\\rtf1 a\\"),
        std::string("{\\rtf1 \\'4"), std::string("{\\rtf1 \\'zz}"), "{\\rtf1 " + deep,
        std::string("{\\rtf1 \\u99999999999999999999 \\fs99999999999999999999 x")}) {
    const RtfReadResult read = ReadRtf(bad);
    EXPECT_FALSE(read.ok) << bad.substr(0, 40);
    EXPECT_FALSE(read.error.empty());
  }
}

TEST(RtfDocumentTest, ArbitraryBytesNeverCrashTheReader) {
  std::string input = "{\\rtf1 ";
  unsigned state = 12345;
  for (int round = 0; round < 2000; ++round) {
    state = state * 1103515245u + 12345u;
    const char pool[] = "{}\\'u-0123456789abcfsxbinpict*;\r\n \xe9";
    input.push_back(pool[(state >> 16) % (sizeof pool - 1)]);
    (void)ReadRtf(input);
  }
  SUCCEED();
}

TEST(RtfDocumentTest, AFontNameWithNothingWritableIsWrittenAsTheDefaultFont) {
  // Font names as other programs' RTF can give them: nothing left once ';', braces and backslashes
  // go, only blanks (which readers drop), or nothing at all. A nameless table entry would read back
  // as a different font each time.
  for (const std::string& font :
       {std::string("{"), std::string(";}\\"), std::string(""), std::string("  ")}) {
    SCOPED_TRACE(font);
    RtfDocument document;
    document.Append("text", Format(font, 12));
    const RtfReadResult once = ReadRtf(WriteRtf(document, "TAM-Vazhan"));
    ASSERT_TRUE(once.ok) << once.error;
    ASSERT_EQ(once.document.runs.size(), 1u);
    EXPECT_EQ(once.document.runs[0].format.font, "TAM-Vazhan");
    const RtfReadResult twice = ReadRtf(WriteRtf(once.document));
    ASSERT_TRUE(twice.ok) << twice.error;
    EXPECT_EQ(twice.document.runs, once.document.runs);
  }
  // Blanks around a name are not part of it.
  RtfDocument padded;
  padded.Append("text", Format(" Arial ", 12));
  EXPECT_EQ(ReadRtf(WriteRtf(padded)).document.runs[0].format.font, "Arial");
  // Read from a file: the braces-only name is the one the reader keeps, and writing it settles.
  const RtfReadResult read = ReadRtf("{\\rtf{\\fonttbl{\\f0}\\{} x}");
  ASSERT_TRUE(read.ok) << read.error;
  const RtfReadResult back = ReadRtf(WriteRtf(read.document));
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(ReadRtf(WriteRtf(back.document)).document.runs, back.document.runs);
}

// Stands in for the Tamil tables: each Tamil character becomes one byte (U+0B80 + n as 128 + n), and
// U+0BFF has no form.
std::string FakeTamilToTam(std::string_view utf8, int& leftOut) {
  std::string tam;
  for (char32_t ch : DecodeUtf8(utf8)) {
    if (ch == 0x0BFF)
      ++leftOut;
    else
      tam.push_back(static_cast<char>(0x80 + (ch - 0x0B80)));
  }
  return tam;
}

struct ReadCase {
  const char* rtf;
  std::vector<RtfRun> runs;  // text and whether the run is TAM
  int unmapped;
};

std::vector<RtfRun> TextsAndTam(const RtfDocument& document) {
  std::vector<RtfRun> runs;
  for (const RtfRun& run : document.runs) {
    RtfRun kept;
    kept.text = run.text;
    kept.format.font.clear();
    kept.format.tam = run.format.tam;
    runs.push_back(kept);
  }
  return runs;
}

RtfRun Plain(std::string text) {
  RtfRun run;
  run.text = std::move(text);
  run.format.font.clear();
  return run;
}

RtfRun Tam(std::string text) {
  RtfRun run = Plain(std::move(text));
  run.format.tam = true;
  return run;
}

// Unicode Tamil written as \uN (other word processors write Tamil so) becomes TAM runs: one run while
// the format holds, the \ucN fallback characters skipped, a pair of UTF-16 halves one character.
TEST(RtfDocumentTest, UnicodeTamilReadsAsTamRuns) {
  const std::vector<ReadCase> cases{
      {"{\\rtf1 a \\u2984?\\u3006?\\u2985?\\u3021? b}",
       {Plain("a "), Tam("\xa8\xbe\xa9\xcd"), Plain(" b")},
       0},
      {"{\\rtf1\\uc2 \\u2984\\'3f\\'3f\\u3006??x}", {Tam("\xa8\xbe"), Plain("x")}, 0},
      {"{\\rtf1\\uc0 \\u2984\\u3006 x}", {Tam("\xa8\xbe"), Plain("x")}, 0},
      {"{\\rtf1 \\u2984?{\\b \\u3006?}}", {Tam("\xa8"), Tam("\xbe")}, 0},
      {"{\\rtf1 \\u2984?\\u3071?\\par}", {Tam("\xa8"), Plain("\r\n")}, 1},
      // U+1F600 as its two halves, then halves that stand alone.
      {"{\\rtf1 \\u-10179?\\u-8704?x}", {Plain("?x")}, 1},
      {"{\\rtf1 \\u-10179?x\\u-8704?}", {Plain("?x?")}, 2},
      {"{\\rtf1 \\u-10179?}", {Plain("?")}, 1},
      {"{\\rtf1 \\uc0\\u-10179\\u-8704\\u-10179\\u-8704}", {Plain("??")}, 2},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.rtf);
    const RtfReadResult read = ReadRtf(c.rtf, RtfReadOptions{{}, FakeTamilToTam});
    ASSERT_TRUE(read.ok) << read.error;
    std::vector<RtfRun> runs = TextsAndTam(read.document);
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(read.unmapped, c.unmapped);
  }
  // Without the Tamil tables each Tamil character is a character with no form here.
  const RtfReadResult plain = ReadRtf("{\\rtf1 \\u2984?\\u3006?}");
  ASSERT_TRUE(plain.ok) << plain.error;
  EXPECT_EQ(plain.document.Text(), "??");
  EXPECT_EQ(plain.unmapped, 2);
}

// The TAM destination's bytes are taken whole, groups inside it included; the Unicode after it is left
// out only where the destination opens its group (as written), and every other text is kept.
TEST(RtfDocumentTest, TextAroundATamDestinationIsKept) {
  const std::vector<ReadCase> cases{
      {"{\\rtf1 before{\\*\\orunetam \\'e8\\'a3}after}",
       {Plain("before"), Tam("\xe8\xa3"), Plain("after")},
       0},
      {"{\\rtf1 {\\*\\orunetam \\'e8}after\\par next}", {Tam("\xe8"), Plain("after\r\nnext")}, 0},
      {"{\\rtf1 {{\\*\\orunetam \\'e8{\\'a3}\\'a1}\\u2984?} after}",
       {Tam("\xe8\xa3\xa1"), Plain(" after")},
       0},
      {"{\\rtf1 {{\\*\\orunetam \\'e8{\\'a3{\\'a4}}{\\*\\x y}\\'a1}\\u2984?}z}",
       {Tam("\xe8\xa3\xa4\xa1"), Plain("z")},
       0},
      {"{\\rtf1 a{\\b{\\*\\orunetam \\'e8}\\u2984?}b}", {Plain("a"), Tam("\xe8\xa8"), Plain("b")}, 0},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.rtf);
    const RtfReadResult read = ReadRtf(c.rtf, RtfReadOptions{{}, FakeTamilToTam});
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(TextsAndTam(read.document), c.runs);
    EXPECT_EQ(read.unmapped, c.unmapped);
  }
}

// Characters outside Windows-1252 read as themselves: a run of the line carries them in its Unicode
// and '?' in its bytes, and writes back the same \uN. \u0 and values that are no UTF-16 unit never
// put a NUL into the text: \u0 stands for nothing, the others for U+FFFD, as a lone half does.
TEST(RtfDocumentTest, EveryUnicodeCharacterReadsAsItselfAndNoneAsANul) {
  const struct {
    const char* rtf;
    const char* text;
    const char* unicode;  // of the one run, "" for a run of bytes alone
    int unmapped;
  } cases[] = {
      {"{\\rtf1 \\u321?\\'f3d\\u378? caf\\'e9 \\u20013?\\u25991? \\u-10179?\\u-8704?}",
       "?\xf3"
       "d? caf\xe9 ?? ?",
       "Łódź café 中文 😀", 5},
      {"{\\rtf1\\uc2 x\\u8594\\'3f\\'3fy}", "x?y", "x→y", 1},
      {"{\\rtf1\\uc0 a\\u8594\\u8594 b}", "a??b", "a→→b", 2},
      {"{\\rtf1 a\\u0?b}", "ab", "", 0},
      {"{\\rtf1 a\\u-65536?b}", "a?b",
       "a\uFFFD"
       "b",
       1},
      {"{\\rtf1 a\\u70000?b}", "a?b",
       "a\uFFFD"
       "b",
       1},
      {"{\\rtf1 a\\u-9000?b}", "a?b",
       "a\uFFFD"
       "b",
       1},  // a second half without the first
      {"{\\rtf1 a\\'00\\u0?b}", "ab", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rtf);
    const RtfReadResult read = ReadRtf(c.rtf);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.document.Text(), c.text);
    EXPECT_EQ(read.document.Text().find('\0'), std::string::npos);
    ASSERT_EQ(read.document.runs.size(), 1u);
    EXPECT_EQ(read.document.runs[0].unicode, c.unicode);
    EXPECT_EQ(read.unmapped, c.unmapped);
    // Written again, the text reads back the same.
    const RtfReadResult again = ReadRtf(WriteRtf(read.document));
    ASSERT_TRUE(again.ok) << again.error;
    ASSERT_EQ(again.document.runs.size(), 1u);
    EXPECT_EQ(again.document.runs[0].text, read.document.runs[0].text);
    EXPECT_EQ(again.document.runs[0].unicode, read.document.runs[0].unicode);
  }
  // A line end and a change of format end such a run.
  const RtfReadResult lines = ReadRtf("{\\rtf1 \\u8594?a\\par b\\u8594?{\\b c}}");
  ASSERT_TRUE(lines.ok) << lines.error;
  ASSERT_EQ(lines.document.runs.size(), 4u);
  EXPECT_EQ(lines.document.runs[0].unicode, "→a");
  EXPECT_EQ(lines.document.runs[1].text, "\r\n");
  EXPECT_EQ(lines.document.runs[2].unicode, "b→");
  EXPECT_EQ(lines.document.runs[3].text, "c");
  EXPECT_TRUE(lines.document.runs[3].format.bold);
}

TEST(RtfDocumentTest, RecognisesRtfByItsOpening) {
  EXPECT_TRUE(LooksLikeRtf("{\\rtf1\\ansi}"));
  EXPECT_FALSE(LooksLikeRtf("{rtf"));
  EXPECT_FALSE(LooksLikeRtf("hello"));
}

}  // namespace
}  // namespace orunel
