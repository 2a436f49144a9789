#include "tamil/mixed_script_text.h"

#include <optional>
#include <string>

#include "platform/cp1252_codec.h"
#include "platform/spelled_letters.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;

// The script a character asks for, or nothing for one that goes with either.
std::optional<Script> ScriptOf(char32_t ch) {
  if (IsUnicodeTamil(ch) || ch == kZeroWidthJoiner || ch == kZeroWidthNonJoiner) return Script::Tamil;
  const bool asciiLetter = (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z');
  if (ch < 0x80 && !asciiLetter) return std::nullopt;
  return Script::English;
}

// Appends one stretch of characters in its script, leaving out and counting what has no form there.
void AppendStretch(ScriptText& text, const std::u32string& stretch, Script script, int& leftOut) {
  if (stretch.empty()) return;
  if (script == Script::Tamil) {
    int tamilLeftOut = 0;  // the converter counts from 0
    text.Append(UnicodeToTamLeavingOut(EncodeUtf8(stretch), tamilLeftOut), Script::Tamil);
    leftOut += tamilLeftOut;
    return;
  }
  std::string bytes;
  for (const char32_t ch : stretch) {
    const std::optional<unsigned char> byte = UnicodeToCp1252(ch);
    if (byte && (*byte == kSpelledLetterMark || *byte == kKeptTextMark)) {
      bytes += SpelledLetter(ch);  // the run would read the bare byte as a spelling's mark
    } else if (byte) {
      bytes.push_back(static_cast<char>(*byte));
    } else {
      ++leftOut;
    }
  }
  text.Append(bytes, Script::English);
}

}  // namespace

ScriptText ScriptTextFromUnicode(std::string_view utf8, Script neutral, int& leftOut) {
  bool malformed = false;
  const std::u32string characters = DecodeUtf8(utf8, &malformed);
  if (malformed) ++leftOut;
  ScriptText text;
  std::optional<Script> current;
  std::u32string stretch;
  for (const char32_t ch : characters) {
    const std::optional<Script> script = ScriptOf(ch);
    if (script && current && *script != *current) {
      AppendStretch(text, stretch, *current, leftOut);
      stretch.clear();
    }
    if (script) current = script;
    stretch.push_back(ch);
  }
  AppendStretch(text, stretch, current.value_or(neutral), leftOut);
  return text;
}

}  // namespace orunel
