/*
 * Reads a TSV table into rows of tab-split cells, skipping blank and # lines and dropping the
 * first remaining line as the header. A file that has only a header yields an empty vector, not
 * nullopt.
 */
#include "source_rows.h"

#include <fstream>

#include "platform/byte_text.h"

namespace orunel {

std::optional<std::vector<std::vector<std::string>>> ReadSourceRows(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::vector<std::string>> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    rows.push_back(SplitAt(line, '\t'));
  }
  return rows;
}

}  // namespace orunel
