// A word that is both a verb and a noun ("book") after "this", "these" or "those" that follow a
// verb or a preposition, through the Translate command with the shipped dictionary: the noun.
#include <string>

#include "engine/sentence/shipped_sentence_fixture.h"

namespace orunel::testing {
namespace {

using DemonstrativeHomographTest = ShippedSentenceTest;

TEST_F(DemonstrativeHomographTest, TheWordAfterAnObjectDemonstrativeIsTheNoun) {
  const ExpectedTamil cases[] = {
      {"Read this book.", "இந்தப் புத்தகத்தைப் படி."},
      {"I like this book.", "எனக்கு இந்தப் புத்தகம் பிடிக்கும்."},
      {"How much is this book?", "இந்தப் புத்தகம் எவ்வளவு?"},
      {"Look at these books.", "இந்தப் புத்தகங்களைப் பார்."},
      {"I want those books.", "எனக்கு அந்தப் புத்தகங்கள் வேண்டும்."},
      // Where the demonstrative opens the clause, or no demonstrative stands before it, the
      // verb reading stays.
      {"This book is good.", "இந்தப் புத்தகம் நன்றாக இருக்கிறது."},
      {"I will book a ticket.", "முன்பதிவு செய்"},
  };
  for (const ExpectedTamil& c : cases) {
    const std::string tamil = TranslateText(c.english);
    EXPECT_NE(tamil.find(c.tamil), std::string::npos) << c.english << ": " << tamil;
    EXPECT_EQ(tamil.find("இதனை"), std::string::npos) << c.english << ": " << tamil;
  }
}

}  // namespace
}  // namespace orunel::testing
