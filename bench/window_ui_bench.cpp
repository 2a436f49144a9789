// Translate in the main window: 300 everyday sentences in the English pane of a shown main window
// on Qt's offscreen platform, run by its Translate command. The Tamil pane is checked against the
// golden Tamil before timing. On the varied text at 300, 3,000 and 30,000 sentences the window runs
// beside the engine alone on the same text (the window's Tamil checked against the engine's): the
// window's cost per sentence should not grow with the length of the text.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine_translator.h"
#include "golden_text.h"
#include "platform/settings_store.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"
#include "ui/workbench/frmtrans_pre.h"
#include "ui/workbench/workbench.h"
#include "varied_text.h"

namespace {

// A shown main window over a session of its own that asks no preferences; translate is null when the
// window was not exposed.
struct ShownMainWindow {
  explicit ShownMainWindow(const std::filesystem::path& folder)
      : session(std::make_unique<orunel::MemorySettingsStore>(), folder, "orunel-bench"),
        workbench(Prepared(session)) {
    workbench.EndProgram = [] {};
    main = workbench.ShowMainWindow();
    if (QTest::qWaitForWindowExposed(main)) translate = main->findChild<QAction*>("MnuTrans");
  }

  static orunel::Session& Prepared(orunel::Session& session) {
    session.Settings().SaveSetting("orunel-bench", "Options", "Ask for User Option", "0");
    return session;
  }

  orunel::Session session;
  orunel::Workbench workbench;
  orunel::FrmtransPre* main = nullptr;
  QAction* translate = nullptr;
};

// The program's folder with the TAM font registered, or nothing (the benchmark skipped) when it did not load.
std::optional<std::filesystem::path> ProgramFolder(benchmark::State& state) {
  const std::filesystem::path folder(ORUNEL_BENCH_PROGRAM_DIR);
  if (orunel::RegisterTamFont(folder)) return folder;
  state.SkipWithError("the TAM font did not load");
  return std::nullopt;
}

// Whether the window came up with its Translate command; when not, the benchmark is skipped.
bool Shown(benchmark::State& state, const ShownMainWindow& window) {
  if (window.translate) return true;
  state.SkipWithError("the main window was not shown");
  return false;
}

void TranslateInMainWindow(benchmark::State& state) {
  const std::optional<std::filesystem::path> folder = ProgramFolder(state);
  if (!folder) return;
  const orunel::bench::GoldenText text = orunel::bench::FirstSentences(300);
  ShownMainWindow window(*folder);
  if (!Shown(state, window)) return;
  orunel::FrmtransPre* main = window.main;
  QAction* translate = window.translate;
  main->EnglishPane().SetText(text.english);
  translate->trigger();
  if (orunel::TamToUnicode(main->TamilPane().Text()) != text.tamil) {
    state.SkipWithError("the Tamil pane differs from the golden list");
    return;
  }
  // A run is over for the user when the window has shown its result: the paint is part of it.
  for (auto _ : state) {
    translate->trigger();
    QCoreApplication::processEvents();
  }
  state.counters["sentences/s"] =
      benchmark::Counter(static_cast<double>(text.sentences), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak RSS MB"] = orunel::bench::PeakRssMb();
  main->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(TranslateInMainWindow)->Unit(benchmark::kMillisecond);

void TranslateVariedInMainWindow(benchmark::State& state) {
  const std::optional<std::filesystem::path> folder = ProgramFolder(state);
  if (!folder) return;
  const std::string english = orunel::bench::VariedText(static_cast<size_t>(state.range(0)));
  std::string engineTamil;
  {
    orunel::bench::Translator translator;
    engineTamil = translator.Translate(english);
    if (!translator.RanWithoutStop()) {
      state.SkipWithError("the varied text does not translate without a stop");
      return;
    }
  }
  ShownMainWindow window(*folder);
  if (!Shown(state, window)) return;
  orunel::FrmtransPre* main = window.main;
  QAction* translate = window.translate;
  main->EnglishPane().SetText(english);
  // One run untimed, as the engine has before its timed run: both then start from a dictionary
  // connection that has prepared its statements and read its pages once.
  translate->trigger();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    translate->trigger();
    QCoreApplication::processEvents();
  }
  if (main->TamilPane().Text() != engineTamil)
    state.SkipWithError("the Tamil pane differs from the engine's Tamil");
  state.counters["sentences/s"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
  main->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(TranslateVariedInMainWindow)
    ->Unit(benchmark::kMillisecond)
    ->Arg(300)
    ->Arg(3000)
    ->Arg(30000)
    ->Iterations(1);

// The engine alone on the same text, in the same process as the window's runs.
void TranslateVariedEngineOnly(benchmark::State& state) {
  const std::string english = orunel::bench::VariedText(static_cast<size_t>(state.range(0)));
  orunel::bench::Translator translator;
  translator.Translate(english);
  if (!translator.RanWithoutStop()) {
    state.SkipWithError("the varied text does not translate without a stop");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(translator.Translate(english));
  state.counters["sentences/s"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(TranslateVariedEngineOnly)
    ->Unit(benchmark::kMillisecond)
    ->Arg(300)
    ->Arg(3000)
    ->Arg(30000)
    ->Iterations(1);

}  // namespace
