// Words with letters English does not write (café, Łódź, 中文, emoji) are names kept as they are: one
// word each, never split at a letter without an 8-bit form, never asked about, and in the Tamil in
// their own letters.
#include <string>
#include <vector>

#include "engine/sentence/shipped_sentence_fixture.h"
#include "platform/spelled_letters.h"

namespace orunel::testing {
namespace {

class LettersWithoutByteFormTest : public ShippedSentenceTest {
 protected:
  // The pane's text as the window hands it over (letters without an 8-bit form spelled out).
  std::string Translate(const std::string& utf8) {
    host_.questions.clear();
    return TranslateTam(Utf8ToSpelledBytes(utf8));
  }
  // The questions beyond the run's own.
  std::vector<std::string> Questions() const {
    std::vector<std::string> asked;
    for (const std::string& question : host_.questions)
      if (question != "load options" && question.rfind("selection font", 0) != 0) asked.push_back(question);
    return asked;
  }
};

// The letters without an 8-bit form reached the translator as "?", which ended the sentence in the
// middle of the word: "Wrocław" asked to add "wroc" and then "aw", "Łukasz" asked about "ukasz", and
// "Łódź" lost its Ł and ź.
TEST_F(LettersWithoutByteFormTest, ANameWithLettersOutsideEnglishIsOneWordKeptInItsOwnLetters) {
  struct Case {
    const char* english;
    const char* kept;  // the name in the Tamil, as it stands in the (lower-cased) English
  };
  const Case cases[] = {
      {"Łódź café 中文 😀.", "Łódź"},
      {"He went to Łódź.", "Łódź"},
      {"He lives in Wrocław.", "wrocław"},
      {"Łukasz came.", "Łukasz"},
      {"The café is big.", "café"},
      {"She likes 中文.", "中文"},
      {"He met Zoë and Ševčenko today.", "ševčenko"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    const std::string tamil = Translate(c.english);
    EXPECT_EQ(Questions(), std::vector<std::string>{});
    const std::string kept = KeptText(Utf8ToSpelledBytes(c.kept));
    EXPECT_NE(tamil.find(kept), std::string::npos) << TamToUnicode(tamil);
    EXPECT_EQ(tamil.find('?'), std::string::npos) << TamToUnicode(tamil);
  }
}

// The opened line of the case above: each of its names comes out once, in the order of the line.
TEST_F(LettersWithoutByteFormTest, EveryNameOfAnOpenedLineComesOutOnceInOrder) {
  const std::string tamil = Translate("Łódź café 中文 😀.");
  size_t at = 0;
  for (const char* name : {"Łódź", "café", "中文", "😀"}) {
    const std::string kept = KeptText(Utf8ToSpelledBytes(name));
    const size_t found = tamil.find(kept, at);
    ASSERT_NE(found, std::string::npos) << name << " in " << TamToUnicode(tamil);
    EXPECT_EQ(tamil.find(kept, found + 1), std::string::npos) << name << " once";
    at = found + kept.size();
  }
  EXPECT_EQ(Questions(), std::vector<std::string>{});
}

}  // namespace
}  // namespace orunel::testing
