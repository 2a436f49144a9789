// What stands apart from a sentence's clause (standing_apart.cpp): the opening comma and the tag
// marked in the text over the shipped word classes, then the word rule that sets an opener, a
// vocative or a tag apart, over a few words it is told about. Their Tamil is in
// everyday_sentences.tsv (rules opening_comma, question_tags, set_apart).
#include "engine/sentence/words/standing_apart.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/clause/marks.h"
#include "engine/sentence/text/rewrite_ladder.h"
#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"

namespace orunel::testing {
namespace {

// The text with "<,>", "<not>" and "<so>" for the marks.
std::string Shown(std::string text) {
  const std::pair<ClauseMark, const char*> marks[] = {
      {ClauseMark::Opening, "<,>"}, {ClauseMark::TagNot, "<not>"}, {ClauseMark::TagSo, "<so>"}};
  for (const auto& [mark, shown] : marks) text = ReplaceAll(text, MarkWord(mark), shown, false);
  return text;
}

std::string Marked(const std::string& sentence) {
  std::string text = sentence;
  MarkOpeningComma(ShippedDictionaryLexicon(), text);
  MarkQuestionTag(ShippedDictionaryLexicon(), text);
  return Shown(text);
}

TEST(StandingApartTest, TheOpeningCommaIsMarkedAfterAnOpenerOrOneWordOfNoClass) {
  const std::pair<const char*, const char*> cases[] = {
      {"well, i think so", "well <,>  i think so"},
      {"by the way, where is it", "by the way <,>  where is it"},
      {"of course, you can", "of course <,>  you can"},
      {"john, come here", "john <,>  come here"},
      {"yesterday, i met him", "yesterday <,>  i met him"},
      {"arun, our teacher, is kind", "arun <,>  our teacher <,>  is kind"},
      {"my friend, a doctor, lives here", "my friend <,>  a doctor <,>  lives here"},
      // Left to the comma rule: more than one word that is no opener, a closed class, a number,
      // a comma that ends the sentence.
      {"the book, the pen", "the book, the pen"},
      {"he came, she went", "he came, she went"},
      {"when he came, we left", "when he came, we left"},
      {"1,000 people came", "1,000 people came"},
      {"well,", "well,"},
      // Any one word before a comma may open the sentence apart: set_apart reads it by what follows.
      {"great, now we can start", "great <,>  now we can start"},
      {"sure, i can help you", "sure <,>  i can help you"},
  };
  for (const auto& [english, marked] : cases) EXPECT_EQ(Marked(english), marked) << english;
}

TEST(StandingApartTest, ATagAtTheEndIsItsMarkNegativeOrPositive) {
  const std::pair<const char*, const char*> cases[] = {
      {"it is cold today, is not it", "it is cold today <not>"},
      {"you can swim, can not you", "you can swim <not>"},
      {"he did not go, did he", "he did not go <so>"},
      {"there is time, is not there", "there is time <not>"},
      // After a vocative the tag's comma was taken for an apposition's: it is the tag's still.
      {"ravi, you are tall, are not you", "ravi <,>  you are tall <not>"},
      // No tag: a verb that is no auxiliary, a noun, more words, no clause before it.
      {"i know him, he said", "i know him, he said"},
      {"he came, the boy", "he came, the boy"},
      {"we met, did we not go", "we met, did we not go"},
      {", is it", ", is it"},
  };
  for (const auto& [english, marked] : cases) EXPECT_EQ(Marked(english), marked) << english;
}

struct Apart {
  std::string clause;
  std::string opening;
  ClauseMark tag = ClauseMark::None;
  bool callsMany = false;
};

Apart SetApart(const std::string& marked) {
  static const std::set<std::string> persons{"john", "mother", "children"};
  static const std::set<std::string> verbs{"come", "sit", "go"};
  static const std::set<std::string> forms{"come", "sit", "go", "lives"};
  static const std::set<std::string> many{"children"};
  const ApartQuestions ask{[](const std::string& w) { return persons.count(w) > 0; },
                           [](const std::string& w) { return verbs.count(w) > 0; },
                           [](const std::string& w) { return forms.count(w) > 0; },
                           [](const std::string& w) { return many.count(w) > 0; }};
  std::string text = ReplaceAll(marked, "<,>", MarkWord(ClauseMark::Opening), false);
  text = ReplaceAll(text, "<not>", MarkWord(ClauseMark::TagNot), false);
  std::vector<std::string> words = WordsBetweenBlanks(text);
  SentenceCall call;
  SetApartOpeningAndTag(ShippedDictionaryLexicon(), ask, words, call);
  return {ReplaceAll(JoinWithBlanks(words), MarkWord(CaseMark::Being), "<being>", false), call.Opening,
          call.Tag, call.OpeningCallsMany};
}

TEST(StandingApartTest, AnOpenerOrAVocativeStandsApartAndAnyOtherMarkJoinsAsAnd) {
  const struct {
    const char* marked;
    const char* clause;
    const char* opening;
  } cases[] = {
      {"well <,> i think so", "i think so", "well"},
      {"by the way <,> where is it", "where is it", "by the way"},
      {"john <,> come here", "come here", "john"},
      {"mother <,> i am hungry", "i am hungry", "mother"},
      {"children <,> sit down", "sit down", "children"},
      {"john <,> where are you", "where are you", "john"},
      {"john <,> please go", "please go", "john"},
      {"mother <,> your tea is ready", "your tea is ready", "mother"},
      // A time that opens the sentence stays in its clause; a list of times joins.
      {"yesterday <,> i met him", "yesterday i met him", ""},
      {"today <,> tomorrow and yesterday", "today and tomorrow and yesterday", ""},
      {"john <,> his wife and his son came", "john and his wife and his son came", ""},
      // A clause about john between two commas: no vocative.
      {"john <,> who lives here <,> is kind", "john and who lives here and is kind", ""},
      // A person before a list's next noun, a word that names no person: a list.
      {"john <,> mary and i came", "john and mary and i came", ""},
      // Any one word before a clause of its own (its subject, its verb, a time) opens the
      // sentence by its place, whatever its class; before a list's next words it joins.
      {"apples <,> i like", "i like", "apples"},
      {"great <,> now we can start", "now we can start", "great"},
      {"sure <,> i can help you", "i can help you", "sure"},
      {"look <,> the bus is coming", "the bus is coming", "look"},
      {"fine <,> please sit down", "please sit down", "fine"},
      {"inside <,> the car is new", "the car is new", "inside"},
      {"apples <,> the pears and the plums are here", "apples and the pears and the plums are here", ""},
      {"go <,> do not sit", "go and do not sit", ""},
      {"in <,> the box", "in and the box", ""},
      {"john <,> and mary came", "john and mary came", ""},
      // A noun phrase between two marks before the verb names the words before it: the name is
      // the noun, or the first phrase where neither is a name, and the other phrase goes before it
      // with the Being mark (-ஆன), without its article.
      {"arun <,> our teacher <,> is kind", "arun <being> our teacher is kind", ""},
      {"john <,> our teacher <,> is kind", "john <being> our teacher is kind", ""},
      {"my friend <,> a doctor <,> lives here", "my friend <being> doctor lives here", ""},
      {"our neighbour <,> sita <,> is a doctor", "sita <being> our neighbour is a doctor", ""},
      {"the doctor <,> ravi <,> is here", "ravi <being> doctor is here", ""},
      {"john <,> come here <,> now", "come here and now", "john"},
      {"the book <,> the pen <,> and the bag", "the book and the pen and the bag", ""},
  };
  for (const auto& c : cases) {
    const Apart apart = SetApart(c.marked);
    EXPECT_EQ(apart.clause, c.clause) << c.marked;
    EXPECT_EQ(apart.opening, c.opening) << c.marked;
  }
  // Only a vocative that names many calls them all (குழந்தைகளே).
  EXPECT_TRUE(SetApart("children <,> sit down").callsMany);
  EXPECT_FALSE(SetApart("mother <,> i am hungry").callsMany);
  EXPECT_FALSE(SetApart("john <,> come here").callsMany);
  EXPECT_FALSE(SetApart("well <,> i think so").callsMany);
  const Apart tagged = SetApart("well <,> it is cold <not>");
  EXPECT_EQ(tagged.clause, "it is cold");
  EXPECT_EQ(tagged.opening, "well");
  EXPECT_EQ(tagged.tag, ClauseMark::TagNot);
}

}  // namespace
}  // namespace orunel::testing
