// Whole-text translation with the shipped dictionary: the everyday sentences of the golden list,
// translated as one text through the Translate command. Reports sentences per second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "dictionary/dictionary_db.h"
#include "engine/clause/translation_context.h"
#include "engine/sentence/sentence_translator.h"
#include "engine/support/scripted_host.h"

namespace {

// The English column of the golden list, one sentence a line.
std::string EverydayText(int& sentences) {
  std::ifstream in(std::string(ORUNEL_BENCH_SOURCE_DIR) + "/tests/engine/sentence/everyday_sentences.tsv");
  std::string line;
  std::string text;
  sentences = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    text += line.substr(0, line.find('\t')) + ".\n";
    ++sentences;
  }
  return text;
}

void TranslateEverydayText(benchmark::State& state) {
  orunel::Dictionary dictionary{std::filesystem::path(ORUNEL_BENCH_PROGRAM_DIR)};
  if (!dictionary.EnsureOpen()) {
    state.SkipWithError("dict.dat did not open");
    return;
  }
  int sentences = 0;
  const std::string text = EverydayText(sentences);
  if (sentences == 0) {
    state.SkipWithError("no sentences to translate");
    return;
  }
  orunel::TranslationContext context;
  orunel::testing::ScriptedHost host;
  host.settings["Options/Ask for User Option"] = "0";
  context.OnWindowLoad();
  orunel::SentenceTranslator engine(context, dictionary, {host, host, host});
  for (auto _ : state) {
    host.englishPane = text;
    engine.TranslateCommand();
    benchmark::DoNotOptimize(host.tamilPane);
  }
  state.counters["sentences/s"] =
      benchmark::Counter(static_cast<double>(sentences), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(TranslateEverydayText)->Unit(benchmark::kMillisecond);

}  // namespace
