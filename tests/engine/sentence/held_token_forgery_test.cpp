// Tokens and marks cannot be typed: user text that looks like one is an ordinary word, and the count
// of held parts has no five-digit ceiling.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/clause/marks.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/sentence/sentence_fixture.h"
#include "engine/sentence/shared/held_parts.h"

namespace orunel::testing {
namespace {

// Adds nothing to SentenceTest; the tests use its context_ buffers, host_ panes and settings, and
// engine_ with its recorded sentences.
class HeldTokenForgeryTest : public SentenceTest {};

TEST_F(HeldTokenForgeryTest, TypedLookalikesAreNoTokens) {
  // One held word and one held part sit at index 0, so a lookalike read as a token numbered 00000
  // would resolve to them; GetTempApp returning empty shows none did.
  context_.Buffers.HeldWords = {"tree"};
  context_.Buffers.HeldParts = {"mr."};
  // Each lookalike has a prefix-like word and five digits, in varied case.
  for (const char* typed : {"tmp00000", "Temp00000", "temp00000", "SSB00000", "ssb00000"}) {
    EXPECT_FALSE(IsToken(typed, kHeldTextPrefix)) << typed;
    EXPECT_FALSE(IsToken(typed, kPassagePrefix)) << typed;
    EXPECT_FALSE(IsHeldWordToken(typed)) << typed;
    EXPECT_FALSE(IsHeldTextToken(typed)) << typed;
    EXPECT_EQ(GetTempApp(context_.Buffers, typed), "") << typed;
  }
}

TEST_F(HeldTokenForgeryTest, TheTranslateCommandStripsTheMarkFromTypedText) {
  host_.settings["Options/Ask for User Option"] = "0";
  // kTokenMark is placed right before a token-shaped word, as a typed token would be.
  host_.englishPane = std::string("he saw ") + kTokenMark + "tmp00000 today";
  // Echoing each sentence back puts whatever reached the engine into the Tamil pane, so a
  // surviving mark would show there.
  engine_->answer = [](const std::string& sentence) { return sentence; };
  ASSERT_TRUE(engine_->TranslateCommand());
  for (const auto& reached : engine_->reached)
    EXPECT_EQ(reached.sentence.find(kTokenMark), std::string::npos) << reached.sentence;
  EXPECT_EQ(host_.tamilPane.find(kTokenMark), std::string::npos) << host_.tamilPane;
}

TEST_F(HeldTokenForgeryTest, TypedMarkKeysAreNoMarks) {
  // Each is plain letters shaped like a mark's key; every mark lookup must read None and
  // DictionaryKey must return it unchanged.
  for (const char* typed : {"oby", "oto", "ofor", "ohas", "oacc", "balso", "owhen", "obecause", "owhich",
                            "evenif", "nonly", "oneednot", "howmany", "yearsold", "owentout", "pap083015"}) {
    EXPECT_FALSE(IsMarkedWord(typed)) << typed;
    EXPECT_EQ(CaseMarkOf(typed), CaseMark::None) << typed;
    EXPECT_EQ(ClauseMarkOf(typed), ClauseMark::None) << typed;
    EXPECT_EQ(PhraseMarkOf(typed), PhraseMark::None) << typed;
    EXPECT_EQ(DictionaryKey(typed), typed);
  }
}

TEST_F(HeldTokenForgeryTest, TheTranslateCommandStripsTheMarkByteFromTypedText) {
  host_.settings["Options/Ask for User Option"] = "0";
  // The real marked word for the agent case, typed by the user; stripping its mark byte must leave
  // the letters "oby".
  const std::string agent = MarkWord(CaseMark::Agent);
  host_.englishPane = "he came " + agent + " the bus";
  engine_->answer = [](const std::string& sentence) { return sentence; };
  ASSERT_TRUE(engine_->TranslateCommand());
  ASSERT_FALSE(engine_->reached.empty());
  // The typed mark is the word "oby" of the user's, no agent.
  const std::vector<std::string>& words = engine_->reached.back().words;
  EXPECT_NE(std::find(words.begin(), words.end(), "oby"), words.end());
  for (const std::string& word : words) EXPECT_FALSE(IsMarkedWord(word)) << word;
  EXPECT_EQ(host_.tamilPane.find(agent), std::string::npos) << host_.tamilPane;
}

// With 100000 held words, the next is stored at index 100000, so its token carries six digits,
// past what five can write.
TEST_F(HeldTokenForgeryTest, MoreThanNinetyNineThousandHeldPartsAreStillRead) {
  context_.Buffers.HeldWords.resize(100000);
  const std::string word = engine_->GetTempIdx("tree");
  EXPECT_EQ(word, std::string(kHeldWordPrefix) + "100000");
  EXPECT_TRUE(IsHeldWordToken(word));
  EXPECT_EQ(engine_->GetTempApp(word), "tree");

  context_.Buffers.HeldParts.resize(123456);
  // Appended at index 123456 of the resized parts; TokenIndex must read all six digits back so the
  // index lands on "mr.".
  const std::string text = engine_->GetAppIdx("mr.", false);
  EXPECT_EQ(text, std::string(kHeldTextPrefix) + "123456");
  EXPECT_TRUE(IsToken(text, kHeldTextPrefix));
  EXPECT_TRUE(IsHeldTextToken(text));
  EXPECT_EQ(TokenIndex(text), 123456u);
  EXPECT_EQ(context_.Buffers.HeldParts[*TokenIndex(text)], "mr.");
}

}  // namespace
}  // namespace orunel::testing
