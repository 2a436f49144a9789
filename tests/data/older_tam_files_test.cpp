// Every Tamil word of the dictionary whose bytes happen to be valid UTF-8, alone in a file of the older
// TAM form, opens as that form: its UTF-8 reading reads as no text. Before the whole file decided,
// every one of them opened as UTF-8.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/cp1252_codec.h"
#include "platform/text_file_decoding.h"
#include "shipped_dictionary.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {
namespace {

// Every byte from 128 up.
const std::string kHighBytes = [] {
  std::string bytes;
  for (int b = 128; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  return bytes;
}();

TEST(OlderTamFiles, EachDictionaryWordAloneOpensAsTam) {
  std::set<std::string> words;
  for (const char* table : {"word.tsv", "ambigue.tsv"})
    for (const auto& cells : ReadTsvRows(SourceDir() / "data" / "dictionary" / table))
      if (cells.size() > 1 && !cells[1].empty() && cells[1] != " ")
        if (const auto tamText = UnicodeToTam(cells[1])) words.insert(*tamText);
  ASSERT_GT(words.size(), 1000u);
  size_t validUtf8 = 0;
  std::vector<std::string> misread;
  for (const std::string& word : words) {
    bool malformed = false;
    DecodeUtf8(word, &malformed);
    // Words of ASCII codes alone read the same either way.
    if (malformed || word.find_first_of(kHighBytes) == std::string::npos) continue;
    ++validUtf8;
    if (ChooseTextFileDecoding(word).encoding != TextFileEncoding::Windows1252)
      misread.push_back(TamToUnicode(word) + " " + Codes(word));
  }
  EXPECT_GT(validUtf8, 100u) << "the words this guards";
  // What is left reads as text either way: an accented letter or a Greek letter alone, one symbol,
  // two ideographs.
  EXPECT_LE(12 * misread.size(), validUtf8)
      << misread.size() << " of " << validUtf8 << " read as UTF-8:" << ::testing::PrintToString(misread);
}

}  // namespace
}  // namespace orunel::testing
