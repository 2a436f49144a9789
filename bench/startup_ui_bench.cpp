// Start-up to a shown main window: a fresh session and workbench, the main window created, loaded
// (dictionary opened) and exposed, then closed again. Runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "platform/settings_store.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"
#include "ui/workbench/frmtrans_pre.h"
#include "ui/workbench/workbench.h"

namespace {

void ShowMainWindow(benchmark::State& state) {
  const std::filesystem::path folder(ORUNEL_BENCH_PROGRAM_DIR);
  if (!orunel::RegisterTamFont(folder)) {
    state.SkipWithError("the TAM font did not load");
    return;
  }
  for (auto _ : state) {
    orunel::Session session(std::make_unique<orunel::MemorySettingsStore>(), folder, "orunel-bench");
    orunel::Workbench workbench(session);
    workbench.EndProgram = [] {};
    orunel::FrmtransPre* main = workbench.ShowMainWindow();
    if (!QTest::qWaitForWindowExposed(main)) state.SkipWithError("the main window was not shown");
    main->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
BENCHMARK(ShowMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace
