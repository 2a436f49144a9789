#include "tamil/keystroke_composer.h"

#include <initializer_list>
#include <string>

namespace orunel {
namespace {

// TAM text of the given codes; a code of 0 stands for no glyph and is left out.
std::string Glyphs(std::initializer_list<int> codes) {
  std::string text;
  for (int code : codes) {
    if (code > 0 && code < 256) text.push_back(static_cast<char>(static_cast<unsigned char>(code)));
  }
  return text;
}

}  // namespace

void EndComposition(KeyboardSession& session, HostComposerState& host) {
  session.ResetComposition();
  host = HostComposerState{};
}

void KeystrokeComposer::ComposeTyped(int& KeyAscii) {
  if (session_.OTMode != kTypewriterMode && session_.OTMode != kTamil99Mode) return;
  StartInThisField();
  if (session_.OTMode == kTypewriterMode) {
    adjust(KeyAscii);
  } else {
    adjust2(KeyAscii);
  }
}

void EndFieldComposition(KeyboardSession& session) {
  session.ResetComposition();
  session.Composer.CaretPending = false;
  session.Composer.CaretCount = 0;
  session.Composer.LastField = nullptr;
}

// Each field starts with a fresh composition: what the last one left pending (a consonant waiting for
// its vowel, a "^" for its sign) is that field's, also when the field has gone with its form since. A
// consonant carried over from a closed form took the next form's first vowel key as its own.
void KeystrokeComposer::StartInThisField() {
  if (state_.LastField == &field_) return;
  EndFieldComposition(session_);
  host_ = HostComposerState{};
  state_.LastField = &field_;
}

void KeystrokeComposer::tex(int key, int oldk, int kf) {
  if (state_.SeriesMode == 0) {
    if (key != 0) field_.ReplaceSelection(Glyphs({key}));
  } else {
    std::string pattern;
    if (oldk == 1) {
      pattern = Glyphs({kf, key});
    } else if (oldk == 2 || oldk <= 0) {
      pattern = Glyphs({key});
    } else if (oldk == 3) {
      pattern = Glyphs({key, kf});
    } else {
      pattern = Glyphs({kf, key, oldk});
    }
    // With the caret at the start there is no glyph to rewrite (only stale state gets here): the
    // pattern is inserted at the caret instead of overwriting the glyph after it.
    const int start = field_.SelStart();
    if (start > 0) {
      field_.SetSelStart(start - 1);
      field_.SetSelLength(1);
    }
    field_.ReplaceSelection(pattern);
    state_.SeriesMode = 0;
  }
  state_.LastTamCode = key;
}

void KeystrokeComposer::InsertPlain(int code, int code2) {
  if (code == 0) {
    field_.ReplaceSelection({});
  } else if (code2 > 0) {
    field_.ReplaceSelection(Glyphs({code, code2}));
  } else {
    field_.ReplaceSelection(Glyphs({code}));
  }
}

}  // namespace orunel
