// The case-ending non-words the quality tool counts, and the Tamil words that look like them.
#include "non_words.h"

#include <gtest/gtest.h>

#include <string>

namespace orunel {
namespace {

std::string Reasons(const std::string& text) {
  std::string reasons;
  for (const NonWord& nonWord : FindNonWords(text)) reasons += nonWord.word + ": " + nonWord.why + "; ";
  return reasons;
}

TEST(NonWordsTest, CaseEndingsWhereNoneCanGoAreFound) {
  const std::pair<const char*, const char*> cases[] = {
      {"அவன் நானைவிட உயரமானவன்.", "நானைவிட: ending on a nominative pronoun; "},
      {"நீயை நான் பார்த்தேன்.", "நீயை: ending on a nominative pronoun; "},
      {"நாங்களுக்கு வேண்டும்.", "நாங்களுக்கு: ending on a nominative pronoun; "},
      {"அதுவை கொடு.", "அதுவை: ending on a nominative pronoun; "},
      {"இந்தவிலிருந்து எடு.", "இந்தவிலிருந்து: ending on an adjective or demonstrative; "},
      {"அந்தக்கு போ.", "அந்தக்கு: ending on an adjective or demonstrative; "},
      {"பெரியில் வை.", "பெரியில்: ending on an adjective or demonstrative; "},
      {"வீட்டுக்குக்கு போ.", "வீட்டுக்குக்கு: stacked endings; "},
      {"அவனினின் புத்தகம்.", "அவனினின்: stacked endings; "},
      {"உனக்குவுக்குத் தெரியும்.", "உனக்குவுக்குத்: stacked endings; "},
      {"இந்த கிராமம் சிறந்தவின் சாலைகள்.", "சிறந்தவின்: ending on an adjective or demonstrative; "},
      {"பால் கெட்டவுக்குப் போகும்.", "கெட்டவுக்குப்: ending on an adjective or demonstrative; "},
      {"நம் மற்றுமுக்காக செய்தாள்.", "மற்றுமுக்காக: ending on a conjunction; "},
      {"என்னுக்கு அருகில்.", "என்னுக்கு: ending on a pronoun's wrong stem; "},
      {"அவன் ை பார்த்தான்.", "ை: orphan ending; "},
      {"வீடு க்கு போனான்.", "க்கு: orphan ending; "},
      // than I: the nominative with an ending.
      {"அவள் நானைவிட வேகமாக ஓடுகிறாள்.", "நானைவிட: ending on a nominative pronoun; "},
      {"நானுக்கு வேண்டும்.", "நானுக்கு: ending on a nominative pronoun; "},
      {"நீங்களுடைய வீடு.", "நீங்களுடைய: ending on a nominative pronoun; "},
      // An ending on an -ஆன adjective or on the -அன் stem of its -ஆனது form.
      {"சதுரமானதனிடம் கொடு.", "சதுரமானதனிடம்: ending on an -ஆன form; "},
      {"அவன் அழகானதனுக்கு வந்தான்.", "அழகானதனுக்கு: ending on an -ஆன form; "},
      {"சிவப்பானை எடு.", "சிவப்பானை: ending on an -ஆன form; "},
      {"சதுரமானில் வை.", "சதுரமானில்: ending on an -ஆன form; "},
      {"சதுரமானதினிடம் கொடு.", "சதுரமானதினிடம்: ending on an -ஆன form; "},
      {"அழகானதினுக்கு வந்தான்.", "அழகானதினுக்கு: ending on an -ஆன form; "},
      // உன்னா- before a dative, as "do you know" came out.
      {"உன்னாவுக்குத் தெரியுமா?", "உன்னாவுக்குத்: ending on a pronoun's wrong stem; "},
      // உன்னா- and the genitive on என், உன்.
      {"உன்னாவை பார்த்தேன்.", "உன்னாவை: ending on a pronoun's wrong stem; "},
      {"உன்னாக்கு தெரியும்.", "உன்னாக்கு: ending on a pronoun's wrong stem; "},
      {"என்னின் வீடு.", "என்னின்: ending on a pronoun's wrong stem; "},
      {"உன்னின் பெயர் என்ன?", "உன்னின்: ending on a pronoun's wrong stem; "},
      // A possessive's -உடையது with the genitive: a cousin of mine.
      {"அவன் என்னுடையதின் உறவினன்.", "என்னுடையதின்: genitive on a possessive; "},
      // The infinitive made an adverb and stacked on இரு.
      {"அது நன்றாக இருக்காக இருந்தது.", "இருக்காக: infinitive made an adverb; "},
      // A place adverb in -ஏ with a case ending.
      {"அவன் அங்கேவில் இருந்தான்.", "அங்கேவில்: ending on an adverb in -ஏ; "},
      {"வெளியேவில் மழை.", "வெளியேவில்: ending on an adverb in -ஏ; "},
      {"இங்கேவிலிருந்து போ.", "இங்கேவிலிருந்து: ending on an adverb in -ஏ; "},
      // A case ending after -உம்.
      {"அது மிகவுமில் இருக்கிறது.", "மிகவுமில்: ending after -உம்; "},
      {"இரண்டுமில் ஒன்று.", "இரண்டுமில்: ending after -உம்; "},
      {"ஒரும் வரவில்லை.", "ஒரும்: clitic on the numeral adjective ஒரு; "},
      {"என்னப்பற்றி பேசினான்.", "என்னப்பற்றி: பற்றி without the accusative; "},
  };
  for (const auto& [text, reasons] : cases) EXPECT_EQ(Reasons(text), reasons) << text;
}

// Words that begin like a pronoun, demonstrative or adjective but are Tamil as they stand.
TEST(NonWordsTest, TamilWordsOfTheSameShapesPass) {
  const char* const texts[] = {
      "அவன் என்னைவிட உயரமானவன்.",
      "இதிலிருந்து எடு.",
      "நான்கு பேர் வந்தார்கள்.",
      "நானும் நீயும் போனோம்.",
      "இந்தியா பெரிய நாடு.",
      "அந்தக் கடைக்குப் போ.",
      "பெரியவை இங்கே இருக்கின்றன.",
      "இதுவரை யாரும் வரவில்லை.",
      "யானையை நீக்கு.",
      "நல்லது, நீங்களே சொல்லுங்கள்!",
      "நாமக்கல்லில் வீட்டுக்குள் இருந்தோம்.",
      "ரயிலில் கோயிலுக்குப் போய் வாயிலில் நின்றோம்.",
      "உணவின் சுவை கனவில் தெரிந்தது; உறவுக்கு வந்தோம்.",
      "என்னுடைய உன்னுடைய எனக்கு உனக்கு.",
      "எனக்குத் தெரியவில்லை, அவனால் நீந்தவில்லை, தூங்கமுடியவில்லை.",
      "இந்தப் பை கனமானவைவிடக் கனமாக இருக்கிறது.",
      "அவள் என்னைவிட வேகமாக ஓடுகிறாள்; உன்னைவிட மெதுவாக.",
      "சிவப்பு என் நிறம்; சிவப்பானது இது; சிவப்பான பூ.",
      "சதுரமானது, சதுரமானதை, சதுரமானதில், சதுரமானதிடம், அழகானவன், அழகானவளுக்கு.",
      "இருட்டானதனால் வீட்டுக்குப் போனோம்; அழகானதனை ரசித்தோம்.",
      "அழகானதின் மதிப்பு; சதுரமானதினால் உருண்டது.",
      "யானையை வானில் பார்த்தேன்; மானை, மானுக்கு.",
      "ஆனால் அவன் போனால் வருமானத்தை இழப்பான்; அவமானம்; தீர்மானித்தேன்.",
      "உன்னால் முடியும்; உன்னாலேயே முடியும்; என்னால் முடியாது.",
      "என் வீடு, என்னுடைய வீடு, எங்களின் வீடு, உங்களின் பெயர்; என்னினும் உயர்ந்தவன்.",
      "அது என்னுடையது; என்னுடையதை எடு; என்னுடையதில் வை.",
      "நானும் அவனும் நான்கு பேருடன் போனோம்.",
      // The look-alikes of the copula adverb, the -ஏ adverbs, -உம் and பற்றி.
      "அது இருக்காது; இருக்கவே இருக்கட்டும்; ஒருவருக்காக, இருவருக்காக, அவனுக்காக இருந்தது.",
      "அங்கே இருந்தான்; அங்கிருந்து வெளியில் வந்தான்; அங்கேயே, இங்கேதான்; வெளியேறினான்.",
      "சேவையில் தேவை; தேவைக்கு; அவன் போகவில்லை; கஃபேயில்.",
      "இரண்டிலும் மிகவும் நல்லது; இருமல்; பொறுமையுடன்; அருமை; திருமால்; அலுமினியம்; தங்குமிடம்.",
      "ஒருவரும் ஒன்றும் ஒருமுறை ஒருமை.",
      "என்னைப்பற்றி, அதைப்பற்றி, அவனைப் பற்றி, உன்னைப் பற்றி.",
  };
  for (const char* text : texts) EXPECT_EQ(Reasons(text), "") << text;
}

}  // namespace
}  // namespace orunel
