#pragma once
// The golden list of everyday sentences as one text for the benchmarks: the English joined
// sentence by sentence, and the Tamil (Unicode) the Translate command must write for it. A
// benchmark checks its output against the Tamil before it times anything.
#include <sys/resource.h>

#include <string>

#include "engine/sentence/everyday_sentences.h"

namespace orunel::bench {

struct GoldenText {
  std::string english;
  std::string tamil;
  int sentences = 0;
};

// Whole copies of the list, as many as make at least minSentences sentences.
inline GoldenText EverydayText(int minSentences) {
  const std::vector<testing::GoldenSentence> list = testing::ReadGoldenSentences();
  GoldenText text;
  if (list.empty()) return text;
  while (text.sentences < minSentences) {
    for (const testing::GoldenSentence& s : list) {
      text.english += testing::AsTextSentence(s) + " ";
      text.tamil += s.tamil + " ";
      ++text.sentences;
    }
  }
  return text;
}

// The first count sentences of the list, and further copies of it when it is shorter.
inline GoldenText FirstSentences(int count) {
  const std::vector<testing::GoldenSentence> list = testing::ReadGoldenSentences();
  GoldenText text;
  for (size_t k = 0; !list.empty() && text.sentences < count; ++k) {
    const testing::GoldenSentence& s = list[k % list.size()];
    text.english += testing::AsTextSentence(s) + " ";
    text.tamil += s.tamil + " ";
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
