// Open, Save and Print of the main window: plain text and RTF round trips, the names that choose the
// format, overwrite questions, failures that keep the panes and the old file, and printing to PDF.
#include "ui/workbench/pane_files.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QTest>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "pdf_tool.h"
#include "platform/rtf_document.h"
#include "support/test_folder.h"
#include "tamil/tam_literal.h"
#include "ui/common/file_dialog.h"
#include "ui/common/message_box.h"
#include "ui/common/print_dialog.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tam_font.h"
#include "ui/workbench/main_commands.h"
#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Every TAM glyph code and the blank, as a Tamil pane holds them.
std::string AllTamBytes() {
  std::string bytes = "a ";
  for (int b = 128; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  return bytes + "\r\n" + tam({239, 163, 161, 32, 229, 188});
}

class PaneFilesTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    dir_ = TestTmpDir("files");
  }
  void TearDown() override {
    EXPECT_TRUE(MessageBox::TakeAsked().empty()) << "a message nobody expected";
    WorkbenchTest::TearDown();
  }

  static void Choose(const fs::path& path, int filter = 1) {
    FileDialog::QueueAnswer({path.string(), filter});
  }
  static void Run(FrmtransPre& main, const char* command) { FindCommand(main, command)->trigger(); }

  fs::path dir_;
};

// நான் ஒரு in TAM bytes.
std::string NaanOru() {
  return tam({239, 163, 161, 32, 229, 188});
}

TEST_F(PaneFilesTest, TamilLeavesAsUnicodeTamilAndOurRtfGivesTheExactBytesBack) {
  FrmtransPre& main = ShownMainWindow();
  TamilPane(main).SetText(NaanOru() + "\r\n" + NaanOru());
  Choose(dir_ / "tamil.txt");
  Run(main, "MnuSaveTamil");
  EXPECT_EQ(FileBytes(dir_ / "tamil.txt"), "நான் ஒரு\r\nநான் ஒரு") << "plain text is UTF-8 Unicode Tamil";

  const std::string tamil = AllTamBytes();
  TamilPane(main).SetText(tamil);
  Choose(dir_ / "tamil.rtf");
  Run(main, "MnuSaveTamil");
  EnglishPane(main).SetText("old");
  TamilPane(main).SetText("kept");
  Choose(dir_ / "tamil.rtf");
  Run(main, "MnuOpen");
  EXPECT_EQ(EnglishPane(main).Text(), tamil);
  EXPECT_EQ(TamilPane(main).Text(), "kept") << "Open leaves the Tamil pane";
  EXPECT_EQ(FileDialog::TakeShownTitles(),
            (std::vector<std::string>{"Save Tamil Content", "Save Tamil Content", ""}));

  // Other word processors see Unicode Tamil (\uN) in a Unicode Tamil font, and skip the TAM bytes.
  TamilPane(main).SetText(NaanOru());
  Choose(dir_ / "short.rtf");
  Run(main, "SaveT");
  const std::string rtf = FileBytes(dir_ / "short.rtf");
  EXPECT_NE(rtf.find("Noto Sans Tamil;"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("MS Sans Serif;"), std::string::npos) << "and the English font";
  EXPECT_NE(rtf.find("{\\*\\orunetam \\'ef\\'a3\\'a1\\'20\\'e5\\'bc}\\u2984?\\u3006?\\u2985?\\u3021? "
                     "\\u2962?\\u2992?\\u3009?"),
            std::string::npos)
      << rtf;
  FileDialog::TakeShownTitles();
}

TEST_F(PaneFilesTest, FilesInTheOlderTamFormStillOpenUnchanged) {
  FrmtransPre& main = ShownMainWindow();
  const std::string tamil = AllTamBytes();
  WriteFile(dir_ / "old.txt", tamil);
  RtfDocument old;
  old.Append(tamil, RtfFormat{kTamFontFamily, 12.75});
  WriteFile(dir_ / "old.rtf", WriteRtf(old));
  for (const char* name : {"old.txt", "old.rtf"}) {
    SCOPED_TRACE(name);
    EnglishPane(main).SetText("");
    Choose(dir_ / name);
    Run(main, "MnuOpen");
    EXPECT_EQ(EnglishPane(main).Text(), tamil);
  }
  EXPECT_EQ(main.StatusPanelText(1).find("no form"), std::string::npos) << main.StatusPanelText(1);
}

TEST_F(PaneFilesTest, Utf8FilesOpenAsUtf8AndWhatHasNoFormIsCounted) {
  FrmtransPre& main = ShownMainWindow();
  const std::string english = "\x93Hello,\x94 she said \x85 caf\xe9";
  for (const std::string& bom : {std::string(), std::string("\xEF\xBB\xBF")}) {
    WriteFile(dir_ / "quotes.txt", bom + "“Hello,” she said … café");
    Choose(dir_ / "quotes.txt");
    Run(main, "MnuOpen");
    EXPECT_EQ(EnglishPane(main).Text(), english) << "with a BOM: " << !bom.empty();
  }
  main.SetStatusPanelText(1, "");
  WriteFile(dir_ / "arrows.txt", "a → b ⇒ c\r\nநான்");
  Choose(dir_ / "arrows.txt");
  Run(main, "Open");
  // The pane keeps the arrows; translation reads them as characters with no form.
  EXPECT_EQ(EnglishPane(main).Editor()->toPlainText().left(9), QString::fromUtf8("a → b ⇒ c"));
  EXPECT_EQ(EnglishPane(main).Text(), "a ? b ? c\r\n" + tam({239, 163, 161}));
  EXPECT_EQ(main.StatusPanelText(1),
            "2 characters of the file have no 8-bit form (the pane keeps them, and translation keeps them as "
            "they are)");
}

// Characters outside Windows-1252 (and beyond 16 bits) stay in the English pane from Open to Save,
// as pasted ones do.
TEST_F(PaneFilesTest, OpenAndSaveKeepEveryCharacterOfAUtf8File) {
  FrmtransPre& main = ShownMainWindow();
  const std::string text = "Łódź 中文 😀 café\r\nநான் ஒரு";
  WriteFile(dir_ / "world.txt", text);
  Choose(dir_ / "world.txt");
  Run(main, "MnuOpen");
  EXPECT_EQ(EnglishPane(main).Editor()->toPlainText().left(15), QString::fromUtf8("Łódź 中文 😀 café"));
  Choose(dir_ / "again.txt");
  Run(main, "MnuSave");
  EXPECT_EQ(FileBytes(dir_ / "again.txt"), text);
}

// What a .txt file keeps, RTF keeps: characters outside Windows-1252 (and beyond 16 bits) open from
// the RTF the pane wrote as themselves, never as "?", and the next save writes the same file.
TEST_F(PaneFilesTest, OpenAndSaveKeepEveryCharacterOfAnRtfFile) {
  FrmtransPre& main = ShownMainWindow();
  const QString text = QString::fromUtf8("Łódź café 中文 😀");
  WriteFile(dir_ / "world.txt", text.toStdString());
  Choose(dir_ / "world.txt");
  Run(main, "MnuOpen");
  Choose(dir_ / "world.rtf");
  Run(main, "MnuSave");
  const std::string rtf = FileBytes(dir_ / "world.rtf");
  EnglishPane(main).SetText("");
  Choose(dir_ / "world.rtf");
  Run(main, "MnuOpen");
  EXPECT_EQ(EnglishPane(main).Editor()->toPlainText(), text);
  EXPECT_EQ(EnglishPane(main).Text(),
            "?\xf3"
            "d? caf\xe9 ?? ??")
      << "the pane's 8-bit text holds '?' for them; translation reads them spelled out";
  EXPECT_EQ(main.StatusPanelText(1),
            "5 characters of the file have no 8-bit form (the pane keeps them, and translation keeps them as "
            "they are)");
  Choose(dir_ / "again.rtf");
  Run(main, "MnuSave");
  EXPECT_EQ(FileBytes(dir_ / "again.rtf"), rtf);
  Choose(dir_ / "again.txt");
  Run(main, "MnuSave");
  EXPECT_EQ(FileBytes(dir_ / "again.txt"), text.toStdString());
}

// An opened line with letters outside English translates without a question about any piece of a
// word ("Łódź café" asked to add "ód" and then "café"): each name comes out in the Tamil pane in its
// own letters, and the Tamil pane's .txt and RTF keep them.
TEST_F(PaneFilesTest, NamesOfAnOpenedFileComeThroughATranslationInTheirOwnLetters) {
  FrmtransPre& main = TranslatingMainWindow();
  const QString names[] = {QString::fromUtf8("Łódź"), QString::fromUtf8("café"), QString::fromUtf8("中文"),
                           QString::fromUtf8("😀")};
  WriteFile(dir_ / "names.txt", "Łódź café 中文 😀.");
  Choose(dir_ / "names.txt");
  Run(main, "MnuOpen");
  Run(main, "Trans");
  for (const MessageBox::Asked& asked : MessageBox::TakeAsked()) ADD_FAILURE() << "asked: " << asked.text;
  EXPECT_EQ(main.StatusPanelText(1), "Translation completed");

  const QString tamil = TamilPane(main).Editor()->toPlainText();
  qsizetype at = 0;
  for (const QString& name : names) {
    const qsizetype found = tamil.indexOf(name, at);
    ASSERT_GE(found, 0) << name.toStdString() << " in " << tamil.toStdString();
    EXPECT_EQ(tamil.indexOf(name, found + 1), -1) << name.toStdString() << " once";
    at = found + name.size();
  }
  EXPECT_FALSE(tamil.contains('?')) << tamil.toStdString();

  Choose(dir_ / "tamil.txt");
  Run(main, "MnuSaveTamil");
  Choose(dir_ / "tamil.rtf");
  Run(main, "MnuSaveTamil");
  const std::string saved = FileBytes(dir_ / "tamil.txt");
  for (const QString& name : names)
    EXPECT_NE(saved.find(name.toStdString()), std::string::npos) << name.toStdString() << " in " << saved;
  EnglishPane(main).SetText("");
  Choose(dir_ / "tamil.rtf");
  Run(main, "MnuOpen");
  const QString reopened = EnglishPane(main).Editor()->toPlainText();
  for (const QString& name : names) EXPECT_TRUE(reopened.contains(name)) << reopened.toStdString();
}

// Open then Save of a text file is byte for byte the file: its line ends stay its own. Text that no
// file gave (after New) ends its lines in CR LF.
TEST_F(PaneFilesTest, ASavedTextFileKeepsItsOwnLineEnds) {
  FrmtransPre& main = ShownMainWindow();
  const std::string files[] = {"one\ntwo\n", "one\r\ntwo", "one\rtwo\r", "caf\xc3\xa9\n\nநான்\n"};
  int k = 0;
  for (const std::string& bytes : files) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    const fs::path path = dir_ / ("file" + std::to_string(++k) + ".txt");
    WriteFile(path, bytes);
    Choose(path);
    Run(main, "MnuOpen");
    const fs::path saved = dir_ / ("saved" + std::to_string(k) + ".txt");
    Choose(saved);
    Run(main, "MnuSave");
    EXPECT_EQ(FileBytes(saved), bytes);
  }
  Run(main, "MnuNew");
  EnglishPane(main).SetText("one\r\ntwo");
  Choose(dir_ / "new.txt");
  Run(main, "MnuSave");
  EXPECT_EQ(FileBytes(dir_ / "new.txt"), "one\r\ntwo");
}

// An RTF file has no line ends of its own: a text file saved as RTF and opened again saves as text with
// the line ends of the text file (it wrote CR LF for an LF file).
TEST_F(PaneFilesTest, TextThroughRtfKeepsTheLineEndsOfItsTextFile) {
  FrmtransPre& main = ShownMainWindow();
  for (const std::string bytes : {"one\ntwo\n", "one\rtwo", "one\r\ntwo\r\n"}) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    WriteFile(dir_ / "first.txt", bytes);
    Choose(dir_ / "first.txt");
    Run(main, "MnuOpen");
    Choose(dir_ / "kept.rtf", 2);
    Run(main, "MnuSave");
    Choose(dir_ / "kept.rtf");
    Run(main, "MnuOpen");
    Choose(dir_ / "again.txt");
    Run(main, "MnuSave");
    EXPECT_EQ(FileBytes(dir_ / "again.txt"), bytes);
    fs::remove(dir_ / "kept.rtf");
    fs::remove(dir_ / "again.txt");
  }
}

// The Open dialog starts on every kind it reads: an RTF file the user saved shows with the text files
// (it started on *.txt). The save dialogs keep their own kind.
TEST_F(PaneFilesTest, OpenStartsOnEveryKindItReads) {
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("one");
  Choose(dir_ / "saved", 2);  // the RTF kind, chosen in a save dialog
  Run(main, "MnuSave");
  ASSERT_TRUE(fs::exists(dir_ / "saved.rtf"));
  QString startedOn;
  QTimer::singleShot(0, [&startedOn] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "the open dialog is shown";
    startedOn = dialog->selectedNameFilter();
    dialog->reject();
  });
  Run(main, "MnuOpen");
  EXPECT_EQ(startedOn, "Text and RichText (*.txt *.rtf)");
  EXPECT_EQ(main.Commands->Files.CD.FilterIndex, 2) << "the save dialog's kind is kept";
}

// A lone CR ends a line whatever the file's encoding; CR LF is one line end.
TEST_F(PaneFilesTest, EveryLineEndOfAFileIsKept) {
  FrmtransPre& main = ShownMainWindow();
  using namespace std::string_literals;
  const std::pair<const char*, std::string> files[] = {
      {"ascii.txt", "rice\rHe ate\r\nit"},
      {"utf8.txt", "ric\xC3\xA9\rHe ate\r\nit"},
      {"cp1252.txt", "ric\xE9\rHe ate\r\nit"},
      {"utf16.txt", "\xFF\xFEr\0\r\0H\0\r\0\n\0i\0"s},
  };
  const std::string expected[] = {"rice\r\nHe ate\r\nit", "ric\xE9\r\nHe ate\r\nit",
                                  "ric\xE9\r\nHe ate\r\nit", "r\r\nH\r\ni"};
  for (size_t k = 0; k < std::size(files); ++k) {
    SCOPED_TRACE(files[k].first);
    WriteFile(dir_ / files[k].first, files[k].second);
    Choose(dir_ / files[k].first);
    Run(main, "MnuOpen");
    EXPECT_EQ(EnglishPane(main).Text(), expected[k]);
  }
}

// UTF-16 by its byte order mark, strict UTF-8, and a file that mixes encodings says how it was read.
TEST_F(PaneFilesTest, EachEncodingIsReadAsItIsAndAMixedFileSaysHow) {
  FrmtransPre& main = ShownMainWindow();
  using namespace std::string_literals;
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
    std::string status;
  };
  const Case cases[] = {
      {"le.txt",
       "\xFF\xFE"
       "a\0 \0\xA8\x0B\xBE\x0B\xA9\x0B\xCD\x0B"s,
       "a " + tam({239, 163, 161}), "Read as UTF-16"},
      {"be.txt", "\xFE\xFF\0a\0 \x0B\xA8\x0B\xBE\x0B\xA9\x0B\xCD"s, "a " + tam({239, 163, 161}),
       "Read as UTF-16"},
      {"stray.txt", "caf\xC3\xA9 it\x92s", "caf\xE9 it\x92s",
       "Read as UTF-8; 1 byte that is not UTF-8 was read as Windows-1252"},
      {"mostly1252.txt", "\xC3\xA9 \xE9\xE8", "\xC3\xA9 \xE9\xE8",
       "Read as Windows-1252: the file is not valid UTF-8"},
      // An overlong CR is not UTF-8, and no line end.
      {"overlong.txt", "rice\xC0\x8DHe", "rice\xC0\x8DHe", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    main.SetStatusPanelText(1, "");
    WriteFile(dir_ / c.name, c.bytes);
    Choose(dir_ / c.name);
    Run(main, "MnuOpen");
    EXPECT_EQ(EnglishPane(main).Text(), c.text);
    EXPECT_EQ(main.StatusPanelText(1), c.status);
  }
}

TEST_F(PaneFilesTest, SavingTextCountsTamGlyphCodesThatHaveNoUnicodeForm) {
  FrmtransPre& main = ShownMainWindow();
  TamilPane(main).SetText(AllTamBytes());
  main.SetStatusPanelText(1, "");
  Choose(dir_ / "tamil.txt");
  Run(main, "MnuSaveTamil");
  const std::string status = main.StatusPanelText(1);
  EXPECT_NE(status.find(" Tamil glyph codes have no Unicode form and were left out of "), std::string::npos)
      << status;
  EXPECT_GT(std::atoi(status.c_str()), 0) << status;
  main.SetStatusPanelText(1, "");
  TamilPane(main).SetText(NaanOru());
  Choose(dir_ / "tamil.txt");
  MessageBox::QueueAnswer(MessageBox::Answer::Yes);  // replace it
  Run(main, "MnuSaveTamil");
  MessageBox::TakeAsked();
  EXPECT_EQ(main.StatusPanelText(1), "") << "nothing left out";
}

// A Tamil file opened in the English pane brings the Tamil font; New, Close All and the next Open
// give the pane its own font back for what is typed or opened next.
TEST_F(PaneFilesTest, TheEnglishPaneGetsItsOwnFontBack) {
  FrmtransPre& main = ShownMainWindow();
  TamilPane(main).SetText(NaanOru());
  Choose(dir_ / "tamil.rtf");
  Run(main, "SaveT");
  WriteFile(dir_ / "english.txt", "plain english");
  QTextEdit* pane = EnglishPane(main).Editor();
  const auto familyAt = [pane](int position) {
    QTextCursor cursor(pane->document());
    cursor.setPosition(position);
    return cursor.charFormat().font().resolve(pane->font()).family().toStdString();
  };
  for (const char* next : {"MnuNew", "MnuClose", "MnuOpen"}) {
    SCOPED_TRACE(next);
    Choose(dir_ / "tamil.rtf");
    Run(main, "MnuOpen");
    ASSERT_EQ(familyAt(1), kTamFontFamily) << "the Tamil shows in the Tamil font";
    if (std::string(next) == "MnuOpen") Choose(dir_ / "english.txt");
    Run(main, next);
    pane->setFocus();
    pane->moveCursor(QTextCursor::End);
    QTest::keyClicks(pane, "ab");
    EXPECT_NE(familyAt(1), kTamFontFamily);
    EXPECT_NE(familyAt(pane->document()->characterCount() - 1), kTamFontFamily);
  }
}

TEST_F(PaneFilesTest, EnglishFormattingSurvivesRtf) {
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("plain bold italic");
  QTextCursor cursor(EnglishPane(main).Editor()->document());
  cursor.setPosition(6);
  cursor.setPosition(10, QTextCursor::KeepAnchor);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  bold.setForeground(QColor(255, 0, 0));
  cursor.mergeCharFormat(bold);
  cursor.setPosition(11);
  cursor.setPosition(17, QTextCursor::KeepAnchor);
  QTextCharFormat italic;
  italic.setFontItalic(true);
  italic.setFontPointSize(16);
  cursor.mergeCharFormat(italic);

  Choose(dir_ / "english.rtf");
  Run(main, "MnuSave");
  EnglishPane(main).SetText("");
  Choose(dir_ / "english.rtf");
  Run(main, "Open");
  EXPECT_EQ(EnglishPane(main).Text(), "plain bold italic");
  QTextCursor at(EnglishPane(main).Editor()->document());
  at.setPosition(8);
  EXPECT_TRUE(at.charFormat().font().bold());
  EXPECT_EQ(at.charFormat().foreground().color(), QColor(255, 0, 0));
  at.setPosition(13);
  EXPECT_TRUE(at.charFormat().fontItalic());
  EXPECT_EQ(at.charFormat().fontPointSize(), 16);
  at.setPosition(3);
  EXPECT_FALSE(at.charFormat().font().bold());
}

TEST_F(PaneFilesTest, TheNameChoosesTheFormat) {
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("one\r\ntwo");
  struct Case {
    const char* chosen;
    int filter;
    const char* written;
    bool plain;
  };
  const Case cases[] = {
      {"a.txt", 1, "a.txt", true},
      {"b.TXT", 2, "b.TXT", true},
      {"c.Txt", 1, "c.Txt", true},
      {"d", 1, "d.txt", true},
      {"e", 2, "e.rtf", false},
      {"f", 3, "f", false},
      {"notestxt", 2, "notestxt.rtf", false},
      {"g.rtf", 1, "g.rtf", false},
      {"h.doc", 1, "h.doc", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    Choose(dir_ / c.chosen, c.filter);
    Run(main, "MnuSave");
    ASSERT_TRUE(fs::exists(dir_ / c.written));
    const std::string bytes = FileBytes(dir_ / c.written);
    EXPECT_EQ(bytes == "one\r\ntwo", c.plain);
    EXPECT_EQ(LooksLikeRtf(bytes), !c.plain);
  }
}

TEST_F(PaneFilesTest, CancelChangesNothing) {
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("english");
  TamilPane(main).SetText("tamil");
  for (const char* command : {"MnuOpen", "MnuSave", "SaveT"}) {
    FileDialog::QueueAnswer({});
    Run(main, command);
  }
  PrintDialog::QueueAnswer({});
  Run(main, "ep");
  EXPECT_EQ(EnglishPane(main).Text(), "english");
  EXPECT_EQ(TamilPane(main).Text(), "tamil");
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(PaneFilesTest, SavingOverAFileAsksFirstAndNoReturnsToTheDialog) {
  FrmtransPre& main = ShownMainWindow();
  WriteFile(dir_ / "old.txt", "old content");
  EnglishPane(main).SetText("new content");
  Choose(dir_ / "old.txt");
  MessageBox::QueueAnswer(MessageBox::Answer::No);
  Choose(dir_ / "other.txt");
  Run(main, "MnuSave");
  EXPECT_EQ(FileBytes(dir_ / "old.txt"), "old content");
  EXPECT_EQ(FileBytes(dir_ / "other.txt"), "new content");
  ASSERT_EQ(MessageBox::TakeAsked().size(), 1u);

  Choose(dir_ / "old.txt");
  MessageBox::QueueAnswer(MessageBox::Answer::Yes);
  Run(main, "MnuSave");
  EXPECT_EQ(FileBytes(dir_ / "old.txt"), "new content");
  EXPECT_EQ(MessageBox::TakeAsked().size(), 1u);
}

TEST_F(PaneFilesTest, AWriteFailureIsReportedAndKeepsTheOldFile) {
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("new content");
  // A folder in the way of the file: the save cannot replace it, and it stays as it was.
  fs::create_directories(dir_ / "inway.txt");
  WriteFile(dir_ / "inway.txt" / "inside", "old content");
  Choose(dir_ / "inway.txt");
  MessageBox::QueueAnswer(MessageBox::Answer::Yes);  // replace it
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  Run(main, "MnuSave");
  EXPECT_EQ(FileBytes(dir_ / "inway.txt" / "inside"), "old content");
  auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_NE(asked[1].text.find("could not be saved"), std::string::npos) << asked[1].text;

  if (geteuid() == 0) return;  // root writes into read-only folders
  WriteFile(dir_ / "kept.txt", "old content");
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  Choose(dir_ / "kept.txt");
  MessageBox::QueueAnswer(MessageBox::Answer::Yes);
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  Run(main, "MnuSave");
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(FileBytes(dir_ / "kept.txt"), "old content");
  asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_NE(asked[1].text.find("could not be saved"), std::string::npos) << asked[1].text;
}

TEST_F(PaneFilesTest, AFileThatCannotBeReadLeavesThePanes) {
  FrmtransPre& main = ShownMainWindow();
  WriteFile(dir_ / "broken.rtf", "{\\rtf1 {\\b unclosed");
  EnglishPane(main).SetText("english");
  TamilPane(main).SetText("tamil");
  for (const fs::path& file : {dir_ / "broken.rtf", dir_ / "missing.txt"}) {
    Choose(file);
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    Run(main, "MnuOpen");
    EXPECT_EQ(EnglishPane(main).Text(), "english");
    EXPECT_EQ(TamilPane(main).Text(), "tamil");
    const auto asked = MessageBox::TakeAsked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].text.find(file.filename().string()), std::string::npos) << asked[0].text;
  }
}

TEST_F(PaneFilesTest, AParagraphOfThousandsOfRunsIsLaidOutOnce) {
  FrmtransPre& main = ShownMainWindow();
  // RTF with a change of format at every word, and Unicode Tamil words between blanks, which go in
  // piece by piece.
  std::string rtf = "{\\rtf1\\ansi ";
  std::string english;
  std::string unicodeTamil;
  std::string tamText;
  for (int k = 0; k < 4000; ++k) {
    const std::string word = "w" + std::to_string(k) + " ";
    rtf += (k % 2 == 0 ? "{\\b " : "{") + word + "}";
    english += word;
    unicodeTamil += k % 2 == 0 ? "நான் " : "ஒரு ";
    tamText += k % 2 == 0 ? tam({239, 163, 161, 32}) : tam({229, 188, 32});
  }
  WriteFile(dir_ / "runs.rtf", rtf + "}");
  WriteFile(dir_ / "tamil.txt", unicodeTamil);
  for (const auto& [file, text] :
       {std::pair{dir_ / "runs.rtf", english}, std::pair{dir_ / "tamil.txt", tamText}}) {
    SCOPED_TRACE(file.filename().string());
    // Each change of the pane's document lays its paragraph out again (Tamil costs most): a piece by
    // piece load changed it thousands of times.
    int changes = 0;
    const QMetaObject::Connection counting =
        QObject::connect(EnglishPane(main).Editor()->document(), &QTextDocument::contentsChange,
                         [&](int, int, int) { ++changes; });
    Choose(file);
    Run(main, "MnuOpen");
    QObject::disconnect(counting);
    EXPECT_LE(changes, 4) << "not a few changes of the shown text for the whole load";
    EXPECT_LE(EnglishPane(main).Editor()->document()->revision(), 4)
        << "the new text did not go in as one change";
    EXPECT_EQ(EnglishPane(main).Text(), text);
  }
}

TEST_F(PaneFilesTest, AWordTooLongToLayOutIsRefusedWhole) {
  FrmtransPre& main = ShownMainWindow();
  const std::string longest(kLongestLoadedWord, 'x');
  WriteFile(dir_ / "longest.txt", "a " + longest + " b");
  WriteFile(dir_ / "longer.txt", "a " + longest + "x b");
  WriteFile(dir_ / "longer.rtf", "{\\rtf1\\ansi a {\\b " + longest + "}x b}");
  EnglishPane(main).SetText("english");
  Choose(dir_ / "longest.txt");
  Run(main, "MnuOpen");
  EXPECT_EQ(EnglishPane(main).Text(), "a " + longest + " b");

  EnglishPane(main).SetText("english");
  for (const fs::path& file : {dir_ / "longer.txt", dir_ / "longer.rtf"}) {
    Choose(file);
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    Run(main, "MnuOpen");
    EXPECT_EQ(EnglishPane(main).Text(), "english");
    const auto asked = MessageBox::TakeAsked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].text.find(file.filename().string()), std::string::npos) << asked[0].text;
    EXPECT_NE(asked[0].text.find("without a break"), std::string::npos) << asked[0].text;
  }
}

// Small steps and a window at once, so that a load of a few kilobytes can be stopped.
void PaceForStopping(FrmtransPre& main) {
  main.Commands->Files.Pacing = {1024, 0};
}

// Presses Esc in the window that takes input once the load lets events through; records its name.
void PressEscInTheModalWindow(QString* pressedIn) {
  QTimer::singleShot(0, [pressedIn] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    *pressedIn = modal->objectName();
    QTest::keyClick(modal, Qt::Key_Escape);
  });
}

TEST_F(PaneFilesTest, EscStopsALoadAndLeavesThePaneAsItWas) {
  FrmtransPre& main = ShownMainWindow();
  PaceForStopping(main);
  std::string lines;
  std::string rtf = "{\\rtf1\\ansi ";
  for (int k = 0; k < 2000; ++k) lines += "line " + std::to_string(k) + " of the file\r\n";
  // More than the 64 KB after which reading RTF first asks to go on: Esc stops it while reading.
  for (int k = 0; k < 5000; ++k)
    rtf += (k % 2 == 0 ? "{\\b line} " : "{\\i line} ") + std::to_string(k) + "\\par\n";
  WriteFile(dir_ / "long.txt", lines);
  WriteFile(dir_ / "long.rtf", rtf + "}");
  EnglishPane(main).SetText("english");
  EnglishPane(main).SetSelStart(3);
  for (const fs::path& file : {dir_ / "long.txt", dir_ / "long.rtf"}) {
    QString pressedIn;
    PressEscInTheModalWindow(&pressedIn);
    Choose(file);
    Run(main, "MnuOpen");
    EXPECT_EQ(pressedIn, "ProgressWindow") << file;
    EXPECT_EQ(EnglishPane(main).Text(), "english") << file;
    EXPECT_EQ(EnglishPane(main).SelStart(), 3) << file;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the progress window stays";
  }
  // Not stopped, the same small steps load the whole file.
  Choose(dir_ / "long.txt");
  Run(main, "MnuOpen");
  EXPECT_EQ(EnglishPane(main).Text(), lines);
}

TEST_F(PaneFilesTest, AParagraphTooLongToLayOutIsRefusedWhole) {
  FrmtransPre& main = ShownMainWindow();
  std::string paragraph;
  while (paragraph.size() <= kLongestLoadedParagraph) paragraph += "word ";
  WriteFile(dir_ / "paragraph.txt", "a\r\n" + paragraph + "\r\nb");
  WriteFile(dir_ / "paragraph.rtf", "{\\rtf1\\ansi a\\par {\\b " + paragraph + "}\\par b}");
  EnglishPane(main).SetText("english");
  for (const fs::path& file : {dir_ / "paragraph.txt", dir_ / "paragraph.rtf"}) {
    Choose(file);
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    Run(main, "MnuOpen");
    EXPECT_EQ(EnglishPane(main).Text(), "english") << file;
    const auto asked = MessageBox::TakeAsked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].text.find(file.filename().string()), std::string::npos) << asked[0].text;
    EXPECT_NE(asked[0].text.find("paragraph of more than"), std::string::npos) << asked[0].text;
  }
}

// Texts whose laid-out height the pane could never finish: refused whole with a message naming the
// file, the pane as it was.
TEST_F(PaneFilesTest, ATextTooTallToLayOutIsRefusedWhole) {
  FrmtransPre& main = ShownMainWindow();
  std::string lines;
  for (int k = 0; k < 400'000; ++k) lines += "a\n";
  std::string pars = "{\\rtf1\\ansi ";
  for (int k = 0; k < 400'000; ++k) pars += "\\par ";
  WriteFile(dir_ / "lines.txt", lines);
  WriteFile(dir_ / "pars.rtf", pars + "}");
  EnglishPane(main).SetText("english");
  for (const fs::path& file : {dir_ / "lines.txt", dir_ / "pars.rtf"}) {
    Choose(file);
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    Run(main, "MnuOpen");
    EXPECT_EQ(EnglishPane(main).Text(), "english") << file;
    const auto asked = MessageBox::TakeAsked();
    ASSERT_EQ(asked.size(), 1u) << file;
    EXPECT_NE(asked[0].text.find(file.filename().string()), std::string::npos) << asked[0].text;
    EXPECT_NE(asked[0].text.find("too long for the pane to lay out"), std::string::npos) << asked[0].text;
  }
}

// RTF's largest font size (1,638 points) on a few thousand words: the sizes are held to what a pane
// can lay out, and the text opens.
TEST_F(PaneFilesTest, AHugeFontSizeFromAFileIsHeldToASaneOne) {
  FrmtransPre& main = ShownMainWindow();
  std::string rtf = "{\\rtf1\\ansi\\fs3276 ";
  for (int k = 0; k < 4000; ++k) rtf += "word ";
  WriteFile(dir_ / "big.rtf", rtf + "}");
  Choose(dir_ / "big.rtf");
  Run(main, "MnuOpen");
  EXPECT_EQ(EnglishPane(main).Text().substr(0, 10), "word word ");
  QTextCursor at(EnglishPane(main).Editor()->document());
  at.setPosition(2);
  EXPECT_EQ(at.charFormat().fontPointSize(), 144);
}

// The size is checked before anything is read: a sparse file takes no room on the disk.
TEST_F(PaneFilesTest, AFileLargerThanThePaneCanHoldIsRefusedBeforeItIsRead) {
  FrmtransPre& main = ShownMainWindow();
  const fs::path huge = dir_ / "huge.txt";
  WriteFile(huge, "");
  fs::resize_file(huge, static_cast<std::uintmax_t>(kLargestOpenedFile) + 1);
  EnglishPane(main).SetText("english");
  Choose(huge);
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  Run(main, "MnuOpen");
  EXPECT_EQ(EnglishPane(main).Text(), "english");
  const auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].text.find("huge.txt (65 MB) is larger than the 64 MB the pane can hold"),
            std::string::npos)
      << asked[0].text;
}

// Another program holding a named pipe open for writing: it writes a few bytes, then closes its end
// after a while, or as soon as the test is done with it.
class PipeWriter {
 public:
  explicit PipeWriter(const fs::path& pipe)
      : descriptor_(open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)), closer_([this] {
          std::unique_lock lock(mutex_);
          done_changed_.wait_for(lock, std::chrono::seconds(3), [this] { return done_; });
          close(descriptor_);
        }) {
    EXPECT_EQ(write(descriptor_, "pipe", 4), 4);
  }
  ~PipeWriter() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    done_changed_.notify_one();
    closer_.join();
  }

 private:
  int descriptor_;
  std::mutex mutex_;
  std::condition_variable done_changed_;
  bool done_ = false;
  std::thread closer_;
};

// A named pipe, a socket or a device is refused at once, named for what it is, before anything waits
// on it: a pipe with no writer would block the open for good, and one with a writer the reads.
TEST_F(PaneFilesTest, WhatIsNotARegularFileIsRefusedAtOnce) {
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("english");

  const fs::path pipe = dir_ / "pipe.txt";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // A socket's path must fit sun_path (108 bytes), which a deep checkout's test directory may not:
  // the socket gets a short directory of its own.
  std::string socketDirTemplate = (fs::temp_directory_path() / "orunel-sockXXXXXX").string();
  ASSERT_NE(mkdtemp(socketDirTemplate.data()), nullptr);
  const fs::path socketDir = socketDirTemplate;
  const fs::path socketFile = socketDir / "socket.txt";
  const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketFile.string().size(), sizeof(address.sun_path));
  std::strcpy(address.sun_path, socketFile.c_str());
  ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  const fs::path device = dir_ / "zero.txt";
  fs::create_symlink("/dev/zero", device);

  const struct {
    fs::path file;
    const char* kind;
  } cases[] = {{pipe, "a named pipe"}, {socketFile, "a socket"}, {device, "a device"}};
  for (const auto& c : cases) {
    const PipeWriter writer(pipe);
    Choose(c.file);
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    Run(main, "MnuOpen");
    EXPECT_EQ(EnglishPane(main).Text(), "english") << c.file;
    const auto asked = MessageBox::TakeAsked();
    ASSERT_EQ(asked.size(), 1u) << c.file;
    EXPECT_NE(asked[0].text.find(c.file.filename().string() + " could not be opened: it is " + c.kind +
                                 ", not a file. Nothing was loaded."),
              std::string::npos)
        << asked[0].text;
  }
  close(listening);
  fs::remove_all(socketDir);
}

// A file large enough to take a while shows the progress window from its start, and Esc there stops
// the load, however long the wait before a smaller load shows it.
TEST_F(PaneFilesTest, ALargeFileShowsProgressFromTheStart) {
  FrmtransPre& main = ShownMainWindow();
  main.Commands->Files.Pacing = {1024, 1'000'000, 4096};
  std::string lines;
  while (lines.size() < 8192) lines += "a line of the file\r\n";
  WriteFile(dir_ / "large.txt", lines);
  EnglishPane(main).SetText("english");
  QString pressedIn;
  PressEscInTheModalWindow(&pressedIn);
  Choose(dir_ / "large.txt");
  Run(main, "MnuOpen");
  EXPECT_EQ(pressedIn, "ProgressWindow");
  EXPECT_EQ(EnglishPane(main).Text(), "english");

  WriteFile(dir_ / "small.txt", "small");
  pressedIn.clear();
  PressEscInTheModalWindow(&pressedIn);
  Choose(dir_ / "small.txt");
  Run(main, "MnuOpen");
  EXPECT_EQ(EnglishPane(main).Text(), "small") << "a small file shows no window";
  QApplication::processEvents();
  EXPECT_EQ(pressedIn, "");
}

// Pasting text that would make the pane too tall to lay out is refused with a message.
TEST_F(PaneFilesTest, APasteTooTallToLayOutIsRefused) {
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("english");
  EnglishPane(main).SetSelStart(7);
  QString lines;
  for (int k = 0; k < 400'000; ++k) lines += QStringLiteral("a\n");
  QApplication::clipboard()->setText(lines);
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  Run(main, "mnueditpaste");
  EXPECT_EQ(EnglishPane(main).Text(), "english");
  const auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].text.find("Nothing was pasted"), std::string::npos) << asked[0].text;
  QApplication::clipboard()->setText("pasted");
  Run(main, "mnueditpaste");
  EXPECT_EQ(EnglishPane(main).Text(), "englishpasted") << "an ordinary paste goes on working";
}

TEST_F(PaneFilesTest, PrintsTheSelectionOrTheWholePaneToPdf) {
  if (QProcess::execute("pdftotext", {"-v"}) < 0)
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("alpha line\r\nbravo line");
  TamilPane(main).SetText(tam({239, 163, 161, 32, 229, 188}));

  PrintDialog::QueueAnswer({(dir_ / "whole.pdf").string(), false});
  Run(main, "PEng");
  EnglishPane(main).SetSelStart(12);
  EnglishPane(main).SetSelLength(5);
  PrintDialog::QueueAnswer({(dir_ / "selection.pdf").string(), true});
  Run(main, "ep");
  PrintDialog::QueueAnswer({(dir_ / "tamil.pdf").string(), false});
  Run(main, "tp");

  const auto shown = PrintDialog::TakeShown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].flags, 264);
  EXPECT_EQ(shown[1].flags, 265);
  EXPECT_EQ(shown[0].title, "Print English Content");
  EXPECT_EQ(shown[2].title, "Print Tamil Content") << "not the title of the dialog before it";
  const std::string whole = PdfOutput("pdftotext", dir_ / "whole.pdf");
  EXPECT_NE(whole.find("alpha line"), std::string::npos) << whole;
  EXPECT_NE(whole.find("bravo line"), std::string::npos) << whole;
  const std::string selection = PdfOutput("pdftotext", dir_ / "selection.pdf");
  EXPECT_NE(selection.find("bravo"), std::string::npos) << selection;
  EXPECT_EQ(selection.find("alpha"), std::string::npos) << selection;
  // Tamil prints as it shows, in the TAM font, and its text is Unicode Tamil, not the Latin characters
  // of the TAM bytes.
  const std::string tamil = PdfOutput("pdftotext", dir_ / "tamil.pdf");
  EXPECT_NE(tamil.find("நான் ஒரு"), std::string::npos) << tamil;
  EXPECT_EQ(tamil.find("\xC3"), std::string::npos) << "no Latin-1 letters: " << tamil;
  EXPECT_NE(PdfOutput("pdffonts", dir_ / "tamil.pdf").find("TAM-Vazhan"), std::string::npos);
}

}  // namespace
}  // namespace orunel::testing
