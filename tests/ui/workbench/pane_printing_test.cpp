// Printing a pane: Tamil in a PDF extracts as the pane's Unicode Tamil, letter for letter; a print
// taller than the text layout can hold at once comes out whole; a long print shows its progress and
// Cancel stops it; what cannot be printed is said.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>

#include "pdf_tool.h"
#include "support/test_folder.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/message_box.h"
#include "ui/common/print_dialog.h"
#include "ui/common/rich_text_box.h"
#include "ui/workbench/main_commands.h"
#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

namespace fs = std::filesystem;

std::string WithoutBlanks(const std::string& text) {
  std::string kept;
  for (char c : text)
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t' && c != '\f') kept.push_back(c);
  return kept;
}

class PanePrintingTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    if (QProcess::execute("pdftotext", {"-v"}) < 0)
      GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    WorkbenchTest::SetUp();
    dir_ = TestTmpDir("printing");
  }
  void TearDown() override {
    EXPECT_TRUE(MessageBox::TakeAsked().empty()) << "a message nobody expected";
    PrintDialog::TakeShown();
    WorkbenchTest::TearDown();
  }
  static void Run(FrmtransPre& main, const char* command) { FindCommand(main, command)->trigger(); }

  fs::path dir_;
};

// Every kind of Tamil letter: vowels, pulli, the u and uu signs, i and ii, the signs written before
// their consonant (e, ee, ai), the split signs (o, oo, au), grantha letters and the aytham.
const char kVariedTamil[] =
    "அம்மா ஆடு இலை ஈ உலகம் ஊர் எலி ஏணி ஐந்து ஒன்று ஓடம் ஔவை\n"
    "கொக்கு பூனை சூரியன் நீர் கிளி பெண் கேள் மை தை தெரு கொடு கோவில் கௌரவம் நௌ\n"
    "ஜன்னல் ஜு ஸ்ரீ கஷ்டம் ஹரி க்ஷேத்திரம் அஃது எஃகு முருகன் வீட்டுக்குப் போனான்";

TEST_F(PanePrintingTest, PrintedTamilExtractsAsThePanesUnicodeTamil) {
  FrmtransPre& main = ShownMainWindow();
  int leftOut = 0;
  const std::string tam = UnicodeToTamLeavingOut(kVariedTamil, leftOut);
  ASSERT_EQ(leftOut, 0);
  TamilPane(main).SetText(tam);
  const std::string unicode = TamToPlainUnicode(TamilPane(main).Text());
  ASSERT_EQ(WithoutBlanks(unicode), WithoutBlanks(kVariedTamil));
  EnglishPane(main).SetText("The English pane keeps its text");

  PrintDialog::QueueAnswer({(dir_ / "tamil.pdf").string(), false});
  Run(main, "tp");
  PrintDialog::QueueAnswer({(dir_ / "english.pdf").string(), false});
  Run(main, "ep");

  const std::string tamil = PdfOutput("pdftotext", dir_ / "tamil.pdf");
  EXPECT_NE(WithoutBlanks(tamil).find(WithoutBlanks(unicode)), std::string::npos) << "extracted:\n"
                                                                                  << tamil << "\npane:\n"
                                                                                  << unicode;
  EXPECT_NE(tamil.find("பெண் கேள் மை தை தெரு"), std::string::npos) << "words stay apart: " << tamil;
  EXPECT_NE(PdfOutput("pdftotext", dir_ / "english.pdf").find("The English pane keeps its text"),
            std::string::npos);
}

TEST_F(PanePrintingTest, APrintTallerThanOneLayoutComesOutWhole) {
  FrmtransPre& main = ShownMainWindow();
  // At this resolution 2,000 lines are taller than the text layout can hold at once (at 1,200 dpi the
  // same happens after some 2,400 pages).
  constexpr int kLines = 2000;
  std::string text;
  for (int k = 0; k < kLines; ++k) text += "line " + std::to_string(k) + (k + 1 < kLines ? "\r\n" : "");
  EnglishPane(main).SetText(text);
  PrintDialog::QueueAnswer({(dir_ / "long.pdf").string(), false, 96000});
  Run(main, "ep");

  const std::string info = PdfOutput("pdfinfo", dir_ / "long.pdf");
  EXPECT_EQ(info.find("Pages:           1\n"), std::string::npos) << info;
  // Every line once, in order, across the parts.
  const std::string printed = PdfOutput("pdftotext", dir_ / "long.pdf");
  int next = 0;
  size_t at = 0;
  while ((at = printed.find("line ", at)) != std::string::npos) {
    at += 5;
    const int number = std::stoi(printed.substr(at));
    ASSERT_EQ(number, next) << "after line " << next - 1;
    ++next;
  }
  EXPECT_EQ(next, kLines);
}

TEST_F(PanePrintingTest, CancelStopsALongPrintAndWritesNothing) {
  FrmtransPre& main = ShownMainWindow();
  main.Commands->Files.Pacing = {1024, 0};
  std::string text;
  for (int k = 0; k < 600; ++k) text += "line " + std::to_string(k) + "\r\n";
  EnglishPane(main).SetText(text);
  QString pressedIn;
  QTimer::singleShot(0, [&pressedIn] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    pressedIn = modal->objectName();
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  PrintDialog::QueueAnswer({(dir_ / "stopped.pdf").string(), false});
  Run(main, "ep");
  EXPECT_EQ(pressedIn, "ProgressWindow");
  EXPECT_FALSE(fs::exists(dir_ / "stopped.pdf"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the progress window stays";

  // Not stopped, the same print is written whole.
  PrintDialog::QueueAnswer({(dir_ / "whole.pdf").string(), false});
  Run(main, "ep");
  EXPECT_NE(PdfOutput("pdftotext", dir_ / "whole.pdf").find("line 599"), std::string::npos);
}

TEST_F(PanePrintingTest, PagesTooTallToLayOutAreRefusedWithAMessage) {
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("a few words");
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  PrintDialog::QueueAnswer({(dir_ / "refused.pdf").string(), false, 1000000});
  Run(main, "ep");
  const auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].text.find("could not be printed"), std::string::npos) << asked[0].text;
  EXPECT_FALSE(fs::exists(dir_ / "refused.pdf"));
}

// A print killed half-way leaves its temporary file; the next print to a PDF file clears it, and
// leaves alone the one another print still holds.
TEST_F(PanePrintingTest, APrintClearsTheTemporaryFilesOfPrintsThatDied) {
  const QByteArray tmpBefore = qgetenv("TMPDIR");
  const fs::path tmp = dir_ / "tmp";
  fs::create_directories(tmp);
  qputenv("TMPDIR", QByteArray::fromStdString(tmp.string()));
  std::ofstream(tmp / "orunel-print-Ab12Cd.pdf") << "%PDF- left by a print that died";
  std::ofstream(tmp / "orunel-print-Ef34Gh.pdf") << "%PDF- another print's, in progress";
  std::ofstream(tmp / "someone-else.pdf") << "%PDF-";
  const int held = open((tmp / "orunel-print-Ef34Gh.pdf").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_SH), 0);

  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("a line");
  PrintDialog::QueueAnswer({(dir_ / "printed.pdf").string(), false});
  Run(main, "PEng");
  close(held);
  if (tmpBefore.isNull())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", tmpBefore);

  EXPECT_TRUE(fs::exists(dir_ / "printed.pdf"));
  EXPECT_FALSE(fs::exists(tmp / "orunel-print-Ab12Cd.pdf"));
  EXPECT_TRUE(fs::exists(tmp / "orunel-print-Ef34Gh.pdf"));
  EXPECT_TRUE(fs::exists(tmp / "someone-else.pdf"));
  size_t left = 0;
  for (const auto& entry : fs::directory_iterator(tmp))
    left += entry.path().filename().string().rfind("orunel-print-", 0) == 0;
  EXPECT_EQ(left, 1u) << "the print's own file is gone too";
}

}  // namespace
}  // namespace orunel::testing
