// The per-word lookup: the attributes of each word's row, the marks for the verb/noun pass, the
// question-word merges and the counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sentence/sentence_fixture.h"
#include "engine/sentence/shared/word_attributes.h"
#include "engine/support/shipped_lexicon.h"

namespace orunel::testing {
namespace {

using Words = std::vector<std::string>;
using Row = WordAttributeTable::Row;

class WordLookupTest : public SentenceTest {
 protected:
  // The returned reference lives in engine_->reached, so it must be used before the next LookUp,
  // which clears that vector.
  const SentenceCall& LookUp(const std::string& sentence) {
    engine_->reached.clear();
    Translate(sentence);
    EXPECT_FALSE(engine_->reached.empty()) << sentence;
    return ReachedCall();
  }
  static std::vector<Row> Rows(const SentenceCall& call) {
    std::vector<Row> rows;
    // Only the first WordRowCount rows belong to this sentence.
    for (int r = 0; r < call.WordRowCount; ++r) rows.push_back(call.WordAttributes.GetRow(r));
    return rows;
  }
};

TEST_F(WordLookupTest, EachWordGetsTheRowOfItsTable) {
  const SentenceCall& call = LookUp("the man plays 42 zebra 3.5 1,000 today");
  // The rows follow the tables: "man" has nid 5 and id 2, "today" oid 3 and id 8, and "zebra" the
  // user row's nid 8 and evid 1. The numerals 42, 3.5 and 1,000 share one row though no table
  // lists them.
  EXPECT_EQ(Rows(call), (std::vector<Row>{
                            {"the", "0", "0", "0", "0", "0", "", "0", "0", ""},
                            {"man", "0", "5", "0", "0", "0", "", "0", "0", "2"},
                            {"plays", "1", "0", "0", "0", "0", "", "0", "1", "17"},
                            {"42", "0", "8", "3", "0", "0", "", "2", "0", ""},
                            {"zebra", "0", "8", "1", "0", "0", "", "0", "0", ""},
                            {"3.5", "0", "8", "3", "0", "0", "", "2", "0", ""},
                            {"1,000", "0", "8", "3", "0", "0", "", "2", "0", ""},
                            {"today", "0", "0", "0", "0", "3", "", "0", "0", "8"},
                        }));
  // "plays" follows a noun and has further senses: the verb/noun pass decides it.
  EXPECT_EQ(call.VerbNounFlags[2], true);
  EXPECT_EQ(call.PlainVerbCount, 0);
  // "plays" counts as the main verb but not as a plain verb.
  EXPECT_EQ(call.MainVerbCount, 1);
}

TEST_F(WordLookupTest, CountsTheVerbs) {
  const SentenceCall& was = LookUp("he was swimming");
  EXPECT_EQ(was.Vid5Count, 1);
  // "was" (vid 5) is counted in Vid5Count; "was" and "swimming" are both plain verbs, one of them
  // the main verb.
  EXPECT_EQ(was.PlainVerbCount, 2);
  EXPECT_EQ(was.MainVerbCount, 1);
  EXPECT_EQ(was.VerbNounFlags, (std::vector<bool>{false, false, false}));

  const SentenceCall& play = LookUp("he saw the play");
  // Only "play" after "the" is marked, since it has a noun sense in ambigue; "saw" is the one
  // plain verb.
  EXPECT_EQ(play.VerbNounFlags, (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(play.PlainVerbCount, 1);

  EXPECT_FALSE(LookUp("he went by bus").BySeen);  // the ladder made it "oby"
  // "by" opening the sentence is not rewritten, so it is seen.
  EXPECT_TRUE(LookUp("by he came").BySeen);
}

TEST_F(WordLookupTest, ToBeforeABaseVerbBecomesItsParticiple) {
  const SentenceCall& call = LookUp("to swim fast");
  // "to" is blanked in the word list but keeps its pid 1 row; "swim" takes the row of "swimming"
  // (vid 2, tense 3, id 10).
  EXPECT_EQ(ReachedWords(), (Words{"", "swimming", "fast"}));
  EXPECT_EQ(call.WordAttributes.GetRow(0), (Row{"to", "0", "0", "0", "1", "0", "", "0", "0", ""}));
  EXPECT_EQ(call.WordAttributes.GetRow(1), (Row{"swimming", "2", "0", "0", "0", "0", "", "3", "0", "10"}));
}

TEST_F(WordLookupTest, MergesAQuestionWordWithItsPreposition) {
  const SentenceCall& last = LookUp("what is he looking at");
  EXPECT_EQ(context_.Buffers.HeldParts, (Words{"what at"}));
  EXPECT_EQ(ReachedWords(), (Words{"what", "", "is", "he", "looking"}));
  // The trailing "at" joins "what" in one held text; its token with oid 5 takes row 0, and an
  // empty row 1 keeps the remaining words one place later.
  EXPECT_EQ(last.WordAttributes.GetRow(0), (Row{"\x01tmp00000", "0", "0", "0", "0", "5", "0", "0", "0", ""}));
  EXPECT_EQ(last.WordAttributes.GetRow(1), (Row{"", "0", "0", "0", "0", "0", "0", "0", "0", ""}));
  EXPECT_EQ(last.WordAttributes.Text(4, kAttrWord), "looking");

  context_.Buffers.HeldParts.clear();
  const SentenceCall& withFor = LookUp("for what reason");
  // A preposition in front is held after the question word ("what for"), while the word list keeps
  // "for".
  EXPECT_EQ(context_.Buffers.HeldParts, (Words{"what for"}));
  EXPECT_EQ(ReachedWords(), (Words{"for", "", "reason"}));
  EXPECT_EQ(withFor.WordAttributes.GetRow(0),
            (Row{"\x01tmp00000", "0", "0", "0", "0", "5", "0", "0", "0", ""}));
  EXPECT_EQ(withFor.WordAttributes.Text(1, kAttrWord), "");

  // Two words never merge.
  context_.Buffers.HeldParts.clear();
  LookUp("what for");
  // HeldParts was cleared just before, so its staying empty shows nothing was merged.
  EXPECT_TRUE(context_.Buffers.HeldParts.empty());
}

TEST_F(WordLookupTest, AHeldWordTokenIsLookedUpAsItsWord) {
  const std::string token = engine_->GetTempIdx("tree");
  const SentenceCall& call = LookUp("he saw " + token);
  EXPECT_EQ(ReachedWords(), (Words{"he", "saw", "tree"}));
  // The token is replaced by its held word and gets that word's row, nid 8.
  EXPECT_EQ(call.WordAttributes.Text(2, kAttrNid), "8");
}

TEST(WordPredicates, IsAppIsArtAndIsV) {
  EXPECT_TRUE(IsApp("mr", false));
  EXPECT_TRUE(IsApp("\x01SSB00001", true));
  EXPECT_TRUE(IsApp("e.g.", true));
  EXPECT_FALSE(IsApp("10:30", true));
  // Times, with or without "pm", are not abbreviations.
  EXPECT_FALSE(IsApp("5:30 pm", false));
  EXPECT_FALSE(IsApp("", false));
  EXPECT_TRUE(IsArt(ShippedDictionaryLexicon(), " The "));
  EXPECT_TRUE(IsArt(ShippedDictionaryLexicon(), "an"));
  // The surrounding blanks and case are ignored, but a word that only begins with "an" is not an
  // article.
  EXPECT_FALSE(IsArt(ShippedDictionaryLexicon(), "any"));
}

TEST_F(WordLookupTest, IsVTakesAMissingWordForAVerb) {
  EXPECT_TRUE(IsV(dictionary(), "swim"));
  EXPECT_FALSE(IsV(dictionary(), "tree"));
  // A word in no table counts as a verb.
  EXPECT_TRUE(IsV(dictionary(), "xyzzy"));
  Dictionary closed{ORUNEL_TEST_TMP_DIR};
  // A dictionary built on the temporary directory alone also answers true for a noun such as
  // "tree".
  EXPECT_TRUE(IsV(closed, "tree"));
}

}  // namespace
}  // namespace orunel::testing
