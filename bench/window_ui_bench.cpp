// Translate in the main window: 300 everyday sentences in the English pane of a shown main window
// on Qt's offscreen platform, run by its Translate command. The Tamil pane is checked against the
// golden Tamil before timing.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <memory>

#include "golden_text.h"
#include "platform/settings_store.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"
#include "ui/workbench/frmtrans_pre.h"
#include "ui/workbench/workbench.h"

namespace {

void TranslateInMainWindow(benchmark::State& state) {
  const std::filesystem::path folder(ORUNEL_BENCH_PROGRAM_DIR);
  if (!orunel::RegisterTamFont(folder)) {
    state.SkipWithError("the TAM font did not load");
    return;
  }
  const orunel::bench::GoldenText text = orunel::bench::FirstSentences(300);
  orunel::Session session(std::make_unique<orunel::MemorySettingsStore>(), folder, "orunel-bench");
  session.Settings().SaveSetting("orunel-bench", "Options", "Ask for User Option", "0");
  orunel::Workbench workbench(session);
  workbench.EndProgram = [] {};
  orunel::FrmtransPre* main = workbench.ShowMainWindow();
  auto* translate = main->findChild<QAction*>("MnuTrans");
  if (!QTest::qWaitForWindowExposed(main) || !translate) {
    state.SkipWithError("the main window was not shown");
    return;
  }
  main->rtf->SetText(text.english);
  translate->trigger();
  if (orunel::TamToUnicode(main->Text1->Text()) != text.tamil) {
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

}  // namespace
