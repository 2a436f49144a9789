// The verb wizard's proposal: the stored forms of a verb the dictionary holds, also after a prefix,
// and the regular spelling for any other verb.
#include "dictionary/english_verb_proposal.h"

#include <gtest/gtest.h>

#include "support/fixture_dictionary.h"
#include "support/word_rows.h"

namespace orunel::testing {
namespace {

class EnglishVerbProposalTest : public ::testing::Test {
 protected:
  static FixtureDictionary& Fixture() {
    static FixtureDictionary fixture(
        "verb-proposal",
        {{"word", WordRows()
                      .Add(Entry("eat", " ").Vid(1).Altword("eats").Id(176))
                      .Add(Entry("ate", " ").Vid(1).Tense(1).Id(176))
                      .Add(Entry("eaten", " ").Vid(1).Tense(2).Id(176))
                      .Add(Entry("eating", " ").Vid(2).Tense(3).Id(176))
                      .Add(Entry("go", " ").Vid(1).Altword("goes").Id(6))
                      .Add(Entry("went", " ").Vid(1).Tense(1).Id(6))
                      .Add(Entry("gone", " ").Vid(1).Tense(2).Id(6))
                      // A noun only: no verb row.
                      .Add(Entry("tea", "x").Nid(8).Altword("teas").Id(9))
                      .Tsv()},
         {"verb", "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n176\tx\t1\t0\t0\n6\ty\t2\t0\t0\n"}});
    return fixture;
  }
};

TEST_F(EnglishVerbProposalTest, StoredFormsWinOverTheSpellingRules) {
  struct Case {
    std::string typed;
    EnglishVerbForms forms;
  };
  const Case cases[] = {
      {"eat", {"eat", "ate", "eaten", "eating", "eats"}},
      {"overeat", {"overeat", "overate", "overeaten", "overeating", "overeats"}},
      // The stored verb lacks a present participle: the rule gives it.
      {"undergo", {"undergo", "underwent", "undergone", "undergoing", "undergoes"}},
      {" Outgo ", {"Outgo", "Outwent", "Outgone", "Outgoing", "Outgoes"}},
      // Not a verb of the dictionary, nor a prefix before one: the spelling rules.
      {"beam", {"beam", "beamed", "beamed", "beaming", "beams"}},
      {"retry", {"retry", "retried", "retried", "retrying", "retries"}},
      {"heat", {"heat", "heated", "heated", "heating", "heats"}},
      {"retea", {"retea", "reteaed", "reteaed", "reteaing", "reteas"}},
  };
  for (const Case& c : cases) {
    EnglishVerbForms forms;
    ASSERT_TRUE(ProposeEnglishForms(Fixture().dictionary(), c.typed, forms)) << c.typed;
    EXPECT_EQ(forms, c.forms) << c.typed;
  }
  EnglishVerbForms untouched{"a", "b", "c", "d", "e"};
  EXPECT_FALSE(ProposeEnglishForms(Fixture().dictionary(), "  ", untouched));
  EXPECT_EQ(untouched, (EnglishVerbForms{"a", "b", "c", "d", "e"}));
}

TEST_F(EnglishVerbProposalTest, AVerbIsHeldOnlyWithItsVerbRow) {
  EXPECT_TRUE(DictionaryHoldsVerb(Fixture().dictionary(), "eat"));
  EXPECT_TRUE(DictionaryHoldsVerb(Fixture().dictionary(), " went "));
  EXPECT_FALSE(DictionaryHoldsVerb(Fixture().dictionary(), "tea"));
  EXPECT_FALSE(DictionaryHoldsVerb(Fixture().dictionary(), "overeat"));
  Dictionary closed(Fixture().folder() / "nowhere");
  EXPECT_FALSE(DictionaryHoldsVerb(closed, "eat"));
}

}  // namespace
}  // namespace orunel::testing
