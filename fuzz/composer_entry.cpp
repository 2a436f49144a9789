// Both keystroke composers, typing into two Tamil fields as the program's fields host them: a
// printable key goes through the composer of the keyboard mode, and one it hands back is inserted
// as typed; Backspace, caret moves, clicks and selections end the composition first.
//
// Input: byte 0 chooses the starting layout (odd: Typewriter, even: Tamil99). Each further byte is
// a key: 32-255 is typed; 8 is Backspace; 1 and 2 move the caret left and right; 3 switches to the
// other layout; 4 moves the focus to the other field; 5 clicks at the position given by the next
// byte; 6 selects as many glyphs as the next byte says; other bytes below 32 do nothing.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "fuzz_entry_points.h"
#include "tamil/keystroke_composer.h"
#include "tamil/tam_signs.h"
#include "tamil/unicode_tamil.h"

namespace orunel::fuzz {
namespace {

// A code the TAM code table gives a meaning: ASCII, a letter or part of one, a sign or symbol, or a
// code that keeps its Windows-1252 character. The composers insert nothing else.
bool IsTamCode(unsigned char code) {
  if (code >= 32 && code < 127) return true;
  if (TamSignOrSymbolUnicode(code) || TamKeepsWindows1252Character(code)) return true;
  return code >= 128 && TamToUnicode(std::string(1, static_cast<char>(code))).front() != '{';
}

// A field over a plain string that checks every request of a composer against the field's
// contract instead of quietly clamping it.
class CheckedField final : public ComposerField {
 public:
  KeyboardSession* session = nullptr;
  HostComposerState host;
  std::string text;
  int start = 0;
  int length = 0;
  // Set while the host itself inserts a key the composer handed back as typed.
  bool insertingAsTyped = false;

  int SelStart() const override { return start; }
  void SetSelStart(int position) override {
    Check(position >= 0 && position <= Size());
    start = position;
    length = 0;
  }
  void SetSelLength(int n) override {
    Check(n >= 0);
    length = std::min(n, Size() - start);
  }
  void ReplaceSelection(std::string_view tamText) override {
    for (char c : tamText) Check(insertingAsTyped || IsTamCode(static_cast<unsigned char>(c)));
    text.replace(static_cast<size_t>(start), static_cast<size_t>(length), tamText);
    start += static_cast<int>(tamText.size());
    length = 0;
  }
  void SendBackspace() override { Backspace(); }

  // Backspace as the hosts handle it: the composition ends, then the selection or the glyph before
  // the caret goes.
  void Backspace() {
    EndComposition(*session, host);
    if (length > 0) {
      text.erase(static_cast<size_t>(start), static_cast<size_t>(length));
      length = 0;
    } else if (start > 0) {
      text.erase(static_cast<size_t>(--start), 1);
    }
  }
  void MoveCaret(int position) {
    EndComposition(*session, host);
    start = std::clamp(position, 0, Size());
    length = 0;
  }
  void Select(int glyphs) {
    EndComposition(*session, host);
    length = std::min(glyphs, Size() - start);
  }
  void Type(int key) {
    int KeyAscii = key;
    KeystrokeComposer(*session, host, *this).ComposeTyped(KeyAscii);
    if (KeyAscii == 0) return;
    insertingAsTyped = true;
    KeystrokeComposer(*session, host, *this).InsertPlain(KeyAscii);
    insertingAsTyped = false;
    EndComposition(*session, host);
  }
  bool Sound() const { return start >= 0 && start <= Size() && length >= 0 && start + length <= Size(); }

 private:
  int Size() const { return static_cast<int>(text.size()); }
};

}  // namespace

void Composers(const uint8_t* data, size_t size) {
  if (size == 0) return;
  KeyboardSession session;
  session.SetKeyboardMode(data[0] % 2 ? kTypewriterMode : kTamil99Mode);
  std::array<CheckedField, 2> fields;
  for (CheckedField& field : fields) field.session = &session;
  size_t focus = 0;
  for (size_t at = 1; at < size; ++at) {
    CheckedField& field = fields[focus];
    const int key = data[at];
    const int next = at + 1 < size ? data[at + 1] : 0;
    switch (key) {
      case 1:
      case 2:
        field.MoveCaret(field.start + (key == 1 ? -1 : 1));
        break;
      case 3:
        session.SetKeyboardMode(session.OTMode == kTamil99Mode ? kTypewriterMode : kTamil99Mode);
        break;
      case 4:
        focus = 1 - focus;
        break;
      case 5:
        field.MoveCaret(next);
        ++at;
        break;
      case 6:
        field.Select(next);
        ++at;
        break;
      case 8:
        field.Backspace();
        break;
      default:
        if (key >= 32) field.Type(key);
        break;
    }
    for (const CheckedField& each : fields) {
      Check(each.Sound());
      Check(each.text.find('\0') == std::string::npos);
    }
  }
}

}  // namespace orunel::fuzz
