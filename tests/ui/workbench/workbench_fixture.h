#pragma once
// A fresh Session and Workbench per test, on the built program folder (dict.dat, TAM font, movies).
// Closing the main window records the end of the program instead of quitting the test application.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/settings_store.h"
#include "support/find_widget.h"
#include "support/test_folder.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"
#include "ui/workbench/frmtrans_pre.h"
#include "ui/workbench/workbench.h"

namespace orunel::testing {

inline std::filesystem::path ProgramDir() {
  return ORUNEL_TEST_PROGRAM_DIR;
}

// The main windows alive now (top-level FrmtransPre widgets that are not being deleted).
inline int MainWindowCount() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<FrmtransPre*>(widget) && widget->isVisible()) ++count;
  return count;
}

// The main window's panes and toolbar, found by their object names.
inline RichTextBox& EnglishPane(const FrmtransPre& main) {
  return *Find<RichTextBox>(main, "rtf");
}
inline RichTextBox& TamilPane(const FrmtransPre& main) {
  return *Find<RichTextBox>(main, "Text1");
}
inline RichTextBox& ClausePane(const FrmtransPre& main) {
  return *Find<RichTextBox>(main, "rtf2");
}
inline QToolBar& Toolbar(const FrmtransPre& main) {
  return *Find<QToolBar>(main, "Toolbar1");
}

class WorkbenchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(RegisterTamFont(ProgramDir()));
    MakeWorkbench(ProgramDir());
  }

  void TearDown() override {
    workbench_.reset();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void MakeWorkbench(const std::filesystem::path& folder) {
    workbench_.reset();
    session_ = std::make_unique<Session>(std::make_unique<MemorySettingsStore>(), folder, "orunel");
    workbench_ = std::make_unique<Workbench>(*session_);
    workbench_->EndProgram = [this] { ++programEnded_; };
  }

  // The main window, shown and on screen.
  FrmtransPre& ShownMainWindow() {
    FrmtransPre* main = workbench_->ShowMainWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
    return *main;
  }

  // The main window for translating: Translate does not first ask for the user option
  // ("Ask for User Option" 0, as after the user turned the question off).
  FrmtransPre& TranslatingMainWindow() {
    session_->Settings().SaveSetting("orunel", "Options", "Ask for User Option", "0");
    return ShownMainWindow();
  }

  // Runs posted events, deletions included, so that closed screens are gone.
  static void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }

  std::unique_ptr<Session> session_;
  std::unique_ptr<Workbench> workbench_;
  int programEnded_ = 0;
};

}  // namespace orunel::testing
