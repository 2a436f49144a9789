// The clause pane's words for a constituent: the sentence's English, never the engine's pieces.
#include "engine/sentence/clause_pane_text.h"

#include <gtest/gtest.h>

#include <string>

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
    pane.NamePhrase(c.id, c.phrase);
    EXPECT_EQ(pane.Shown(std::string("they ") + c.id, {}), c.shown) << c.id;
  }
}

TEST(ClausePaneTextTest, TheEnginesOwnWordsShowAsWhatTheyStandFor) {
  const ClausePaneText pane;
  EXPECT_EQ(pane.Shown("him oto the book", {}), "him the book") << "an implied preposition";
  EXPECT_EQ(pane.Shown("her ofor a gift", {}), "her a gift");
  EXPECT_EQ(pane.Shown("owhen he came", {}), "when he came");
  EXPECT_EQ(pane.Shown("obecause it rained", {}), "because it rained");
  EXPECT_EQ(pane.Shown("othough it rained", {}), "though it rained");
  EXPECT_EQ(pane.Shown("oto", {}), "") << "a constituent of engine words only shows nothing";
}

}  // namespace
}  // namespace orunel::testing
