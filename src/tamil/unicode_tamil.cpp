#include "tamil/unicode_tamil.h"

#include <array>
#include <cstdio>

#include "platform/cp1252_codec.h"
#include "tamil/letter_codes.h"
#include "tamil/tam_signs.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// Unicode consonants by consonant index 1-23; ksh (23) is written k + pulli + ss.
constexpr std::array<char32_t, 24> kConsonants{0,      0x0B95, 0x0B99, 0x0B9A, 0x0B9E, 0x0B9F, 0x0BA3, 0x0BA4,
                                               0x0BA8, 0x0BAA, 0x0BAE, 0x0BAF, 0x0BB0, 0x0BB2, 0x0BB5, 0x0BB4,
                                               0x0BB3, 0x0BB1, 0x0BA9, 0x0BB8, 0x0BB7, 0x0B9C, 0x0BB9, 0};
// Independent vowels by vowel index 1-12.
constexpr std::array<char32_t, 13> kVowels{0,      0x0B85, 0x0B86, 0x0B87, 0x0B88, 0x0B89, 0x0B8A,
                                           0x0B8E, 0x0B8F, 0x0B90, 0x0B92, 0x0B93, 0x0B94};
// Vowel signs by vowel index 2-12 (index 1, the inherent a, has none).
constexpr std::array<char32_t, 13> kSigns{0,      0,      0x0BBE, 0x0BBF, 0x0BC0, 0x0BC1, 0x0BC2,
                                          0x0BC6, 0x0BC7, 0x0BC8, 0x0BCA, 0x0BCB, 0x0BCC};
constexpr char32_t kPulli = 0x0BCD;
constexpr char32_t kAytham = 0x0B83;
constexpr char32_t kAuLengthMark = 0x0BD7;
constexpr int kShriCode = 255;

int IndexOf(const auto& table, char32_t ch) {
  for (size_t i = 1; i < table.size(); ++i)
    if (table[i] != 0 && table[i] == ch) return static_cast<int>(i);
  return 0;
}

std::string Describe(char32_t ch) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(ch));
  return buffer;
}

class Converter {
 public:
  explicit Converter(std::u32string text) : text_(std::move(text)) {}

  std::optional<std::string> Run(std::string* error) {
    while (at_ < text_.size()) {
      if (!Step()) {
        if (error) *error = error_;
        return std::nullopt;
      }
    }
    return out_;
  }

  // Text from another program: "{" is a character like any other, a sign or symbol standing alone
  // takes its own code, and what has no TAM form is left out and counted.
  std::string RunLeavingOut(int& leftOut) {
    rawCodes_ = false;
    leftOut = 0;
    while (at_ < text_.size()) {
      const size_t start = at_;
      if (IsLatinLetter(text_[at_])) {  // its byte is a Tamil letter's code: no TAM form of its own
        ++at_;
        ++leftOut;
        continue;
      }
      if (Step()) continue;
      if (at_ == start && OwnCharacter(text_[at_])) {
        ++at_;
        continue;
      }
      if (at_ == start) ++at_;
      leftOut += static_cast<int>(at_ - start);
    }
    return out_;
  }

 private:
  char32_t Peek(size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : 0; }

  bool Fail(std::string why) {
    error_ = std::move(why);
    return false;
  }

  bool Emit(int cons, int vowel) {
    const std::string letter = CodeToLetter(MakeLetterCode(cons, vowel));
    if (letter == kInvalidLetterCode) return Fail("no TAM letter for " + MakeLetterCode(cons, vowel));
    out_ += letter;
    return true;
  }

  bool RawCodes() {
    const size_t close = text_.find(U'}', at_);
    if (close == std::u32string::npos) return Fail("unclosed {");
    int value = -1;
    for (size_t i = at_ + 1; i <= close; ++i) {
      const char32_t ch = text_[i];
      if (ch >= U'0' && ch <= U'9') {
        value = (value < 0 ? 0 : value * 10) + static_cast<int>(ch - U'0');
        if (value > 255) return Fail("raw code above 255");
      } else if (ch == U' ' || ch == U'}') {
        if (value >= 0) out_.push_back(static_cast<char>(value));
        value = -1;
      } else {
        return Fail("raw codes take decimal numbers only");
      }
    }
    at_ = close + 1;
    return true;
  }

  // A vowel sign (or pulli, or none) after a consonant; decomposed o, oo and au are accepted.
  int VowelAfterConsonant() {
    const char32_t sign = Peek();
    if (sign == kPulli) {
      ++at_;
      return 0;
    }
    if ((sign == 0x0BC6 || sign == 0x0BC7) && Peek(1) == 0x0BBE) {
      at_ += 2;
      return sign == 0x0BC6 ? 10 : 11;
    }
    if (sign == 0x0BC6 && Peek(1) == kAuLengthMark) {
      at_ += 2;
      return 12;
    }
    const int vowel = IndexOf(kSigns, sign);
    if (vowel != 0) {
      ++at_;
      return vowel;
    }
    return 1;
  }

  static bool IsLatinLetter(char32_t ch) { return (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z'); }

  // A character that stands for a code without being part of a letter.
  bool OwnCharacter(char32_t ch) {
    if (const auto code = TamCodeOfSignOrSymbol(ch)) {
      out_.push_back(static_cast<char>(*code));
      return true;
    }
    if (ch == 0x00A0) {  // a no-break space from outside is a blank
      out_.push_back(' ');
      return true;
    }
    const auto byte = UnicodeToCp1252(ch);
    if (byte && TamKeepsWindows1252Character(*byte)) {
      out_.push_back(static_cast<char>(*byte));
      return true;
    }
    return false;
  }

  bool Step() {
    const char32_t ch = Peek();
    if (ch == U'{' && rawCodes_) return RawCodes();
    if (ch < 0x80) {
      out_.push_back(static_cast<char>(ch));
      ++at_;
      return true;
    }
    if (ch == kAytham) {
      ++at_;
      return Emit(0, 0);
    }
    if (const int vowel = IndexOf(kVowels, ch)) {
      ++at_;
      if (vowel == 10 && Peek() == kAuLengthMark) {
        ++at_;
        return Emit(0, 12);
      }
      return Emit(0, vowel);
    }
    int cons = IndexOf(kConsonants, ch);
    if (cons == 0) return Fail("not a Tamil letter: " + Describe(ch));
    // shri (s + pulli + r + ii) has a glyph of its own.
    if (cons == 19 && Peek(1) == kPulli && Peek(2) == 0x0BB0 && Peek(3) == 0x0BC0) {
      at_ += 4;
      out_.push_back(static_cast<char>(kShriCode));
      return true;
    }
    ++at_;
    if (cons == 1 && Peek() == kPulli && Peek(1) == 0x0BB7) {
      cons = 23;
      at_ += 2;
    }
    return Emit(cons, VowelAfterConsonant());
  }

  std::u32string text_;
  size_t at_ = 0;
  std::string out_;
  std::string error_;
  bool rawCodes_ = true;
};

}  // namespace

std::optional<std::string> UnicodeToTam(std::string_view utf8, std::string* error) {
  bool malformed = false;
  std::u32string text = DecodeUtf8(utf8, &malformed);
  if (malformed) {
    if (error) *error = "malformed UTF-8";
    return std::nullopt;
  }
  return Converter(std::move(text)).Run(error);
}

std::string UnicodeToTamLeavingOut(std::string_view utf8, int& leftOut) {
  std::u32string text;
  // Line breaks arrive as "\r\n" from some programs; the boxes break lines at '\n'.
  for (char32_t ch : DecodeUtf8(utf8))
    if (ch != U'\r') text.push_back(ch);
  return Converter(std::move(text)).RunLeavingOut(leftOut);
}

std::string LetterCodeToUnicode(const std::string& code) {
  if (CodeToLetter(code) == kInvalidLetterCode) return "";
  const int cc = (code[1] - '0') * 10 + (code[2] - '0');
  const int vv = (code[3] - '0') * 10 + (code[4] - '0');
  std::u32string text;
  if (cc == 0) {
    text.push_back(vv == 0 ? kAytham : kVowels[static_cast<size_t>(vv)]);
    return EncodeUtf8(text);
  }
  if (cc == 23)
    text = {kConsonants[1], kPulli, kConsonants[20]};
  else
    text.push_back(kConsonants[static_cast<size_t>(cc)]);
  if (vv == 0) text.push_back(kPulli);
  if (vv >= 2) text.push_back(kSigns[static_cast<size_t>(vv)]);
  return EncodeUtf8(text);
}

namespace {

// TAM text letter by letter; a code that forms no letter of the code table goes to otherCode.
// ASCII codes among them (digits, punctuation) are most often themselves, but not all: the day,
// month and year signs stand on the codes of "s", "t" and "u".
template <typename OtherCode>
std::string TamLettersToUnicode(std::string_view tamText, OtherCode otherCode) {
  std::string copy(tamText);
  // Blanks are letters too; keep the leading and trailing ones the split trims.
  const size_t lead = copy.find_first_not_of(' ');
  if (lead == std::string::npos) return copy;
  const size_t trail = copy.size() - 1 - copy.find_last_not_of(' ');
  std::string out(lead, ' ');
  const auto codesAlone = [&](size_t from, size_t to) {
    for (size_t k = from; k < to; ++k) otherCode(out, TamCode(copy[k]));
  };
  // The split leaves out codes that belong to no letter (a sign at the very start): they are passed
  // on one by one, like a letter of unknown codes.
  size_t at = lead;
  for (const std::string& letter : SplitTamilLetters(copy)) {
    const size_t found = copy.find(letter, at);
    if (found == std::string::npos) continue;
    codesAlone(at, found);
    at = found + letter.size();
    // A code of a letter the table lacks (a sign standing alone) has no Unicode letter either.
    const std::string unicode = LetterCodeToUnicode(LetterToCode(letter));
    if (!unicode.empty()) {
      out += unicode;
    } else if (letter.size() == 1 && TamCode(letter[0]) == kShriCode) {
      out += EncodeUtf8(std::u32string{kConsonants[19], kPulli, kConsonants[12], 0x0BC0});
    } else {
      codesAlone(found, at);
    }
  }
  codesAlone(at, copy.size() - trail);
  return out + std::string(trail, ' ');
}

}  // namespace

std::string TamToUnicode(std::string_view tamText) {
  return TamLettersToUnicode(tamText, [](std::string& out, int code) {
    if (code < 0x80)
      out.push_back(static_cast<char>(code));
    else
      out += "{" + std::to_string(code) + "}";
  });
}

std::string TamToPlainUnicode(std::string_view tamText, int* leftOut) {
  return TamLettersToUnicode(tamText, [leftOut](std::string& out, int code) {
    if (const auto sign = TamSignOrSymbolUnicode(static_cast<unsigned char>(code)))
      AppendUtf8(out, *sign);
    else if (code < 0x80)
      out.push_back(static_cast<char>(code));
    else if (TamKeepsWindows1252Character(static_cast<unsigned char>(code)))
      AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(code)));
    else if (leftOut)
      ++*leftOut;
  });
}

std::string_view CodePointBefore(std::string_view utf8, size_t tailBytes) {
  if (utf8.size() <= tailBytes) return "";
  size_t start = utf8.size() - tailBytes - 1;
  while (start > 0 && (static_cast<unsigned char>(utf8[start]) & 0xC0) == 0x80) --start;
  return utf8.substr(start, utf8.size() - tailBytes - start);
}

bool IsUnicodeTamilConsonant(std::string_view codePoint) {
  return codePoint.size() == 3 && static_cast<unsigned char>(codePoint[0]) == 0xE0 &&
         static_cast<unsigned char>(codePoint[1]) == 0xAE &&
         static_cast<unsigned char>(codePoint[2]) >= 0x95 && static_cast<unsigned char>(codePoint[2]) <= 0xB9;
}

}  // namespace orunel
