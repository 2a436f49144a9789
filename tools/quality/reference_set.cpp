/*
 * Parses the reference TSV into sentences and sorts English sentences into length bands. Blank
 * lines and lines starting with # are skipped and never taken as the header. The first other line
 * must be exactly the header. Every later row needs four non-empty cells, with part either held or
 * tune.
 */
#include "reference_set.h"

#include <fstream>
#include <sstream>

#include "platform/byte_text.h"

namespace orunel {

std::optional<std::vector<ReferenceSentence>> ReadReferenceSet(const std::filesystem::path& file,
                                                               std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot read the file";
    return std::nullopt;
  }
  std::vector<ReferenceSentence> sentences;
  std::string line;
  int lineNo = 0;
  bool headerSeen = false;
  // Messages from fail carry only the file's name and the current line number. The number counts
  // every physical line read, comments and blank lines included.
  auto fail = [&](const std::string& why) {
    error = file.filename().string() + ":" + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto cells = SplitAt(line, '\t');
    if (!headerSeen) {
      headerSeen = true;
      // The header comparison is exact: an extra cell, a missing cell or a different case fails.
      if (cells != std::vector<std::string>{"kind", "part", "english", "tamil"})
        return fail("header must be: kind part english tamil");
      continue;
    }
    if (cells.size() != 4) return fail("expected 4 cells, found " + std::to_string(cells.size()));
    for (const auto& cell : cells)
      if (cell.empty()) return fail("empty cell");
    if (cells[1] != "held" && cells[1] != "tune") return fail("part must be held or tune: " + cells[1]);
    // The physical line number is kept with the sentence, so report lines point into the file.
    sentences.push_back({cells[0], cells[1] == "held", cells[2], cells[3], lineNo});
  }
  // A file that holds only a header, or only comments, fails as well.
  if (sentences.empty()) {
    error = file.string() + ": holds no sentences";
    return std::nullopt;
  }
  return sentences;
}

int EnglishWordCount(const std::string& english) {
  std::istringstream words(english);
  std::string word;
  int count = 0;
  while (words >> word) ++count;
  return count;
}

std::string LengthBand(const std::string& english) {
  const int words = EnglishWordCount(english);
  // Counts below three still land in the first band. For example, "Go home." has 2 words and goes
  // in 3-5 words.
  if (words <= 5) return "3-5 words";
  if (words <= 8) return "6-8 words";
  if (words <= 11) return "9-11 words";
  return "12+ words";
}

}  // namespace orunel
