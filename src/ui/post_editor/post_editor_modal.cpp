#include "ui/post_editor/post_editor_modal.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <deque>

#include "ui/post_editor/post_editor_window.h"

namespace orunel {
namespace {

std::deque<PostEditorScript::Script>& Scripts() {
  static std::deque<PostEditorScript::Script> scripts;
  return scripts;
}

}  // namespace

void PostEditorScript::Queue(Script script) {
  Scripts().push_back(std::move(script));
}

void PostEditorScript::Reset() {
  Scripts().clear();
}

void RunPostEditorModal(PostEditorWindow& editor) {
  editor.setWindowModality(Qt::ApplicationModal);
  editor.show();
  editor.activateWindow();
  if (!Scripts().empty()) {
    PostEditorScript::Script script = std::move(Scripts().front());
    Scripts().pop_front();
    QApplication::processEvents();
    script(editor);
    if (editor.isVisible()) editor.close();
    return;
  }
  QEventLoop loop;
  QObject::connect(&editor, &PostEditorWindow::closed, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace orunel
