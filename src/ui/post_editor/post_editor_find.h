#pragma once
// Find and Find & Replace of the post editor: the find dialog set up in the mode of the command, with
// FindCaller "T" (the dialog then searches and replaces nothing in this window's text).
namespace orunel {

class PostEditorWindow;

struct PostEditorFindSetup {
  const char* caption;
  int heightTwips;
  bool replaceShown;  // Txtf(1), Label2, Commrep, Comrepall
  int checkBoxTopTwips;
  const char* FindCaller;
};

PostEditorFindSetup FindSetupFor(bool replaceMode);

// Opens the find dialog for window. The dialog itself is connected when it lands; until then the
// request is only announced (PostEditorWindow::findRequested).
void OpenPostEditorFind(PostEditorWindow& window, bool replaceMode);

}  // namespace orunel
