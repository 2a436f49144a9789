// The floor under translation quality: the reference set through the Translate command with the
// shipped dictionary may not score more than one point below the figures recorded in
// data/quality/recorded_figures.tsv, in chrF or in coverage.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <iterator>

#include "quality_run.h"
#include "quality_summary.h"
#include "recorded_figures.h"

namespace orunel {
namespace {

// Root of the source tree. The recorded figures and the reference set are read relative to it.
const std::filesystem::path kSource(ORUNEL_TEST_SOURCE_DIR);

// Reads the record and the reference set, translates the set with the dictionary in the program
// directory, and summarises the result. A failed read or translation stops the test through ASSERT
// before any comparison is made.
TEST(QualityFloorTest, TheReferenceSetScoresNoLowerThanRecorded) {
  std::string error;
  const auto record = ReadRecordedFigures(kSource / "data/quality/recorded_figures.tsv", error);
  ASSERT_TRUE(record) << error;
  const auto sentences = ReadReferenceSet(kSource / "data/quality/reference.tsv", error);
  ASSERT_TRUE(sentences) << error;
  const auto results = TranslateReferenceSet(ORUNEL_TEST_PROGRAM_DIR, *sentences, error);
  ASSERT_TRUE(results) << error;
  const QualitySummary summary = Summarise(*results);
  // FallsBelowRecord gives an empty string when neither figure has fallen by more than
  // kAllowedFall. Otherwise its text names chrF or coverage, and the whole summary is printed
  // beside it.
  EXPECT_EQ(FallsBelowRecord(summary.all, *record), "") << FormatSummary(summary);
  // A rise of more than kAllowedFall above the record does not fail the test. It only prints a
  // note followed by the summary.
  if (summary.all.Chrf() > record->chrf + kAllowedFall ||
      summary.all.Coverage() > record->coverage + kAllowedFall)
    std::cout << "Quality rose above the record; record it with quality_report --record\n"
              << FormatSummary(summary);
}

TEST(QualityFloorTest, AFallOfMoreThanOnePointIsReported) {
  QualityFigures figures;
  figures.sentences = 4;
  figures.covered = 3;                         // 75 %
  figures.counts = CountChrf("abcd", "abcd");  // chrF 100
  struct Case {
    RecordedFigures record;
    bool chrfFalls;
    bool coverageFalls;
  };
  // The figures are chrF 100 and coverage 75. A record one point higher in both still passes,
  // because only a fall of more than one point counts. A record of 101.5 makes chrF fall by 1.5,
  // and 76.5 does the same for coverage. A record far below the figures reports nothing.
  const Case cases[] = {
      {{100.0, 75.0}, false, false}, {{101.0, 76.0}, false, false}, {{101.5, 75.0}, true, false},
      {{100.0, 76.5}, false, true},  {{102.0, 80.0}, true, true},   {{50.0, 10.0}, false, false},
  };
  for (const Case& c : cases) {
    const std::string falls = FallsBelowRecord(figures, c.record);
    // Each figure is judged only by whether its name appears in the returned text.
    EXPECT_EQ(falls.find("chrF") != std::string::npos, c.chrfFalls) << falls;
    EXPECT_EQ(falls.find("coverage") != std::string::npos, c.coverageFalls) << falls;
  }
}

TEST(QualityFloorTest, RecordedFiguresAreReadBack) {
  QualityFigures figures;
  figures.sentences = 8;
  figures.covered = 6;
  figures.counts = CountChrf("ab", "abc");
  const std::filesystem::path file = std::filesystem::path(ORUNEL_TEST_TMP_DIR) / "recorded_figures_test.tsv";
  std::ofstream(file) << FormatRecordedFigures(figures);
  std::string error;
  const auto read = ReadRecordedFigures(file, error);
  ASSERT_TRUE(read) << error;
  EXPECT_NEAR(read->chrf, figures.Chrf(), 0.005);
  EXPECT_NEAR(read->coverage, 75.0, 0.005);
  // A file holding only a chrf line is refused.
  std::ofstream(file) << "chrf\t40\n";
  EXPECT_FALSE(ReadRecordedFigures(file, error));
}

// The report's other figures follow in the same file; the floor still reads its own two.
TEST(QualityFloorTest, OtherFiguresInTheFileLeaveTheFloorAsRecorded) {
  QualityFigures figures;
  figures.sentences = 4;
  figures.covered = 4;
  figures.counts = CountChrf("abcd", "abce");
  const std::filesystem::path file =
      std::filesystem::path(ORUNEL_TEST_TMP_DIR) / "recorded_figures_others.tsv";
  // The extra named figures are written after the floor's own two, as name, tab and value with two
  // decimals, so 120 appears as 120.00.
  std::ofstream(file) << FormatRecordedFigures(
      figures, {{"constructions.chrf", 41.5}, {"wordnet.cause-or-time", 120}, {"chrf.held", 3}});
  std::string error;
  const auto read = ReadRecordedFigures(file, error);
  ASSERT_TRUE(read) << error;
  EXPECT_NEAR(read->chrf, figures.Chrf(), 0.005);
  // 4 of 4 sentences covered gives coverage 100.
  EXPECT_NEAR(read->coverage, 100.0, 0.005);
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("constructions.chrf\t41.50\n"), std::string::npos) << text;
  EXPECT_NE(text.find("wordnet.cause-or-time\t120.00\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace orunel
