/*
 * Checks ScriptText, a sequence of byte runs each tagged Tamil or English. Appending merges
 * neighbouring runs of one script and skips empty pieces. ToUnicode converts only the Tamil runs
 * and keeps the English runs' characters, including letters spelled out through
 * Utf8ToSpelledBytes. The serialized form reads back byte for byte, and damaged input is refused.
 * Mapped rewrites each run and keeps its script.
 */
#include "tamil/script_text.h"

#include <gtest/gtest.h>

#include "platform/spelled_letters.h"
#include "support/script_text_print.h"
#include "tamil/tam_literal.h"

namespace orunel {
namespace {

TEST(ScriptText, AppendJoinsRunsOfOneScriptAndSkipsEmptyPieces) {
  ScriptText text;
  text.Append(tam({232, 163}), Script::Tamil);
  // The empty English piece adds no run, so the following Tamil " " joins the earlier Tamil run:
  // six appends give three runs.
  text.Append("", Script::English);
  text.Append(" ", Script::Tamil);
  text.Append("Hi", Script::English);
  text.Append("!", Script::English);
  text.Append(tam({232}), Script::Tamil);
  const std::vector<ScriptRun> expected = {
      {tam({232, 163}) + " ", Script::Tamil}, {"Hi!", Script::English}, {tam({232}), Script::Tamil}};
  EXPECT_EQ(text.Runs(), expected);
  EXPECT_EQ(text.Bytes(), tam({232, 163}) + " Hi!" + tam({232}));
  EXPECT_TRUE(text.HasEnglish());
  EXPECT_FALSE(ScriptText::Tamil(tam({232})).HasEnglish());
  // A text made from an empty string has no runs and is Empty.
  EXPECT_TRUE(ScriptText::Tamil("").Empty());

  ScriptText joined = ScriptText::English("a");
  joined.Append(ScriptText::English("b"));
  EXPECT_EQ(joined, ScriptText::English("ab"));
}

TEST(ScriptText, UnicodeKeepsEnglishAsTypedAndConvertsOnlyTamil) {
  const auto mixed = [](std::initializer_list<ScriptRun> runs) {
    ScriptText text;
    for (const ScriptRun& run : runs) text.Append(run.bytes, run.script);
    return text;
  };
  const std::pair<ScriptText, std::string> cases[] = {
      {ScriptText::Tamil(tam({232, 163})), "கா"},
      // The same letters as English stay letters; as Tamil they would be TAM glyphs.
      {mixed({{tam({232, 163}) + " ", Script::Tamil},
              {"Hq, caf\xE9", Script::English},
              {tam({232}), Script::Tamil}}),
       "கா Hq, café"
       "க"},
      {ScriptText::English("\x93quoted\x94\n"), "\u201Cquoted\u201D\n"},
      // A name kept in its own letters: those without a Windows-1252 form are spelled out in the run.
      {mixed({{tam({232}) + " ", Script::Tamil}, {Utf8ToSpelledBytes("Łódź 中文 😀"), Script::English}}),
       "க Łódź 中文 😀"},
      {ScriptText(), ""},
  };
  for (const auto& [text, unicode] : cases) EXPECT_EQ(text.ToUnicode(), unicode) << text.Bytes();
  // A reader of single bytes gets '?' for such a letter, never the spelling's marks and digits.
  EXPECT_EQ(ScriptText::English(Utf8ToSpelledBytes("Łódź")).Bytes(),
            "?\xF3"
            "d?");
}

TEST(ScriptText, SerializedFormComesBackByteForByte) {
  // The content contains a NUL, a colon, a newline and "T3:", which looks like run framing, so the
  // round trip shows that the framing is not confused by the bytes it wraps.
  ScriptText text = ScriptText::Tamil(tam({232, 0, 163}) + "T3:");
  text.Append(std::string("E\0:\n", 4), Script::English);
  text.Append(tam({255}), Script::Tamil);
  const auto back = ScriptText::FromSerialized(text.Serialized());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, text);
  // Empty input reads back as an empty text, not as a failure.
  EXPECT_EQ(ScriptText::FromSerialized(""), ScriptText());

  // The damaged forms include an unknown script letter, a missing or non-numeric length, and
  // lengths that disagree with the bytes that follow.
  for (const char* damaged : {"X1:a", "T", "T2", "T2:a", "T:a", "Tx:a", "E1:ab"})
    EXPECT_FALSE(ScriptText::FromSerialized(damaged)) << damaged;
}

TEST(ScriptText, MappedChangesEveryRunAndKeepsItsScript) {
  ScriptText text = ScriptText::Tamil("a\r\nb");
  text.Append("c\r\n", Script::English);
  // The function gets each run's bytes separately; here it drops '\r', and each run keeps its
  // script.
  const ScriptText mapped = text.Mapped([](std::string_view bytes) {
    std::string out;
    for (char c : bytes)
      if (c != '\r') out += c;
    return out;
  });
  ScriptText expected = ScriptText::Tamil("a\nb");
  expected.Append("c\n", Script::English);
  EXPECT_EQ(mapped, expected);
}

}  // namespace
}  // namespace orunel
