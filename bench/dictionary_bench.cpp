// Word lookups in the shipped dictionary, as the translator makes them for every word.
#include <benchmark/benchmark.h>

#include "dictionary/dictionary_db.h"

namespace {

void LookUpWordByEwordOrAltword(benchmark::State& state) {
  orunel::Dictionary dictionary{std::filesystem::path(ORUNEL_BENCH_PROGRAM_DIR)};
  if (!dictionary.EnsureOpen()) {
    state.SkipWithError("dict.dat did not open");
    return;
  }
  const std::string words[] = {"the", "they", "what", "nosuchword"};
  size_t i = 0;
  for (auto _ : state) {
    const std::string& word = words[i++ % 4];
    auto rows =
        dictionary.DictDb->OpenRecordset("select * from word where eword = ? or altword = ?", {word, word});
    benchmark::DoNotOptimize(rows.Eof());
  }
}
BENCHMARK(LookUpWordByEwordOrAltword);

}  // namespace
