#pragma once
// Finds a window's control (or timer) by its object name (the control names of the forms: Text1,
// Option6, Command1...). A missing or differently typed control fails the test with its name
// instead of crashing it.
#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace orunel::testing {

template <typename T>
T* Find(const QObject& window, const QString& name) {
  T* found = window.findChild<T*>(name);
  if (!found)
    throw std::runtime_error("no control " + name.toStdString() + " of that type in " +
                             window.objectName().toStdString());
  return found;
}

// One control of a control array: name followed by its index (TxtTense0, ChktWORD2, ...).
template <typename T>
T* Find(const QObject& window, const QString& name, size_t index) {
  return Find<T>(window, name + QString::number(index));
}

}  // namespace orunel::testing
