// What the main window does while nothing happens, and while a translation runs between events: no
// caret blinks in the panes during a run, and the Num Lock panel follows the keyboard's reports
// instead of being looked up again and again.
#include <QAction>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include "ui/common/rich_text_box.h"
#include "ui/workbench/main_menus.h"
#include "ui/workbench/main_window_host.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

// Counts the timer events of a text box's inner control (its caret blink) while a run is on.
class BlinkCounter : public QObject {
 public:
  BlinkCounter(QTextEdit& editor, const FrmtransPre& main) : main_(main) {
    for (QObject* child : editor.findChildren<QObject*>())
      if (child->inherits("QWidgetTextControl")) child->installEventFilter(this);
  }
  int blinks = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Timer && main_.Translation->Engine().Running()) ++blinks;
    return false;
  }

 private:
  const FrmtransPre& main_;
};

class IdleWindowTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
    WorkbenchTest::TearDown();
  }
  const int flashTime_ = QGuiApplication::styleHints()->cursorFlashTime();
};

TEST_F(IdleWindowTest, NoCaretBlinksInThePanesDuringARun) {
  FrmtransPre& main = TranslatingMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  // A caret that blinks every few milliseconds has blinks due whenever the run lets events through.
  QGuiApplication::styleHints()->setCursorFlashTime(4);
  EnglishPane(main).SetText("he is a boy. she is a girl. they are children. the tree is tall.");
  EnglishPane(main).Editor()->setFocus();
  QTest::qWait(20);
  BlinkCounter counter(*EnglishPane(main).Editor(), main);
  QTest::qSleep(20);
  FindCommand(main, "Trans")->trigger();
  ASSERT_FALSE(TamilPane(main).Text().empty());
  EXPECT_EQ(counter.blinks, 0);
  EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), 4) << "the caret blinks again after the run";
}

// A caret blink draws one line of its paragraph: the paragraph with the caret keeps its layout between
// paints, where Qt would take a whole paragraph of the pane apart again at each blink.
TEST_F(IdleWindowTest, TheCaretsParagraphKeepsItsLayoutBetweenBlinks) {
  FrmtransPre& main = ShownMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  std::string text;
  for (int i = 0; i < 200; ++i) text += "the boy is eating a red apple. ";
  for (RichTextBox* pane : {&EnglishPane(main), &TamilPane(main), &ClausePane(main)}) {
    SCOPED_TRACE(pane->objectName().toStdString());
    pane->SetText(text + "\r\n" + text);
    pane->Editor()->setFocus();
    pane->SetSelStart(10);
    EXPECT_TRUE(pane->Editor()->textCursor().block().layout()->cacheEnabled());
    pane->SetSelStart(static_cast<int>(text.size()) + 12);
    EXPECT_TRUE(pane->Editor()->textCursor().block().layout()->cacheEnabled());
    EXPECT_FALSE(pane->Editor()->document()->firstBlock().layout()->cacheEnabled()) << "the one left behind";
  }
}

// Where the platform cannot tell the keyboard's state (here: offscreen), the Num Lock presses the window
// sees decide; on an X server the server's indicator events do.
TEST_F(IdleWindowTest, TheNumLockPanelFollowsTheKeyboard) {
  FrmtransPre& main = ShownMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  EnglishPane(main).Editor()->setFocus();
  const std::string before = main.StatusPanelText(4);
  QTest::keyClick(EnglishPane(main).Editor(), Qt::Key_NumLock);
  EXPECT_NE(main.StatusPanelText(4), before);
  QTest::keyClick(EnglishPane(main).Editor(), Qt::Key_NumLock);
  EXPECT_EQ(main.StatusPanelText(4), before);
}

}  // namespace
}  // namespace orunel::testing
