// The panes during a Translate run: what the run produced is written into the panes in batches, but a
// window that opens in the middle of the run, and the end of the run, find every pane as it would be
// had each sentence been written the moment it was translated.
#include <QAction>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <string>

#include "ui/common/message_box.h"
#include "ui/common/modal_script.h"
#include "ui/common/rich_text_box.h"
#include "ui/workbench/main_menus.h"
#include "ui/workbench/main_window_host.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

struct PaneState {
  std::string tamil;
  std::string clauses;
  std::string status;
};

PaneState PanesOf(const FrmtransPre& main) {
  return {TamilPane(main).Text(), ClausePane(main).Text(), main.StatusPanelText(1)};
}

class TranslateRunPanesTest : public WorkbenchTest {
 protected:
  PaneState Translate(FrmtransPre& main, const std::string& english) {
    EnglishPane(main).SetText(english);
    FindCommand(main, "Trans")->trigger();
    return PanesOf(main);
  }
};

// The third sentence has a word the dictionary lacks: its questions open over panes that show the
// first two sentences exactly as a run of those two alone leaves them (the status aside, which counts
// the run's progress).
TEST_F(TranslateRunPanesTest, AWindowOpenedDuringARunShowsOverPanesBroughtUpToDate) {
  FrmtransPre& main = TranslatingMainWindow();
  const std::string before = "He is a boy. She is a girl";
  const PaneState firstTwo = Translate(main, before);
  ASSERT_FALSE(firstTwo.tamil.empty());
  ASSERT_FALSE(firstTwo.clauses.empty());

  MessageBox::QueueAnswer(MessageBox::Answer::Ok);  // the notice about "xyzzy"
  PaneState atChooser;
  ModalScript::Queue([&](QDialog& chooser) {
    atChooser = PanesOf(main);
    chooser.reject();  // no type for "xyzzy": the sentence is given up
  });
  const PaneState end = Translate(main, before + ". He saw xyzzy today. Tree");

  EXPECT_EQ(ModalScript::Pending(), 0);
  EXPECT_EQ(atChooser.tamil, firstTwo.tamil);
  EXPECT_EQ(atChooser.clauses, firstTwo.clauses);
  EXPECT_NE(atChooser.status.find("%  Translation completed (Press 'Esc' to Abort !)"), std::string::npos)
      << atChooser.status;
  EXPECT_EQ(end.tamil.substr(0, firstTwo.tamil.size()), firstTwo.tamil);
  EXPECT_GT(end.tamil.size(), firstTwo.tamil.size()) << "the sentence after the given-up one follows";
  EXPECT_EQ(end.status, "Translation completed | 1 sentence not translated");
  EXPECT_EQ(TamilPane(main).SelFontName(), "tam-vazhan") << "the translation is set in the TAM face";
  EXPECT_TRUE(TamilPane(main).Enabled());
}

// Esc pressed while the run lets the window handle its events: the run stops there, the sentence just
// translated is dropped, and the panes show where it stopped.
TEST_F(TranslateRunPanesTest, EscDuringARunStopsItWithThePanesWhereItStopped) {
  FrmtransPre& main = TranslatingMainWindow();
  const PaneState firstAlone = Translate(main, "He is a boy");

  QTimer::singleShot(0, &main, [&main] { QTest::keyClick(EnglishPane(main).Editor(), Qt::Key_Escape); });
  const PaneState end = Translate(main, "He is a boy. She is a girl. Tree");

  EXPECT_FALSE(main.Translation->Engine().Running());
  EXPECT_EQ(end.tamil, "") << "the sentence being translated is dropped";
  EXPECT_EQ(end.clauses, firstAlone.clauses);
  EXPECT_EQ(end.status, "0% of the text translated | Translation Aborted !");
  EXPECT_TRUE(TamilPane(main).Enabled());
  EXPECT_EQ(programEnded_, 0);
}

}  // namespace
}  // namespace orunel::testing
