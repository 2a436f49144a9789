// quality_report: translates the quality reference sets (data/quality/reference.tsv, the longer
// sentences of longer.tsv, the everyday conversation of conversation.tsv and the constructions of
// constructions.tsv) with the built dictionary, prints a short summary of each and writes the full
// reports; then translates the WordNet examples the dictionary covers and counts the faults a
// translation shows without a reference; then counts the words of the frequency list
// (frequent_words.txt) that the dictionary lacks. With --record it also rewrites the recorded
// figures (data/quality/recorded_figures.tsv): those of reference.tsv, which the floor test holds
// the translator to, and the others for the record. With --every FAULT (non-word, cause-or-time,
// ...) the report lists every WordNet translation that shows that fault, not only a sample.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "closed_class_forms.h"
#include "dictionary/dictionary_db.h"
#include "frequent_words.h"
#include "quality_run.h"
#include "quality_summary.h"
#include "recorded_figures.h"
#include "unseen_report.h"
#include "wordnet_examples.h"

namespace {

// The first set is the reference: its figures are the ones kept apart for the recorded floor (see
// the comparison with kSets[0] below).
const char* const kSets[] = {"data/quality/reference.tsv", "data/quality/longer.tsv",
                             "data/quality/conversation.tsv", "data/quality/constructions.tsv"};
const char* const kFrequentWords = "data/quality/frequent_words.txt";

using Clock = std::chrono::steady_clock;

// The time since the given point with one decimal, for example "12.3 s".
std::string Seconds(Clock::time_point since) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", std::chrono::duration<double>(Clock::now() - since).count());
  return text;
}

// reference.tsv: reference
std::string SetStem(const std::string& setName) {
  const std::string file = std::filesystem::path(setName).stem().string();
  return file;
}

// Six figures for each set, keyed by the file stem: longer.tsv gives longer.chrf,
// longer.tune.chrf, longer.held.chrf, longer.coverage, longer.non-words and longer.garbled-tails.
void AddSetFigures(const std::string& setName, const orunel::QualitySummary& summary,
                   std::vector<std::pair<std::string, double>>& figures) {
  const std::string stem = SetStem(setName);
  figures.emplace_back(stem + ".chrf", summary.all.Chrf());
  figures.emplace_back(stem + ".tune.chrf", summary.tune.Chrf());
  figures.emplace_back(stem + ".held.chrf", summary.heldOut.Chrf());
  figures.emplace_back(stem + ".coverage", summary.all.Coverage());
  figures.emplace_back(stem + ".non-words", summary.all.nonWords);
  figures.emplace_back(stem + ".garbled-tails", summary.all.garbledTails);
}

}  // namespace

int main(int argc, char** argv) {
  bool record = false;
  std::optional<orunel::UnseenFault> listedInFull;
  for (int at = 1; at < argc; ++at) {
    const std::string option = argv[at];
    if (option == "--record") {
      record = true;
    } else if (option == "--every" && at + 1 < argc && orunel::FaultNamed(argv[at + 1])) {
      // The pre-increment consumes the fault name, so the loop does not read it again as an
      // option.
      listedInFull = orunel::FaultNamed(argv[++at]);
    } else {
      std::cerr << "usage: quality_report [--record] [--every FAULT]\n  FAULT:";
      for (size_t i = 0; i < orunel::kUnseenFaultCount; ++i)
        std::cerr << " " << orunel::FaultName(static_cast<orunel::UnseenFault>(i));
      std::cerr << "\n";
      return 2;
    }
  }
  const Clock::time_point start = Clock::now();
  const std::filesystem::path source(ORUNEL_QUALITY_SOURCE_DIR);
  const std::filesystem::path reportFile(ORUNEL_QUALITY_REPORT_FILE);
  orunel::Dictionary dictionary{ORUNEL_QUALITY_PROGRAM_DIR};
  // Nothing can run without the compiled dictionary. Every failure from here on exits with 1
  // before any report or figures are written, because both are written only at the end.
  if (!dictionary.EnsureOpen()) {
    std::cerr << "dict.dat did not open: " << dictionary.LastOpenError() << "\n";
    return 1;
  }
  std::string error;
  const auto closedClassWords = orunel::ClosedClassForms::ReadWords(dictionary, source, error);
  if (!closedClassWords) {
    std::cerr << error << "\n";
    return 1;
  }
  // The closed-class forms are built once and passed by pointer to every translation pass, the
  // reference sets and the WordNet examples alike.
  const orunel::ClosedClassForms closedClasses(*closedClassWords);

  std::string report;
  orunel::QualityFigures reference;
  std::vector<std::pair<std::string, double>> otherFigures;
  for (const char* setName : kSets) {
    const Clock::time_point setStart = Clock::now();
    const auto sentences = orunel::ReadReferenceSet(source / setName, error);
    if (!sentences) {
      std::cerr << error << "\n";
      return 1;
    }
    const auto results =
        orunel::TranslateReferenceSet(ORUNEL_QUALITY_PROGRAM_DIR, *sentences, error, &closedClasses);
    if (!results) {
      std::cerr << error << "\n";
      return 1;
    }
    const orunel::QualitySummary summary = orunel::Summarise(*results);
    report += orunel::FormatReport(summary, *results, setName) + "\n";
    std::cout << orunel::FormatSummary(summary, setName) << "  (" << Seconds(setStart) << ")\n";
    // Comparing pointers works here because setName walks kSets itself. The reference set's
    // figures also go into otherFigures through AddSetFigures.
    if (setName == kSets[0]) reference = summary.all;
    AddSetFigures(setName, summary, otherFigures);
  }

  const Clock::time_point unseenStart = Clock::now();
  // When the WordNet examples are missing, the run does not stop: the skip note goes to the
  // terminal and, as a '#' line, to the report, and no WordNet figures are recorded.
  const auto examples = orunel::ReadWordNetExamples(orunel::kWordNetFolder, error);
  if (!examples) {
    const std::string skipped =
        "WordNet examples: " + error +
        " (Debian's wordnet-base, installed by tools/setup-deps.sh); that part is skipped\n";
    std::cout << skipped;
    report += "# " + skipped + "\n";
  } else {
    const std::vector<std::string> covered = orunel::CoveredExamples(dictionary, *examples);
    auto figures =
        orunel::TranslateUnseen(ORUNEL_QUALITY_PROGRAM_DIR, covered, &closedClasses, dictionary, error);
    if (!figures) {
      std::cerr << error << "\n";
      return 1;
    }
    // The example counts are set after the translation, over whatever TranslateUnseen left in
    // them.
    figures->examples = static_cast<int>(examples->size());
    figures->covered = static_cast<int>(covered.size());
    const std::string corpus = "the WordNet examples (" + orunel::kWordNetFolder.string() + "/data.*)";
    std::cout << orunel::FormatUnseenSummary(*figures, corpus) << "  (" << Seconds(unseenStart) << ")\n";
    report += orunel::FormatUnseenReport(*figures, corpus, 15, listedInFull) + "\n";
    for (auto& figure : figures->Recorded()) otherFigures.push_back(std::move(figure));
  }

  const auto words = orunel::ReadWordList(source / kFrequentWords, error);
  if (!words) {
    std::cerr << error << "\n";
    return 1;
  }
  const auto missing = orunel::MissingWords(dictionary, *words);
  // The terminal gets only the count line. In the report, "# " prefixes only that first line, and
  // the lines of missing words that follow it carry no prefix.
  std::cout << orunel::FormatWordCoverage(kFrequentWords, words->size(), missing, false);
  report += "# " + orunel::FormatWordCoverage(kFrequentWords, words->size(), missing, true);

  if (record) {
    // The recorded figures are written into the source folder, and only with --record; an existing
    // file is overwritten.
    std::ofstream(source / "data/quality/recorded_figures.tsv")
        << orunel::FormatRecordedFigures(reference, otherFigures);
    std::cout << "recorded in data/quality/recorded_figures.tsv\n";
  }
  // The report is replaced on every run that gets this far.
  std::ofstream(reportFile) << report;
  std::cout << "report: " << reportFile.string() << "\nquality_report took " << Seconds(start) << "\n";
  return 0;
}
