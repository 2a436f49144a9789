// No text the panes accept can grow past the height their layout can finish: the height is measured
// with tab stops, and a font change, a narrower window and a Translate run check the same bound as
// Open and paste. The window goes on answering.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/test_folder.h"
#include "ui/common/file_dialog.h"
#include "ui/common/height_bound.h"
#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

namespace fs = std::filesystem;

class PaneHeightBoundTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    EXPECT_TRUE(MessageBox::TakeAsked().empty()) << "a message nobody expected";
    WorkbenchTest::TearDown();
  }
  static std::string TakeMessage() {
    const auto asked = MessageBox::TakeAsked();
    return asked.size() == 1 ? asked[0].text : std::to_string(asked.size()) + " messages";
  }
};

// Lines of one-digit fields between tabs, each line reaching three times across the pane: every
// field takes a tab stop of 80 pixels, so a line is three or four lines on the screen where its
// letters alone would fill a third of one.
std::string TabbedLines(int lines, int stopsPerLine) {
  std::string line;
  for (int stop = 0; stop < stopsPerLine; ++stop) line += std::to_string(stop % 10) + "\t";
  line.back() = '\n';
  std::string text;
  text.reserve(line.size() * static_cast<size_t>(lines));
  for (int k = 0; k < lines; ++k) text += line;
  return text;
}

TEST_F(PaneHeightBoundTest, ATabHeavyFileThenALargerFontAndANarrowerWindowKeepTheWindowAnswering) {
  FrmtransPre& main = ShownMainWindow();
  RichTextBox& pane = EnglishPane(main);
  const fs::path dir = TestTmpDir("height-bound");
  QTextEdit& editor = *pane.Editor();
  const double width = WrapWidthOf(editor) - 2 * editor.document()->documentMargin();
  const int stopsOnAScreenLine = std::max(1, static_cast<int>(width / 80));
  const int stopsPerLine = 3 * stopsOnAScreenLine;
  const auto tallAt = [&](int points, int lines) {
    QFont font = editor.font();
    font.setPointSize(points);
    return 3.0 * lines * QFontMetricsF(font).lineSpacing();
  };
  ASSERT_EQ(editor.font().pointSize(), 12);
  // Past the bound with its tabs, a third of it without them.
  const int tooMany = static_cast<int>(1.3 * kTallestLaidOutPixels / tallAt(12, 1));
  std::ofstream(dir / "fields.txt", std::ios::binary) << TabbedLines(tooMany, stopsPerLine);
  pane.SetText("english");
  FileDialog::QueueAnswer({(dir / "fields.txt").string(), 1});
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  FindCommand(main, "MnuOpen")->trigger();
  EXPECT_NE(TakeMessage().find("too long for the pane to lay out"), std::string::npos);
  EXPECT_EQ(pane.Text(), "english");

  // Fewer lines open; at 18 points they would pass the bound, and the font stays.
  const int fewer = static_cast<int>(1.15 * kTallestLaidOutPixels / tallAt(18, 1));
  ASSERT_LT(tallAt(12, fewer), 0.9 * kTallestLaidOutPixels);
  std::ofstream(dir / "fewer.txt", std::ios::binary) << TabbedLines(fewer, stopsPerLine);
  FileDialog::QueueAnswer({(dir / "fewer.txt").string(), 1});
  FindCommand(main, "MnuOpen")->trigger();
  ASSERT_EQ(pane.Text().substr(0, 2), "0\t");
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  FindCommand(main, "size4")->trigger();
  EXPECT_NE(TakeMessage().find("The font was not changed"), std::string::npos);
  EXPECT_EQ(editor.font().pointSize(), 12);

  // A window too narrow for the text keeps the lines at a width that holds it, until it is wide
  // enough again.
  const QSize size = main.size();
  const int wide = WrapWidthOf(editor);
  main.resize(main.minimumWidth(), size.height());
  QApplication::processEvents();
  // Five tab stops a screen line where there were nine: twice the lines, past the bound.
  ASSERT_LT(pane.RightMargin() / 80 * 3, wide / 80 * 2) << "narrow enough to pass the bound";
  EXPECT_FALSE(TextFitsLaidOut(editor, editor.font(), pane.RightMargin()));
  EXPECT_EQ(WrapWidthOf(editor), wide);
  main.resize(size);
  QApplication::processEvents();
  EXPECT_EQ(WrapWidthOf(editor), pane.RightMargin());
  QTest::qWait(10);  // the window answers
}

// The Tamil pane in a font so large that a few sentences pass the bound: the run stops with a
// message, and the Tamil written before stays.
TEST_F(PaneHeightBoundTest, ATranslateRunThatWouldPassTheBoundStopsAndKeepsWhatItWrote) {
  FrmtransPre& main = TranslatingMainWindow();
  RichTextBox& tamil = TamilPane(main);
  QFont huge = tamil.Editor()->font();
  huge.setPointSize(600);
  tamil.Editor()->setFont(huge);
  tamil.SetRightMargin(40);
  std::string english;
  for (int k = 0; k < 400; ++k) english += "He is a boy. ";
  EnglishPane(main).SetText(english);
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  FindCommand(main, "Trans")->trigger();
  EXPECT_NE(TakeMessage().find("too long for the Tamil pane"), std::string::npos);
  const std::string kept = tamil.Text();
  EXPECT_FALSE(kept.empty());
  LaidOutHeight height(tamil);
  height.AddDocument(*tamil.Editor()->document());
  EXPECT_TRUE(height.Fits());
  QTest::qWait(10);  // the window answers
}

}  // namespace
}  // namespace orunel::testing
