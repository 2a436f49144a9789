// The words after which Tamil doubles a following hard stop, told by their Tamil form: the
// demonstratives, the postposition பற்றி and the quantifiers that take the doubling.
#include "engine/clause/stop_doubling.h"

#include <gtest/gtest.h>

#include <string>

#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

std::string Tam(const char* unicode) {
  return UnicodeToTam(unicode).value_or("?");
}

TEST(StopDoublingTest, TheDemonstrativesAndTheirMannerWords) {
  for (const char* word : {"இந்த", "அந்த", "எந்த", "இப்படி", "அப்படி", "எப்படி"})
    EXPECT_TRUE(IsDemonstrativeDeterminer(Tam(word))) << word;
  for (const char* word : {"இது", "அது", "இந்தப்", "எல்லா", "படி", ""})
    EXPECT_FALSE(IsDemonstrativeDeterminer(Tam(word))) << word;
}

TEST(StopDoublingTest, ThePostpositionParrriAloneOrJoined) {
  for (const char* word : {"பற்றி", "விபத்தைப் பற்றி", "அதைப்பற்றி"}) EXPECT_TRUE(EndsInParrri(Tam(word))) << word;
  for (const char* word : {"பற்று", "சுற்றி", "பற்றிய", "றி", ""}) EXPECT_FALSE(EndsInParrri(Tam(word))) << word;
}

TEST(StopDoublingTest, QuantifiersInALongVowelOrADoubledStopWithU) {
  for (const char* word : {"எல்லா", "அனைத்து"}) EXPECT_TRUE(QuantifierDoublesStop(Tam(word))) << word;
  for (const char* word : {"சில", "பல", "ஒவ்வொரு", "மற்ற", "சிறிது", "ஏதாவது", ""})
    EXPECT_FALSE(QuantifierDoublesStop(Tam(word))) << word;
}

}  // namespace
}  // namespace orunel
