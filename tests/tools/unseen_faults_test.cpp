// The faults a translation shows without a reference, each beside a translation of the same shape
// that shows none.
#include "unseen_faults.h"

#include <gtest/gtest.h>

#include <string>

#include "dictionary/dictionary_db.h"

namespace orunel {
namespace {

std::string Faults(const std::string& english, const std::string& tamil, VerbOnlyWords* verbs = nullptr) {
  std::string names;
  for (const FaultFinding& finding : FindUnseenFaults(english, tamil, nullptr, verbs))
    names += std::string(FaultName(finding.fault)) + " ";
  return names;
}

TEST(UnseenFaultsTest, EachFaultIsFoundFromTheEnglishAndTheTamil) {
  struct Case {
    const char* english;
    const char* tamil;
    const char* faults;
  };
  const Case cases[] = {
      // A cause or time form the English does not have; with because, when, while it is right.
      {"they explored several ruins", "அவர்கள் பல இடிபாடுகளை ஆராய்ந்ததால்.", "cause-or-time dangling-connector "},
      {"the children played in the garden", "குழந்தைகள் தோட்டத்தில் விளையாடியதால் மகிழ்ந்தார்கள்.", "cause-or-time "},
      {"he stayed home because it rained", "மழை பெய்ததால் அவன் வீட்டில் இருந்தான்.", ""},
      {"the old man slept in the chair", "வயதான மனிதர் நாற்காலியில் தூங்கியபோது இருந்தார்.", "cause-or-time "},
      {"call me when you arrive", "நீ வந்துசேரும்போது என்னை அழை.", ""},
      {"if you come early we will go", "நீ சீக்கிரம் வந்தால் நாம் போவோம்.", ""},
      // A -கொண்டே form needs an -ing or a while.
      {"she sang a song", "அவள் ஒரு பாடலைப் பாடிக்கொண்டே இருந்தாள்.", "continuous "},
      {"she sang a song while cooking", "அவள் சமைத்துக்கொண்டே ஒரு பாடலைப் பாடினாள்.", ""},
      {"they were running in the park", "அவர்கள் பூங்காவில் ஓடிக்கொண்டேச் சென்றார்கள்.", ""},
      {"the king lived in a palace", "அரசன் அரண்மனையில் வாழ்ந்துகொண்டே.", "continuous "},
      // A question keeps its mark.
      {"how big is that part compared to the whole?", "முழுமையோடு ஒப்பிட்டால் அந்தப் பகுதி எவ்வளவு பெரியது.",
       "question-without-mark "},
      {"is this a book of yours?", "இது உன் புத்தகமா?", ""},
      // A statement or command takes no question mark.
      {"be on time tomorrow", "நாளை சரியான நேரத்தில் நாளையா?", "mark-without-question "},
      {"the room was dark.", "அறை இருட்டாக இருந்ததா?", "mark-without-question "},
      {"tell me what you need.", "உனக்கு என்ன தேவை என்று என்னிடம் சொல்.", ""},
      // A question by its form keeps its "?" without the English one.
      {"where is she heading", "அவள் எங்கே சென்றுகொண்டு இருக்கிறாள்?", ""},
      {"is he at home", "அவன் வீட்டில் இருக்கிறானா?", ""},
      {"was settled in a job", "ஒரு வேலையில் குடியேறியதா?", "mark-without-question "},
      // English letters in the Tamil.
      {"the nurse gave him an injection", "செவிலியர் அவனுக்கு injection கொடுத்தார்.", "english-letters "},
      {"the room was dark", "அறை இருட்டாக இருந்தது.", ""},
      // A non-word of shape.
      {"he is taller than me", "அவன் நானைவிட உயரமானவன்.", "non-word "},
  };
  for (const Case& c : cases) EXPECT_EQ(Faults(c.english, c.tamil), c.faults) << c.english;
}

// close has an adjective sense in the dictionary, did and will are auxiliaries; explore is a verb only.
TEST(UnseenFaultsTest, AVerbOnlyWordWithNoVerbOfItsRootIsFound) {
  Dictionary dictionary{ORUNEL_TEST_PROGRAM_DIR};
  ASSERT_TRUE(dictionary.EnsureOpen()) << dictionary.LastOpenError();
  VerbOnlyWords verbs(dictionary);
  EXPECT_FALSE(verbs.Beginnings("explore").empty());
  for (const char* notVerbOnly : {"close", "house", "did", "will", "xyzzy"})
    EXPECT_TRUE(verbs.Beginnings(notVerbOnly).empty()) << notVerbOnly;
  EXPECT_EQ(Faults("they explore the caves", "அவர்கள் குகைகளை ஆராய்கிறார்கள்.", &verbs), "");
  EXPECT_EQ(Faults("they explore the caves", "அவர்கள் குகைகளின் ஆய்வு.", &verbs), "verb-as-noun ");
  // Irregular stems, a phrasal verb, a dative frame and an -ing noun are verbs read as such.
  EXPECT_EQ(Faults("he told me the truth", "அவன் என்னிடம் உண்மையைச் சொன்னான்.", &verbs), "");
  EXPECT_EQ(Faults("melons come from a vine", "முலாம்பழங்கள் ஒரு கொடியில் இருந்து வருகின்றன.", &verbs), "");
  EXPECT_EQ(Faults("we know this movie", "நமக்கு இந்தத் திரைப்படம் தெரியும்.", &verbs), "");
  EXPECT_EQ(Faults("stop the bleeding", "இரத்தப்போக்கை நிறுத்து.", &verbs), "");
}

}  // namespace
}  // namespace orunel
