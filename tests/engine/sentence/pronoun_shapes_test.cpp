// The pronoun shapes recast before the lookup (pronoun_shapes.cpp) and the opening phrase moved
// after its clause (opening_phrase.cpp), over the shipped word classes. Their Tamil is in
// everyday_sentences.tsv (rules pronoun_shapes and opening_phrase).
#include "engine/sentence/words/pronoun_shapes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/clause/marks.h"
#include "engine/sentence/phrases/opening_phrase.h"
#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"

namespace orunel::testing {
namespace {

// The nouns of these cases that name a thing; any other word names none (lot, two).
bool NamesAThingHere(const std::string& word) {
  return word == "picture" || word == "photo" || word == "friend" || word == "name";
}

std::string Recast(const std::string& sentence) {
  std::vector<std::string> words = WordsBetweenBlanks(sentence);
  RecastPronounShapes(ShippedDictionaryLexicon(), words, NamesAThingHere);
  return JoinWithBlanks(words);
}

std::string Moved(const std::string& sentence) {
  std::vector<std::string> words = WordsBetweenBlanks(sentence);
  MoveOpeningPhrase(ShippedDictionaryLexicon(), words);
  return JoinWithBlanks(words);
}

TEST(PronounShapesTest, ThanAndOfMineAreRecast) {
  const std::pair<const char*, const char*> cases[] = {
      {"he is taller than i", "he is taller than me"},
      {"she runs faster than i do", "she runs faster than me"},
      {"he is older than she is", "he is older than her"},
      {"we work harder than they do and we earn more", "we work harder than them and we earn more"},
      {"he is a cousin of mine", "he is my cousin"},
      {"a good friend of hers came", "her good friend came"},
      {"friends of ours came", "our friends came"},
      // Left as they are: a clause after "than", an object form already, "his" before its noun.
      {"he came earlier than we expected", "he came earlier than we expected"},
      {"he is taller than me", "he is taller than me"},
      {"this is the name of his father", "this is the name of his father"},
      {"your bag is bigger than mine", "your bag is bigger than mine"},
  };
  for (const auto& [english, recast] : cases) EXPECT_EQ(Recast(english), recast) << english;
}

// An object pronoun that ends the clause after "of" owns the noun an article opens before it (a
// picture of me: my picture, never என்னின்); a quantity or a number before "of" stays.
TEST(PronounShapesTest, AnObjectPronounAfterOfOwnsTheNounBeforeIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"she took a picture of me", "she took my picture"},
      {"this is a photo of us", "this is our photo"},
      {"he is a friend of them and i know him", "he is their friend and i know him"},
      // Left as they are: a quantity or a number, a quantifier, no article, more of the clause.
      {"a lot of them came", "a lot of them came"},
      {"the two of us went", "the two of us went"},
      {"some of us came", "some of us came"},
      {"i am proud of you", "i am proud of you"},
      {"the name of her father is ravi", "the name of her father is ravi"},
  };
  for (const auto& [english, recast] : cases) EXPECT_EQ(Recast(english), recast) << english;
}

// "all of us" counts the persons (we everyone: நாம் அனைவரும்), as the subject where it opens its
// clause and as the owner elsewhere; "all the" loses its article before a plural noun that is no
// verb form.
bool NamesManyHere(const std::string& word) {
  return word == "students" || word == "children" || word == "books";
}
bool FormsAVerbHere(const std::string& word) {
  return word == "books";
}

std::string RecastCounts(const std::string& sentence) {
  std::vector<std::string> words = WordsBetweenBlanks(sentence);
  RecastPronounShapes(ShippedDictionaryLexicon(), words, NamesAThingHere, NamesManyHere, FormsAVerbHere);
  return JoinWithBlanks(words);
}

TEST(PronounShapesTest, AllOfUsAndAllTheStudentsAreCounted) {
  // The persons counted after the pronoun stand as their mark, never as a typed "everyone".
  const std::string everyone = MarkWord(PhraseMark::Everyone);
  const std::pair<std::string, std::string> cases[] = {
      {"all of us came", "we " + everyone + " came"},
      {"she invited all of us", "she invited our " + everyone},
      {"he is older than all of us", "he is older than our " + everyone},
      {"i stayed and all of us ate", "i stayed and we " + everyone + " ate"},
      {"all the students came", "all students came"},
      {"all of the children sang", "all children sang"},
      {"both the students came", "both students came"},
      {"both of the children sang", "both children sang"},
      // Left as they are: "you" and "them" (their Tamil number is the user's), a singular pronoun,
      // a noun that is no plural, a plural that is a verb form too, "all" with no article.
      {"both of them came", "they both came"},
      {"i like both of them", "i like both of them"},
      {"both of us came", "both of us came"},
      {"all of you came", "all of you came"},
      {"all of them came", "all of them came"},
      {"all of me", "all of me"},
      {"he slept all the time", "he slept all the time"},
      {"i read all the books", "i read all the books"},
      {"all students came", "all students came"},
  };
  for (const auto& [english, recast] : cases) EXPECT_EQ(RecastCounts(english), recast) << english;
  // Without the plural test no article goes.
  EXPECT_EQ(Recast("all the students came"), "all the students came");
}

// "this one" and "that one" standing alone are the demonstrative pronoun (அது, அதைவிட).
TEST(PronounShapesTest, ThisOneStandingAloneIsThis) {
  const std::pair<const char*, const char*> cases[] = {
      {"that one is mine", "that is mine"},
      {"i want this one", "i want this"},
      {"this one is cheaper than that one", "this is cheaper than that"},
      {"that one will break", "that will break"},
      // Left as they are: "one" of a group, a noun after it, a plural demonstrative.
      {"i know that one of them came", "i know that one of them came"},
      {"that one boy came", "that one boy came"},
      {"those ones are mine", "those ones are mine"},
  };
  for (const auto& [english, recast] : cases) EXPECT_EQ(Recast(english), recast) << english;
}

TEST(OpeningPhraseTest, APrepositionsPhraseBeforeTheSubjectPronounGoesAfterItsClause) {
  const std::pair<const char*, const char*> cases[] = {
      {"after dinner we watched a film", "we watched a film after dinner"},
      {"in the morning we drink tea", "we drink tea in the morning"},
      {"on sunday we went home and they stayed", "we went home on sunday and they stayed"},
      // Left as they are: no preposition first, a phrase too long, the pronoun the phrase's noun.
      {"yesterday we went home", "yesterday we went home"},
      {"in the big old house we lived", "in the big old house we lived"},
      {"after him i came", "i came after him"},
      {"with me", "with me"},
  };
  for (const auto& [english, moved] : cases) EXPECT_EQ(Moved(english), moved) << english;
}

}  // namespace
}  // namespace orunel::testing
