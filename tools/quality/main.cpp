// quality_report: translates the quality reference set with the built dictionary, prints a short
// summary and writes the full report. With --record it also rewrites the recorded figures that
// the floor test holds the translator to.
#include <fstream>
#include <iostream>
#include <string>

#include "quality_run.h"
#include "quality_summary.h"
#include "recorded_figures.h"

int main(int argc, char** argv) {
  const std::string record = argc > 1 ? argv[1] : "";
  if (argc > 2 || (argc == 2 && record != "--record")) {
    std::cerr << "usage: quality_report [--record]\n";
    return 2;
  }
  const std::filesystem::path source(ORUNEL_QUALITY_SOURCE_DIR);
  std::string error;
  const auto sentences = orunel::ReadReferenceSet(source / "data/quality/reference.tsv", error);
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
  const std::filesystem::path reportFile(ORUNEL_QUALITY_REPORT_FILE);
  std::ofstream(reportFile) << orunel::FormatReport(summary, *results);
  std::cout << orunel::FormatSummary(summary) << "  report: " << reportFile.string() << "\n";
  if (!record.empty()) {
    std::ofstream(source / "data/quality/recorded_figures.tsv") << orunel::FormatRecordedFigures(summary.all);
    std::cout << "  recorded in data/quality/recorded_figures.tsv\n";
  }
  return 0;
}
