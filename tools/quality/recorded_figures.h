#pragma once
// The quality figures recorded in the repository (data/quality/recorded_figures.tsv): the floor
// that the corpus chrF and coverage may not fall more than one point below.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "quality_summary.h"

namespace orunel {

struct RecordedFigures {
  double chrf = 0;
  double coverage = 0;
};

// How far a figure may fall below its record, in points.
constexpr double kAllowedFall = 1.0;

std::optional<RecordedFigures> ReadRecordedFigures(const std::filesystem::path& file, std::string& error);

// The file's text for the figures of a pass (written by quality_report --record): the reference
// set's chrF and coverage, which the floor test reads, then the other figures of the report, one
// name<TAB>number line each, which the floor test leaves alone.
std::string FormatRecordedFigures(const QualityFigures& all,
                                  const std::vector<std::pair<std::string, double>>& others = {});

// What fell more than kAllowedFall below its record, one line each; "" when nothing did.
std::string FallsBelowRecord(const QualityFigures& all, const RecordedFigures& record);

}  // namespace orunel
