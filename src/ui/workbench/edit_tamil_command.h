#pragma once
// Edit Tamil Text (menu item EdTamil, toolbar button ETamil): the main window hides, the post editor
// opens with the Tamil pane's text and runs modally, and when it has closed (having handed its text
// back into the pane) the main window shows again.
namespace orunel {

class FrmtransPre;
class Session;
class Workbench;

void ConnectEditTamilCommand(FrmtransPre& window, Session& session, Workbench& workbench);

// The command itself.
void EditTamilText(FrmtransPre& window, Session& session, Workbench& workbench);

}  // namespace orunel
