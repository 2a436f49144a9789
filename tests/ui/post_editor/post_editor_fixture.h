#pragma once
// A post editor on a fresh session with a settable keyboard state and a host that records what the
// editor hands back; message boxes and font dialogs answer from their queues. Tests reach the
// editor's widgets by their object names and drive them with keys and clicks.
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
#include "ui/post_editor/post_editor_status_bar.h"
#include "ui/post_editor/post_editor_window.h"

namespace orunel::testing {

// A widget of the editor by its object name.
template <class Widget>
Widget& Named(const PostEditorWindow& editor, const QString& name) {
  auto* widget = editor.findChild<Widget*>(name);
  if (!widget) ADD_FAILURE() << "no widget " << name.toStdString();
  return *widget;
}

inline TamilTextEdit& Text1(const PostEditorWindow& editor) {
  return Named<TamilTextEdit>(editor, "Text1");
}

inline KeyboardPanel& Frame1(const PostEditorWindow& editor) {
  return Named<KeyboardPanel>(editor, "Frame1");
}

inline PostEditorStatusBar& StatusBar(const PostEditorWindow& editor) {
  return Named<PostEditorStatusBar>(editor, "sbStatusBar");
}

// A key of the on-screen keyboard: "Command2" (Caps), "Command6_0" (the left Shift), ...
inline PanelKey& Key(const PostEditorWindow& editor, const QString& name) {
  return Named<PanelKey>(editor, name);
}

// Character key n, Command1(n).
inline PanelKey& CharacterKey(const PostEditorWindow& editor, int n) {
  return Key(editor, QStringLiteral("Command1_%1").arg(n));
}

// Clicks a key of the on-screen keyboard with the mouse.
inline void ClickKey(const PostEditorWindow& editor, const QString& name) {
  QTest::mouseClick(&Key(editor, name), Qt::LeftButton);
}

// The window becomes the active one, as when the user comes back to it.
inline void Activate(PostEditorWindow& editor) {
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&editor, &activate);
}

class RecordingHost final : public PostEditorHost {
 public:
  QRect MainWindowGeometry() const override { return mainGeometry; }
  bool HandBack(const ScriptText& text) override {
    handedBack.push_back(text.Bytes());
    handedBackRuns.push_back(text);
    return !refuseHandBack;
  }
  void CloseOtherWindows(QWidget*) override { ++closeOthers; }
  void ShowCredits(QWidget*) override { ++credits; }

  QRect mainGeometry{10, 20, 800, 560};
  std::vector<std::string> handedBack;  // the bytes of each text handed back
  std::vector<ScriptText> handedBackRuns;
  bool refuseHandBack = false;  // as a pane that cannot lay the text out
  int closeOthers = 0;
  int credits = 0;
};

class PostEditorTest : public ::testing::Test {
 protected:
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
    if (!editor.KeyboardShown()) Activate(editor);  // the first activation shows the keyboard panel
    Text1(editor).setFocus();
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
    QTest::keyClick(&Text1(*editor_), key, modifiers);
  }

  Session session_{std::make_unique<MemorySettingsStore>(), ".", "orunel"};
  KeyboardState keys_;
  RecordingHost host_;
  std::unique_ptr<PostEditorWindow> editor_;
};

}  // namespace orunel::testing
