/*
 * Shows the editor application-modal and blocks in a local event loop until its closed signal,
 * unless a test has queued a script, which then drives the shown window instead.
 */
#include "ui/post_editor/post_editor_modal.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>

#include "ui/common/answer_queue.h"
#include "ui/post_editor/post_editor_window.h"

namespace orunel {
namespace {

AnswerQueue<PostEditorScript::Script>& Scripts() {
  // One queue for the whole run, made on first use.
  static AnswerQueue<PostEditorScript::Script> scripts("PostEditorScript");
  return scripts;
}

}  // namespace

void PostEditorScript::Queue(Script script) {
  Scripts().Push(std::move(script));
}

void RunPostEditorModal(PostEditorWindow& editor) {
  editor.setWindowModality(Qt::ApplicationModal);
  editor.show();
  editor.activateWindow();
  if (std::optional<PostEditorScript::Script> script = Scripts().Take()) {
    // Lets the show and activation events be handled before the script starts typing into the
    // window.
    QApplication::processEvents();
    (*script)(editor);
    if (editor.isVisible()) editor.close();
    return;
  }
  QEventLoop loop;
  QObject::connect(&editor, &PostEditorWindow::closed, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace orunel
