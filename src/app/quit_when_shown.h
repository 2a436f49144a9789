#pragma once
// A measuring aid for the start-up benchmark, harmless to users: only when the environment variable
// ORUNEL_QUIT_WHEN_MAIN_WINDOW_SHOWN is set does the splash hand over at once (as on a click) and the
// program end as soon as the main window is on the screen.
class QDialog;

namespace orunel {

class Workbench;

inline constexpr const char* kQuitWhenShownVariable = "ORUNEL_QUIT_WHEN_MAIN_WINDOW_SHOWN";

// Does nothing unless the variable is set.
void QuitWhenMainWindowShown(Workbench& workbench, QDialog& splash);

}  // namespace orunel
