/*
 * Keeps queued test scripts in a function-local AnswerQueue. ExecModal takes the next script, or
 * runs the dialog's own exec when there is none. With a script, the dialog is shown
 * application-modal and handed to the script, and if the script left it unfinished it is closed
 * before its result code is read. An ActivateUnderWhenDone wraps every ExecModal call.
 */
#include "ui/common/modal_script.h"

#include <QApplication>

#include "ui/common/answer_queue.h"

namespace orunel {
namespace {

AnswerQueue<ModalScript::Script>& Scripts() {
  static AnswerQueue<ModalScript::Script> scripts("ModalScript");
  return scripts;
}

}  // namespace

void ModalScript::Queue(Script script) {
  Scripts().Push(std::move(script));
}
int ModalScript::Pending() {
  return static_cast<int>(Scripts().Unused());
}

// A QPointer, so a window destroyed while the modal one was up reads as null.
ActivateUnderWhenDone::ActivateUnderWhenDone(QWidget* parent) : under_(QApplication::activeWindow()) {
  if (!under_ && parent) under_ = parent->window();
}

ActivateUnderWhenDone::~ActivateUnderWhenDone() {
  // A window that is gone, hidden or minimized is left as it is.
  if (!under_ || !under_->isVisible() || under_->isMinimized()) return;
  under_->activateWindow();
}

int ExecModal(QDialog& dialog) {
  const ActivateUnderWhenDone activateUnder(dialog.parentWidget());
  std::optional<ModalScript::Script> script = Scripts().Take();
  if (!script) return dialog.exec();
  bool finished = false;
  // finished records whether the script closed the dialog itself. The lambda holds a local by
  // reference, so the connection is dropped before returning.
  const auto connection = QObject::connect(&dialog, &QDialog::finished, [&finished] { finished = true; });
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  (*script)(dialog);
  // Without this, a dialog the script left open would stay on screen after ExecModal returned.
  if (!finished) dialog.close();
  QObject::disconnect(connection);
  return dialog.result();
}

}  // namespace orunel
