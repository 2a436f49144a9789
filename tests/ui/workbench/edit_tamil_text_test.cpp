// Edit Tamil Text: the main window hides while the post editor holds the Tamil pane's text, and the
// text the editor closes with is in the pane when the main window is back.
#include <QAction>
#include <QTest>
#include <vector>

#include "tamil/tam_literal.h"
#include "ui/common/keyboard_state.h"
#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tamil_text_field.h"
#include "ui/post_editor/post_editor_modal.h"
#include "ui/post_editor/post_editor_window.h"
#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

class EditTamilTextTest : public WorkbenchTest {
 protected:
  // Installs a `KeyboardState` for the lock keys and stores OTMode 3, Tamil99, so "hq" types kaa.
  void SetUp() override {
    WorkbenchTest::SetUp();
    session_->SetLockKeys(std::make_unique<KeyboardState>());
    session_->Settings().SaveSetting("orunel", "Options", "User Option OTMode", "3");
  }
};

TEST_F(EditTamilTextTest, TranslateCorrectInTheEditorAndTheTamilPaneHoldsTheCorrection) {
  FrmtransPre& main = TranslatingMainWindow();
  EnglishPane(main).SetText("tree");
  FindCommand(main, "Trans")->trigger();
  const std::string translated = TamilPane(main).Text();
  ASSERT_FALSE(translated.empty());

  bool mainHidden = false;
  std::string opened;
  // The script is queued before the command because it runs while the editor is open during the
  // trigger; it records that the main window is hidden and what text the editor opened with.
  PostEditorScript::Queue([&](PostEditorWindow& editor) {
    mainHidden = !main.isVisible();
    opened = editor.TamText();
    EXPECT_TRUE(editor.KeyboardShown());
    auto* text1 = editor.findChild<TamilTextEdit*>("Text1");
    ASSERT_NE(text1, nullptr);
    text1->moveCursor(QTextCursor::End);
    text1->setFocus();
    QTest::keyClicks(text1, "hq");  // Tamil99: kaa
    MessageBox::QueueAnswer(MessageBox::Answer::Yes);
    // Exits through the menu with Yes queued, so the edited text is accepted.
    editor.findChild<QAction*>("mnuFileExit")->trigger();
  });
  FindCommand(main, "ETamil")->trigger();

  EXPECT_TRUE(mainHidden);
  EXPECT_EQ(opened, translated);
  ASSERT_EQ(MessageBox::TakeAsked().size(), 1u);
  EXPECT_TRUE(main.isVisible());
  // The pane holds the translation with the typed kaa appended.
  EXPECT_EQ(TamilPane(main).Text(), translated + tam({232, 163}));
}

TEST_F(EditTamilTextTest, LinesOfThePaneComeBackAsTheyWere) {
  FrmtransPre& main = ShownMainWindow();
  const std::string text = tam({232, 163}) + "\r\n" + tam({241});
  TamilPane(main).SetText(text);
  // The pane's "\r\n" reaches the editor as "\n", and the pane gets "\r\n" back, with no question
  // because nothing changed.
  PostEditorScript::Queue([](PostEditorWindow& editor) {
    EXPECT_EQ(editor.TamText(), tam({232, 163}) + "\n" + tam({241}));
  });
  FindCommand(main, "EdTamil")->trigger();
  EXPECT_EQ(TamilPane(main).Text(), text);
  EXPECT_TRUE(MessageBox::TakeAsked().empty());
}

// Records the order in which windows receive their close.
class CloseOrder : public QObject {
 public:
  std::vector<QString> closed;

 protected:
  // Returning false lets every close go through while its window's name is recorded.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) closed.push_back(watched->objectName());
    return false;
  }
};

// Windows opened later are closed first: FrmDev before FrmModifier. The main window shows again,
// and `programEnded_` stays 0.
TEST_F(EditTamilTextTest, ClosingTheEditorClosesTheOtherWindowsNewestFirst) {
  FrmtransPre& main = ShownMainWindow();
  FindCommand(main, "ChkMod")->trigger();
  Settle();
  FindCommand(main, "MnuDevinfo")->trigger();
  Settle();
  CloseOrder order;
  // The filter goes on every visible top-level window except the main one; each must have a name
  // so the order can be checked.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window != &main) {
      ASSERT_FALSE(window->objectName().isEmpty());
      window->installEventFilter(&order);
    }
  PostEditorScript::Queue([](PostEditorWindow& editor) { editor.close(); });
  FindCommand(main, "EdTamil")->trigger();
  Settle();
  ASSERT_EQ(order.closed.size(), 2u);
  EXPECT_EQ(order.closed[0], "FrmDev");
  EXPECT_EQ(order.closed[1], "FrmModifier");
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(programEnded_, 0);
}

}  // namespace
}  // namespace orunel::testing
