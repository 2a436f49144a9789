#pragma once
// While a SteadyCarets lives, no text caret of the program blinks: each blink redraws the caret's line
// of its box, which a long run of work between events (a translation) need not pay for. The carets
// blink again as before when the last one ends.
#include <QGuiApplication>
#include <QStyleHints>

namespace orunel {

class SteadyCarets {
 public:
  SteadyCarets() : flashTime_(QGuiApplication::styleHints()->cursorFlashTime()) {
    QGuiApplication::styleHints()->setCursorFlashTime(0);
  }
  ~SteadyCarets() { QGuiApplication::styleHints()->setCursorFlashTime(flashTime_); }
  SteadyCarets(const SteadyCarets&) = delete;
  SteadyCarets& operator=(const SteadyCarets&) = delete;

 private:
  int flashTime_;
};

}  // namespace orunel
