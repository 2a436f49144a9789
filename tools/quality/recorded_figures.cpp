/*
 * Reads and writes the recorded floor file and compares a pass against it. The file is made of
 * name<TAB>number lines. ReadRecordedFigures takes only the chrf and coverage lines and needs both
 * of them. FormatRecordedFigures writes those two first and appends any other figures after them.
 * FallsBelowRecord reports each of the two that fell more than kAllowedFall below its record.
 */
#include "recorded_figures.h"

#include <charconv>
#include <cstdio>
#include <fstream>

namespace orunel {

std::optional<RecordedFigures> ReadRecordedFigures(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot read the file";
    return std::nullopt;
  }
  RecordedFigures figures;
  bool chrfSeen = false;
  bool coverageSeen = false;
  std::string line;
  while (std::getline(in, line)) {
    // Strips a carriage return, so a file with CRLF endings reads the same as one with LF endings.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const std::string name = line.substr(0, tab);
    const std::string text = line.substr(tab + 1);
    double value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole cell must parse as a number: "12.5x" or an empty cell is not one, and such a line
    // is ignored. Lines without a tab or with any other name are ignored too. A later valid line
    // of the same name replaces an earlier one.
    const bool number = parsed.ec == std::errc() && parsed.ptr == text.data() + text.size();
    if (name == "chrf" && number) {
      figures.chrf = value;
      chrfSeen = true;
    } else if (name == "coverage" && number) {
      figures.coverage = value;
      coverageSeen = true;
    }
  }
  if (!chrfSeen || !coverageSeen) {
    error = file.string() + ": needs a chrf and a coverage line (name<TAB>number)";
    return std::nullopt;
  }
  return figures;
}

std::string FormatRecordedFigures(const QualityFigures& all,
                                  const std::vector<std::pair<std::string, double>>& others) {
  char text[512];
  // The figures are written with two decimals, so a record that is read back can differ from the
  // pass by up to 0.005.
  std::snprintf(
      text, sizeof text,
      "# The corpus figures of the quality reference set (data/quality/reference.tsv) as last\n"
      "# recorded. The floor test fails when chrF or coverage falls more than one point below\n"
      "# them. When quality rises, record the new figures: build/<dir>/build-tools/quality_report --record\n"
      "chrf\t%.2f\ncoverage\t%.2f\n",
      all.Chrf(), all.Coverage());
  std::string file = text;
  // The comment line is written only when other figures follow it.
  if (!others.empty())
    file +=
        "# The other figures of the report, for the record (a fault count, a chrF, a number of\n"
        "# sentences); nothing tests them.\n";
  for (const auto& [name, value] : others) {
    char line[160];
    std::snprintf(line, sizeof line, "%s\t%.2f\n", name.c_str(), value);
    file += line;
  }
  return file;
}

std::string FallsBelowRecord(const QualityFigures& all, const RecordedFigures& record) {
  std::string falls;
  char line[160];
  // The test is strictly less than. With a record of 52.40, a chrF of 51.40 passes and 51.39
  // fails.
  if (all.Chrf() < record.chrf - kAllowedFall) {
    std::snprintf(line, sizeof line, "chrF %.2f is more than %.0f point below the recorded %.2f\n",
                  all.Chrf(), kAllowedFall, record.chrf);
    falls += line;
  }
  if (all.Coverage() < record.coverage - kAllowedFall) {
    std::snprintf(line, sizeof line, "coverage %.2f%% is more than %.0f point below the recorded %.2f%%\n",
                  all.Coverage(), kAllowedFall, record.coverage);
    falls += line;
  }
  return falls;
}

}  // namespace orunel
