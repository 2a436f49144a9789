// On a real X server (tools/check-x11-desktop.sh runs this under Xvfb; elsewhere it is skipped):
// a long translation wraps only at blanks, and Tamil copied from the Tamil pane (names kept in their own
// letters too) is Unicode Tamil for another program, read back with xclip.
#include <QClipboard>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>

#include "engine/sentence/everyday_sentences.h"
#include "line_ends.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/rich_text_box.h"
#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

class X11DesktopTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
    if (QStandardPaths::findExecutable("xclip").isEmpty()) GTEST_SKIP() << "needs xclip";
    WorkbenchTest::SetUp();
  }

  // What another program reads from the clipboard. The event loop runs meanwhile: the program owns
  // the selection and must answer xclip's request.
  static std::string ReadWithXclip() {
    QProcess xclip;
    QEventLoop loop;
    QObject::connect(&xclip, &QProcess::finished, &loop, &QEventLoop::quit);
    xclip.start("xclip", {"-o", "-selection", "clipboard"});
    if (!xclip.waitForStarted()) return "(xclip did not start)";
    loop.exec();
    return xclip.readAllStandardOutput().toStdString();
  }
};

TEST_F(X11DesktopTest, LongTranslationWrapsAtBlanksAndCopiesAsUnicodeTamil) {
  FrmtransPre& main = TranslatingMainWindow();
  std::string english;
  int sentences = 0;
  for (const GoldenSentence& s : ReadGoldenSentences()) {
    english += s.english + ". ";
    ++sentences;
  }
  ASSERT_GE(sentences, 200);
  EnglishPane(main).SetText(english);
  FindCommand(main, "Trans")->trigger();
  ASSERT_FALSE(TamilPane(main).Text().empty());

  QTextEdit& pane = *TamilPane(main).Editor();
  ASSERT_GT(WrappedLineCount(pane), 20);
  EXPECT_EQ(LinesEndingInsideAWord(pane), std::vector<std::string>{});

  pane.selectAll();
  pane.copy();
  const std::string pasted = ReadWithXclip();
  EXPECT_EQ(pasted, TamToPlainUnicode(TamilPane(main).Text()));
  EXPECT_NE(pasted.find("\xE0\xAE"), std::string::npos) << "Tamil letters";
}

// Names a translation keeps in their own letters reach another program whole, never as '?'.
TEST_F(X11DesktopTest, NamesOutsideEnglishCopyWholeToAnotherProgram) {
  FrmtransPre& main = TranslatingMainWindow();
  EnglishPane(main).Editor()->setPlainText(QString::fromUtf8("Łódź café 中文 😀."));
  FindCommand(main, "Trans")->trigger();
  QTextEdit& pane = *TamilPane(main).Editor();
  ASSERT_TRUE(pane.toPlainText().contains(QString::fromUtf8("Łódź")));
  pane.selectAll();
  pane.copy();
  const std::string pasted = ReadWithXclip();
  for (const char* name : {"Łódź", "café", "中文", "😀"})
    EXPECT_NE(pasted.find(name), std::string::npos) << pasted;
  EXPECT_EQ(pasted.find('?'), std::string::npos) << pasted;
}

}  // namespace
}  // namespace orunel::testing
