#include "ui/common/x11_lock_indicators.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstring>

#if ORUNEL_HAVE_X11
#include <X11/XKBlib.h>
#endif

namespace orunel {
namespace {

// The XKB protocol's event codes (the second byte of its events) for indicator changes.
constexpr std::uint8_t kIndicatorStateNotify = 4;
constexpr std::uint8_t kIndicatorMapNotify = 5;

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

// Reads the events Qt takes from the server, before Qt handles them.
class IndicatorWatch final : public QObject, public QAbstractNativeEventFilter {
 public:
  IndicatorWatch(int eventBase, std::uint32_t mask, std::function<void(bool)> changed)
      : eventBase_(eventBase), mask_(mask), changed_(std::move(changed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~IndicatorWatch() override {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    if (const std::optional<bool> on = IndicatorInXkbEvent(message, eventBase_, mask_)) changed_(*on);
    return false;  // Qt handles every event as before
  }

 private:
  int eventBase_;
  std::uint32_t mask_;
  std::function<void(bool)> changed_;
};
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

std::unique_ptr<QObject> WatchX11LockIndicator(int virtualKey, std::function<void(bool)> changed) {
#if ORUNEL_HAVE_X11
  Display* display = X11Display();
  const char* name = IndicatorName(virtualKey);
  if (!display || !name) return nullptr;
  int opcode = 0, eventBase = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  if (!XkbQueryExtension(display, &opcode, &eventBase, &error, &major, &minor)) return nullptr;
  const Atom atom = XInternAtom(display, name, True);
  int index = 0;
  if (atom == 0 || !XkbGetNamedIndicator(display, atom, &index, nullptr, nullptr, nullptr) || index < 0 ||
      index >= XkbNumIndicators)
    return nullptr;
  const std::uint32_t mask = 1u << index;
  auto watch = std::make_unique<IndicatorWatch>(eventBase, mask, std::move(changed));
  // Only the indicator events of this indicator are asked for; Qt's own XKB events stay as Qt chose.
  XkbSelectEventDetails(display, XkbUseCoreKbd, XkbIndicatorStateNotify, mask, mask);
  XFlush(display);
  return watch;
#else
  (void)virtualKey;
  (void)changed;
  return nullptr;
#endif
}

std::optional<bool> IndicatorInXkbEvent(const void* xcbEvent, int xkbEventBase, std::uint32_t mask) {
  // An XKB event is 32 bytes: the code (with the "sent" bit 0x80), the XKB event code, the sequence,
  // the time, the device, three padding bytes, then the indicators' state and the indicators changed.
  unsigned char bytes[20];
  std::memcpy(bytes, xcbEvent, sizeof bytes);
  if ((bytes[0] & 0x7f) != xkbEventBase) return std::nullopt;
  if (bytes[1] != kIndicatorStateNotify && bytes[1] != kIndicatorMapNotify) return std::nullopt;
  std::uint32_t state = 0;
  std::uint32_t changed = 0;
  std::memcpy(&state, bytes + 12, sizeof state);
  std::memcpy(&changed, bytes + 16, sizeof changed);
  if ((changed & mask) == 0) return std::nullopt;
  return (state & mask) != 0;
}

}  // namespace orunel
