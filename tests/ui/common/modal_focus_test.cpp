// After a dialog or a message box closes, the window under it is active again. Without a window manager
// nothing else gives the activation back (the offscreen platform behaves the same), and the window
// under would take no shortcuts and no Esc until clicked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ui/common/message_box.h"
#include "ui/common/modal_script.h"

namespace orunel::testing {
namespace {

// Closes the message box now shown, as a click on its button would, once its event loop runs.
void CloseTheBoxWhenShown() {
  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
}

class ModalFocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main_.setWindowTitle("under");
    main_.resize(300, 200);
    main_.show();
    main_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
  }

  QWidget main_;
};

TEST_F(ModalFocusTest, WindowUnderADialogIsActiveAgainWhenItCloses) {
  QDialog dialog(&main_);
  ModalScript::Queue([](QDialog& shown) {
    shown.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    shown.accept();
  });
  EXPECT_EQ(ExecModal(dialog), QDialog::Accepted);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&main_));
}

TEST_F(ModalFocusTest, DialogUnderAMessageBoxIsActiveAgainAndThenTheWindowUnderIt) {
  QDialog dialog(&main_);
  ModalScript::Queue([](QDialog& shown) {
    shown.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    CloseTheBoxWhenShown();
    MessageBox::Show(&shown, "A word to confirm");
    EXPECT_TRUE(QTest::qWaitForWindowActive(&shown)) << "Esc reaches the dialog again";
    shown.reject();
  });
  EXPECT_EQ(ExecModal(dialog), QDialog::Rejected);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&main_));
}

TEST_F(ModalFocusTest, WindowUnderAMessageBoxIsActiveAgainWhenItCloses) {
  CloseTheBoxWhenShown();
  EXPECT_EQ(MessageBox::Show(&main_, "Saved", MessageBox::Buttons::Ok), MessageBox::Answer::Ok);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&main_));
}

}  // namespace
}  // namespace orunel::testing
