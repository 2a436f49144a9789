#pragma once
// The figures of one pass over a reference set: chrF, coverage, the case-ending non-words and the
// garbled tails overall, on the held-out part, per sentence kind and per length band; the short summary and
// the full report.
#include <string>
#include <utility>
#include <vector>

#include "chrf.h"
#include "quality_run.h"

namespace orunel {

struct QualityFigures {
  int sentences = 0;
  int covered = 0;
  ChrfCounts counts;
  int nonWords = 0;      // case-ending non-words in the outputs (non_words.h)
  int garbledTails = 0;  // connectors without their clause in the outputs (garbled_tails.h)

  void Add(const SentenceResult& result);
  double Chrf() const { return ChrfScore(counts); }
  // Percent of the sentences translated without a missing-word stop.
  double Coverage() const { return sentences == 0 ? 0.0 : 100.0 * covered / sentences; }
};

struct QualitySummary {
  QualityFigures all;
  QualityFigures tune;
  QualityFigures heldOut;
  // In the order the kinds first appear in the set; the bands shortest first.
  std::vector<std::pair<std::string, QualityFigures>> byKind;
  std::vector<std::pair<std::string, QualityFigures>> byLength;
};

QualitySummary Summarise(const std::vector<SentenceResult>& results);

// A few lines for the terminal: overall, tune, held-out, the length bands and the weakest kinds,
// each with its non-words and garbled tails. setName names the file the sentences came from.
std::string FormatSummary(const QualitySummary& summary,
                          const std::string& setName = "data/quality/reference.tsv");

// The report: every figure, the non-words and the garbled tails with their sentences, then every sentence
// worst first (English, reference, output).
std::string FormatReport(const QualitySummary& summary, std::vector<SentenceResult> results,
                         const std::string& setName = "data/quality/reference.tsv");

}  // namespace orunel
