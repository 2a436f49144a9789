// quality_report: translates the quality reference sets (data/quality/reference.tsv, the longer
// sentences of longer.tsv and the everyday conversation of conversation.tsv) with the built
// dictionary, prints a short summary of each and writes the full reports, then counts the words of
// the frequency list (frequent_words.txt) that the dictionary lacks. With --record it also rewrites
// the recorded figures of reference.tsv that the floor test holds the translator to.
#include <fstream>
#include <iostream>
#include <string>

#include "dictionary/dictionary_db.h"
#include "frequent_words.h"
#include "quality_run.h"
#include "quality_summary.h"
#include "recorded_figures.h"

namespace {

const char* const kSets[] = {"data/quality/reference.tsv", "data/quality/longer.tsv",
                             "data/quality/conversation.tsv"};
const char* const kFrequentWords = "data/quality/frequent_words.txt";

}  // namespace

int main(int argc, char** argv) {
  const std::string record = argc > 1 ? argv[1] : "";
  if (argc > 2 || (argc == 2 && record != "--record")) {
    std::cerr << "usage: quality_report [--record]\n";
    return 2;
  }
  const std::filesystem::path source(ORUNEL_QUALITY_SOURCE_DIR);
  const std::filesystem::path reportFile(ORUNEL_QUALITY_REPORT_FILE);
  std::string report;
  for (const char* setName : kSets) {
    std::string error;
    const auto sentences = orunel::ReadReferenceSet(source / setName, error);
    if (!sentences) {
      std::cerr << error << "\n";
      return 1;
    }
    const auto results = orunel::TranslateReferenceSet(ORUNEL_QUALITY_PROGRAM_DIR, *sentences, error);
    if (!results) {
      std::cerr << error << "\n";
      return 1;
    }
    const orunel::QualitySummary summary = orunel::Summarise(*results);
    report += orunel::FormatReport(summary, *results, setName) + "\n";
    std::cout << orunel::FormatSummary(summary, setName);
    if (!record.empty() && setName == kSets[0]) {
      std::ofstream(source / "data/quality/recorded_figures.tsv")
          << orunel::FormatRecordedFigures(summary.all);
      std::cout << "  recorded in data/quality/recorded_figures.tsv\n";
    }
  }

  std::string error;
  const auto words = orunel::ReadWordList(source / kFrequentWords, error);
  if (!words) {
    std::cerr << error << "\n";
    return 1;
  }
  orunel::Dictionary dictionary{ORUNEL_QUALITY_PROGRAM_DIR};
  if (!dictionary.EnsureOpen()) {
    std::cerr << "dict.dat did not open: " << dictionary.LastOpenError() << "\n";
    return 1;
  }
  const auto missing = orunel::MissingWords(dictionary, *words);
  std::cout << orunel::FormatWordCoverage(kFrequentWords, words->size(), missing, false);
  report += "# " + orunel::FormatWordCoverage(kFrequentWords, words->size(), missing, true);

  std::ofstream(reportFile) << report;
  std::cout << "report: " << reportFile.string() << "\n";
  return 0;
}
