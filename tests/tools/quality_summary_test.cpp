// The figures of a pass grouped by part, kind and length, and the report's order of sentences.
#include "quality_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orunel {
namespace {

SentenceResult Result(const std::string& kind, bool heldOut, const std::string& english,
                      const std::string& output, const std::string& reference, bool covered) {
  SentenceResult result;
  result.sentence = {kind, heldOut, english, reference, 0};
  result.output = output;
  result.covered = covered;
  result.counts = CountChrf(output, reference);
  result.chrf = ChrfScore(result.counts);
  return result;
}

// A perfect tune statement, a partial held-out statement, and a name whose translation stopped.
// The name's output is empty and it is not covered, so its chrF is 0.
const std::vector<SentenceResult> kResults = {
    Result("statement", false, "I eat rice.", "நான் சோறு சாப்பிடுகிறேன்.", "நான் சோறு சாப்பிடுகிறேன்.", true),
    Result("statement", true, "We live in a small village.", "நாம் ஒரு சிறிய கிராமம்.",
           "நாங்கள் ஒரு சிறிய கிராமத்தில் வாழ்கிறோம்.", true),
    Result("name", false, "Priya is my sister.", "", "பிரியா என் சகோதரி.", false),
};

TEST(QualitySummaryTest, FiguresByPartKindAndLength) {
  const QualitySummary summary = Summarise(kResults);
  EXPECT_EQ(summary.all.sentences, 3);
  EXPECT_EQ(summary.all.covered, 2);
  EXPECT_EQ(summary.heldOut.sentences, 1);
  EXPECT_EQ(summary.tune.sentences, 2);
  // byKind keeps kinds in the order they first appear, not alphabetical order: statement comes
  // before name.
  ASSERT_EQ(summary.byKind.size(), 2u);
  EXPECT_EQ(summary.byKind[0].first, "statement");
  EXPECT_DOUBLE_EQ(summary.byKind[0].second.Coverage(), 100.0);
  EXPECT_EQ(summary.byKind[1].first, "name");
  EXPECT_DOUBLE_EQ(summary.byKind[1].second.Chrf(), 0.0);
  // All four bands are listed even when they are empty. The 3-word and 4-word sentences share the
  // lowest band.
  ASSERT_EQ(summary.byLength.size(), 4u);
  EXPECT_EQ(summary.byLength[0].second.sentences, 2);  // 3 and 4 words
  EXPECT_EQ(summary.byLength[1].second.sentences, 1);  // 6 words
  EXPECT_EQ(summary.byLength[2].second.sentences, 0);
  EXPECT_EQ(summary.byLength[3].second.sentences, 0);
  // The corpus score comes from the summed counts: below the perfect sentence, above nothing.
  EXPECT_GT(summary.all.Chrf(), 0.0);
  EXPECT_LT(summary.all.Chrf(), 100.0);
}

TEST(QualitySummaryTest, TheReportListsTheWorstSentencesFirst) {
  // The report orders sentences by score, lowest first: the stopped name, then the partial
  // statement, then the perfect one.
  const std::string report = FormatReport(Summarise(kResults), kResults);
  const size_t stopped = report.find("english:   Priya is my sister.");
  const size_t partial = report.find("english:   We live in a small village.");
  const size_t perfect = report.find("english:   I eat rice.");
  ASSERT_NE(stopped, std::string::npos);
  EXPECT_LT(stopped, partial);
  EXPECT_LT(partial, perfect);
  // An uncovered sentence is marked as stopped, and a held-out one carries the tag after its kind.
  EXPECT_NE(report.find("[stopped at a missing word]"), std::string::npos);
  EXPECT_NE(report.find("statement (held-out)"), std::string::npos);
  const std::string summary = FormatSummary(Summarise(kResults));
  // The summary's list of weakest kinds starts from the lowest chrF, so name at 0.0 comes first.
  EXPECT_NE(summary.find("weakest kinds: name 0.0 statement"), std::string::npos) << summary;
}

// The non-words of the outputs add up per group and are listed in the report with their sentence.
TEST(QualitySummaryTest, NonWordsAreCountedAndListed) {
  // Works on a copy, so the shared fixtures stay as the other tests expect them.
  std::vector<SentenceResult> results = kResults;
  results.push_back(
      Result("case", false, "He is taller than me.", "அவன் நானைவிட உயரமானவன்.", "அவன் என்னைவிட உயரமானவன்.", true));
  // Result does not search for non-words, so the finder's output is put on the result here for
  // Summarise to count.
  results.back().nonWords = FindNonWords(results.back().output);
  const QualitySummary summary = Summarise(results);
  EXPECT_EQ(summary.all.nonWords, 1);
  EXPECT_EQ(summary.byKind[0].second.nonWords, 0);
  // The added kind comes third, after statement and name, following the order of first appearance.
  EXPECT_EQ(summary.byKind[2].second.nonWords, 1);
  // The third argument names the set file, and the report heading shows it after "against".
  const std::string report = FormatReport(summary, results, "data/quality/longer.tsv");
  EXPECT_NE(report.find("against data/quality/longer.tsv"), std::string::npos);
  // Each non-word is listed with its reason, the sentence's line and its English.
  EXPECT_NE(report.find("நானைவிட (ending on a nominative pronoun, line 0): He is taller than me."),
            std::string::npos)
      << report;
  EXPECT_NE(FormatSummary(summary).find("non-words   1"), std::string::npos) << FormatSummary(summary);
}

// So are the garbled tails, in every figure line, with the tune part beside the held-out one.
TEST(QualitySummaryTest, GarbledTailsAreCountedAndListed) {
  std::vector<SentenceResult> results = kResults;
  results.push_back(Result("compound", true, "I stayed at home because it rained.", "மழை பெய்ததால்.",
                           "மழை பெய்ததால் நான் வீட்டில் இருந்தேன்.", true));
  // The output stops right after the connector, so one dangling connector is found. The sentence
  // is held out, so the tail counts in the held-out part and not in tune.
  results.back().garbledTails = FindGarbledTails(results.back().output);
  const QualitySummary summary = Summarise(results);
  EXPECT_EQ(summary.all.garbledTails, 1);
  EXPECT_EQ(summary.heldOut.garbledTails, 1);
  EXPECT_EQ(summary.tune.garbledTails, 0);
  const std::string report = FormatReport(summary, results);
  EXPECT_NE(report.find(
                "Garbled tails\n  பெய்ததால் (dangling connector, line 0): I stayed at home because it rained."),
            std::string::npos)
      << report;
  const std::string text = FormatSummary(summary);
  // These strings fix the padding that lines up the columns of each figure line.
  EXPECT_NE(text.find("held-out       chrF"), std::string::npos) << text;
  EXPECT_NE(text.find("tune           chrF"), std::string::npos) << text;
  EXPECT_NE(text.find("garbled tails   1"), std::string::npos) << text;
  // With no garbled tails the section reads "none" rather than being left out.
  EXPECT_NE(FormatReport(Summarise(kResults), kResults).find("Garbled tails\n  none\n"), std::string::npos);
}

}  // namespace
}  // namespace orunel
