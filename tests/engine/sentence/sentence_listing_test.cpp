// The meanings listing of a single word in the English pane.
#include <gtest/gtest.h>

#include <string>

#include "engine/sentence/meanings_listing.h"
#include "engine/sentence/sentence_fixture.h"
#include "tamil/tam_literal.h"

namespace orunel::testing {
namespace {

const std::string kNounLabel = tam({40, 170, 240, 41});
const std::string kVerbLabel = tam({40, 77, 41});
const std::string kAdjectiveLabel = tam({40, 170, 240, 242, 243, 172, 236, 41});
const std::string kAdverbLabel = tam({40, 77, 172, 249, 242, 172, 236, 41});

class MeaningsListingTest : public SentenceTest {
 protected:
  std::string Listing(const std::string& word) {
    VerbGenerator generator(dictionary(), context_.Flags);
    return GetMeanings(dictionary(), generator, word);
  }
  std::string TranslatePane(const std::string& english) {
    host_.settings["Options/Ask for User Option"] = "0";
    host_.englishPane = english;
    engine_->TranslateCommand();
    return host_.tamilPane;
  }
};

TEST_F(MeaningsListingTest, GroupsTheMeaningsByWordClass) {
  // word, then ambigue, then user.
  EXPECT_EQ(Listing("tree"),
            kNounLabel + Tam("மரம்") + ", " + Tam("விருட்சம்") + ",. " + kAdjectiveLabel + Tam("தரு") + ",.");
  // One verb twice (two forms with one wordid): its root, listed twice.
  EXPECT_EQ(Listing("run"), kVerbLabel + Tam("ஓடு") + ", " + Tam("ஓடு") + ",.");
  // A noun that is an adjective too.
  EXPECT_EQ(Listing("fast"), kNounLabel + Tam("வேகம்") + ",. " + kAdjectiveLabel + Tam("வேகம்") + ",.");
  EXPECT_EQ(Listing("play"), kNounLabel + Tam("நாடகம்") + ",. " + kVerbLabel + Tam("விளையாடு") + ",.");
  EXPECT_EQ(Listing("slowly"), kAdverbLabel + Tam("மெதுவாக") + ",.");
  // A verb without a root in table verb is left out.
  EXPECT_EQ(Listing("came"), "");
  // Only table word opens the listing.
  EXPECT_EQ(Listing("zebra"), "");
  EXPECT_EQ(Listing("xyzzy"), "");
}

TEST_F(MeaningsListingTest, ASingleWordInTheEnglishPaneIsListed) {
  EXPECT_EQ(TranslatePane("Tree"), Listing("tree") + ". ");
  EXPECT_EQ(TranslatePane("  tree "), Listing("tree") + ". ");
  EXPECT_EQ(host_.statusPanels[1], "Translation completed");
  // A user word is not listed: the sentence gives nothing.
  EXPECT_EQ(TranslatePane("zebra"), " ");
  EXPECT_EQ(host_.statusPanels[1], "Translation completed");
}

// A single word the dictionary lacks gave an empty pane and "Translation completed" alone.
TEST_F(MeaningsListingTest, ASingleUnknownWordIsSaidToBeMissingFromTheDictionary) {
  EXPECT_EQ(TranslatePane("xyzzy"), " ");
  EXPECT_EQ(host_.statusPanels[1], "Translation completed | 'xyzzy' is not in the dictionary");
  // The note belongs to its run.
  TranslatePane("tree");
  EXPECT_EQ(host_.statusPanels[1], "Translation completed");
}

TEST_F(MeaningsListingTest, AWordWithMoreThanBlanksAroundItIsTranslated) {
  for (const char* english : {"tree.", "tree\r\n"}) {
    engine_->reached.clear();
    EXPECT_EQ(TranslatePane(english), " ") << english;
    EXPECT_EQ(ReachedWords(), (std::vector<std::string>{"tree"}));
  }
}

}  // namespace
}  // namespace orunel::testing
