// The keys the noun and phrase forms generate for entries of several words never take a key that
// a row of the dictionary already uses, wherever it stands in that row.
#include "dictionary/generated_keys.h"

#include <gtest/gtest.h>

#include "dictionary/noun_save.h"
#include "dictionary/phrase_lookups.h"
#include "dictionary/phrase_save.h"
#include "dictionary/word_lookups.h"
#include "platform/sql_database.h"
#include "support/fixture_dictionary.h"

namespace orunel {
namespace {

using testing::FixtureDictionary;
using testing::kWordHeader;

// As the shipped dictionary has them: "the meeting" stands for its key after an article, so the
// highest key that starts a prepid is one below a key a word row holds.
FixtureDictionary ArticleKeyDictionary() {
  return FixtureDictionary(
      "article-keys",
      {{"word", std::string(kWordHeader) + "wrd083020\tவங்கிக் கணக்கு\t0\t8\t2\t0\t0\t0\twrd083020s\t83620\n"
                                           "wrd083021\tகூட்டம்\t0\t8\t2\t0\t0\t0\twrd083021s\t83621\n"
                                           "pap000007\tவெளியே\t0\t0\t0\t1\t0\t0\t \t83622\n"},
       {"phrase",
        "eword\tprepid\nbank account\twrd083020\nbank accounts\twrd083020s\nthe meeting\tthe wrd083021\n"
        "the meetings\tthe wrd083021s\na meeting\ta wrd083021\nrun out of the\trun pap000007 the\n"}});
}

TEST(GeneratedKeys, ANewNounNeverTakesAKeyAShippedPhraseHolds) {
  FixtureDictionary fixture = ArticleKeyDictionary();
  Dictionary& dictionary = fixture.dictionary();
  ASSERT_EQ(dictionary.DictOpened, -1) << dictionary.LastOpenError();
  auto form = dictionary.OpenOwnConnection();
  ASSERT_TRUE(form);

  EXPECT_EQ(KeyInUse(*form, "wrd083021"), true);
  EXPECT_EQ(KeyInUse(*form, "WRD083021S"), true);
  EXPECT_EQ(KeyInUse(*form, "wrd083022"), false);
  const WriteResult saved = SaveNewNoun(*form, {"garden hose", "garden hoses", "{g}", {8, 2, 0}});
  ASSERT_TRUE(saved.ok) << saved.error;

  // "garden hose" translates as what was saved, and "the meeting" as before.
  const std::optional<std::string> key = FirstPhraseId(dictionary, "garden hose");
  ASSERT_TRUE(key);
  EXPECT_EQ(*key, "wrd083022");
  EXPECT_EQ(FirstPhraseId(dictionary, "garden hoses"), "wrd083022s");
  const auto row = FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Eword, *key);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->tword, "{g}");
  EXPECT_EQ(CountWordRows(dictionary, *key), 1);
  EXPECT_EQ(CountWordRows(dictionary, "wrd083021"), 1);
  EXPECT_EQ(FirstPhraseId(dictionary, "the meeting"), "the wrd083021");
}

TEST(GeneratedKeys, ANewPhraseNeverTakesAKeyAShippedPhraseHolds) {
  FixtureDictionary fixture = ArticleKeyDictionary();
  auto form = fixture.dictionary().OpenOwnConnection();
  ASSERT_TRUE(form);
  // pap000007 stands only inside "run pap000007 the": no prepid starts with "pap".
  const WriteResult saved = SavePhrase(*form, PhraseKind::IdiomPhrase, "at once", "{o}");
  ASSERT_TRUE(saved.ok) << saved.error;
  EXPECT_EQ(FirstPhraseId(fixture.dictionary(), "at once"), "pap000008");
  EXPECT_EQ(CountWordRows(fixture.dictionary(), "pap000007"), 1);
}

}  // namespace
}  // namespace orunel
