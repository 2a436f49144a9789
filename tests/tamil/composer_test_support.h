#pragma once
// A composer field over a plain string, and a host around it that types keys as a Tamil field does:
// printable keys through the composer, Backspace and caret moves ending the composition.
#include <algorithm>
#include <string>
#include <string_view>

#include "tamil/composer_field.h"
#include "tamil/keystroke_composer.h"

namespace orunel::testing {

class FakeField final : public ComposerField {
 public:
  std::string text;
  int start = 0;
  int length = 0;
  KeyboardSession* session = nullptr;  // for the host's Backspace handling
  HostComposerState* host = nullptr;
  int backspaces = 0;

  int SelStart() const override { return start; }
  void SetSelStart(int position) override {
    start = std::clamp(position, 0, Size());
    length = 0;
  }
  void SetSelLength(int n) override { length = std::clamp(n, 0, Size() - start); }
  void ReplaceSelection(std::string_view tamText) override {
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), tamText);
    start += static_cast<int>(tamText.size());
    length = 0;
  }
  void SendBackspace() override {
    ++backspaces;
    Backspace();
  }

  // A typed Backspace as the hosts handle it.
  void Backspace() {
    if (session && host) EndComposition(*session, *host);
    if (length > 0) {
      ReplaceSelection({});
    } else if (start > 0) {
      text.erase(static_cast<std::size_t>(start - 1), 1);
      --start;
    }
  }
  // An arrow key: the caret moves and the composition ends.
  void MoveCaret(int delta) {
    if (session && host) EndComposition(*session, *host);
    SetSelStart(start + delta);
  }

 private:
  int Size() const { return static_cast<int>(text.size()); }
};

inline constexpr char kBackspace = '\b';
inline constexpr char kLeftArrow = '\x01';
inline constexpr char kRightArrow = '\x02';

// One session and one host with its field, typing as a dictionary form's Tamil box does.
struct TypingRig {
  KeyboardSession session;
  HostComposerState host;
  FakeField field;

  explicit TypingRig(int mode) {
    session.SetKeyboardMode(mode);
    field.session = &session;
    field.host = &host;
  }

  // Types keys; returns the KeyAscii of the last key as the composer left it.
  int Type(std::string_view keys) { return TypeInto(field, host, keys); }

  int TypeInto(FakeField& target, HostComposerState& targetHost, std::string_view keys) {
    int KeyAscii = 0;
    for (char key : keys) {
      if (key == kBackspace) {
        target.Backspace();
      } else if (key == kLeftArrow || key == kRightArrow) {
        target.MoveCaret(key == kLeftArrow ? -1 : 1);
      } else {
        KeyAscii = static_cast<unsigned char>(key);
        KeystrokeComposer(session, targetHost, target).ComposeTyped(KeyAscii);
        if (KeyAscii != 0) target.ReplaceSelection(std::string(1, static_cast<char>(KeyAscii)));
      }
    }
    return KeyAscii;
  }
};

}  // namespace orunel::testing
