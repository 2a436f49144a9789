// Whole-text translation with the shipped dictionary through the Translate command: the everyday
// sentences of the golden list as one text, and the same list repeated to a 10,000-sentence text.
// Each checks that the Tamil equals the golden Tamil before it is timed. BareLookups replays the
// distinct queries of the everyday text straight on SQLite, the floor the engine's lookups are
// measured against. On the varied text (20,000 distinct sentences) the engine runs cold, with a
// fresh dictionary connection each time, beside BareReplayVariedText, every query of that run
// replayed straight on SQLite in order.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary_db.h"
#include "engine_translator.h"
#include "golden_text.h"
#include "platform/cp1252_codec.h"
#include "tamil/unicode_tamil.h"
#include "varied_text.h"

namespace {

using orunel::bench::GoldenText;

using orunel::bench::Translator;

// Translates the text once and checks it; false (with the reason given to state) when it is wrong.
bool TranslatesToGolden(benchmark::State& state, Translator& translator, const GoldenText& text) {
  if (!translator.dictionary.EnsureOpen()) {
    state.SkipWithError("dict.dat did not open");
    return false;
  }
  if (text.sentences == 0) {
    state.SkipWithError("no sentences to translate");
    return false;
  }
  if (orunel::TamToUnicode(translator.Translate(text.english)) != text.tamil) {
    state.SkipWithError("the Tamil differs from the golden list");
    return false;
  }
  return true;
}

void TimeTranslation(benchmark::State& state, const GoldenText& text) {
  Translator translator;
  if (!TranslatesToGolden(state, translator, text)) return;
  long long queries = 0;
  translator.dictionary.DictDb->SetQueryObserver(
      [&](const std::string&, const orunel::SqlParams&) { ++queries; });
  translator.Translate(text.english);
  translator.dictionary.DictDb->SetQueryObserver(nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(translator.Translate(text.english));
  state.counters["sentences/s"] =
      benchmark::Counter(static_cast<double>(text.sentences), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["queries/sentence"] = static_cast<double>(queries) / text.sentences;
  state.counters["peak RSS MB"] = orunel::bench::PeakRssMb();
}

void TranslateEverydayText(benchmark::State& state) {
  TimeTranslation(state, orunel::bench::EverydayText(1));
}
BENCHMARK(TranslateEverydayText)->Unit(benchmark::kMillisecond);

void TranslateTenThousandSentences(benchmark::State& state) {
  TimeTranslation(state, orunel::bench::EverydayText(10000));
}
BENCHMARK(TranslateTenThousandSentences)->Unit(benchmark::kMillisecond)->Iterations(3);

// One query as SQLite receives it: its text and its parameters as UTF-8.
struct Lookup {
  std::string sql;
  std::vector<orunel::SqlValue> params;
};

// The distinct queries the engine gives for the everyday text, in the order first given.
std::vector<Lookup> DistinctLookups(benchmark::State& state, const GoldenText& text) {
  Translator translator;
  if (!TranslatesToGolden(state, translator, text)) return {};
  std::set<std::pair<std::string, std::string>> seen;
  std::vector<Lookup> lookups;
  translator.dictionary.DictDb->SetQueryObserver(
      [&](const std::string& sql, const orunel::SqlParams& params) {
        std::string key;
        for (const orunel::SqlValue& p : params) key += p.AsText() + (p.IsText() ? "\x1ft" : "\x1fn");
        if (seen.insert({sql, key}).second) lookups.push_back({sql, params});
      });
  translator.Translate(text.english);
  translator.dictionary.DictDb->SetQueryObserver(nullptr);
  return lookups;
}

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
struct ConnectionDeleter {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// Replays the lookups in order straight on SQLite, in one read transaction as the engine holds.
void TimeReplay(benchmark::State& state, const std::vector<Lookup>& lookups, int sentences) {
  if (lookups.empty()) return;
  sqlite3* raw = nullptr;
  const std::string file = std::string(ORUNEL_BENCH_PROGRAM_DIR) + "/dict.dat";
  sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  std::unique_ptr<sqlite3, ConnectionDeleter> db(raw);
  // Statements prepared and parameters converted before timing: what is timed is the lookups.
  std::map<std::string, std::unique_ptr<sqlite3_stmt, StatementDeleter>> statements;
  // A parameter ready to bind: text kept alive here as UTF-8, else a number or Null.
  struct Param {
    bool isText = false;
    bool isNull = false;
    std::string text;
    long long number = 0;
  };
  std::vector<std::pair<sqlite3_stmt*, std::vector<Param>>> runs;
  for (const Lookup& lookup : lookups) {
    auto& statement = statements[lookup.sql];
    if (!statement) {
      sqlite3_stmt* prepared = nullptr;
      if (sqlite3_prepare_v3(db.get(), lookup.sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &prepared,
                             nullptr) != SQLITE_OK) {
        state.SkipWithError(("does not prepare: " + lookup.sql).c_str());
        return;
      }
      statement.reset(prepared);
    }
    std::vector<Param> params;
    for (const orunel::SqlValue& p : lookup.params)
      params.push_back(
          {p.IsText(), p.IsNull(), p.IsText() ? orunel::Cp1252ToUtf8(p.AsText()) : "", p.AsInt()});
    runs.emplace_back(statement.get(), std::move(params));
  }
  for (auto _ : state) {
    sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr);
    for (auto& [statement, params] : runs) {
      for (size_t k = 0; k < params.size(); ++k) {
        const int at = static_cast<int>(k) + 1;
        const Param& p = params[k];
        if (p.isText)
          sqlite3_bind_text(statement, at, p.text.data(), static_cast<int>(p.text.size()), SQLITE_STATIC);
        else if (p.isNull)
          sqlite3_bind_null(statement, at);
        else
          sqlite3_bind_int64(statement, at, p.number);
      }
      const int columns = sqlite3_column_count(statement);
      while (sqlite3_step(statement) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
      sqlite3_reset(statement);
    }
    sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr);
  }
  state.counters["lookups"] = static_cast<double>(lookups.size());
  state.counters["sentences/s"] =
      benchmark::Counter(static_cast<double>(sentences), benchmark::Counter::kIsIterationInvariantRate);
}

void BareLookups(benchmark::State& state) {
  const GoldenText text = orunel::bench::EverydayText(1);
  TimeReplay(state, DistinctLookups(state, text), text.sentences);
}
BENCHMARK(BareLookups)->Unit(benchmark::kMillisecond);

constexpr size_t kVariedSentences = 20000;

// Checks that the varied text translates without a question to the user or a sentence left out;
// otherwise names the first sentences that stop.
bool TranslatesWithoutStop(benchmark::State& state, Translator& translator, const std::string& text) {
  if (!translator.dictionary.EnsureOpen()) {
    state.SkipWithError("dict.dat did not open");
    return false;
  }
  translator.Translate(text);
  if (translator.RanWithoutStop()) return true;
  std::string stopping;
  int found = 0;
  for (const std::string& sentence : orunel::bench::VariedSentences()) {
    translator.host.questions.clear();
    translator.Translate(sentence + ".");
    if (!translator.RanWithoutStop() && ++found <= 5) stopping += " \"" + sentence + "\"";
  }
  state.SkipWithError(("the varied text stops at" + stopping).c_str());
  return false;
}

void TranslateVariedTextCold(benchmark::State& state) {
  const std::string text = orunel::bench::VariedText(kVariedSentences);
  {
    Translator translator;
    if (!TranslatesWithoutStop(state, translator, text)) return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto translator = std::make_unique<Translator>();
    translator->dictionary.EnsureOpen();
    state.ResumeTiming();
    benchmark::DoNotOptimize(translator->Translate(text));
    state.PauseTiming();
    translator.reset();
    state.ResumeTiming();
  }
  state.counters["sentences/s"] = benchmark::Counter(static_cast<double>(kVariedSentences),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(TranslateVariedTextCold)->Unit(benchmark::kMillisecond)->Iterations(1);

void BareReplayVariedText(benchmark::State& state) {
  const std::string text = orunel::bench::VariedText(kVariedSentences);
  Translator translator;
  if (!TranslatesWithoutStop(state, translator, text)) return;
  // Every query of a cold run, answered from memory or not.
  Translator cold;
  cold.dictionary.EnsureOpen();
  std::vector<Lookup> lookups;
  cold.dictionary.DictDb->SetQueryObserver([&](const std::string& sql, const orunel::SqlParams& params) {
    lookups.push_back({sql, params});
  });
  cold.Translate(text);
  cold.dictionary.DictDb->SetQueryObserver(nullptr);
  TimeReplay(state, lookups, static_cast<int>(kVariedSentences));
}
BENCHMARK(BareReplayVariedText)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
