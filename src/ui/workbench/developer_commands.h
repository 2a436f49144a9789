#pragma once
// The main window's "Developer" menu, there only while the setting "Developer Tools" (section
// "Options") is 1: the verb generation tool, the verb addition from a model, the verb checking tool,
// the user-table transfer tool and the simple noun form. Each tool window is opened once and
// brought to the front when asked for again.
namespace orunel {

class FrmtransPre;
class Session;

// Adds and connects the menu when the setting is 1; does nothing otherwise.
void ConnectDeveloperCommands(FrmtransPre& window, Session& session);

}  // namespace orunel
