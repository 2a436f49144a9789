// "we", "us" and "our" through the Translate command with the shipped dictionary: a clause that
// commands the one spoken to, or names that one too, leaves that one out (எங்களை, நாங்கள்); "let
// us" suggests and keeps "we" with the hearer (நாம்), and any other clause says "we" as the
// preferences choose.
#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using HearerLeftOutTest = ShippedSentenceTest;

TEST_F(HearerLeftOutTest, ACommandOrAClauseThatNamesTheHearerLeavesThemOut) {
  ExpectEachTranslated({
      {"Show us the way.", "எங்களுக்கு வழியைக் காட்டு."},
      {"Tell us the story.", "எங்களிடம் கதையைச் சொல்."},
      {"Come with us.", "எங்களுடன் வா."},
      {"Call us tomorrow.", "எங்களை நாளை அழை."},
      {"Please help us.", "தயவுசெய்து எங்களுக்கு உதவு."},
      {"We can help you.", "எங்களால் உனக்கு உதவமுடியும்."},
  });
}

TEST_F(HearerLeftOutTest, LetUsAndOtherStatementsKeepThePreference) {
  ExpectEachTranslated({
      {"Let us go home.", "நாம் வீட்டுக்குப் போகலாம்."},
      {"We stayed at home.", "நாம் வீட்டில் தங்கினோம்."},
      {"They will help us.", "அவை நமக்கு உதவும்."},
  });
}

}  // namespace
}  // namespace orunel::testing
