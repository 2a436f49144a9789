#pragma once
// Finds a window's widget (or timer) by its object name, as the tests of the dictionary forms reach
// their controls. A control missing from the window fails the test and gives null.
#include <gtest/gtest.h>

#include <QObject>
#include <QString>

namespace orunel::testing {

template <typename T>
T* Find(const QObject& window, const QString& name) {
  T* found = window.findChild<T*>(name);
  EXPECT_NE(found, nullptr) << "no control " << name.toStdString() << " in "
                            << window.objectName().toStdString();
  return found;
}

// One control of a control array: name followed by its index (TxtTense0, ChktWORD2, ...).
template <typename T>
T* Find(const QObject& window, const QString& name, size_t index) {
  return Find<T>(window, name + QString::number(index));
}

}  // namespace orunel::testing
