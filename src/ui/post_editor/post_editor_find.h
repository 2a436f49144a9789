#pragma once
// Find and Find & Replace of the post editor: the main window's find dialog, in the mode of the
// command, with FindCaller "T" on the editor's Tamil text.
#include <functional>

class QTextEdit;

namespace orunel {

class PostEditorWindow;
class Session;

// Announces the request (PostEditorWindow::findRequested), then shows the find dialog modally on the
// window's text. scrollLockOn tells the dialog which script the user is typing in; replaced hears how
// many matches each Replace All replaced.
void OpenPostEditorFind(PostEditorWindow& window, QTextEdit& text, Session& session,
                        std::function<bool()> scrollLockOn, bool replaceMode,
                        std::function<void(int)> replaced = {});

}  // namespace orunel
