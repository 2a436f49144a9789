#pragma once
// The main window's Edit > Find (Ctrl+F), Edit > Find & Replace (Ctrl+H) and Utility > Spell Check
// (Shift+F7), all on the English pane.
namespace orunel {

class FrmtransPre;
class Session;

void ConnectFindAndSpellCommands(FrmtransPre& window, Session& session);

}  // namespace orunel
