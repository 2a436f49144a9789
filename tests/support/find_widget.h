#pragma once
// Finds a window's control by its object name (the control names of the forms: Text1, Option6,
// Command1...). A missing or differently typed control fails the test with its name instead of
// crashing it.
#include <QWidget>
#include <stdexcept>
#include <string>

namespace orunel::testing {

template <class W>
W* Find(QWidget& window, const char* name) {
  W* widget = window.findChild<W*>(QString::fromLatin1(name));
  if (!widget)
    throw std::runtime_error("no control " + std::string(name) + " of that type in " +
                             window.objectName().toStdString());
  return widget;
}

}  // namespace orunel::testing
