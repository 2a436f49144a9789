// Text changed since it was opened or saved: the main window's title names the opened file and marks a
// change, and Exit or the close box offer to save each changed pane (Save, Don't Save, Cancel) before
// the program ends.
#include <QAction>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/test_folder.h"
#include "ui/common/file_dialog.h"
#include "ui/common/keyboard_state.h"
#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/post_editor/post_editor_modal.h"
#include "ui/post_editor/post_editor_window.h"
#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

namespace fs = std::filesystem;

// Questions() compares the asked texts against these strings exactly, so any change to the wording
// has to be made here as well.
constexpr const char* kEnglishQuestion = "Save changes to the English text before closing?";
constexpr const char* kTamilQuestion = "Save changes to the Tamil text before closing?";

// Binary mode writes the bytes exactly as given, with no line-end translation.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class UnsavedTextTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    dir_ = TestTmpDir("unsaved-text");
  }

  // Choose queues the path the next file dialog hands back; a queued std::nullopt instead stands
  // for a cancelled dialog.
  static void Run(FrmtransPre& main, const char* command) { FindCommand(main, command)->trigger(); }
  static void Choose(const fs::path& path) { FileDialog::QueueAnswer({path.string(), 1}); }
  // Sends real key presses to the focused English pane, so the text comes in as typing does.
  static void Type(FrmtransPre& main, const char* text) {
    EnglishPane(main).Editor()->setFocus();
    QTest::keyClicks(EnglishPane(main).Editor(), text);
  }
  // The questions asked since the last call, each with its buttons.
  static std::vector<std::string> Questions() {
    // TakeAsked empties the record, so each call sees only the questions asked since the last one;
    // a notice with other buttons or another title fails the checks, which is why the failing-save
    // test reads TakeAsked directly.
    std::vector<std::string> questions;
    for (const MessageBox::Asked& asked : MessageBox::TakeAsked()) {
      EXPECT_EQ(asked.buttons, MessageBox::Buttons::SaveDiscardCancel) << asked.text;
      EXPECT_EQ(asked.title, "Orunel");
      questions.push_back(asked.text);
    }
    return questions;
  }
  static std::string Title(const FrmtransPre& main) { return main.windowTitle().toStdString(); }

  fs::path dir_;
};

TEST_F(UnsavedTextTest, TheTitleNamesTheOpenedFileAndMarksAChange) {
  FrmtransPre& main = TranslatingMainWindow();
  // The title is "Orunel", then " - " and the opened or saved file name when there is one, then
  // "*" once a pane has changed.
  EXPECT_EQ(Title(main), "Orunel") << "nothing changed yet";
  Type(main, "tree");
  EXPECT_EQ(Title(main), "Orunel*");

  WriteFile(dir_ / "world.txt", "tree");
  Choose(dir_ / "world.txt");
  Run(main, "MnuOpen");
  EXPECT_EQ(Title(main), "Orunel - world.txt");
  FileDialog::QueueAnswer({std::nullopt});
  Run(main, "MnuOpen");
  EXPECT_EQ(Title(main), "Orunel - world.txt") << "a cancelled Open changes nothing";

  // Translate changes only the Tamil pane, yet the star comes back, so the mark covers both panes;
  // saving the Tamil text clears it.
  Run(main, "Trans");
  EXPECT_EQ(Title(main), "Orunel - world.txt*") << "the translation is not saved";
  Choose(dir_ / "tamil.txt");
  Run(main, "MnuSaveTamil");
  EXPECT_EQ(Title(main), "Orunel - world.txt");

  Type(main, "s");
  EXPECT_EQ(Title(main), "Orunel - world.txt*");
  Choose(dir_ / "trees.rtf");
  // Saving the English text under a new name puts that name in the title in place of the opened
  // file.
  Run(main, "MnuSave");
  EXPECT_EQ(Title(main), "Orunel - trees.rtf");

  Run(main, "MnuNew");
  EXPECT_EQ(Title(main), "Orunel");
  EXPECT_TRUE(MessageBox::TakeAsked().empty());
}

TEST_F(UnsavedTextTest, ExitWithNothingChangedEndsAtOnce) {
  FrmtransPre& main = TranslatingMainWindow();
  WriteFile(dir_ / "world.txt", "tree");
  Choose(dir_ / "world.txt");
  Run(main, "MnuOpen");
  Run(main, "Trans");
  Choose(dir_ / "tamil.txt");
  Run(main, "MnuSaveTamil");
  // The post editor opened and closed without an edit leaves the Tamil pane unchanged.
  PostEditorScript::Queue([](PostEditorWindow& editor) { editor.close(); });
  Run(main, "EdTamil");
  Run(main, "MnuExit");
  // Settle lets queued events run, so the end of the program is seen in programEnded_ before the
  // checks.
  Settle();
  EXPECT_TRUE(MessageBox::TakeAsked().empty());
  EXPECT_EQ(programEnded_, 1);
}

TEST_F(UnsavedTextTest, CancelKeepsTheProgramAndDontSaveLetsTheTextGo) {
  FrmtransPre& main = ShownMainWindow();
  Type(main, "tree");
  // Cancel stops the exit: nothing ends, the window stays shown and the typed text is kept.
  MessageBox::QueueAnswer(MessageBox::Answer::Cancel);
  Run(main, "MnuExit");
  Settle();
  EXPECT_EQ(Questions(), std::vector<std::string>{kEnglishQuestion});
  EXPECT_EQ(programEnded_, 0);
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(EnglishPane(main).Text(), "tree");

  // The close box asks the same.
  MessageBox::QueueAnswer(MessageBox::Answer::Discard);
  main.close();
  Settle();
  EXPECT_EQ(Questions(), std::vector<std::string>{kEnglishQuestion});
  EXPECT_EQ(programEnded_, 1);
}

TEST_F(UnsavedTextTest, SaveSavesEachChangedPaneAndThenEnds) {
  FrmtransPre& main = TranslatingMainWindow();
  Type(main, "tree");
  Run(main, "Trans");
  ASSERT_FALSE(TamilPane(main).Text().empty());
  // Answers are used in order: the English question comes first with its file, then the Tamil
  // question with its file, and the dialog titles show which pane each save was for.
  MessageBox::QueueAnswer(MessageBox::Answer::Save);
  Choose(dir_ / "english.txt");
  MessageBox::QueueAnswer(MessageBox::Answer::Save);
  Choose(dir_ / "tamil.txt");
  Run(main, "MnuExit");
  Settle();
  EXPECT_EQ(Questions(), (std::vector<std::string>{kEnglishQuestion, kTamilQuestion}));
  EXPECT_EQ(FileDialog::TakeShownTitles(),
            (std::vector<std::string>{"Save English Content", "Save Tamil Content"}));
  EXPECT_EQ(FileBytes(dir_ / "english.txt"), "tree");
  EXPECT_FALSE(FileBytes(dir_ / "tamil.txt").empty());
  EXPECT_EQ(programEnded_, 1);
}

// A save the user cancels, or one that fails, keeps the program and the text.
TEST_F(UnsavedTextTest, ASaveThatDoesNotHappenKeepsTheProgram) {
  FrmtransPre& main = ShownMainWindow();
  Type(main, "tree");
  MessageBox::QueueAnswer(MessageBox::Answer::Save);
  FileDialog::QueueAnswer({std::nullopt});
  Run(main, "MnuExit");
  Settle();
  EXPECT_EQ(Questions(), std::vector<std::string>{kEnglishQuestion});
  EXPECT_EQ(programEnded_, 0);

  MessageBox::QueueAnswer(MessageBox::Answer::Save);
  // The folder does not exist, so the save fails; the queued Ok answers the failure notice, and
  // the title keeps its star because nothing was saved.
  Choose(dir_ / "no such folder" / "english.txt");
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);  // the file could not be saved
  Run(main, "MnuExit");
  Settle();
  const std::vector<MessageBox::Asked> asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].text, kEnglishQuestion);
  EXPECT_NE(asked[1].text.find("could not be saved"), std::string::npos) << asked[1].text;
  EXPECT_EQ(programEnded_, 0);
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(Title(main), "Orunel*");
}

}  // namespace
}  // namespace orunel::testing
