// The relative words left inside a subject, on rows built by hand: after a noun, a pronoun or a
// preposition of the subject "who" and "which" go and "whose" is the owner's "s", in the subject and in the
// sentence's words alike; a question word after any other word asks, and stays.
#include "engine/sentence/constituents/subject_relative_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clause/marks.h"
#include "engine/sentence/looked_up_rows.h"
#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"

namespace orunel::testing {
namespace {

struct Settled {
  std::string subject;
  std::string words;
};

// rows: the sentence; the subject is its first subjectWords words.
Settled Settle(const std::vector<std::string>& rows, size_t subjectWords) {
  LookedUp looked = Rows(rows);
  Constituents parts;
  parts.SubjectFromWord = 0;
  for (size_t k = 0; k < subjectWords; ++k) parts.Subject.push_back(looked.words[k]);
  SettleRelativeWordsInSubject(ShippedDictionaryLexicon(), looked.call, parts, looked.words);
  return {PhraseText(parts.Subject), JoinWithBlanks(WordsWithText(looked.words))};
}

TEST(SubjectRelativeWordsTest, ARelativeAfterItsNounGoesAndWhoseIsTheOwners) {
  const struct {
    std::vector<std::string> rows;
    size_t subjectWords;
    Settled expected;
  } cases[] = {
      {{"those 0 7 0 0 0 0", "who 0 7 0 0 5 0", "came 1 0 0 0 0 1", "were 5 0 0 0 0 1"},
       3,
       {"those came", "those came were"}},
      {{"the 0 0 0 0 0 0", "jewels 0 7 2 0 0 0", "which 0 8 2 0 5 0", "shone 1 0 0 0 0 1"},
       4,
       {"the jewels shone", "the jewels shone"}},
      {{"the 0 0 0 0 0 0", "man 0 5 0 0 0 0", "whose 0 0 0 0 5 0", "car 0 8 2 0 0 0"},
       4,
       {"the man s car", "the man s car"}},
      {{"the 0 0 0 0 0 0", "room 0 8 2 0 0 0", "in 0 0 0 1 0 0", "which 0 8 2 0 5 0", "we 0 2 0 0 1 0"},
       5,
       {"the room in we", "the room in we"}},
      // A question word after an adverb asks (then who did: பிறகு யார் செய்தார்?).
      {{"then 0 0 0 0 3 0", "who 0 7 0 0 5 0", "did 1 0 0 0 0 1"}, 2, {"then who", "then who did"}},
      // Nothing before it: the clause's own first word.
      {{"who 0 7 0 0 5 0", "came 1 0 0 0 0 1"}, 1, {"who", "who came"}},
  };
  for (const auto& c : cases) {
    const Settled settled = Settle(c.rows, c.subjectWords);
    EXPECT_EQ(settled.subject, c.expected.subject) << c.expected.words;
    EXPECT_EQ(settled.words, c.expected.words) << c.expected.subject;
  }
}

TEST(SubjectRelativeWordsTest, ALeadingNoReadAsWhichGoesAfterAnyWord) {
  const std::string notAny = MarkWord(PhraseMark::NotAny);
  const Settled settled = Settle({"then 0 0 0 0 3 0", notAny, "bus 0 8 2 0 0 0", "came 1 0 0 0 0 1"}, 3);
  EXPECT_EQ(settled.subject, "then bus");
}

TEST(SubjectRelativeWordsTest, ASubjectThatIsNoStretchOfTheSentenceIsLeft) {
  LookedUp looked = Rows({"the 0 0 0 0 0 0", "man 0 5 0 0 0 0", "who 0 7 0 0 5 0"});
  Constituents parts;
  parts.Subject = {"the", "man", "who"};
  SettleRelativeWordsInSubject(ShippedDictionaryLexicon(), looked.call, parts, looked.words);
  EXPECT_EQ(PhraseText(parts.Subject), "the man who");
}

}  // namespace
}  // namespace orunel::testing
