/*
 * Keeps the program-wide keyboard mode in step with its loaded layout and its stored setting:
 * SetKeyboardMode loads the layout that goes with a mode, and the read and save helpers keep the
 * mode as decimal text under the application name.
 */
#include "tamil/keyboard_session.h"

#include <charconv>

namespace orunel {

void KeyboardSession::ResetComposition() {
  Composer.SeriesMode = 0;
  Composer.PrevKey = 0;
  Composer.LastTamCode = 0;
  Composer.PendingSign = 0;
}

void KeyboardSession::SetKeyboardMode(int mode) {
  if (mode != OTMode) {
    ResetComposition();
    Composer.CaretPending = false;
    Composer.CaretCount = 0;
  }
  OTMode = mode;
  if (mode == kTamil99Mode) {
    Layouts.LoadTamil99Keys();
  } else {
    Layouts.LoadTypewriterKeys();
  }
}

int ReadKeyboardMode(const SettingsStore& store, const std::string& appName, int defaultMode) {
  const std::string text = store.GetSetting(appName, kOTModeSection, kOTModeKey, std::to_string(defaultMode));
  int mode = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mode);
  // Text such as "3x" or an empty value falls back to defaultMode rather than to a partial number.
  if (error != std::errc() || end != text.data() + text.size()) return defaultMode;
  return mode;
}

void SaveKeyboardMode(SettingsStore& store, const std::string& appName, int mode) {
  store.SaveSetting(appName, kOTModeSection, kOTModeKey, std::to_string(mode));
}

}  // namespace orunel
