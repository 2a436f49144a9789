/*
 * Adds the developer menu only when the setting Options/Developer Tools is "1", and binds its
 * items to tool windows. Each bound item opens one window of its class as a direct child of the
 * main window, or raises the one already open; the verb-model item runs a wizard instead.
 */
#include "ui/workbench/developer_commands.h"

#include <QAction>
#include <type_traits>

#include "ui/common/session.h"
#include "ui/maintenance/addverb.h"
#include "ui/maintenance/frm_debug.h"
#include "ui/maintenance/frm_verb_gen.h"
#include "ui/maintenance/frmtransfer.h"
#include "ui/maintenance/verb_add_model.h"
#include "ui/workbench/frmtrans_pre.h"
#include "ui/workbench/main_menus.h"

namespace orunel {
namespace {

// Opens the tool window named by its class, or raises the one already open; closing deletes it.
template <typename Window>
void OpenTool(FrmtransPre& main, Session& session) {
  static_assert(std::is_base_of_v<QWidget, Window>);
  // Direct children only, so a window of the same class nested deeper is not reused.
  auto* open = main.findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
  if (!open) {
    open = new Window(session, &main);
    // Deleted on close, so the next trigger finds none and makes a new window.
    open->setAttribute(Qt::WA_DeleteOnClose);
  }
  open->show();
  open->raise();
  open->activateWindow();
}

template <typename Window>
void Bind(FrmtransPre& main, Session& session, const char* name) {
  QAction* action = FindCommand(main, name);
  // An item the menu lacks is skipped.
  if (!action) return;
  action->setEnabled(true);
  QObject::connect(action, &QAction::triggered, &main,
                   [&main, &session] { OpenTool<Window>(main, session); });
}

}  // namespace

void ConnectDeveloperCommands(FrmtransPre& window, Session& session) {
  // Any value but "1", an absent setting read as "0" included, leaves the developer commands
  // unbuilt.
  if (session.Settings().GetSetting(session.AppName(), "Options", "Developer Tools", "0") != "1") return;
  BuildDeveloperMenu(window);
  Bind<FrmVerbGen>(window, session, "MnuVerbGen");
  Bind<FrmDebug>(window, session, "MnuVerbDebug");
  Bind<Frmtransfer>(window, session, "MnuTransfer");
  Bind<addverb>(window, session, "MnuAddNoun");
  if (QAction* model = FindCommand(window, "MnuVerbAddModel")) {
    model->setEnabled(true);
    // The verb wizard is modal, so from here the boxes are the Verb-Gen window's.
    QObject::connect(model, &QAction::triggered, &window,
                     [&window, &session] { AskAndAddVerbFromModel(session, &window, nullptr); });
  }
}

}  // namespace orunel
