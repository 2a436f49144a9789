// The Tamil Typewriter composer: each key types one glyph; the vowel-sign keys and the pulli are dead
// keys typed before the consonant, and "T" or "c" followed by "&" rewrite the glyph just typed into
// ksha or ssa.
#include "tamil/keystroke_composer.h"

namespace orunel {
namespace {

// The combining table a dead key arms, or 0 for any other key.
int DeadKeyTable(int key) {
  switch (key) {
    case ';':
      return 1;
    case 'p':
      return 2;
    case 'P':
      return 3;
    case '[':
      return 4;
    case ':':
    case '{':
    case '}':
      return 5;
    default:
      return 0;
  }
}

constexpr int kKshaArm = 'T';  // types kuu {195}
constexpr int kSsaArm = 'c';   // types u {224}
constexpr int kCompleting = '&';

// The ksha forms that replace the ssa forms the completing key gives.
int KshaFor(int ssaForm) {
  switch (ssaForm) {
    case 251:
      return 254;
    case 83:
      return 86;
    case 111:
      return 114;
    case 119:
      return 122;
    default:
      return ssaForm;
  }
}

bool IsSsaForm(int code) {
  return code == 251 || code == 83 || code == 111 || code == 119;
}

}  // namespace

void KeystrokeComposer::adjust(int& KeyAscii) {
  const int deadTable = DeadKeyTable(KeyAscii);
  const bool arming = KeyAscii == kKshaArm || KeyAscii == kSsaArm;
  state_.PrevKey = deadTable != 0 || arming ? KeyAscii : 0;
  if (arming) host_.TwSequence = KeyAscii;
  if (deadTable != 0) {
    state_.SeriesMode = deadTable;
    KeyAscii = 0;
  }

  // A dead key between the arming key and "&" leaves TwLastCode at 0, so an armed dead key counts
  // too; without one the arming glyph must be the one just typed.
  bool ksha = false;
  bool ssa = false;
  if (KeyAscii == kCompleting) {
    const int mode = state_.SeriesMode;
    const bool afterDeadKey = mode >= 1 && mode <= 3;
    ksha = host_.TwSequence == kKshaArm && (afterDeadKey || (mode == 0 && host_.TwLastCode == 195));
    ssa = host_.TwSequence == kSsaArm && (afterDeadKey || (mode == 0 && host_.TwLastCode == 224));
  }

  int K = EntryFirstCode(session_.Layouts.KeyToTam(KeyAscii, state_.SeriesMode));
  if ((ksha || ssa) && IsSsaForm(K)) {
    field_.SendBackspace();  // removes the arming glyph; the host's Backspace handling resets the state
    host_.TwSequence = 0;
    if (ksha) K = KshaFor(K);
  }
  InsertPlain(K);
  host_.TwLastCode = K;
  // An arming key swallowed by a dead key typed before it left no glyph for "&" to rewrite.
  if (arming && K == 0) host_.TwSequence = 0;
  KeyAscii = 0;
  if (state_.PrevKey == 0) state_.SeriesMode = 0;
}

}  // namespace orunel
