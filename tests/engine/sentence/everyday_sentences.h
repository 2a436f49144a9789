#pragma once
// The golden list of everyday sentences (tests/engine/sentence/everyday_sentences.tsv): English
// and the Tamil (Unicode) the Translate command writes for it with the shipped dictionary.
#include <fstream>
#include <string>
#include <vector>

namespace orunel::testing {

struct GoldenSentence {
  std::string english;
  std::string tamil;
};

inline std::vector<GoldenSentence> ReadGoldenSentences() {
  std::ifstream in(std::string(ORUNEL_TEST_SOURCE_DIR) + "/tests/engine/sentence/everyday_sentences.tsv");
  std::vector<GoldenSentence> sentences;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    sentences.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return sentences;
}

}  // namespace orunel::testing
