/*
 * Installs one program-wide event filter that eats Alt plus a printable character pressed in a
 * line or text edit, so an access key that no control carries types nothing; Ctrl+Alt presses pass
 * through.
 */
#include "ui/common/access_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>

namespace orunel {
namespace {

class AccessKeyGuard : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    if (!qobject_cast<QLineEdit*>(watched) && !qobject_cast<QTextEdit*>(watched)) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl+Alt is AltGr on some keyboards, which types its character.
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (!(modifiers & Qt::AltModifier) || (modifiers & Qt::ControlModifier)) return false;
    // Returning true swallows the press; Alt with no printable text, such as Alt+arrow, still
    // reaches the box.
    return !key->text().isEmpty() && key->text().at(0).isPrint();
  }
};

}  // namespace

void KeepAccessKeysOutOfTextBoxes() {
  static AccessKeyGuard* guard = nullptr;
  if (guard || !qApp) return;
  guard = new AccessKeyGuard;
  guard->setParent(qApp);
  qApp->installEventFilter(guard);
}

}  // namespace orunel
