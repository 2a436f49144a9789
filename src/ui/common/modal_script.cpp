#include "ui/common/modal_script.h"

#include <deque>

namespace orunel {
namespace {

std::deque<ModalScript::Script>& Scripts() {
  static std::deque<ModalScript::Script> scripts;
  return scripts;
}

}  // namespace

void ModalScript::Queue(Script script) {
  Scripts().push_back(std::move(script));
}
int ModalScript::Pending() {
  return static_cast<int>(Scripts().size());
}
void ModalScript::Reset() {
  Scripts().clear();
}

int ExecModal(QDialog& dialog) {
  if (Scripts().empty()) return dialog.exec();
  ModalScript::Script script = std::move(Scripts().front());
  Scripts().pop_front();
  bool finished = false;
  const auto connection = QObject::connect(&dialog, &QDialog::finished, [&finished] { finished = true; });
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  script(dialog);
  if (!finished) dialog.close();
  QObject::disconnect(connection);
  return dialog.result();
}

}  // namespace orunel
