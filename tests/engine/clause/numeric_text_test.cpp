// Which words are numbers: numeric text, and whole numbers with their thousands grouped by commas.
#include "engine/clause/numeric_text.h"

#include <gtest/gtest.h>

#include <string>

namespace orunel {
namespace {

TEST(NumericText, AGroupedNumberIsANumberWordButNotNumericText) {
  struct Case {
    const char* word;
    bool numberWord;
  };
  const Case cases[] = {
      {"12", true},           {"-3.5", true},          {"1,000", true},     {"12,500", true},
      {"1,000,000", true},    {"-12,500,000", true},   {"2,500.75", true},  {"1,50,000", true},  // lakhs
      {"12,34,56,789", true},                                                                    // crores
      {"1,2", false},  // a list written without blanks
      {"12,50", false},       {"1,0000", false},       {"1234,567", false}, {"123,45,678", false},
      {"1,00,00", false},     {"1,000,00,000", false}, {",000", false},     {"1,", false},
      {"1,000.", false},      {"1,000,", false},       {"1,a00", false},    {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsNumberWord(c.word), c.numberWord) << c.word;
    // Settings and stored numbers still read as plain numeric text only.
    if (std::string(c.word).find(',') != std::string::npos) {
      EXPECT_FALSE(IsNumericText(c.word)) << c.word;
    }
  }
}

}  // namespace
}  // namespace orunel
