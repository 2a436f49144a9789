// Edit > Find and Edit > Find & Replace open the find dialog on the English pane.
#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include "ui/common/frm_find.h"
#include "ui/common/message_box.h"
#include "ui/common/modal_script.h"
#include "ui/common/rich_text_box.h"
#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

// Adds nothing of its own; the tests use WorkbenchTest's setup and helpers such as
// ShownMainWindow, FindCommand and EnglishPane.
class FindCommandsTest : public WorkbenchTest {
 protected:
};

TEST_F(FindCommandsTest, FindAndFindReplaceWorkOnTheEnglishPane) {
  FrmtransPre& main = ShownMainWindow();
  struct Command {
    const char* name;
    const char* shortcut;
    const char* title;
  };
  // Both commands go through the same checks: each must be enabled, carry its shortcut, and open a
  // dialog titled for that command.
  for (const Command& command :
       {Command{"mnuFind", "Ctrl+F", "Find"}, Command{"MnuFR", "Ctrl+H", "Find & Replace"}}) {
    QAction* action = FindCommand(main, command.name);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled());
    EXPECT_EQ(action->shortcut(), QKeySequence(command.shortcut));
    // The text is reset on each pass because the previous pass left a selection. In "one\r\ntwo
    // two" the two matches start at 5 and 9, so the second Find click must land on 9. That counts
    // the \r\n as two characters and shows that "TWO" matches regardless of case.
    EnglishPane(main).SetText("one\r\ntwo two");
    // Queued before trigger() so it runs on the dialog the action opens; Pending() reaching 0
    // afterwards proves the script was used.
    ModalScript::Queue([&](QDialog& dialog) {
      auto& find = dynamic_cast<Frmfind&>(dialog);
      EXPECT_EQ(find.windowTitle(), command.title);
      QTest::keyClicks(find.Txtf[0], "TWO");
      QTest::mouseClick(find.Commfind, Qt::LeftButton);
      QTest::mouseClick(find.Commfind, Qt::LeftButton);
    });
    action->trigger();
    EXPECT_EQ(ModalScript::Pending(), 0);
    EXPECT_EQ(EnglishPane(main).SelStart(), 9);
    EXPECT_EQ(EnglishPane(main).SelText(), "two");
  }

  EnglishPane(main).SetText("one\r\ntwo two");
  ModalScript::Queue([](QDialog& dialog) {
    auto& find = dynamic_cast<Frmfind&>(dialog);
    QTest::keyClicks(find.Txtf[0], "two");
    QTest::keyClicks(find.Txtf[1], "three");
    // Queued before the Replace All click because that click shows a message box, which the queued
    // Ok answers.
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(find.Comrepall, Qt::LeftButton);
  });
  FindCommand(main, "MnuFR")->trigger();
  // Both occurrences are replaced and the line break in between is kept.
  EXPECT_EQ(EnglishPane(main).Text(), "one\r\nthree three");
}

TEST_F(FindCommandsTest, TheShortcutsOpenTheDialogsFromTheEnglishPane) {
  FrmtransPre& main = ShownMainWindow();
  // The window is activated so the key clicks below reach the pane and the window's shortcuts.
  workbench_->ActivateMainWindow();
  EnglishPane(main).SetText("qzxv");
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* opens;
  };
  for (const Key& key :
       {Key{Qt::Key_F, Qt::ControlModifier, "Frmfind"}, Key{Qt::Key_H, Qt::ControlModifier, "Frmfind"},
        Key{Qt::Key_F7, Qt::ShiftModifier, "FrmSpell"}}) {
    QString opened;
    // Records the object name of whatever dialog opens; if no dialog opens, the name stays empty
    // and the check fails.
    ModalScript::Queue([&opened](QDialog& dialog) { opened = dialog.objectName(); });
    // The spell check asks first: "qzxv" ends its phrase, and is not an abbreviation.
    if (std::string(key.opens) == "FrmSpell") MessageBox::QueueAnswer(MessageBox::Answer::No);
    // The keys go to the English pane's editor, so each shortcut must work while that pane has
    // focus.
    QTest::keyClick(EnglishPane(main).Editor(), key.key, key.modifiers);
    EXPECT_EQ(opened, key.opens);
  }
}

}  // namespace
}  // namespace orunel::testing
