// The non-words of the closed classes, found by knowing every form a pronoun or demonstrative takes
// rather than by a list of bad shapes, and the Tamil words that begin the same way.
#include "closed_class_forms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "dictionary/dictionary_db.h"
#include "non_words.h"

namespace orunel {
namespace {

std::string NoForms(const std::string& text, const ClosedClassForms& forms) {
  std::string found;
  for (const NonWord& nonWord : FindNonWords(text, &forms)) found += nonWord.word + ": " + nonWord.why + "; ";
  return found;
}

// The rule alone: one pronoun with its own stem, one demonstrative, two endings, one dictionary word.
TEST(ClosedClassFormsTest, AWordBeginningLikeAPronounMustBeOneOfItsForms) {
  ClosedClassWords words;
  words.pronouns = {{"நான்", "என்"}};
  words.demonstratives = {"இந்த"};
  words.endings = {"ஐ", "உக்கு"};
  words.dictionaryWords = {"நான்கு", "இந்தியா"};
  const ClosedClassForms forms(words);
  const std::pair<const char*, const char*> cases[] = {
      {"நானை", "நான்"}, {"நானுக்கு", "நான்"}, {"என்னாவை", "நான்"}, {"இந்தும்", "இந்த"}, {"இந்தவை", "இந்த"},
      {"நான்", ""},     {"நானும்", ""},      {"நானே", ""},      {"என்னை", ""},     {"என்னையும்", ""},
      {"எனக்கு", ""},   {"எனக்குத்", ""},     {"என்", ""},        {"இந்த", ""},      {"இந்தப்", ""},
      {"நான்கு", ""},   {"நான்கை", ""},      {"இந்தியாவில்", ""}, {"வீடு", ""},      {"அவன்", ""},
  };
  for (const auto& [word, base] : cases) EXPECT_EQ(forms.MisusedBase(word), base) << word;
}

class ShippedClosedClassFormsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Dictionary dictionary{ORUNEL_TEST_PROGRAM_DIR};
    ASSERT_TRUE(dictionary.EnsureOpen()) << dictionary.LastOpenError();
    std::string error;
    const auto words = ClosedClassForms::ReadWords(dictionary, ORUNEL_TEST_SOURCE_DIR, error);
    ASSERT_TRUE(words) << error;
    forms_.emplace(*words);
  }
  static void TearDownTestSuite() { forms_.reset(); }
  static std::optional<ClosedClassForms> forms_;
};

std::optional<ClosedClassForms> ShippedClosedClassFormsTest::forms_;

// The shapes translations of ordinary input came out with: each is found by what the pronoun's forms
// are, whether or not a list of bad shapes names it too.
TEST_F(ShippedClosedClassFormsTest, TheClosedClassNonWordsAreFound) {
  ASSERT_TRUE(forms_);
  const std::pair<const char*, const char*> cases[] = {
      {"நானை", "நான்"},         {"நாமை", "நாம்"},        {"நீயின்", "நீ"},    {"நீயாவால்", "நீ"},
      {"என்னாவிடம்", "நான்"},     {"அவனிடத்துக்கு", "அவன்"}, {"இந்தும்", "இந்த"}, {"அந்தும்", "அந்த"},
      {"அவர்களினிடம்", "அவர்கள்"}, {"அவனுக்கின்", "அவன்"},
  };
  for (const auto& [word, base] : cases) EXPECT_EQ(forms_->MisusedBase(word), base) << word;
  EXPECT_EQ(NoForms("அவள் அவனிடத்துக்கு காத்திருக்கச் சொன்னாள்.", *forms_), "அவனிடத்துக்கு: no form of அவன்; ");
  EXPECT_EQ(NoForms("எல்லா இந்தும் புத்தகங்கள் என்னுடையவை.", *forms_), "இந்தும்: no form of இந்த; ");
}

// Forms of the closed classes, and dictionary words that begin like them.
TEST_F(ShippedClosedClassFormsTest, TheirFormsAndWordsThatLookAlikePass) {
  ASSERT_TRUE(forms_);
  const char* const texts[] = {
      "நானும் நீயும் நாமும் நாங்கள் அவனும் அவளும் அவர்களும் போனோம்.",
      "என்னை, எனக்கு, என்னால், என்னிடம், என்னுடைய, என்னைப் பற்றி, என்னைவிட.",
      "உன்னை, உனக்குத், உன்னால், உன்னிடம், உன்னுடைய, உன்னோடு, நீயே, நீதான்.",
      "நம்மை, நமக்கு, நம்முடைய, அவனை, அவனுக்கு, அவனிடம், அவனுடைய, அவனுடையது, அவனால், அவளிடமிருந்து.",
      "அதை, அதற்கு, அதனால், அதில், அதன், அதுவும், இதுவரை, இதைப், அவற்றை, இவற்றில்.",
      "இந்தப் பையன், அந்தக் கடை, இந்த வீடு, அந்தச் சாலை.",
      "நான்கு பேர், நான்கை, நீந்தினான், நீளம், இந்தியா, நம்பிக்கை, நம்பினான், என்று.",
      "அவர்களுக்கு, அவர்களுடைய, அவர்களை, தனியாக, எதையும், யாருக்கும், என்ன.",
      // Nouns in -க்கு with their dative or -உள், which look like a stacked dative.
      "விளக்குக்கு, கணக்குக்குப், விளக்குக்குள்.",
      // A nominative with the adverb of "by oneself"; the verb "run" standing alone; a noun in
      // -வில் (rainbow) with its ending, which looks like an adjective's -வில்.
      "நானாக, நாமாக, நீயாகவே, அவனாக வந்தான்; அது அவனுடையதாக இருந்தது.",
      "கடைக்கு ஓடு. வானவில்களைத் துரத்துவது. வானவில்லைப் பார்.",
      // A noun in -இன் with its genitive, which looks like a stacked genitive.
      "வயலினின் ஒலி, ஹெராயினின் விலை.",
      // A noun in -க் with its dative, which looks like a stacked dative; a noun in -ப்பான் with
      // its accusative, which looks like an -ஆன adjective with one.
      "ஈராக்குக்குச் சென்றான்; துளைப்பானைப் பயன்படுத்து.",
      "அவர்களிடையே, அவளிடையில், நம்மிடையே.",
      // The link that names a question put inside the sentence as its subject.
      "அவன் வந்தானா என்பது வானிலையைச் சார்ந்திருந்தது.",
  };
  for (const char* text : texts) EXPECT_EQ(NoForms(text, *forms_), "") << text;
}

}  // namespace
}  // namespace orunel
