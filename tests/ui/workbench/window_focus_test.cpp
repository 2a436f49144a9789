// The keys after a window closes: the window under it takes them again (Check Modifier, the post
// editor), the post editor's text comes back whatever key answers its question, and no key but the
// Translate command starts a translation.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "tamil/tam_literal.h"
#include "ui/common/keyboard_state.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tamil_text_field.h"
#include "ui/post_editor/post_editor_modal.h"
#include "ui/post_editor/post_editor_window.h"
#include "ui/workbench/frm_modifier.h"
#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

class WindowFocusTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    session_->SetLockKeys(std::make_unique<KeyboardState>());
    session_->Settings().SaveSetting("orunel", "Options", "User Option OTMode", "3");
  }

  static void Activate(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
};

TEST_F(WindowFocusTest, TheMainWindowTakesTheKeysAgainWhenCheckModifierCloses) {
  FrmtransPre& main = ShownMainWindow();
  Activate(main);
  FindCommand(main, "ChkMod")->trigger();
  Settle();
  const QList<FrmModifier*> windows = main.findChildren<FrmModifier*>();
  ASSERT_EQ(windows.size(), 1);
  Activate(*windows.front());
  windows.front()->close();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
}

// Update and Exit answered with Enter in a real message box: the main window is back, active, and its
// Tamil pane holds what the editor held.
TEST_F(WindowFocusTest, UpdateAndExitAnsweredWithEnterHandsTheTextBackAndTheMainWindowTakesTheKeys) {
  FrmtransPre& main = ShownMainWindow();
  Activate(main);
  TamilPane(main).SetText(tam({232, 163}));
  std::string edited;
  PostEditorScript::Queue([&edited](PostEditorWindow& editor) {
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    auto* text1 = editor.findChild<TamilTextEdit*>("Text1");
    ASSERT_NE(text1, nullptr);
    text1->moveCursor(QTextCursor::End);
    text1->setFocus();
    QTest::keyClicks(text1, "hq");  // Tamil99: kaa
    edited = editor.TamText();
    QTimer::singleShot(0, [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr) << "the question is shown";
      QTest::keyClick(box, Qt::Key_Return);
    });
    editor.findChild<QAction*>("mnuFileExit")->trigger();
    EXPECT_FALSE(editor.isVisible()) << "Enter answered Yes";
  });
  FindCommand(main, "ETamil")->trigger();
  ASSERT_EQ(edited, tam({232, 163, 232, 163}));
  EXPECT_TRUE(main.isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
  Settle();
  EXPECT_EQ(TamilPane(main).Text(), edited);
}

// Only the Translate command starts a translation: no key does, wherever the focus stands, a toolbar
// button given the focus included.
TEST_F(WindowFocusTest, NoKeyStartsATranslation) {
  FrmtransPre& main = TranslatingMainWindow();
  Activate(main);
  EnglishPane(main).SetText("tree");
  const QList<QToolButton*> buttons = Toolbar(main).findChildren<QToolButton*>();
  ASSERT_FALSE(buttons.isEmpty());
  std::vector<QWidget*> targets(buttons.begin(), buttons.end());
  targets.push_back(&main);
  for (QWidget* target : targets) {
    target->setFocus();
    if (target != &main) {
      EXPECT_EQ(QApplication::focusWidget(), EnglishPane(main).Editor()) << "a button passes the focus on";
    }
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Select, Qt::Key_Return, Qt::Key_Enter}) {
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : target, key);
      QTest::keyClick(target, key);
    }
    Settle();
    EXPECT_EQ(TamilPane(main).Text(), "") << target->objectName().toStdString();
    EXPECT_EQ(main.StatusPanelText(1).find("Translation"), std::string::npos) << main.StatusPanelText(1);
    EXPECT_FALSE(buttons.contains(QApplication::focusWidget())) << "a toolbar button keeps no focus";
  }
  FindCommand(main, "Trans")->trigger();
  EXPECT_NE(TamilPane(main).Text(), "") << "the command itself translates";
}

}  // namespace
}  // namespace orunel::testing
