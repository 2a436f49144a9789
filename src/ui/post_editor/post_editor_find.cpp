#include "ui/post_editor/post_editor_find.h"

#include "ui/post_editor/post_editor_window.h"

namespace orunel {

PostEditorFindSetup FindSetupFor(bool replaceMode) {
  if (replaceMode) return {"Find & Replace", 2370, true, 1560, "T"};
  return {"Find", 1410, false, 720, "T"};
}

void OpenPostEditorFind(PostEditorWindow& window, bool replaceMode) {
  emit window.findRequested(replaceMode);
}

}  // namespace orunel
