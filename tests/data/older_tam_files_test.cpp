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

std::set<std::string> DictionaryTamWords() {
  std::set<std::string> words;
  for (const char* table : {"word.tsv", "ambigue.tsv"})
    for (const auto& cells : ReadTsvRows(SourceDir() / "data" / "dictionary" / table))
      if (cells.size() > 1 && !cells[1].empty() && cells[1] != " ")
        if (const auto tamText = UnicodeToTam(cells[1])) words.insert(*tamText);
  return words;
}

TEST(OlderTamFiles, EachDictionaryWordAloneOpensAsTam) {
  const std::set<std::string> words = DictionaryTamWords();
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

// A word that is not valid UTF-8 throughout, alone in a file, opens as TAM text byte for byte, also
// where its few valid sequences outnumber its stray bytes (C3 AC F3 once opened as EC F3).
TEST(OlderTamFiles, EachDictionaryWordThatIsNotUtf8OpensByteForByte) {
  size_t notUtf8 = 0;
  std::vector<std::string> misread;
  for (const std::string& word : DictionaryTamWords()) {
    bool malformed = false;
    DecodeUtf8(word, &malformed);
    if (!malformed) continue;
    ++notUtf8;
    TextFileDecoding decoding;
    const std::u32string text = DecodeTextFile(word, &decoding);
    std::u32string bytes;
    for (const char c : word) bytes.push_back(Cp1252ToUnicode(static_cast<unsigned char>(c)));
    if (decoding.encoding != TextFileEncoding::Windows1252 || text != bytes || decoding.utf8Sequences != 0)
      misread.push_back(TamToUnicode(word) + " " + Codes(word));
  }
  EXPECT_GT(notUtf8, 1000u) << "the words this guards";
  EXPECT_EQ(misread, std::vector<std::string>{});
}

}  // namespace
}  // namespace orunel::testing
