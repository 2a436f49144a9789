// English typed in the post editor's English mode (Scroll Lock) stays English after the editor
// closes: in the Tamil pane (in the English face), on the clipboard, in saved text and RTF files, and
// through the program's own RTF reader.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <filesystem>

#include "platform/rtf_document.h"
#include "support/drawn_stretches.h"
#include "support/script_text_print.h"
#include "support/test_folder.h"
#include "tamil/script_text.h"
#include "tamil/tam_literal.h"
#include "ui/common/file_dialog.h"
#include "ui/common/keyboard_state.h"
#include "ui/common/message_box.h"
#include "ui/common/pane_rtf.h"
#include "ui/common/print_dialog.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tamil_text_field.h"
#include "ui/post_editor/post_editor_modal.h"
#include "ui/post_editor/post_editor_window.h"
#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

namespace fs = std::filesystem;

class TamilPaneEnglishRunsTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    session_->SetLockKeys(std::make_unique<KeyboardState>());
    session_->Settings().SaveSetting("orunel", "Options", "User Option OTMode", "3");
    dir_ = TestTmpDir("english-runs");
  }

  // In the editor over the pane's text: Tamil kaa, Scroll Lock, English, Scroll Lock, Tamil ka.
  static void TypeTamilEnglishTamil(PostEditorWindow& editor) {
    auto* text1 = editor.findChild<TamilTextEdit*>("Text1");
    ASSERT_NE(text1, nullptr);
    text1->setFocus();
    QTest::keyClicks(text1, "hq");
    QTest::keyClick(text1, Qt::Key_ScrollLock);
    QTest::keyClicks(text1, " Hello, caf");
    QTest::keyClick(text1, Qt::Key_ScrollLock);
    QTest::keyClicks(text1, "h");
    MessageBox::QueueAnswer(MessageBox::Answer::Yes);
    editor.findChild<QAction*>("mnuFileExit")->trigger();
  }

  static ScriptText Expected() {
    ScriptText text = ScriptText::Tamil(tam({232, 163}));
    text.Append(" Hello, caf", Script::English);
    text.Append(tam({232}), Script::Tamil);
    return text;
  }

  void Save(FrmtransPre& main, const fs::path& path) {
    FileDialog::QueueAnswer({path.string(), 1});
    FindCommand(main, "MnuSaveTamil")->trigger();
  }

  fs::path dir_;
};

TEST_F(TamilPaneEnglishRunsTest, EnglishTypedInEnglishModeStaysEnglishInThePaneTheClipboardAndFiles) {
  FrmtransPre& main = ShownMainWindow();
  PostEditorScript::Queue(TypeTamilEnglishTamil);
  FindCommand(main, "EdTamil")->trigger();
  ASSERT_EQ(MessageBox::TakeAsked().size(), 1u);

  // The pane: Tamil in the TAM face, the English as English in an English face.
  EXPECT_EQ(TamilPane(main).ScriptRuns(), Expected());
  EXPECT_EQ(TamilPane(main).Text(), tam({232, 163}) + " Hello, caf" + tam({232}));
  using Stretches = std::vector<std::pair<QString, QString>>;
  EXPECT_EQ(DrawnStretches(*TamilPane(main).Editor()),
            (Stretches{{TamToQString(tam({232, 163})), "TAM-Vazhan"},
                       {" Hello, caf", "Arial"},
                       {TamToQString(tam({232})), "TAM-Vazhan"}}));

  // The clipboard: plain English in the Unicode text.
  TamilPane(main).Editor()->selectAll();
  TamilPane(main).Editor()->copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "கா Hello, caf"
            "க");

  // Plain text: UTF-8 with the English as typed.
  Save(main, dir_ / "mixed.txt");
  EXPECT_EQ(FileBytes(dir_ / "mixed.txt"),
            "கா Hello, caf"
            "க");

  // RTF: the English run in the English face, and the program's reader gets both scripts back.
  Save(main, dir_ / "mixed.rtf");
  const std::string rtf = FileBytes(dir_ / "mixed.rtf");
  EXPECT_NE(rtf.find("Arial;"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find(" Hello, caf"), std::string::npos) << rtf;
  const RtfReadResult read = ReadRtf(rtf);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.document.Text(), TamilPane(main).Text());
  TamilPane(main).SetText("");
  LoadPaneDocument(TamilPane(main), read.document);
  EXPECT_EQ(TamilPane(main).ScriptRuns(), Expected());
  EXPECT_EQ(FileDialog::TakeShownTitles().size(), 2u);

  // And the editor opened again gets the English as English.
  ScriptText reopened;
  PostEditorScript::Queue([&reopened](PostEditorWindow& editor) {
    reopened = editor.Runs();
    editor.close();
  });
  FindCommand(main, "EdTamil")->trigger();
  EXPECT_EQ(reopened, Expected());
  EXPECT_EQ(TamilPane(main).ScriptRuns(), Expected());
}

TEST_F(TamilPaneEnglishRunsTest, PrintedEnglishStaysEnglish) {
  if (QProcess::execute("pdftotext", {"-v"}) < 0)
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  FrmtransPre& main = ShownMainWindow();
  TamilPane(main).SetScriptRuns(Expected());
  PrintDialog::QueueAnswer({(dir_ / "mixed.pdf").string(), false});
  FindCommand(main, "tp")->trigger();
  ASSERT_EQ(PrintDialog::TakeShown().size(), 1u);
  QProcess pdftotext;
  pdftotext.start("pdftotext", {QString::fromStdString((dir_ / "mixed.pdf").string()), "-"});
  ASSERT_TRUE(pdftotext.waitForFinished(-1));
  const std::string text = pdftotext.readAllStandardOutput().toStdString();
  EXPECT_NE(text.find("Hello, caf"), std::string::npos) << text;
  EXPECT_NE(text.find("க"), std::string::npos) << text;
}

// What the program writes into the pane is TAM text, also where the caret stands after English.
TEST_F(TamilPaneEnglishRunsTest, BytesWrittenNextToEnglishAreTamil) {
  FrmtransPre& main = ShownMainWindow();
  ScriptText endsInEnglish = ScriptText::Tamil(tam({232}));
  endsInEnglish.Append("ok", Script::English);
  TamilPane(main).SetScriptRuns(endsInEnglish);
  TamilPane(main).SetSelStart(3);
  TamilPane(main).SetSelText(tam({163}));
  ScriptText expected = endsInEnglish;
  expected.Append(tam({163}), Script::Tamil);
  EXPECT_EQ(TamilPane(main).ScriptRuns(), expected);

  TamilPane(main).SetSelStart(3);
  TamilPane(main).SetSelLength(0);
  TamilPane(main).SetText(tam({232, 163}));
  EXPECT_EQ(TamilPane(main).ScriptRuns(), ScriptText::Tamil(tam({232, 163})));
}

}  // namespace
}  // namespace orunel::testing
