#pragma once
// Every dictionary form and word dialog is shown modally through ExecModal. A test queues scripts
// beforehand: the next ExecModal then shows its dialog, hands it to the script (which fills boxes
// and clicks buttons as a user would) and returns without entering a nested event loop. A dialog the
// script leaves open is closed by its close box.
#include <QDialog>
#include <QPointer>
#include <functional>

namespace orunel {

class ModalScript {
 public:
  using Script = std::function<void(QDialog&)>;

  // Test use: the next ExecModal calls run these scripts in order.
  static void Queue(Script script);
  // Test use: how many queued scripts have not run yet.
  static int Pending();
};

// QDialog::exec(), or the next queued script. Returns the dialog's result code. The window under the
// dialog is active again afterwards (ActivateUnderWhenDone).
int ExecModal(QDialog& dialog);

// Gives the activation back to the window under a modal window once that closes. A window manager does
// this by itself; without one the X server leaves the focus on the root window, so the window under
// would take no keys (no shortcuts, no Esc) until clicked. Made before the modal window shows; the
// window under is the active window then, else the window of parent.
class ActivateUnderWhenDone {
 public:
  explicit ActivateUnderWhenDone(QWidget* parent);
  ~ActivateUnderWhenDone();
  ActivateUnderWhenDone(const ActivateUnderWhenDone&) = delete;
  ActivateUnderWhenDone& operator=(const ActivateUnderWhenDone&) = delete;

 private:
  QPointer<QWidget> under_;
};

}  // namespace orunel
