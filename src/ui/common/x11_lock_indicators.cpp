#include "ui/common/x11_lock_indicators.h"

#include <QGuiApplication>

#if ORUNEL_HAVE_X11
#include <X11/XKBlib.h>
#endif

namespace orunel {
namespace {

#if ORUNEL_HAVE_X11
Display* X11Display() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

const char* IndicatorName(int virtualKey) {
  switch (virtualKey) {
    case 20:
      return "Caps Lock";
    case 144:
      return "Num Lock";
    case 145:
      return "Scroll Lock";
    default:
      return nullptr;
  }
}
#endif

}  // namespace

bool X11LockIndicatorsAvailable() {
#if ORUNEL_HAVE_X11
  Display* display = X11Display();
  if (!display) return false;
  int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  return XkbQueryExtension(display, &opcode, &event, &error, &major, &minor);
#else
  return false;
#endif
}

bool ReadX11LockIndicator(int virtualKey, bool& on) {
#if ORUNEL_HAVE_X11
  Display* display = X11Display();
  const char* name = IndicatorName(virtualKey);
  if (!display || !name) return false;
  const Atom atom = XInternAtom(display, name, True);
  if (atom == 0) return false;
  Bool state = False;
  if (!XkbGetNamedIndicator(display, atom, nullptr, &state, nullptr, nullptr)) return false;
  on = state;
  return true;
#else
  (void)virtualKey;
  (void)on;
  return false;
#endif
}

}  // namespace orunel
