// The engine's own time per sentence, against the ideal memo of its own lookups. The engine
// translates the first N sentences of the varied text once, so that every lookup of the timed runs
// is answered from the run's memory; EnginePerSentence then times it again. IdealMemoOfOwnLookups
// replays every lookup of such a run on a hash map filled beforehand with their rows: the least
// that answering those lookups from memory can cost. What the engine takes beyond that is its own
// work (the rules, the verb generator, the rendering). Both report the time per sentence; the
// varied text is the same on every build, so two builds are compared on the same input.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dictionary/dictionary_db.h"
#include "engine_translator.h"
#include "varied_text.h"

namespace {

using orunel::bench::Translator;

std::string VariedPrefix(size_t sentences) {
  return orunel::bench::VariedText(sentences);
}

// The time per sentence, from the iteration's time (shown as seconds with a prefix: 90us).
benchmark::Counter PerSentence(size_t sentences) {
  return benchmark::Counter(static_cast<double>(sentences),
                            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Opens the dictionary and translates the text once; false (with the reason given to state) when
// the run stopped for a question or left a sentence out.
bool Warmed(benchmark::State& state, Translator& translator, const std::string& text) {
  if (!translator.dictionary.EnsureOpen()) {
    state.SkipWithError("dict.dat did not open");
    return false;
  }
  translator.Translate(text);
  if (!translator.RanWithoutStop()) {
    state.SkipWithError("the varied text stops for a question");
    return false;
  }
  return true;
}

void EnginePerSentence(benchmark::State& state) {
  const size_t sentences = static_cast<size_t>(state.range(0));
  const std::string text = VariedPrefix(sentences);
  Translator translator;
  if (!Warmed(state, translator, text)) return;
  long long lookups = 0;
  translator.dictionary.DictDb->SetQueryObserver(
      [&](const std::string&, const orunel::SqlParams&) { ++lookups; });
  translator.Translate(text);
  translator.dictionary.DictDb->SetQueryObserver(nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(translator.Translate(text));
  state.counters["per sentence"] = PerSentence(sentences);
  state.counters["lookups/sentence"] = static_cast<double>(lookups) / static_cast<double>(sentences);
}
BENCHMARK(EnginePerSentence)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// One lookup as the engine asks it: the statement and its parameters, as the memo's key.
std::string LookupKey(const std::string& sql, const orunel::SqlParams& params) {
  std::string key = sql;
  for (const orunel::SqlValue& p : params) {
    key += '\x1f';
    key += p.IsNull() ? "n" : p.IsText() ? "t" + p.AsText() : "i" + std::to_string(p.AsInt());
  }
  return key;
}

void IdealMemoOfOwnLookups(benchmark::State& state) {
  const size_t sentences = static_cast<size_t>(state.range(0));
  const std::string text = VariedPrefix(sentences);
  Translator translator;
  if (!Warmed(state, translator, text)) return;
  std::vector<std::pair<std::string, orunel::SqlParams>> asked;
  translator.dictionary.DictDb->SetQueryObserver(
      [&](const std::string& sql, const orunel::SqlParams& params) { asked.emplace_back(sql, params); });
  translator.Translate(text);
  translator.dictionary.DictDb->SetQueryObserver(nullptr);
  // Every answer read once, before timing.
  std::unordered_map<std::string, orunel::Recordset> memo;
  for (const auto& [sql, params] : asked) {
    std::string key = LookupKey(sql, params);
    if (!memo.count(key))
      memo.emplace(std::move(key), translator.dictionary.DictDb->OpenRecordset(sql, params));
  }
  for (auto _ : state) {
    size_t rows = 0;
    for (const auto& [sql, params] : asked) {
      const auto found = memo.find(LookupKey(sql, params));
      orunel::Recordset answer = found->second;  // handed out as the engine's memory hands it out
      rows += answer.RecordCount();
    }
    benchmark::DoNotOptimize(rows);
  }
  state.counters["per sentence"] = PerSentence(sentences);
  state.counters["lookups/sentence"] = static_cast<double>(asked.size()) / static_cast<double>(sentences);
}
BENCHMARK(IdealMemoOfOwnLookups)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
