// On a real X server (run under Xvfb with QT_QPA_PLATFORM=xcb; elsewhere skipped): the program's
// keyboard state reads the server's Caps Lock indicator.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <vector>

#include "ui/common/keyboard_state.h"
#include "ui/common/virtual_keys.h"

#if __has_include(<X11/XKBlib.h>)
#include <X11/XKBlib.h>
#define ORUNEL_TEST_X11 1
#endif

namespace orunel {
namespace {

#ifdef ORUNEL_TEST_X11
void LockCaps(bool on) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  ASSERT_NE(x11, nullptr);
  XkbLockModifiers(x11->display(), XkbUseCoreKbd, LockMask, on ? LockMask : 0);
  XSync(x11->display(), False);
}

TEST(X11LockKeysTest, CapsLockComesFromTheServersIndicator) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
  const auto keys = MakeSystemKeyboardState();
  LockCaps(true);
  EXPECT_EQ(keys->GetKeyState(vk::CapsLock), 1);
  LockCaps(false);
  EXPECT_EQ(keys->GetKeyState(vk::CapsLock), 0);
}

// The server tells of each change itself: nothing needs to ask again and again.
TEST(X11LockKeysTest, TheServersIndicatorEventsTellTheListeners) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
  const auto keys = MakeSystemKeyboardState();
  LockCaps(false);
  QCoreApplication::processEvents();
  std::vector<bool> told;
  keys->AddLockListener([&](int key, bool on) {
    if (key == vk::CapsLock) told.push_back(on);
  });
  LockCaps(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !told.empty(); }));
  EXPECT_TRUE(told.back());
  LockCaps(false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return told.size() >= 2; }));
  EXPECT_FALSE(told.back());
}
#endif

}  // namespace
}  // namespace orunel
