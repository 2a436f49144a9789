// The sentence translator's frame: resets, held passages, the rewritten sentence, the split into
// words, the leading "no" and the line-break items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/sentence_fixture.h"
#include "engine/support/marked_words.h"
#include "tamil/tam_literal.h"

namespace orunel::testing {
namespace {

using Words = std::vector<std::string>;

class SentenceFrameTest : public SentenceTest {};

TEST_F(SentenceFrameTest, SplitsTheRewrittenSentenceIntoWords) {
  const struct {
    const char* sentence;
    Words words;
  } cases[] = {
      {"no man came", {"onone", "and", "man", "came"}},
      {"no he came", {"no", "he", "came"}},
      {"no man", {"no", "man"}},
      {"he is as tall as me", {"he", "is", "tall", "as", "me"}},
      {"he  went by bus", {"he", "went", "oby", "bus"}},
      {"the baby was carried by her", {"the", "baby", "was", "carried", "oby", "her"}},
  };
  for (const auto& c : cases) {
    engine_->reached.clear();
    EXPECT_EQ(Translate(c.sentence), "");
    EXPECT_EQ(ReachedWords(), WithMarks(c.words)) << c.sentence;
  }
  engine_->reached.clear();
  std::string sentence = "no man came";
  engine_->TranslateSentence(sentence, 0, "", 0);
  EXPECT_EQ(sentence, WithMarks("onone and man came"));
  // Quoted to the user, the leading "no" reads as it always did.
  EXPECT_EQ(WithMarksShownAsWords(sentence), "which and man came");
  EXPECT_TRUE(ReachedCall().NoNegation);
}

TEST_F(SentenceFrameTest, AnEmptySentenceEndsAtOnce) {
  EXPECT_EQ(Translate(""), "");
  EXPECT_TRUE(engine_->reached.empty());
  EXPECT_TRUE(context_.Buffers.SentenceWords.empty());
}

TEST_F(SentenceFrameTest, ResetsTheContextAndReloadsTheOptions) {
  context_.Clause.ByIsModal = true;
  context_.Clause.ConnectorWord = "and";
  context_.Clause.RightConjunct = true;
  context_.Clause.InOrderTo = -1;
  context_.Clause.SubjectClass = 3;
  context_.Clause.FirstNounClass = 4;
  context_.Word.LookupMode = true;
  context_.Word.LookupMode2 = true;
  context_.Word.TheySeen = true;
  context_.Options.OSPCmd = 1;
  host_.storedOptions["OSPCmd"] = 0;

  Translate("he came");
  EXPECT_EQ(host_.questions, (Words{"load options"}));
  EXPECT_EQ(context_.Options.OSPCmd, 0);
  EXPECT_FALSE(context_.Clause.ByIsModal);
  EXPECT_EQ(context_.Clause.ConnectorWord, "");
  EXPECT_FALSE(context_.Clause.RightConjunct);
  EXPECT_FALSE(context_.Clause.InOrderTo);
  EXPECT_EQ(context_.Clause.SubjectClass, 0);
  EXPECT_EQ(context_.Clause.FirstNounClass, 0);
  EXPECT_FALSE(context_.Word.LookupMode);
  EXPECT_FALSE(context_.Word.LookupMode2);
  EXPECT_FALSE(context_.Word.TheySeen);

  // The second clause of a compound sentence keeps the first clause's subject.
  context_.Clause.SubjectClass = 3;
  std::string clause = "he came";
  engine_->TranslateSentence(clause, -1, "", 0);
  EXPECT_EQ(context_.Clause.SubjectClass, 3);
  context_.Clause.LeadingWhCount = 1;
  engine_->TranslateSentence(clause, -1, "", 0);
  EXPECT_EQ(context_.Clause.SubjectClass, 0);
}

TEST_F(SentenceFrameTest, HoldsABracketedPassageAsOneToken) {
  engine_->answer = [](const std::string& sentence) { return "T[" + sentence + "]"; };
  std::string sentence = "he saw it, (the bus) today";
  engine_->TranslateSentence(sentence, 0, "", 0);
  // The passage was translated on its own, with its end mark and separator, inside its brackets.
  ASSERT_EQ(context_.Buffers.HeldParts.size(), 2u);
  EXPECT_EQ(context_.Buffers.HeldParts[0], "(T[the bus]. )");
  // The comma before it gave way to "the"; the lookup held the token again, as an abbreviation.
  EXPECT_EQ(sentence, "he saw it the \x01SSB00000 today");
  EXPECT_EQ(context_.Buffers.HeldParts[1], "\x01SSB00000");
  EXPECT_EQ(ReachedWords(), (Words{"he", "saw", "it", "the", "\x01tmp00001", "today"}));
}

TEST_F(SentenceFrameTest, HoldsAQuotedPassageWithTheQuotativeParticle) {
  engine_->answer = [](const std::string& sentence) { return "T[" + sentence + "]"; };
  std::string sentence = "he saw \"the bus\" today";
  engine_->TranslateSentence(sentence, 0, "", 0);
  ASSERT_FALSE(context_.Buffers.HeldParts.empty());
  // The closing quote follows the translation without the blank the passage ended in.
  EXPECT_EQ(context_.Buffers.HeldParts[0], "\"T[the bus]\"" + tam({32, 226, 161, 193}));
  EXPECT_EQ(sentence, "he saw  \x01SSB00000 today");
}

TEST_F(SentenceFrameTest, AWordAfterALineBreakGetsOneLineBreakItem) {
  std::string sentence = "\r\nhe came";
  engine_->TranslateSentence(sentence, 0, "", 0);
  // The line-break item is no word of the dictionary: the sentence stops there.
  EXPECT_EQ(context_.Buffers.SentenceWords, (Words{"\r\n", "\r\nhe", "came"}));
}

// A passage translated inside a sentence must not make the text driver ask for the next piece
// for ever.
TEST_F(SentenceFrameTest, APassageKeepsTheLastPieceOfItsSentence) {
  host_.settings["Options/Ask for User Option"] = "0";
  host_.englishPane = "he saw it (the bus) x.q";
  EXPECT_TRUE(engine_->TranslateCommand());
  EXPECT_EQ(host_.questions.back(), "word type chooser");
  EXPECT_NE(
      std::find(host_.questions.begin(), host_.questions.end(), "yes/no: Is the Word 'x.q' Abbreviation."),
      host_.questions.end());
  // The word type was not chosen: the run ends, and says that the sentence was given up.
  EXPECT_EQ(host_.statusPanels[1], "Translation completed | 1 sentence not translated");
}

}  // namespace
}  // namespace orunel::testing
