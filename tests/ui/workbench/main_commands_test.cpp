// The main window's menus, toolbar and right-click menu: captions, shortcuts, what is enabled, and
// the edit, font size and New commands on the panes.
#include "ui/workbench/main_commands.h"

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "ui/common/file_dialog.h"
#include "ui/common/message_box.h"
#include "ui/common/print_dialog.h"
#include "ui/common/rich_text_box.h"
#include "ui/workbench/main_menus.h"
#include "ui/workbench/main_window_host.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

// Fixture for the command tests, adding a right-click in the English pane and a way to close the
// Edit menu that the right-click may pop up, so the next case starts with the menu hidden.
class MainCommandsTest : public WorkbenchTest {
 protected:
  // A right-click in the English pane's text area.
  static void RightClick(FrmtransPre& main) {
    // The click goes to the editor's viewport, the widget of a QTextEdit that receives mouse
    // events, at (5, 5) with no modifier keys.
    QTest::mouseClick(EnglishPane(main).Editor()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
  }

  // Hides the menu named "mnuedit" when the window has one, and does nothing otherwise.
  static void CloseEditMenu(FrmtransPre& main) {
    if (auto* edit = main.findChild<QMenu*>("mnuedit")) edit->hide();
  }
};

// Table-driven check of the starting state of the menu items: each row gives the object name, the
// caption with its & mnemonic, the shortcut, and whether the item starts enabled.
TEST_F(MainCommandsTest, MenuItemsHaveTheirCaptionsShortcutsAndStartingState) {
  FrmtransPre& main = ShownMainWindow();
  struct Item {
    const char* name;
    const char* caption;
    const char* shortcut;
    bool enabled;
  };
  // Items whose windows other parts of the program bring are not listed for their state.
  const Item items[] = {
      {"MnuNew", "&New", "Ctrl+N", true},
      {"MnuOpen", "&Open", "Ctrl+O", true},
      {"MnuSaveTamil", "Save &Tamil Content", "", true},
      {"MnuSave", "&Save English Content", "Ctrl+S", true},
      {"MnuClose", "&Close All", "", true},
      {"pTamil", "Print &Tamil Content", "", true},
      {"PEng", "Print &English Content", "", true},
      {"MnuExit", "E&xit", "", true},
      {"mnueditundo", "U&ndo", "", true},
      {"mnueditcut", "C&ut", "", true},
      {"mnueditcopy", "&Copy", "", true},
      {"mnueditpaste", "&Paste", "", true},
      {"size1", "12", "", true},
      {"size4", "18", "", true},
      {"mnueditadd", "&Add Word", "Ctrl+W", false},
      {"MnuCMean", "Change Meaning", "", false},
      {"MnuTrans", "&Translate", "Ctrl+T", true},
      {"MnuOpt", "&Preferance", "", true},
      {"ChkMod", "Check &Modifier", "", true},
      {"MnuContents", "&Contents", "F1", true},
      {"MnuDevinfo", "C&redits", "", true},
      {"Mnuabout", "&About", "Ctrl+F1", true},
  };
  // ASSERT rather than EXPECT on the lookup, because the lines after it would dereference a null
  // action; every message is tagged with the item's name.
  for (const Item& item : items) {
    QAction* action = FindCommand(main, item.name);
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_EQ(action->text(), item.caption) << item.name;
    // Both sides go through QKeySequence, so an empty string in the table stands for "no
    // shortcut".
    EXPECT_EQ(action->shortcut(), QKeySequence(item.shortcut)) << item.name;
    EXPECT_EQ(action->isEnabled(), item.enabled) << item.name;
  }
  // These are the toolbar buttons' object names, which are shorter than the menu items' names; all
  // of them start enabled.
  for (const char* key :
       {"New", "Open", "Save", "SaveT", "Print", "tp", "ep", "Cut", "Copy", "Paste", "Trans", "Pref"})
    EXPECT_TRUE(FindCommand(main, key)->isEnabled()) << key;
  // 12 point (size1) is the checked size when the window first shows.
  EXPECT_TRUE(FindCommand(main, "size1")->isChecked());
}

// Each case sets the English pane's text and selection, right-clicks, and checks that Add Word and
// Change Meaning follow whether the selection is blank, and that the Edit menu pops up only when
// they are on.
TEST_F(MainCommandsTest, RightClickEnablesAddWordAndChangeMeaningOnlyForANonBlankSelection) {
  FrmtransPre& main = ShownMainWindow();
  struct Case {
    const char* text;
    int start;
    int length;
    bool enables;
  };
  // Worked cases: "a\r\nb" from 1 for 2 selects just "\r\n", which counts as blank; "a\r\n\r\nb"
  // from 1 for 4 selects "\r\n\r\n", which does not.
  const Case cases[] = {
      {"eat rice", 0, 3, true},    // a word
      {"a\r\nb", 1, 2, false},     // exactly one line break
      {"a\r\n\r\nb", 1, 4, true},  // two line breaks are not blank
      {"a   b", 1, 3, false},      // blanks only
      {"eat rice", 3, 0, false},   // nothing selected
  };
  for (const Case& c : cases) {
    EnglishPane(main).SetText(c.text);
    EnglishPane(main).SetSelStart(c.start);
    EnglishPane(main).SetSelLength(c.length);
    RightClick(main);
    EXPECT_EQ(FindCommand(main, "mnueditadd")->isEnabled(), c.enables) << c.text;
    EXPECT_EQ(FindCommand(main, "MnuCMean")->isEnabled(), c.enables) << c.text;
    // The popup's visibility is checked by the menu's object name while it is still open.
    EXPECT_EQ(main.findChild<QMenu*>("mnuedit")->isVisible(), c.enables) << "the Edit menu pops up";
    // Closing the menu here keeps one case's popup from making the next case's visibility check
    // pass.
    CloseEditMenu(main);
  }
}

// Change Meaning stayed on with nothing selected, and then said "The word '' is not in the dictionary."
TEST_F(MainCommandsTest, AddWordAndChangeMeaningGoOffWhenTheSelectionBecomesBlank) {
  // The right-click first turns both commands on for "eat"; the rest of the test shows they follow
  // later selection changes without another right-click.
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("eat rice");
  EnglishPane(main).SetSelStart(0);
  EnglishPane(main).SetSelLength(3);
  RightClick(main);
  CloseEditMenu(main);
  ASSERT_TRUE(FindCommand(main, "mnueditadd")->isEnabled());
  ASSERT_TRUE(FindCommand(main, "MnuCMean")->isEnabled());
  // Moving the start to 2 leaves nothing selected, as the expectations below show, and both
  // commands go off at once.
  EnglishPane(main).SetSelStart(2);
  EXPECT_FALSE(FindCommand(main, "mnueditadd")->isEnabled()) << "Ctrl+W has nothing to add";
  EXPECT_FALSE(FindCommand(main, "MnuCMean")->isEnabled()) << "no word to change";
  // Even when triggered, the disabled command must ask no question.
  FindCommand(main, "MnuCMean")->trigger();
  EXPECT_TRUE(MessageBox::TakeAsked().empty()) << "nothing said of an empty word";
  // From start 2, a length of 4 selects "t ri" of "eat rice", which is not blank, so both commands
  // come back on.
  EnglishPane(main).SetSelLength(4);
  EXPECT_TRUE(FindCommand(main, "mnueditadd")->isEnabled());
  EXPECT_TRUE(FindCommand(main, "MnuCMean")->isEnabled());
}

// Choosing 18 point resizes only the English editor; the Tamil editor's whole QFont, not just its
// size, must equal the one saved before.
TEST_F(MainCommandsTest, FontSizesChangeTheEnglishPaneOnly) {
  FrmtransPre& main = ShownMainWindow();
  const QFont tamil = TamilPane(main).Editor()->font();
  FindCommand(main, "size4")->trigger();
  EXPECT_EQ(EnglishPane(main).Editor()->font().pointSize(), 18);
  EXPECT_EQ(TamilPane(main).Editor()->font(), tamil);
  // Summing isChecked over the four size items proves exactly one is checked, so the sizes act as
  // a single choice.
  int checked = 0;
  for (const char* size : {"size1", "size2", "size3", "size4"})
    checked += FindCommand(main, size)->isChecked();
  EXPECT_EQ(checked, 1);
  EXPECT_TRUE(FindCommand(main, "size4")->isChecked());
}

// The Tamil pane holds the focus throughout, yet copy, cut, paste and undo all act on the English
// pane, and the Tamil text stays "tamil".
TEST_F(MainCommandsTest, EditCommandsActOnTheEnglishPaneWhateverHasTheFocus) {
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("english words");
  EnglishPane(main).SetSelStart(0);
  EnglishPane(main).SetSelLength(7);
  TamilPane(main).SetText("tamil");
  TamilPane(main).Editor()->setFocus();
  // Clearing the clipboard first keeps leftover text from an earlier test from satisfying the copy
  // check.
  QApplication::clipboard()->clear();
  // The selection covers 0 for 7 of "english words", which is "english".
  FindCommand(main, "mnueditcopy")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "english");
  // The menu names and the toolbar keys ("Cut", "Paste") are mixed so that both sets of commands
  // are exercised.
  FindCommand(main, "Cut")->trigger();
  EXPECT_EQ(EnglishPane(main).Text(), " words");
  // Start 6 is the end of " words", so the paste appends and gives " wordsenglish".
  EnglishPane(main).SetSelStart(6);
  FindCommand(main, "Paste")->trigger();
  EXPECT_EQ(EnglishPane(main).Text(), " wordsenglish");
  // A single undo takes back only the paste, leaving the text as it was after the cut.
  FindCommand(main, "mnueditundo")->trigger();
  EXPECT_EQ(EnglishPane(main).Text(), " words");
  EXPECT_EQ(TamilPane(main).Text(), "tamil");
}

TEST_F(MainCommandsTest, NewAndCloseAllEmptyBothPanesAndKeepTheClausePane) {
  FrmtransPre& main = ShownMainWindow();
  // Menu New, Close All and the toolbar's New are each checked against freshly filled panes.
  for (const char* name : {"MnuNew", "MnuClose", "New"}) {
    EnglishPane(main).SetText("english");
    TamilPane(main).SetText("tamil");
    ClausePane(main).SetText("clause");
    FindCommand(main, name)->trigger();
    EXPECT_EQ(EnglishPane(main).Text(), "") << name;
    EXPECT_EQ(TamilPane(main).Text(), "") << name;
    EXPECT_EQ(ClausePane(main).Text(), "clause") << name;
  }
}

// For each command, the test runs a four-sentence translation and fires the command from inside
// it, then checks that the run stopped and wrote nothing after the command.
TEST_F(MainCommandsTest, NewAndOpenDuringATranslationStopTheRun) {
  FrmtransPre& main = TranslatingMainWindow();
  for (const char* command : {"MnuNew", "MnuOpen"}) {
    SCOPED_TRACE(command);
    EnglishPane(main).SetText("he is a boy. she is a girl. they are here. we go home.");
    TamilPane(main).SetText("");
    // An empty queued answer makes the Open dialog come back cancelled, so Open itself loads
    // nothing.
    if (std::string(command) == "MnuOpen") FileDialog::QueueAnswer({});  // Open is cancelled
    bool ranDuring = false;
    std::string written;
    // The first sentence's pending events run the command.
    QTimer::singleShot(0, &main, [&] {
      ranDuring = main.Translation->Engine().Running();
      written = TamilPane(main).Text();
      FindCommand(main, command)->trigger();
      // For Open, the Tamil text is recorded after the command, since Open leaves the Tamil pane;
      // any sentence written later would then show as a difference.
      if (std::string(command) == "MnuOpen") written = TamilPane(main).Text();
    });
    // trigger returns only when the translation run has ended, so the checks below see its final
    // state.
    FindCommand(main, "Trans")->trigger();
    ASSERT_TRUE(ranDuring);
    EXPECT_FALSE(main.Translation->Engine().Running());
    // New empties the Tamil pane, so "" is expected; after Open the pane must still hold what it
    // held right after the command.
    EXPECT_EQ(TamilPane(main).Text(), std::string(command) == "MnuNew" ? "" : written)
        << "no sentence was written after the command";
  }
}

// Triggering the toolbar's Print button itself, not one of the entries on its menu, must show no
// print dialog.
TEST_F(MainCommandsTest, TheFaceOfThePrintButtonPrintsNothing) {
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("text");
  FindCommand(main, "Print")->trigger();
  EXPECT_TRUE(PrintDialog::TakeShown().empty());
}

TEST_F(MainCommandsTest, HelpContentsOpensTheUserGuideBesideTheProgram) {
  FrmtransPre& main = ShownMainWindow();
  const std::filesystem::path guide = ProgramDir() / "HELPDOC.htm";
  ASSERT_TRUE(std::filesystem::exists(guide));
  std::vector<CommandLine> started;
  // Replaces the help launcher with one that records the command line and reports a successful
  // start, so nothing is really run.
  main.Commands->StartHelpViewer = [&](const CommandLine& command, const OpenerFailed&) {
    started.push_back(command);
    return true;
  };
  // When the desktop has no HTML opener, a message is expected instead of a start, so an Ok answer
  // is queued for it.
  const bool desktopHasOpener = !HtmlOpenCommand().empty();
  if (!desktopHasOpener) MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  FindCommand(main, "MnuContents")->trigger();
  if (!desktopHasOpener) {
    EXPECT_TRUE(started.empty()) << "no program here opens HTML";
    return;
  }
  ASSERT_EQ(started.size(), 1u);
  // The single start must pass the full path of HELPDOC.htm next to the program as an argument.
  EXPECT_TRUE(started[0].arguments.contains(QString::fromStdString(guide.string())));
  EXPECT_TRUE(MessageBox::TakeAsked().empty());
}

// Without an opener, when it cannot be started, or when it starts and then fails to show the file,
// Help Contents says where the help file is.
TEST_F(MainCommandsTest, HelpContentsThatOpensNothingNamesTheHelpFile) {
  // Two failing launchers: the first cannot start, and the second starts but then reports through
  // the OpenerFailed callback. Each must lead to one message naming the help file.
  FrmtransPre& main = ShownMainWindow();
  const std::function<bool(const CommandLine&, OpenerFailed)> viewers[] = {
      [](const CommandLine&, const OpenerFailed&) { return false; },
      [](const CommandLine&, const OpenerFailed& failed) {
        failed();
        return true;
      },
  };
  for (const auto& viewer : viewers) {
    main.Commands->StartHelpViewer = viewer;
    // One Ok is queued per pass for the single message that each pass expects.
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    FindCommand(main, "MnuContents")->trigger();
    const std::vector<MessageBox::Asked> asked = MessageBox::TakeAsked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].text.find((ProgramDir() / "HELPDOC.htm").string()), std::string::npos)
        << asked[0].text;
  }
}

// Environment variables set for one test and put back after it.
class EnvironmentForScope {
 public:
  // Records the variable's current value before overwriting it.
  void Set(const char* name, const std::string& value) {
    Remember(name);
    qputenv(name, QByteArray::fromStdString(value));
  }
  // Records the variable's value, then removes it from the environment.
  void Unset(const char* name) {
    Remember(name);
    qunsetenv(name);
  }
  // Walks the recorded entries and puts each value back, unsetting those that had no value.
  ~EnvironmentForScope() {
    for (const auto& [name, value] : previous_) {
      if (value)
        qputenv(name.c_str(), *value);
      else
        qunsetenv(name.c_str());
    }
  }

 private:
  // std::optional tells a variable that was unset apart from one set to an empty value, so the
  // destructor can restore either state exactly.
  void Remember(const char* name) {
    previous_.emplace_back(name,
                           qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<QByteArray>>> previous_;
};

// A desktop whose xdg-open has no program for HTML files: xdg-open would search for seconds and then
// fail, so Help Contents names the help file at once and starts nothing.
TEST_F(MainCommandsTest, HelpContentsWhereNothingOpensHtmlNamesTheHelpFileAtOnce) {
  FrmtransPre& main = ShownMainWindow();
  // The process id in the folder name keeps concurrent test processes from sharing one folder.
  const std::filesystem::path desktop =
      std::filesystem::temp_directory_path() / ("orunel-bare-desktop-" + std::to_string(::getpid()));
  // Clears whatever an earlier run with the same pid left behind, so the folders start empty.
  std::filesystem::remove_all(desktop);
  // The data and config folders are created empty, which leaves the desktop with no program
  // registered for HTML.
  for (const char* folder : {"bin", "data", "data-dirs", "config-dirs"})
    std::filesystem::create_directories(desktop / folder);
  const std::filesystem::path opener = desktop / "bin" / "xdg-open";
  // The only xdg-open on the path is a shell script that exits with status 3.
  std::ofstream(opener) << "#!/bin/sh\nexit 3\n";
  // owner_all includes execute permission, without which the script could not be run from PATH.
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  {
    // Declared inside the block, so every variable is restored before the folder is removed below.
    EnvironmentForScope environment;
    // PATH holds only the folder with the failing xdg-open.
    environment.Set("PATH", (desktop / "bin").string());
    environment.Set("XDG_DATA_HOME", (desktop / "data").string());
    environment.Set("XDG_DATA_DIRS", (desktop / "data-dirs").string());
    environment.Set("XDG_CONFIG_DIRS", (desktop / "config-dirs").string());
    // With BROWSER and XDG_CURRENT_DESKTOP unset, no other route to an HTML program remains.
    environment.Unset("BROWSER");
    environment.Unset("XDG_CURRENT_DESKTOP");

    std::vector<CommandLine> started;
    main.Commands->StartHelpViewer = [&](const CommandLine& command, const OpenerFailed&) {
      started.push_back(command);
      return true;  // an opener that would fail only later
    };
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    FindCommand(main, "MnuContents")->trigger();
    // The launcher would claim success, so an empty list shows the command decided beforehand that
    // nothing can open HTML.
    EXPECT_TRUE(started.empty()) << "xdg-open has nothing to open HTML with";
    const std::vector<MessageBox::Asked> asked = MessageBox::TakeAsked();
    // The messages are taken right after trigger with no event processing in between.
    ASSERT_EQ(asked.size(), 1u) << "the message shows before control returns to the event loop";
    EXPECT_NE(asked[0].text.find((ProgramDir() / "HELPDOC.htm").string()), std::string::npos)
        << asked[0].text;
  }
  std::filesystem::remove_all(desktop);
}

// Blank means empty, only spaces, or exactly one CR LF. Two CR LFs are not blank, and byte 160
// counts as text.
TEST_F(MainCommandsTest, IsBlankSelectionCases) {
  EXPECT_TRUE(IsBlankSelection(""));
  EXPECT_TRUE(IsBlankSelection("   "));
  EXPECT_TRUE(IsBlankSelection("\r\n"));
  EXPECT_FALSE(IsBlankSelection("\r\n\r\n"));
  EXPECT_FALSE(IsBlankSelection(" \xa0 ")) << "byte 160 is a Tamil glyph";
}

}  // namespace
}  // namespace orunel::testing
