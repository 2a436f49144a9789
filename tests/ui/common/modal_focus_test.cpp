// After a dialog or a message box closes, the window under it is active again. Without a window manager
// nothing else gives the activation back (the offscreen platform behaves the same), and the window
// under would take no shortcuts and no Esc until clicked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/common/file_dialog.h"
#include "ui/common/font_dialog.h"
#include "ui/common/message_box.h"
#include "ui/common/modal_script.h"
#include "ui/common/print_dialog.h"

namespace orunel::testing {
namespace {

// Closes the message box now shown, as a click on its button would, once its event loop runs.
void CloseTheBoxWhenShown() {
  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
}

// Cancels the dialog the system shows (file, print or font), as its Cancel button would, once it is up.
void CancelTheDialogWhenShown(const QWidget& under) {
  QTimer::singleShot(0, [&under] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (dialog && dialog != &under) {
      dialog->activateWindow();
      dialog->reject();
    } else {
      CancelTheDialogWhenShown(under);
    }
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

TEST_F(ModalFocusTest, WindowUnderAFileFontOrPrintDialogIsActiveAgainWhenItCloses) {
  const std::pair<const char*, std::function<void(QWidget*)>> dialogs[] = {
      {"open", [](QWidget* parent) { FileDialog().ShowOpen(parent); }},
      {"save", [](QWidget* parent) { FileDialog().ShowSave(parent); }},
      {"font", [](QWidget* parent) { FontDialog::Choose(parent, QFont()); }},
      {"print",
       [](QWidget* parent) {
         QPrinter printer;
         PrintDialog::Show(parent, printer, "Print", 0);
       }},
  };
  for (const auto& [name, show] : dialogs) {
    CancelTheDialogWhenShown(main_);
    show(&main_);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main_)) << name;
  }
}

}  // namespace
}  // namespace orunel::testing
