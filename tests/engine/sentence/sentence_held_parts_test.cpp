// Placeholder tokens and the readings of held texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/sentence_fixture.h"
#include "engine/sentence/shared/held_parts.h"
#include "morphology/case_suffix.h"

namespace orunel::testing {
namespace {

class HeldPartsTest : public SentenceTest {};

TEST_F(HeldPartsTest, PassagesAndHeldTextsShareOneNumbering) {
  // Wrapping marks which text reached the clause phases and shows where it was put back.
  engine_->answer = [](const std::string& sentence) { return "T[" + sentence + "]"; };
  // Passages (SSB) and abbreviations (tmp) are both numbered by their position in HeldParts: index
  // 0 and then 1. Held words (Temp) count separately from 0.
  EXPECT_EQ(engine_->GetAppIdx("(the bus )", true), "\x01SSB00000");
  EXPECT_EQ(engine_->GetAppIdx("mr.", false), "\x01tmp00001");
  EXPECT_EQ(engine_->GetTempIdx("tree"), "\x01Temp00000");
  EXPECT_EQ(engine_->GetTempIdx("bus"), "\x01Temp00001");
  // The passage is stored translated: the inner "the bus " loses its blank, is wrapped by the
  // answer, and gets ". " inside the brackets.
  EXPECT_EQ(context_.Buffers.HeldParts, (std::vector<std::string>{"(T[the bus]. )", "mr."}));
}

TEST_F(HeldPartsTest, PassagesNestedTooDeeplyAreHeldWithoutATranslation) {
  engine_->answer = [](const std::string& sentence) { return "T[" + sentence + "]"; };
  std::string passage = "x";
  // Wraps "x" in two more brackets than the nesting limit allows.
  for (int k = 0; k < kMaxPassageNesting + 2; ++k) passage = "(" + passage + ")";
  EXPECT_EQ(engine_->GetAppIdx(passage, true), "\x01SSB00000");
  const auto& held = context_.Buffers.HeldParts;
  ASSERT_GT(held.size(), static_cast<size_t>(kMaxPassageNesting));
  // The deepest translated level holds only the token of the level below it.
  EXPECT_EQ(held[kMaxPassageNesting - 1], "(T[ \x01SSB00016]. )");
  EXPECT_EQ(held[kMaxPassageNesting], "()") << "the passage one level too deep";
  // The clause phases run once per translated level, so an over-deep level costs no call.
  EXPECT_EQ(engine_->reached.size(), static_cast<size_t>(kMaxPassageNesting));

  // The levels are given back: the next passage is translated again.
  context_.Buffers.HeldParts.clear();
  // held is a reference to HeldParts, so it shows the refilled buffer; numbering starts again at
  // 0.
  EXPECT_EQ(engine_->GetAppIdx("(the bus )", true), "\x01SSB00000");
  EXPECT_EQ(held, (std::vector<std::string>{"(T[the bus]. )"}));
}

TEST_F(HeldPartsTest, TokensFormatAndParseTheirIndex) {
  // The digits are zero-padded to five; 123456 is longer and printed in full.
  EXPECT_EQ(MakeToken(kHeldTextPrefix, 3), "\x01tmp00003");
  EXPECT_EQ(MakeToken(kHeldWordPrefix, 12), "\x01Temp00012");
  EXPECT_EQ(MakeToken(kPassagePrefix, 123456), "\x01SSB123456");
  EXPECT_EQ(TokenIndex("\x01Temp00012"), 12u);
  // An index is read only from digits; "tmp0x001" has a non-digit.
  EXPECT_EQ(TokenIndex("tmp0x001"), std::nullopt);
  EXPECT_TRUE(IsToken("\x01tmp00001", kHeldTextPrefix));
  // IsToken needs the \x01 lead and the prefix in its exact case.
  EXPECT_FALSE(IsToken("tmp0001", kHeldTextPrefix));
  EXPECT_FALSE(IsToken("TMP00001", kHeldTextPrefix));
}

TEST_F(HeldPartsTest, GetTempAppGivesTheHeldWordOfAnExactToken) {
  context_.Buffers.HeldWords = {"tree", "bus", "man"};
  // The Temp index selects from HeldWords: 2 gives "man", and 3 is past its end.
  EXPECT_EQ(engine_->GetTempApp("\x01Temp00002"), "man");
  EXPECT_EQ(engine_->GetTempApp("\x01Temp00003"), "");
  EXPECT_EQ(engine_->GetTempApp("\x01temp00001"), "");
  EXPECT_EQ(engine_->GetTempApp("temp01"), "");
}

TEST_F(HeldPartsTest, GetIntAppReadsAbbreviationsWholeThenPartByPart) {
  context_.Buffers.HeldParts = {"(the passage)"};
  std::string passage = "\x01SSB00000";
  EXPECT_EQ(engine_->GetIntApp(passage), "(the passage)");
  // Index 7 has no HeldParts entry.
  std::string missing = "\x01SSB00007";
  EXPECT_EQ(engine_->GetIntApp(missing), "");

  const struct {
    const char* held;
    std::string reading;
    const char* heldAfter;
  } cases[] = {
      {"mr.", Tam("திரு") + ".", "mr"},
      {"mr", Tam("திரு"), "mr"},
      {"u.s.a.", Tam("யு") + "." + Tam("எஸ்") + "." + Tam("ஏ") + ".", "u.s.a"},
      {"usa", Tam("யு") + Tam("எஸ்") + Tam("ஏ"), "usa"},
      {"xyz", "", "xyz"},
      {"x.y.", ".", "x.y"},
      {"x.u", Tam("யு"), "x.u"},
  };
  // The held text loses its trailing dot, which moves to the reading. A dot between parts follows
  // only a part that has a reading, so "x.u" gives just யு. "usa" is not a row, so it is read
  // letter by letter.
  for (const auto& c : cases) {
    std::string held = c.held;
    EXPECT_EQ(engine_->GetIntApp(held), c.reading) << c.held;
    EXPECT_EQ(held, c.heldAfter) << c.held;
  }
}

TEST_F(HeldPartsTest, GetIntAppAsksWordTranslationBeforeTheLetters) {
  // Logs each word with its position argument, so the test can see what was asked and in what
  // order.
  struct RecordingReader : HeldWordReader {
    std::vector<std::string> asked;
    std::string ReadHeldWord(std::string& word, const std::string& wPos) override {
      asked.push_back(word + "|" + wPos);
      if (word == "pm") return Tam("மாலை");
      if (word == "5:30") return std::string("5:30");
      if (word == "xy") return Tam("எக்ஸ்");
      return std::string();
    }
  } reader;
  std::vector<std::string>& asked = reader.asked;
  engine_->SetWordReader(reader);
  std::string word = "xy.";
  EXPECT_EQ(engine_->GetIntApp(word), Tam("எக்ஸ்") + ".");
  // The reader answered "xy", so no letter rows were consulted; the dot went to the position
  // argument.
  EXPECT_EQ(asked, (std::vector<std::string>{"xy|."}));

  // A held time: each word read on its own, joined by the suffix rules.
  asked.clear();
  std::string time = "5:30 pm";
  std::string first = "";
  std::string reading = "5:30";
  int flag = 0;
  std::string joined = SufAlter(first, reading, kObjectKeepsU, flag) + " ";
  std::string pm = Tam("மாலை");
  // The expected value is built by the same SufAlter steps: the first word joined onto empty, a
  // blank, then "pm", with one flag carried through both calls.
  const std::string expected = SufAlter(joined, pm, kObjectKeepsU, flag);
  EXPECT_EQ(engine_->GetIntApp(time), expected);
  // Each word of the held time is asked with an empty position.
  EXPECT_EQ(asked, (std::vector<std::string>{"5:30|", "pm|"}));
}

}  // namespace
}  // namespace orunel::testing
