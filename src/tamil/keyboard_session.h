#pragma once
// The keyboard state one program shares between all its Tamil fields: the mode, the loaded layout and
// the composition in progress. Each window that hosts a Tamil field keeps a HostComposerState of its own.
#include <string>

#include "platform/settings_store.h"
#include "tamil/keyboard_layouts.h"

namespace orunel {

class ComposerField;

// OTMode values.
inline constexpr int kTypewriterMode = 1;
inline constexpr int kTamil99Mode = 3;

// The composition between keys, shared by both composers and every host.
struct ComposerState {
  int SeriesMode = 0;  // combining table for the next lookup; while set, tex replaces instead of inserting
  int PrevKey =
      0;  // pending consonant key (33 or more) or a marker 0, 1, 2; Typewriter: last dead/arming key
  int PendingSign = 0;        // extra glyph handed to tex by the Tamil99 composer
  int LastTamCode = 0;        // glyph most recently handed to tex
  bool CaretPending = false;  // Tamil99: a single "^" waits for its second key
  int CaretCount = 0;         // Tamil99: "^" keys typed in a row
  // The field the last composed key went to; typing in another field starts afresh.
  const ComposerField* LastField = nullptr;
};

// Per window (the find dialog's two boxes share one).
struct HostComposerState {
  bool AuPending = false;  // Tamil99: the previous key inserted the independent au {229 247}
  int TwSequence = 0;      // Typewriter: armed two-key sequence, 84 after "T", 99 after "c"
  int TwLastCode = 0;      // Typewriter: glyph inserted for the previous key, 0 for none
};

class KeyboardSession {
 public:
  int OTMode = 0;  // 1 Tamil Typewriter, 3 Tamil99, anything else: no composer
  KeyboardLayouts Layouts;
  ComposerState Composer;

  // Ends the composition in progress; a waiting "^" stays armed.
  void ResetComposition();

  // Sets OTMode and loads its layout (Tamil99 for 3, Typewriter otherwise). A change of mode also ends
  // the composition and any waiting "^", which the other composer would misread.
  void SetKeyboardMode(int mode);
};

// The setting "User Option OTMode" (section "Options") under the application name.
inline constexpr const char* kOTModeSection = "Options";
inline constexpr const char* kOTModeKey = "User Option OTMode";

// The stored mode; defaultMode when the value is missing or not a number.
int ReadKeyboardMode(const SettingsStore& store, const std::string& appName, int defaultMode);
void SaveKeyboardMode(SettingsStore& store, const std::string& appName, int mode);

}  // namespace orunel
