// The clause pane's words for a constituent: the sentence's English, never the engine's pieces.
#include "engine/sentence/shared/clause_pane_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/clause/marks.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/sentence/shared/held_parts.h"

namespace orunel::testing {
namespace {

// Phrase ids made up from the phrase show its English; an id that is a word of its own stays.
TEST(ClausePaneTextTest, APhraseIdShowsItsEnglishWhenItIsMadeUp) {
  const struct {
    const char* id;
    const char* phrase;
    const char* shown;
  } cases[] = {
      {"owentout", "went out", "they went out"},      // "o", then the phrase run together
      {"ogiveup", "give up", "they give up"},         //
      {"howmuch", "how much", "they how much"},       // run together
      {"balso", "but also", "they but also"},         // ends with the phrase's last word
      {"time000017", "every day", "they every day"},  // a code
      {"return", "come back", "they return"},         // a word of its own
      {"wake", "wake up", "they wake"},               // one of the phrase's words
  };
  for (const auto& c : cases) {
    ClausePaneText pane;
    // The id's word as phrase matching puts it into the sentence.
    const std::string word = PhraseIdWord(c.id, c.phrase);
    pane.NamePhrase(word, c.phrase);
    EXPECT_EQ(pane.Shown("they " + word, {}), c.shown) << c.id;
  }
}

TEST(ClausePaneTextTest, TheEnginesOwnMarksShowAsWhatTheyStandFor) {
  const ClausePaneText pane;
  const struct {
    std::string text;
    const char* shown;
  } cases[] = {
      // An implied preposition and the owner or object of a case frame stand for no word.
      {std::string("him ") + MarkWord(CaseMark::To) + " the book", "him the book"},
      {std::string("her ") + MarkWord(CaseMark::For) + " a gift", "her a gift"},
      {std::string("i ") + MarkWord(CaseMark::Owner) + " a bicycle", "i a bicycle"},
      {std::string("the book ") + MarkWord(CaseMark::Object), "the book"},
      {std::string("the guard ") + MarkWord(CaseMark::Agent), "the guard by"},
      {std::string("the boys ") + MarkWord(CaseMark::Also), "the boys but also"},
      {OpeningWith(ClauseMark::When) + "he came", "when he came"},
      {OpeningWith(ClauseMark::Because) + "it rained", "because it rained"},
      {OpeningWith(ClauseMark::Though) + "it rained", "though it rained"},
      {OpeningWith(ClauseMark::Which) + "book", "which book"},
      {OpeningWith(ClauseMark::EvenIf) + "it rains", "even if it rains"},
      {OpeningWith(ClauseMark::NotOnly) + "he", "not only he"},
      {std::string("you ") + MarkWord(ClauseMark::NeedNot) + " come", "you need not come"},
      // The persons counted after a pronoun (all of us) show as the pane always wrote them.
      {std::string("we ") + MarkWord(PhraseMark::Everyone) + " came", "we everyone came"},
      // A leading "no" shows as the pane always wrote it, before its "and".
      {std::string(MarkWord(PhraseMark::NotAny)) + " and bus", "which and bus"},
      // A mark no rule names for the pane shows as its key, without the engine's byte.
      {std::string(MarkWord(PhraseMark::HowMuchOfBeforeNoun)) + " water", "prehowmuchof water"},
      {MarkWord(CaseMark::To), ""},  // a constituent of engine marks only shows nothing
      // Typed words that look like the old spellings are the user's words.
      {"oby oto owhen", "oby oto owhen"},
  };
  for (const auto& c : cases) EXPECT_EQ(pane.Shown(c.text, {}), c.shown) << c.shown;
}

// A question word held with the preposition that ends the sentence (what is he looking at) may be
// a leading "no": it shows as "which", as the pane always wrote it.
TEST(ClausePaneTextTest, AHeldTextShowsALeadingNoAsWhich) {
  SentenceBuffers buffers;
  buffers.HeldParts = {std::string(MarkWord(PhraseMark::NotAny)) + " over", "what at"};
  const ClausePaneText pane;
  EXPECT_EQ(pane.Shown(MakeToken(kHeldTextPrefix, 0) + " rolled", buffers), "which over rolled");
  EXPECT_EQ(pane.Shown(MakeToken(kHeldTextPrefix, 1) + " looking", buffers), "what at looking");
}

}  // namespace
}  // namespace orunel::testing
