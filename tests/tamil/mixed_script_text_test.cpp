#include "tamil/mixed_script_text.h"

#include <gtest/gtest.h>

#include "support/script_text_print.h"
#include "tamil/tam_literal.h"

namespace orunel {
namespace {

ScriptText Runs(std::initializer_list<ScriptRun> runs) {
  ScriptText text;
  for (const ScriptRun& run : runs) text.Append(run.bytes, run.script);
  return text;
}

// Each stretch of another program's text keeps its script; blanks, digits and punctuation go with the
// run before them; what has no form in its script is left out and counted, in every run.
TEST(ScriptTextFromUnicode, KeepsEachStretchInItsScriptAndCountsWhatHasNoForm) {
  const std::string kaa = tam({232, 163});
  const struct {
    const char* utf8;
    Script neutral;
    ScriptText runs;
    int leftOut;
  } cases[] = {
      {"கா cat", Script::English, Runs({{kaa + " ", Script::Tamil}, {"cat", Script::English}}), 0},
      {"Hello கா.", Script::Tamil, Runs({{"Hello ", Script::English}, {kaa + ".", Script::Tamil}}), 0},
      {"  12 ", Script::Tamil, Runs({{"  12 ", Script::Tamil}}), 0},
      {"  12 ", Script::English, Runs({{"  12 ", Script::English}}), 0},
      {"caf\xC3\xA9 \xE2\x80\x9C", Script::Tamil, Runs({{"caf\xE9 \x93", Script::English}}), 0},
      {"Hi \xF0\x9F\x98\x80 கா \xE4\xB8\xAD", Script::Tamil,
       Runs({{"Hi  ", Script::English}, {kaa + " ", Script::Tamil}, {"", Script::English}}), 2},
      // The characters that mark a spelled letter in a run are spelled out themselves.
      {"a\x03z", Script::English,
       Runs({{"a\x03"
              "3\x03z",
              Script::English}}),
       0},
  };
  for (const auto& c : cases) {
    int leftOut = 0;
    EXPECT_EQ(ScriptTextFromUnicode(c.utf8, c.neutral, leftOut), c.runs) << c.utf8;
    EXPECT_EQ(leftOut, c.leftOut) << c.utf8;
  }
}

}  // namespace
}  // namespace orunel
