#pragma once
// The progress of a long task that the user may stop: a small modal window with a bar and a Cancel
// button, shown only once the task has run for a while, so that quick tasks show nothing. Esc, the
// Cancel button or closing the window stops the task at its next step.
#include <QElapsedTimer>
#include <memory>
#include <string>

class QWidget;

namespace orunel {

class ProgressWindow {
 public:
  // caption: what the task does ("Opening ..."), as bytes; total: the units of work; showAfterMs: how
  // long the task runs before the window appears.
  ProgressWindow(QWidget* parent, const std::string& caption, long long total, int showAfterMs);
  ~ProgressWindow();
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  // Records that done units are finished and, once the window is shown, lets it answer the user now
  // and then. False once the user has asked to stop. Until the window shows, no events are handled,
  // so nothing else can change while the task runs.
  bool Advance(long long done);
  // Takes the window away (before a message about the task) and shows it no more.
  void Close();

 private:
  class Window;

  QWidget* parent_;
  std::string caption_;
  long long total_;
  int showAfterMs_;
  QElapsedTimer sinceStart_;
  QElapsedTimer sinceEvents_;
  std::unique_ptr<Window> window_;
  bool stopped_ = false;
  bool closed_ = false;
};

}  // namespace orunel
