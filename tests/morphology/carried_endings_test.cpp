// What a word already carries decides what it takes: a pronoun that took a case ending takes no
// second one, a possessive and a demonstrative adjective take no clitic, "and" and "or" take no
// ending, and a case ending standing alone is known as one.
#include <gtest/gtest.h>

#include <string>

#include "morphology/case_suffix.h"
#include "support/tam_from_unicode.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

using testing::Tam;

struct JoinCase {
  const char* word;
  const char* suffix;
  const char* joined;
};

void ExpectJoins(std::initializer_list<JoinCase> cases) {
  for (const JoinCase& c : cases) {
    std::string word = Tam(c.word);
    std::string suffix = Tam(c.suffix);
    int flag = 0;
    EXPECT_EQ(TamToUnicode(SufAlter(word, suffix, 1, flag)), c.joined) << c.word << " + " << c.suffix;
  }
}

TEST(CarriedEndings, ACasedPronounTakesNoSecondEnding) {
  ExpectJoins({
      {"அவனுக்கு", "இன்", "அவனுக்கு"},            // never அவனுக்கின்
      {"அவர்களின்", "ஐ", "அவர்களின்"},             // never அவர்களினை
      {"அவர்களின்", "இடம்", "அவர்களின்"},           // never அவர்களினிடம்
      {"என்னைவிட", "ஆல்", "என்னைவிட"},            // never என்னைவிடவால்
      {"அவளாக", "ஆல்", "அவளாக"},                // never அவளாகவால்
      {"உனக்கு", "உக்கு", "உனக்கு"},              // never உனக்குவுக்கு
      {"அவனிடம்", "இன்", "அவனிடம்"},              // never அவனிடத்தின்
      {"அவனுடைய", "உடன்", "அவனுடைய"},           // never அவனுடையவுடன்
      {"அவனுக்கு", "ஐப் பற்றி", "அவனுக்கு பற்றி"},  // the postposition still follows
  });
}

TEST(CarriedEndings, ACasedPronounStillTakesCliticsAndPostpositions) {
  ExpectJoins({
      {"அவனுக்கு", "ஆ", "அவனுக்கா"},
      {"அவனுக்கு", "உம்", "அவனுக்கும்"},
      {"என்னை", "ஏ", "என்னையே"},
      {"அவனை", "விட", "அவனைவிட"},  // a postposition after the ending joins as ever
  });
}

TEST(CarriedEndings, APossessiveOrDemonstrativeTakesNoClitic) {
  ExpectJoins({
      {"அவனுடைய", "ஆ", "அவனுடைய"},  // never அவனுடையவா: the clitic is its noun's
      {"உன்", "ஆ", "உன்"},            // never உன்னா
      {"இந்த", "ஆ", "இந்த"},          // never இந்தவா
      {"அந்த", "உம்", "அந்த"},         // never அந்தும்
  });
}

TEST(CarriedEndings, StemsAndPronounsStillTakeTheirEndings) {
  ExpectJoins({
      {"உன்", "ஐ", "உன்னை"},
      {"என்", "உக்கு", "எனக்கு"},
      {"நான்", "ஆல்", "என்னால்"},
      {"அவன்", "உக்கு", "அவனுக்கு"},
      {"அவர்கள்", "இன்", "அவர்களின்"},
      {"அவன்", "உடைய", "அவனுடைய"},
      {"நானே", "உக்கு", "எனக்கே"},  // the ending goes under the -ஏ
      {"நாமே", "இடம்", "நம்மிடமே"},
      {"தாங்களே", "உக்கு", "தங்களுக்கே"},  // the reflexive's plural stem, never தாங்களேவுக்கு
      {"தாங்கள்", "ஐ", "தங்களை"},
      {"தங்கள்", "ஐ", "தங்களை"},
      {"உன்னையே", "ஐ", "உன்னையே"},
      {"இந்த", "ஐ", "இதனை"},     // a demonstrative without its noun: the pronoun
      {"என்ன", "க்கு", "எதற்கு"},  // the dative family with its vowel
      {"எது", "க்காக", "எதற்காக"},
      {"எதுவும்", "ஆ", "எதுவும்"},        // it has its clitic already
      {"நான்", "இல்லாமல்", "நான் இல்லாமல்"},  // "without" follows the nominative
  });
}

TEST(CarriedEndings, AndAndOrTakeNoEnding) {
  ExpectJoins({
      {"மற்றும்", "இல்", "மற்றும்"},
      {"மற்றும்", "இன்", "மற்றும்"},
      {"மற்றும்", "ஐப் பற்றி", "மற்றும் பற்றி"},
      {"அல்லது", "இல்", "அல்லது"},
  });
}

TEST(CarriedEndings, ACaseEndingAloneIsKnownAsOne) {
  for (const char* ending : {"ஐ", "ஆல்", "இல்", "இலிருந்து", "இன்", "உக்கு", "க்கு", "க்காக", "இடம்", "உடன்"})
    EXPECT_TRUE(IsLoneCaseEnding(Tam(ending))) << ending;
  // Words of their own: the postpositions after an ending, the participle இருந்து, the verb ஓடு.
  for (const char* word : {"விட", "பற்றி", "இருந்து", "ஓடு", "வெளியே", "அருகில்", "மேல்", ""})
    EXPECT_FALSE(IsLoneCaseEnding(Tam(word))) << word;
}

}  // namespace
}  // namespace orunel
