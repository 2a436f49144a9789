/*
 * Hooks three main-window actions to the English pane: Find, Find & Replace and Spell Check. Each
 * handler first ends the window's current text status and then runs its dialog. Find & Replace
 * also passes a callback that sets the window's text status from a replaced count.
 */
#include "ui/workbench/find_spell_commands.h"

#include <QAction>
#include <functional>

#include "ui/common/frm_find.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/session.h"
#include "ui/workbench/frmtrans_pre.h"
#include "ui/workbench/main_menus.h"
#include "ui/workbench/spell_check_command.h"

namespace orunel {
namespace {

// A name with no matching action is skipped silently. Otherwise the action is enabled, and the
// window is the connection's context, so the handler goes away with the window.
void Connect(FrmtransPre& window, const char* name, std::function<void()> command) {
  QAction* action = FindCommand(window, name);
  if (!action) return;
  action->setEnabled(true);
  QObject::connect(action, &QAction::triggered, &window, std::move(command));
}

}  // namespace

void ConnectFindAndSpellCommands(FrmtransPre& window, Session& session) {
  // Each command's messages are its own: what Open or a paste said of the text goes.
  Connect(window, "mnuFind", [&window, &session] {
    window.EndTextStatus();
    ShowFindDialog(&window, *window.EnglishPane().Editor(), FindCaller::E, FindMode::Find, session);
  });
  Connect(window, "MnuFR", [&window, &session] {
    window.EndTextStatus();
    ShowFindDialog(&window, *window.EnglishPane().Editor(), FindCaller::E, FindMode::FindReplace, session, {},
                   [&window](int count) { window.SetTextStatus(ReplacedCountText(count)); });
  });
  Connect(window, "MnuSpellChk", [&window, &session] {
    window.EndTextStatus();
    MnuSpellChk_Click(window.EnglishPane(), session, &window);
  });
}

}  // namespace orunel
