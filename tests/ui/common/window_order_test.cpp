// When a window goes, the window under it takes the keys again, whatever kind of window it was: a
// modeless tool window, a progress window, or a window that hid its owner and shows it again as it
// closes. Without a window manager (the offscreen platform behaves the same) nothing else would.
#include "ui/common/window_order.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ui/common/progress_window.h"

namespace orunel::testing {
namespace {

class WindowOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TrackWindowOrder();
    main_.setWindowTitle("under");
    main_.resize(300, 200);
    main_.show();
    main_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
  }

  static void Activate(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QWidget main_;
};

// A window of its own over the main window (a tool window, a screen such as the credits).
TEST_F(WindowOrderTest, ModelessWindowClosedGivesTheKeysBackToTheWindowUnder) {
  QWidget tool;
  tool.setObjectName("tool");
  tool.show();
  Activate(tool);
  tool.close();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&main_));
}

TEST_F(WindowOrderTest, ProgressWindowClosedGivesTheKeysBackToTheWindowUnder) {
  ProgressWindow progress(&main_, "Opening", 10, 0);
  ASSERT_TRUE(progress.Advance(1));
  QWidget* shown = QApplication::activeModalWidget();
  ASSERT_NE(shown, nullptr);
  Activate(*shown);
  progress.Close();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&main_));
}

// As Edit Tamil Text does: the main window hides while the editor is up and shows again after it.
TEST_F(WindowOrderTest, WindowShownAgainAsTheOneOverItClosesTakesTheKeys) {
  main_.hide();
  {
    QWidget editor;
    editor.show();
    Activate(editor);
    editor.close();
  }
  main_.show();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&main_));
}

}  // namespace
}  // namespace orunel::testing
