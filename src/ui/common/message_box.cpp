#include "ui/common/message_box.h"

#include <QMessageBox>

#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"

namespace orunel {
namespace {

QMessageBox::Icon ToQt(MessageBox::Icon icon) {
  switch (icon) {
    case MessageBox::Icon::Information:
      return QMessageBox::Information;
    case MessageBox::Icon::Question:
      return QMessageBox::Question;
    case MessageBox::Icon::Warning:
      return QMessageBox::Warning;
    case MessageBox::Icon::Critical:
      return QMessageBox::Critical;
    case MessageBox::Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

std::deque<MessageBox::Answer>& MessageBox::Queue() {
  static std::deque<Answer> queue;
  return queue;
}

std::vector<MessageBox::Asked>& MessageBox::AskedLog() {
  static std::vector<Asked> log;
  return log;
}

MessageBox::Answer MessageBox::Show(QWidget* parent, const std::string& text, Buttons buttons,
                                    const std::string& title, Icon icon) {
  if (!Queue().empty()) {
    AskedLog().push_back({text, title, buttons});
    const Answer answer = Queue().front();
    Queue().pop_front();
    return answer;
  }
  QMessageBox box(ToQt(icon), BytesToQString(title), BytesToQString(text), QMessageBox::NoButton, parent);
  switch (buttons) {
    case Buttons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case Buttons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case Buttons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Ok:
      return Answer::Ok;
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    default:
      break;
  }
  return buttons == Buttons::YesNo ? Answer::No
                                   : (buttons == Buttons::OkCancel ? Answer::Cancel : Answer::Ok);
}

void MessageBox::QueueAnswer(Answer answer) {
  Queue().push_back(answer);
}

std::vector<MessageBox::Asked> MessageBox::TakeAsked() {
  std::vector<Asked> asked = std::move(AskedLog());
  AskedLog().clear();
  return asked;
}

void MessageBox::Reset() {
  Queue().clear();
  AskedLog().clear();
}

}  // namespace orunel
