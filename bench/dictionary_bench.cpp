// Word lookups in the shipped dictionary, as the translator makes them for every word.
#include <benchmark/benchmark.h>

#include "dictionary/dictionary_db.h"
#include "dictionary/word_lookups.h"
#include "platform/sql_database.h"

namespace {

const std::string kWords[] = {"the", "they", "what", "nosuchword"};

void LookUpWordByEwordOrAltword(benchmark::State& state) {
  orunel::Dictionary dictionary{std::filesystem::path(ORUNEL_BENCH_PROGRAM_DIR)};
  if (!dictionary.EnsureOpen()) {
    state.SkipWithError("dict.dat did not open");
    return;
  }
  size_t i = 0;
  for (auto _ : state) {
    const std::string& word = kWords[i++ % 4];
    auto rows =
        dictionary.DictDb->OpenRecordset("select * from word where eword = ? or altword = ?", {word, word});
    benchmark::DoNotOptimize(rows.Eof());
  }
}
BENCHMARK(LookUpWordByEwordOrAltword);

// The typed ladder: word by eword, word by altword, user by eword, first row each.
void FindWordRowLadder(benchmark::State& state) {
  orunel::Dictionary dictionary{std::filesystem::path(ORUNEL_BENCH_PROGRAM_DIR)};
  if (!dictionary.EnsureOpen()) {
    state.SkipWithError("dict.dat did not open");
    return;
  }
  size_t i = 0;
  for (auto _ : state) {
    const orunel::WordSearch found = orunel::FindWordRow(dictionary, kWords[i++ % 4]);
    benchmark::DoNotOptimize(found.row.has_value());
  }
}
BENCHMARK(FindWordRowLadder);

}  // namespace
