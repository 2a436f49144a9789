/*
 * Finds generated keys that two rows of word.tsv share. IsGeneratedKey recognises a key in any
 * ASCII case, and KeyClashes reads the rows as ReadSourceRows does (trailing CR dropped, empty and
 * # lines skipped, first remaining line taken as the header). firstLine keeps the first line that
 * named each lowered key, and every later row that names it again adds one message.
 */
#include "key_clashes.h"

#include <fstream>
#include <map>

#include "platform/byte_text.h"

namespace orunel {
namespace {

// Places of eword and altword in a row of word.tsv.
constexpr size_t kEwordCell = 0;
constexpr size_t kAltwordCell = 8;
constexpr size_t kKeyDigits = 6;

std::string Lowered(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return text;
}

}  // namespace

bool IsGeneratedKey(const std::string& cell) {
  const std::string key = Lowered(cell);
  if (key.rfind("wrd", 0) != 0 && key.rfind("pap", 0) != 0) return false;
  size_t end = 3;
  while (end < key.size() && IsDigit(key[end])) ++end;
  // The digit run must be at least six long: wrd12345 fails, and so does a bare wrd with no
  // digits.
  if (end - 3 < kKeyDigits) return false;
  // Only nothing or one 's' may follow the digits: wrd123456s passes, but wrd123456x and
  // wrd123456ss do not.
  return end == key.size() || (end + 1 == key.size() && key[end] == 's');
}

std::vector<std::string> KeyClashes(const std::filesystem::path& wordSource) {
  std::vector<std::string> clashes;
  std::ifstream in(wordSource, std::ios::binary);
  if (!in) return clashes;
  const std::string name = wordSource.filename().string();
  std::map<std::string, size_t> firstLine;  // key in lower case -> the line that named it first
  std::string line;
  size_t lineNo = 0;
  bool headerSeen = false;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (!headerSeen) {
      headerSeen = true;
      continue;
    }
    const std::vector<std::string> cells = SplitAt(line, '\t');
    for (const size_t at : {kEwordCell, kAltwordCell}) {
      if (at >= cells.size() || !IsGeneratedKey(cells[at])) continue;
      const auto [known, added] = firstLine.emplace(Lowered(cells[at]), lineNo);
      // A row whose eword and altword hold one key finds its own line in firstLine and is not
      // reported.
      if (added || known->second == lineNo) continue;
      clashes.push_back(name + ":" + std::to_string(lineNo) + ": the key " + cells[at] +
                        " is already the key of line " + std::to_string(known->second));
    }
  }
  return clashes;
}

}  // namespace orunel
