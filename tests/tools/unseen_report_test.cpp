#include "unseen_report.h"

#include <gtest/gtest.h>

#include <string>

namespace orunel {
namespace {

size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The report lists a sample of each fault; asked for one fault in full, every translation of it, so
// that a worklist misses none.
TEST(UnseenReportTest, AFaultAskedForIsListedInFull) {
  UnseenFigures figures;
  for (int i = 0; i < 20; ++i)
    figures.Add("sentence " + std::to_string(i), "தமிழ்", {{UnseenFault::NonWord, "word"}});
  figures.Add("asked?", "கேட்டான்.", {{UnseenFault::QuestionWithoutMark, ""}});

  const std::string sample = FormatUnseenReport(figures, "corpus", 5);
  EXPECT_EQ(CountOf(sample, "  english: "), 6u);

  const std::string full = FormatUnseenReport(figures, "corpus", 5, FaultNamed("non-word"));
  EXPECT_EQ(CountOf(full, "  english: "), 21u);
  for (int i = 0; i < 20; ++i)
    EXPECT_NE(full.find("sentence " + std::to_string(i) + "\n"), std::string::npos) << i;
}

TEST(UnseenReportTest, FaultsAreFoundByTheirReportNames) {
  for (size_t i = 0; i < kUnseenFaultCount; ++i) {
    const auto fault = static_cast<UnseenFault>(i);
    EXPECT_EQ(FaultNamed(FaultName(fault)), fault);
  }
  EXPECT_EQ(FaultNamed("nonword"), std::nullopt);
  EXPECT_EQ(FaultNamed(""), std::nullopt);
}

}  // namespace
}  // namespace orunel
