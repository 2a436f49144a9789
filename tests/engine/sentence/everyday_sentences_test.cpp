// Everyday sentences through the Translate command with the shipped dictionary, against their
// expected Tamil: one Translate per sentence, and all of them as one text.
#include "engine/sentence/everyday_sentences.h"

#include <string>
#include <vector>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using EverydaySentencesTest = ShippedSentenceTest;

TEST_F(EverydaySentencesTest, EachSentenceTranslatesToItsTamil) {
  const std::vector<GoldenSentence> sentences = ReadGoldenSentences();
  ASSERT_GE(sentences.size(), 60u);
  for (const GoldenSentence& s : sentences) {
    ExpectTranslatedWithoutAsking(s.english, s.tamil + " ");
  }
}

TEST_F(EverydaySentencesTest, AllSentencesAsOneTextTranslateSentenceBySentence) {
  std::string english;
  std::string tamil;
  for (const GoldenSentence& s : ReadGoldenSentences()) {
    english += s.english + ". ";
    tamil += s.tamil + " ";
  }
  EXPECT_EQ(TranslateText(english), tamil);
  EXPECT_EQ(host_.statusPanels[1], "Translation completed");
}

}  // namespace
}  // namespace orunel::testing
