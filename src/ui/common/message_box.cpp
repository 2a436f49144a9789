/*
 * Routes every message box through one shared AnswerQueue. When Take yields an answer for the
 * question, made of text, title and buttons, no box is shown. Otherwise Show builds a QMessageBox
 * with the chosen buttons and escape button, runs it modally and maps the pressed button back to
 * Answer; ShowBeside runs a BoxBeside that moves itself clear of the window. Both keep an
 * ActivateUnderWhenDone alive while the box is up.
 */
#include "ui/common/message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "ui/common/clear_placement.h"
#include "ui/common/modal_script.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"

namespace orunel {
namespace {

// Icon::None, and any value outside the listed ones, gives NoIcon.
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

// A function-local static: made on first use and shared by Show, ShowBeside, QueueAnswer and
// TakeAsked.
AnswerQueue<MessageBox::Answer, MessageBox::Asked>& MessageBox::Queue() {
  static AnswerQueue<Answer, Asked> queue("MessageBox");
  return queue;
}

MessageBox::Answer MessageBox::Show(QWidget* parent, const std::string& text, Buttons buttons,
                                    const std::string& title, Icon icon) {
  // A queued answer is returned as it stands, whatever buttons were asked for.
  if (const auto answer = Queue().Take({text, title, buttons})) return *answer;
  // Made before the box exists, so the window it reactivates is the one active before the box.
  const ActivateUnderWhenDone activateUnder(parent);
  QMessageBox box(ToQt(icon), BytesToQString(title), BytesToQString(text), QMessageBox::NoButton, parent);
  switch (buttons) {
    case Buttons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      // Esc on a box with OK alone answers Ok.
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
    case Buttons::SaveDiscardCancel:
      box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
      // The platform's own caption for Discard varies ("Discard", "Close without Saving").
      box.button(QMessageBox::Discard)->setText(QStringLiteral("Don't Save"));
      // Enter saves; Esc cancels.
      box.setDefaultButton(QMessageBox::Save);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  // exec returns the standard button pressed; anything else falls through to the switch below.
  switch (box.exec()) {
    case QMessageBox::Ok:
      return Answer::Ok;
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    case QMessageBox::Save:
      return Answer::Save;
    case QMessageBox::Discard:
      return Answer::Discard;
    default:
      break;
  }
  // A box closed without a button is read from its button set: YesNo gives No, a set with Cancel
  // gives Cancel, and OK alone gives Ok.
  switch (buttons) {
    case Buttons::YesNo:
      return Answer::No;
    case Buttons::OkCancel:
    case Buttons::SaveDiscardCancel:
      return Answer::Cancel;
    case Buttons::Ok:
      break;
  }
  return Answer::Ok;
}

namespace {

// A message box that, once it has its size, moves clear of the window it speaks about.
class BoxBeside final : public QMessageBox {
 public:
  // No icon and one OK button; the window is also the parent, so the box stays modal over it.
  BoxBeside(const QString& title, const QString& text, QWidget& beside)
      : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, &beside), beside_(beside) {
    setEscapeButton(QMessageBox::Ok);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // sizes the box
    const QScreen* screen = beside_.screen();
    // Without a screen the box stays where Qt placed it.
    if (!screen) return;
    // The frame the window manager gives the box is taken as wide as the window's own.
    const QSize frame = beside_.frameGeometry().size() - beside_.geometry().size();
    // The box's frame size is handed to PlaceClearOf together with the window's frame and the
    // screen's free area, and the box moves to the corner it returns.
    const QPoint corner = PlaceClearOf(beside_.frameGeometry(), size() + frame, screen->availableGeometry());
    move(corner);
  }

 private:
  QWidget& beside_;
};

}  // namespace

void MessageBox::ShowBeside(QWidget& window, const std::string& text, const std::string& title) {
  // Only OK can be pressed, so a queued answer just stands for the box and its value is not read.
  if (Queue().Take({text, title, Buttons::Ok})) return;
  const ActivateUnderWhenDone activateUnder(&window);
  BoxBeside box(BytesToQString(title), BytesToQString(text), window);
  box.exec();
}

void MessageBox::QueueAnswer(Answer answer) {
  Queue().Push(answer);
}

std::vector<MessageBox::Asked> MessageBox::TakeAsked() {
  return Queue().TakeAsked();
}

}  // namespace orunel
