/*
 * Opens the post editor's find dialog. It emits findRequested first, so listeners hear of the
 * request before the dialog shows, then hands on the text, the session, the scroll-lock test and
 * the replace-count callback.
 */
#include "ui/post_editor/post_editor_find.h"

#include "ui/common/frm_find.h"
#include "ui/post_editor/post_editor_window.h"

namespace orunel {

void OpenPostEditorFind(PostEditorWindow& window, QTextEdit& text, Session& session,
                        std::function<bool()> scrollLockOn, bool replaceMode,
                        std::function<void(int)> replaced) {
  emit window.findRequested(replaceMode);
  ShowFindDialog(&window, text, FindCaller::T, replaceMode ? FindMode::FindReplace : FindMode::Find, session,
                 std::move(scrollLockOn), std::move(replaced));
}

}  // namespace orunel
