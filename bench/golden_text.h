#pragma once
// The golden list of everyday sentences as one text for the benchmarks: the English joined
// sentence by sentence, and the Tamil (Unicode) the Translate command must write for it. A
// benchmark checks its output against the Tamil before it times anything.
#include <sys/resource.h>

#include <fstream>
#include <map>
#include <string>

#include "engine/sentence/everyday_sentences.h"

namespace orunel::bench {

struct GoldenText {
  std::string english;
  std::string tamil;
  int sentences = 0;
};

// The Tamil of the sentences that read otherwise where the list follows itself
// (bench/everyday_after_itself.tsv).
inline std::map<std::string, std::string> TamilAfterItself() {
  std::ifstream in(std::string(ORUNEL_BENCH_SOURCE_DIR) + "/bench/everyday_after_itself.tsv");
  std::map<std::string, std::string> tamil;
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    tamil[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return tamil;
}

// Whole copies of the list, as many as make at least minSentences sentences.
inline GoldenText EverydayText(int minSentences) {
  const std::vector<testing::GoldenSentence> list = testing::ReadGoldenSentences();
  const std::map<std::string, std::string> afterItself = TamilAfterItself();
  GoldenText text;
  if (list.empty()) return text;
  for (bool first = true; text.sentences < minSentences; first = false) {
    for (const testing::GoldenSentence& s : list) {
      const auto other = afterItself.find(s.english);
      text.english += s.english + ". ";
      text.tamil += (first || other == afterItself.end() ? s.tamil : other->second) + " ";
      ++text.sentences;
    }
  }
  return text;
}

// The first count sentences of the list, and further copies of it when it is shorter.
inline GoldenText FirstSentences(int count) {
  const std::vector<testing::GoldenSentence> list = testing::ReadGoldenSentences();
  const std::map<std::string, std::string> afterItself = TamilAfterItself();
  GoldenText text;
  for (size_t k = 0; !list.empty() && text.sentences < count; ++k) {
    const testing::GoldenSentence& s = list[k % list.size()];
    const auto other = afterItself.find(s.english);
    text.english += s.english + ". ";
    text.tamil += (k < list.size() || other == afterItself.end() ? s.tamil : other->second) + " ";
    ++text.sentences;
  }
  return text;
}

// The process's peak resident memory so far, in MB.
inline double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace orunel::bench
