#pragma once
// The quality figures recorded in the repository (data/quality/recorded_figures.tsv): the floor
// that the corpus chrF and coverage may not fall more than one point below.
#include <filesystem>
#include <optional>
#include <string>

#include "quality_summary.h"

namespace orunel {

struct RecordedFigures {
  double chrf = 0;
  double coverage = 0;
};

// How far a figure may fall below its record, in points.
constexpr double kAllowedFall = 1.0;

std::optional<RecordedFigures> ReadRecordedFigures(const std::filesystem::path& file, std::string& error);

// The file's text for the figures of a pass (written by quality_report --record).
std::string FormatRecordedFigures(const QualityFigures& all);

// What fell more than kAllowedFall below its record, one line each; "" when nothing did.
std::string FallsBelowRecord(const QualityFigures& all, const RecordedFigures& record);

}  // namespace orunel
