#pragma once
// Every dictionary form and word dialog is shown modally through ExecModal. A test queues scripts
// beforehand: the next ExecModal then shows its dialog, hands it to the script (which fills boxes
// and clicks buttons as a user would) and returns without entering a nested event loop. A dialog the
// script leaves open is closed by its close box.
#include <QDialog>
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

// QDialog::exec(), or the next queued script. Returns the dialog's result code.
int ExecModal(QDialog& dialog);

}  // namespace orunel
