#include "platform/utf8_readability.h"

namespace orunel {
namespace {

// Scripts as the reading cares for them: what joins any word, what ends one, and letters whose
// script is their block of the code chart (a few blocks share one script).
constexpr int kSeparator = -1;
constexpr int kJoins = -2;  // digits
constexpr int kMark = -3;   // combining marks: they join the letter before them
constexpr int kLatin = 1;
constexpr int kGreek = 2;
constexpr int kTamil = 3;
constexpr int kCjk = 4;  // ideographs, kana, hangul, full-width forms: one character is a word
constexpr int kControl = 5;
constexpr int kHangul = 6;
constexpr int kModifier = 7;  // spacing modifier letters
constexpr int kCyrillic = 8;

int ScriptOf(char32_t ch) {
  if (ch < 0x80) {
    if ((ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z')) return kLatin;
    if (ch >= U'0' && ch <= U'9') return kJoins;
    return kSeparator;
  }
  if (ch < 0xA0) return kControl;  // C1 controls: never written as text
  if (ch < 0xC0 || ch == 0xD7 || ch == 0xF7) return kSeparator;
  if (ch < 0x2B0 || (ch >= 0x1E00 && ch < 0x1F00) || (ch >= 0xFB00 && ch < 0xFB07)) return kLatin;
  if (ch < 0x300) return kModifier;
  if (ch < 0x370 || (ch >= 0xFE00 && ch < 0xFE10) || (ch >= 0x1AB0 && ch < 0x1B00) ||
      (ch >= 0x20D0 && ch < 0x2100))
    return kMark;
  if (ch < 0x400 || (ch >= 0x1F00 && ch < 0x2000)) return kGreek;
  if (ch >= 0x0B80 && ch < 0x0C00) return kTamil;
  if ((ch >= 0x2000 && ch < 0x2C00) || (ch >= 0x2E00 && ch < 0x2E80) || (ch >= 0x3000 && ch < 0x3040) ||
      ch == 0xFEFF || (ch >= 0xFFF0 && ch < 0x10000) || (ch >= 0x1F000 && ch < 0x1FB00))
    return kSeparator;
  if (ch >= 0xAC00 && ch < 0xD7B0) return kHangul;
  if ((ch >= 0x2E80 && ch < 0xA000) || (ch >= 0xF900 && ch < 0xFB00) || (ch >= 0xFE30 && ch < 0xFE50) ||
      (ch >= 0xFF00 && ch < 0xFFF0) || (ch >= 0x20000 && ch < 0x40000))
    return kCjk;
  // Any other letter: its block of 128 code points (Cyrillic's four count as one).
  if (ch >= 0x400 && ch < 0x530) return kCyrillic;
  return static_cast<int>(ch >> 7) + 16;
}

// A letter of these stands alone as a word in ordinary text (a, α in English; a Tamil vowel).
bool StandsAlone(int script) {
  return script == kLatin || script == kGreek || script == kTamil;
}

}  // namespace

void Utf8Readability::Add(char32_t ch) {
  const int script = ScriptOf(ch);
  if (script == kSeparator) {
    EndWord();
    return;
  }
  if (script == kJoins) return;
  if (script == kMark) {
    // A mark with no letter before it marks nothing.
    if (script_ == 0) ++unreadable_;
    return;
  }
  if (script == kControl) {
    ++unreadable_;
    return;
  }
  ++letters_;
  if (ch >= 0x80 && script == kLatin) accented_ = true;
  if (script_ == 0) {
    script_ = script;
  } else if (script != script_) {
    // Latin beside a script of its own in one word is as foreign as two such scripts.
    oneScript_ = false;
    if (script_ == kLatin) script_ = script;
  }
}

void Utf8Readability::EndWord() {
  // A Latin word votes when a letter of it is beyond ASCII (café), and not when it is that letter
  // alone: every reading of the file has ASCII words.
  if (script_ == kLatin && oneScript_) {
    if (accented_ && letters_ > 1) ++readable_;
  } else if (script_ != 0) {
    if (oneScript_ && (script_ == kCjk || script_ == kHangul) && letters_ == 1)
      ++loneCjk_;
    else if (oneScript_ && (letters_ > 1 || StandsAlone(script_)))
      ++readable_;
    else
      ++unreadable_;
    if (oneScript_ && (script_ == kCjk || script_ == kHangul) && letters_ > 1) hasCjkText_ = true;
  }
  script_ = 0;
  letters_ = 0;
  oneScript_ = true;
  accented_ = false;
}

bool Utf8Readability::ReadsAsText() const {
  Utf8Readability ended = *this;
  ended.EndWord();
  // An ideograph or syllable alone is a word of Chinese, Japanese or Korean text, and read as no
  // text in a file that has none (the older form's Tamil letters often make one).
  const size_t readable = ended.readable_ + (ended.hasCjkText_ ? ended.loneCjk_ : 0);
  const size_t unreadable = ended.unreadable_ + (ended.hasCjkText_ ? 0 : ended.loneCjk_);
  return unreadable <= readable;
}

}  // namespace orunel
