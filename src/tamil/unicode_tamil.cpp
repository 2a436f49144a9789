#include "tamil/unicode_tamil.h"

#include <array>
#include <cstdio>

#include "platform/cp1252_codec.h"
#include "tamil/letter_codes.h"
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

  bool Step() {
    const char32_t ch = Peek();
    if (ch == U'{') return RawCodes();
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

std::string TamToUnicode(std::string_view tamText) {
  std::string copy(tamText);
  // Blanks are letters too; keep the leading and trailing ones the split trims.
  const size_t lead = copy.find_first_not_of(' ');
  if (lead == std::string::npos) return copy;
  const size_t trail = copy.size() - 1 - copy.find_last_not_of(' ');
  std::string out(lead, ' ');
  for (const std::string& letter : SplitTamilLetters(copy)) {
    const std::string code = LetterToCode(letter);
    if (!code.empty()) {
      out += LetterCodeToUnicode(code);
    } else if (letter.size() == 1 && TamCode(letter[0]) == kShriCode) {
      out += EncodeUtf8(std::u32string{kConsonants[19], kPulli, kConsonants[12], 0x0BC0});
    } else {
      for (char c : letter) {
        if (TamCode(c) < 0x80)
          out.push_back(c);
        else
          out += "{" + std::to_string(TamCode(c)) + "}";
      }
    }
  }
  return out + std::string(trail, ' ');
}

}  // namespace orunel
