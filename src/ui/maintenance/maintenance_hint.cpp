#include "ui/maintenance/maintenance_hint.h"

#include "ui/common/session.h"

namespace orunel {

QString TamilBoxHint(int OTMode, const char* firstLine) {
  const QString mode = OTMode == kTamil99Mode
                           ? QStringLiteral("Current Mode: Tamil99 | Press 'F3' for Typewriter Mode")
                           : QStringLiteral("Current Mode: Typewriter | Press 'F2' for Tamil99 Mode");
  return QString::fromLatin1(firstLine) + QStringLiteral("\r\n") + mode;
}

void LoadFormKeyboardMode(Session& session) {
  KeyboardSession& keyboard = session.Keyboard();
  // Never a mode without a composer: raw keys in a Tamil box would store ASCII as Tamil.
  int mode = ReadKeyboardMode(session.Settings(), session.AppName(), kTypewriterMode);
  if (mode != kTamil99Mode) mode = kTypewriterMode;
  keyboard.SetKeyboardMode(mode);
}

}  // namespace orunel
