// Splitting and cutting TAM text: the operations every morphology rule runs many times.
#include <benchmark/benchmark.h>

#include "tamil/tamil_text.h"

namespace {

using orunel::tam;

// Four different words taken in turn, so that no two splits in a row work on the same word.
void SplitDifferentWords(benchmark::State& state) {
  std::string words[] = {tam({241, 159, 193, 139}), tam({170, 232, 163, 249, 161}), tam({239, 163, 161}),
                         tam({185, 136, 238, 232, 139})};
  size_t i = 0;
  for (auto _ : state) {
    // i++ % 4 cycles through words[0] to words[3]: the fifth iteration takes words[0] again.
    benchmark::DoNotOptimize(orunel::TamilSplit(words[i++ % 4]));
  }
}
BENCHMARK(SplitDifferentWords);

// A single word, cut one letter from the right both ways and measured, on every iteration.
void CutTheSameWordRepeatedly(benchmark::State& state) {
  std::string word = tam({185, 136, 238, 232, 139});
  for (auto _ : state) {
    int n = 1;
    benchmark::DoNotOptimize(orunel::TamilRight(word, n));
    benchmark::DoNotOptimize(orunel::TamilDropRight(word, n));
    benchmark::DoNotOptimize(orunel::TamilLen(word, -1));
  }
}
BENCHMARK(CutTheSameWordRepeatedly);

}  // namespace
