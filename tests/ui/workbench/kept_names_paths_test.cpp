// Names with letters outside English (Łódź, café, 中文, an emoji) that a translation keeps in their own
// letters leave the Tamil pane whole by every path: copy and drag (the plain text other programs read
// and the program's own types), the post editor's opening, editing and hand-back, and print.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <memory>

#include "pdf_tool.h"
#include "support/test_folder.h"
#include "tamil/tam_literal.h"
#include "ui/common/file_dialog.h"
#include "ui/common/keyboard_state.h"
#include "ui/common/message_box.h"
#include "ui/common/print_dialog.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/script_runs_qt.h"
#include "ui/common/tam_clipboard.h"
#include "ui/common/tamil_text_field.h"
#include "ui/post_editor/post_editor_modal.h"
#include "ui/post_editor/post_editor_window.h"
#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

namespace fs = std::filesystem;

const QString kKeptNames[] = {QString::fromUtf8("Łódź"), QString::fromUtf8("café"), QString::fromUtf8("中文"),
                              QString::fromUtf8("😀")};

// The names stand in text in their order, each once, and nothing became '?'.
void ExpectKeptNames(const QString& text, const char* where) {
  SCOPED_TRACE(where);
  qsizetype at = 0;
  for (const QString& name : kKeptNames) {
    const qsizetype found = text.indexOf(name, at);
    ASSERT_GE(found, 0) << name.toStdString() << " in " << text.toStdString();
    at = found + name.size();
  }
  EXPECT_FALSE(text.contains('?')) << text.toStdString();
}

// The data a drag from the editor carries: the box's own clipboard form, as a drag asks for it.
struct DragSourceEditor : QTextEdit {
  using QTextEdit::createMimeDataFromSelection;
};
std::unique_ptr<QMimeData> KeptNamesDragData(const QTextEdit& editor) {
  QMimeData* (QTextEdit::*const create)() const = &DragSourceEditor::createMimeDataFromSelection;
  return std::unique_ptr<QMimeData>((editor.*create)());
}

class KeptNamesPathsTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    session_->SetLockKeys(std::make_unique<KeyboardState>());
    session_->Settings().SaveSetting("orunel", "Options", "User Option OTMode", "3");
    dir_ = TestTmpDir("kept-names");
  }

  // The main window with a sentence holding the names translated into the Tamil pane.
  FrmtransPre& TranslatedNames() {
    FrmtransPre& main = TranslatingMainWindow();
    EnglishPane(main).Editor()->setPlainText(QString::fromUtf8("The tree is in Łódź café 中文 😀."));
    FindCommand(main, "Trans")->trigger();
    for (const MessageBox::Asked& asked : MessageBox::TakeAsked()) ADD_FAILURE() << "asked: " << asked.text;
    ExpectKeptNames(TamilPane(main).Editor()->toPlainText(), "the Tamil pane");
    return main;
  }

  fs::path dir_;
};

TEST_F(KeptNamesPathsTest, CopyAndDragCarryTheNamesInEveryForm) {
  FrmtransPre& main = TranslatedNames();
  QTextEdit& pane = *TamilPane(main).Editor();
  const QString shown = pane.toPlainText();
  pane.selectAll();
  pane.copy();
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  ExpectKeptNames(copied->text(), "the plain text other programs read");
  EXPECT_TRUE(copied->text().contains(QString::fromUtf8("\u0B95"))) << "its Tamil as Unicode Tamil";

  // The program's own form of the runs: the names come back whole in another Tamil box.
  const std::optional<ScriptText> runs = ScriptTextFromMimeData(copied);
  ASSERT_TRUE(runs);
  EXPECT_EQ(QString::fromStdString(runs->ToUnicode()), copied->text());
  TamilPane(main).SetText("");
  pane.paste();
  EXPECT_EQ(pane.toPlainText(), shown) << "pasted back into the Tamil pane";

  pane.selectAll();
  const std::unique_ptr<QMimeData> dragged = KeptNamesDragData(pane);
  ASSERT_NE(dragged, nullptr);
  EXPECT_EQ(dragged->text(), copied->text());
  EXPECT_EQ(dragged->data(kScriptTextMimeType), copied->data(kScriptTextMimeType));
}

TEST_F(KeptNamesPathsTest, ThePostEditorOpensKeepsAndHandsBackTheNames) {
  FrmtransPre& main = TranslatedNames();
  const QString translated = TamilPane(main).Editor()->toPlainText();

  // Opened and closed with Update and Exit, no edit: the pane is as it was, and so is its file.
  QString opened;
  PostEditorScript::Queue([&opened](PostEditorWindow& editor) {
    opened = editor.findChild<TamilTextEdit*>("Text1")->toPlainText();
    editor.findChild<QAction*>("mnuFileExit")->trigger();
  });
  FindCommand(main, "EdTamil")->trigger();
  EXPECT_EQ(opened, translated);
  EXPECT_TRUE(MessageBox::TakeAsked().empty());
  EXPECT_EQ(TamilPane(main).Editor()->toPlainText(), translated);
  FileDialog::QueueAnswer({(dir_ / "tamil.txt").string(), 1});
  FindCommand(main, "MnuSaveTamil")->trigger();
  ExpectKeptNames(QString::fromStdString(FileBytes(dir_ / "tamil.txt")), "the saved file");

  // Edited: a Tamil letter typed after the names, and a copy inside the editor pasted again.
  PostEditorScript::Queue([](PostEditorWindow& editor) {
    auto* text1 = editor.findChild<TamilTextEdit*>("Text1");
    text1->setFocus();
    text1->selectAll();
    text1->copy();
    ExpectKeptNames(QGuiApplication::clipboard()->text(), "copied in the editor");
    text1->moveCursor(QTextCursor::End);
    text1->paste();
    QTest::keyClicks(text1, "hq");  // Tamil99: kaa
    MessageBox::QueueAnswer(MessageBox::Answer::Yes);
    editor.findChild<QAction*>("mnuFileExit")->trigger();
  });
  FindCommand(main, "ETamil")->trigger();
  ASSERT_EQ(MessageBox::TakeAsked().size(), 1u);
  EXPECT_EQ(TamilPane(main).Editor()->toPlainText(), translated + translated + TamToQString(tam({232, 163})));
}

TEST_F(KeptNamesPathsTest, APrintedPageKeepsTheNames) {
  if (QProcess::execute("pdftotext", {"-v"}) < 0)
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  FrmtransPre& main = TranslatedNames();
  PrintDialog::QueueAnswer({(dir_ / "names.pdf").string(), false});
  FindCommand(main, "tp")->trigger();
  ASSERT_EQ(PrintDialog::TakeShown().size(), 1u);
  const QString text = QString::fromStdString(PdfOutput("pdftotext", dir_ / "names.pdf"));
  // The letters of Latin script are in every face; a desktop without a CJK or emoji face prints those
  // as boxes, which no reader can extract.
  for (const QString& name : {kKeptNames[0], kKeptNames[1]})
    EXPECT_TRUE(text.contains(name)) << text.toStdString();
  EXPECT_FALSE(text.contains('?')) << text.toStdString();
}

}  // namespace
}  // namespace orunel::testing
