#pragma once
// Every message box of the program goes through here. A test queues the answers beforehand; the
// boxes then are not shown, and each question is recorded for the test to read.
#include <string>
#include <vector>

#include "ui/common/answer_queue.h"

class QWidget;

namespace orunel {

class MessageBox {
 public:
  // SaveDiscardCancel: "Save", "Don't Save" and "Cancel", asked before changed text is closed.
  enum class Buttons { Ok, OkCancel, YesNo, SaveDiscardCancel };
  enum class Icon { None, Information, Question, Warning, Critical };
  enum class Answer { Ok, Cancel, Yes, No, Save, Discard };

  // What a box asked: its text and title as bytes (Windows-1252), and its buttons.
  struct Asked {
    std::string text;
    std::string title;
    Buttons buttons;
  };

  // The product's name, the title of the program's message boxes.
  static constexpr const char* kTitle = "Orunel";

  // Shows a modal box over parent and returns the button pressed. Closing the box without a button
  // answers Cancel or No when the box has one, else Ok.
  static Answer Show(QWidget* parent, const std::string& text, Buttons buttons = Buttons::Ok,
                     const std::string& title = kTitle, Icon icon = Icon::None);

  // A box with OK alone about window's fields, placed beside window rather than over it, so that the
  // fields it speaks of stay in view.
  static void ShowBeside(QWidget& window, const std::string& text, const std::string& title = kTitle);

  // Test use: the next Show calls return these answers in order instead of showing a box.
  static void QueueAnswer(Answer answer);
  // Test use: the questions answered from the queue since the last call.
  static std::vector<Asked> TakeAsked();

 private:
  static AnswerQueue<Answer, Asked>& Queue();
};

}  // namespace orunel
