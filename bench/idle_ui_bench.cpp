// An idle main window: the panes hold the English and Tamil of 300 and of 30,000 everyday sentences
// (each pane one paragraph, as a pasted text and a Translate run leave them), the window is shown and
// active on Qt's offscreen platform with the caret in the English pane, and then nothing happens for a
// few seconds. Reported: the process's CPU time over that interval as a share of one CPU. The window's
// clock, icon animation, lock light and caret blink run all the while; together they should cost next
// to nothing, whatever the panes hold.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>

#include "golden_text.h"
#include "platform/settings_store.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"
#include "ui/workbench/frmtrans_pre.h"
#include "ui/workbench/workbench.h"

namespace {

constexpr int kIdleMs = 4000;

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The event loop alone for ms milliseconds: no polling of its own that would count as the window's.
void IdleFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void IdleMainWindow(benchmark::State& state) {
  const std::filesystem::path folder(ORUNEL_BENCH_PROGRAM_DIR);
  if (!orunel::RegisterTamFont(folder)) {
    state.SkipWithError("the TAM font did not load");
    return;
  }
  const orunel::bench::GoldenText text = orunel::bench::EverydayText(static_cast<int>(state.range(0)));
  const std::optional<std::string> tamil = orunel::UnicodeToTam(text.tamil);
  if (!tamil) {
    state.SkipWithError("the golden Tamil has no TAM form");
    return;
  }
  orunel::Session session(std::make_unique<orunel::MemorySettingsStore>(), folder, "orunel-bench");
  orunel::Workbench workbench(session);
  workbench.EndProgram = [] {};
  orunel::FrmtransPre* main = workbench.ShowMainWindow();
  if (!QTest::qWaitForWindowExposed(main)) {
    state.SkipWithError("the main window was not shown");
    return;
  }
  main->EnglishPane().SetText(text.english);
  main->TamilPane().SetText(*tamil);
  main->activateWindow();
  main->EnglishPane().setFocus();
  // The first layout and paint of the panes are the load's, not the idle window's.
  IdleFor(1000);
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    const double cpuStart = ProcessCpuSeconds();
    IdleFor(kIdleMs);
    cpu += ProcessCpuSeconds() - cpuStart;
    wall += kIdleMs / 1000.0;
  }
  state.counters["sentences"] = text.sentences;
  state.counters["idle CPU %"] = wall > 0 ? 100.0 * cpu / wall : 0.0;
  main->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(IdleMainWindow)->Unit(benchmark::kMillisecond)->Arg(300)->Arg(30000)->Iterations(1);

}  // namespace
