#pragma once
// A post editor on a fresh session with a settable keyboard state and a host that records what the
// editor hands back; message boxes and font dialogs answer from their queues.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "ui/common/font_dialog.h"
#include "ui/common/keyboard_state.h"
#include "ui/common/message_box.h"
#include "ui/common/session.h"
#include "ui/common/tamil_text_field.h"
#include "ui/common/virtual_keys.h"
#include "ui/post_editor/keyboard_panel.h"
#include "ui/post_editor/post_editor_host.h"
#include "ui/post_editor/post_editor_window.h"

namespace orunel::testing {

class RecordingHost final : public PostEditorHost {
 public:
  QRect MainWindowGeometry() const override { return mainGeometry; }
  void HandBack(const std::string& tamText) override { handedBack.push_back(tamText); }
  void CloseOtherWindows(QWidget*) override { ++closeOthers; }
  void ShowCredits(QWidget*) override { ++credits; }

  QRect mainGeometry{10, 20, 800, 560};
  std::vector<std::string> handedBack;
  int closeOthers = 0;
  int credits = 0;
};

class PostEditorTest : public ::testing::Test {
 protected:
  void SetUp() override { PostEditorWindow::ActivationCount = 0; }

  void TearDown() override { editor_.reset(); }

  // The editor, loaded (not shown); settings and lock keys are set before.
  PostEditorWindow& Open(const std::string& text = "") {
    editor_ = std::make_unique<PostEditorWindow>(session_, keys_, host_);
    editor_->SetTamText(text);
    return *editor_;
  }

  // The editor shown and activated, focus in Text1, as after Edit Tamil Text.
  PostEditorWindow& Shown(const std::string& text = "") {
    PostEditorWindow& editor = Open(text);
    editor.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
    if (!editor.FirstActivationDone) editor.Form_Activate();
    editor.Text1->setFocus();
    return editor;
  }

  void StoreMode(const std::string& mode) {
    session_.Settings().SaveSetting("orunel", "Options", "User Option OTMode", mode);
  }

  QAction& ActionOf(const char* name) {
    auto* action = editor_->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return *action;
  }

  void Trigger(const char* name) { ActionOf(name).trigger(); }

  // Presses and releases a key in Text1 with the keyboard state following it.
  void Click(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(editor_->Text1, key, modifiers);
  }

  Session session_{std::make_unique<MemorySettingsStore>(), ".", "orunel"};
  KeyboardState keys_;
  RecordingHost host_;
  std::unique_ptr<PostEditorWindow> editor_;
};

}  // namespace orunel::testing
