#pragma once
// The main window's commands that add words or change a meaning: Add Word and Change Meaning on the
// English pane's selection (the main commands enable them on a right-click), and Noun Addition from
// the Utility menu and the toolbar.
#include <string>

class QObject;

namespace orunel {

class FrmtransPre;
class Session;

void ConnectWordCommands(FrmtransPre& window, Session& session);

// The right-click rule: a selection that is not exactly a line break and holds more than blanks.
bool SelectionEnablesWordCommands(const std::string& selection);

}  // namespace orunel
