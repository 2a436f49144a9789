// A small RTF reader: groups, control words and symbols, \'xx, \uN with \ucN fallback skipping (a
// pair of UTF-16 halves is one character; a character outside Windows-1252 is kept as it is, in a run
// that carries its Unicode), the font and colour tables, paragraph and tab marks,
// character formatting. Destinations that carry no document text (pictures, style sheets, document
// information, "{\*...}") are skipped whole, but for this program's own "{\*\orunetam ...}", which
// carries a TAM run's bytes (see WriteRtf).
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "platform/cp1252_codec.h"
#include "platform/rtf_document.h"

namespace orunel {
namespace {

constexpr int kMaxDepth = 512;
// Font sizes in half points are held to 1 to 144 points: a pane cannot lay out a text of a few
// thousand words at RTF's largest size (1,638 points) in any time the user would wait.
constexpr int kSmallestHalfPoints = 2;
constexpr int kLargestHalfPoints = 288;

// TamBytes collects a TAM run's bytes; TamUnicode is the rest of the group around it, the same run's
// Unicode Tamil for other readers, which this reader leaves out.
enum class Destination { Text, FontTable, ColorTable, Skip, TamBytes, TamUnicode };

struct GroupState {
  Destination destination = Destination::Text;
  // Whether anything stood in the group before its current item; whether the group is the first
  // item of the group around it. Only a TAM destination that opens its group is followed by the
  // run's Unicode Tamil (as WriteRtf writes it): text after any other one is document text.
  bool hasContent = false;
  bool firstInParent = false;
  int font = -1;
  double pointSize = 12;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int color = 0;
  int unicodeSkip = 1;
};

constexpr std::array kSkippedDestinations = {"pict",
                                             "stylesheet",
                                             "info",
                                             "header",
                                             "footer",
                                             "headerl",
                                             "headerr",
                                             "headerf",
                                             "footerl",
                                             "footerr",
                                             "footerf",
                                             "object",
                                             "fldinst",
                                             "listtable",
                                             "listoverridetable",
                                             "rsidtbl",
                                             "generator",
                                             "themedata",
                                             "colorschememapping",
                                             "datastore",
                                             "latentstyles",
                                             "xmlnstbl",
                                             "revtbl",
                                             "filetbl",
                                             "pgdsctbl",
                                             "footnote",
                                             "private",
                                             "nonshppict",
                                             "userprops",
                                             "docvar",
                                             "mmathPr",
                                             "bkmkstart",
                                             "bkmkend",
                                             "field_hidden"};

bool IsSkippedDestination(std::string_view word) {
  return std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), word) !=
         kSkippedDestinations.end();
}

// Named characters that word processors write as control words, as Windows-1252 bytes.
const std::map<std::string_view, char>& NamedCharacters() {
  static const std::map<std::string_view, char> names{
      {"par", '\n'},         {"line", '\n'},     {"tab", '\t'},      {"emdash", '\x97'},
      {"endash", '\x96'},    {"lquote", '\x91'}, {"rquote", '\x92'}, {"ldblquote", '\x93'},
      {"rdblquote", '\x94'}, {"bullet", '\x95'}, {"emspace", ' '},   {"enspace", ' '},
      {"qmspace", ' '},      {"sect", '\n'},     {"page", '\n'},     {"row", '\n'},
      {"cell", '\t'}};
  return names;
}

constexpr char32_t kReplacementCharacter = 0xFFFD;

constexpr bool IsInTamilBlock(char32_t ch) {
  return ch >= 0x0B80 && ch <= 0x0BFF;
}

constexpr bool IsHighSurrogate(char32_t ch) {
  return ch >= 0xD800 && ch <= 0xDBFF;
}

constexpr bool IsLowSurrogate(char32_t ch) {
  return ch >= 0xDC00 && ch <= 0xDFFF;
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class Reader {
 public:
  Reader(std::string_view rtf, const RtfReadOptions& options)
      : in_(rtf), goOn_(options.goOn), tamilToTam_(options.tamilToTam) {}

  RtfReadResult Run() {
    RtfReadResult result;
    if (!LooksLikeRtf(in_)) return Fail("the file does not begin as RTF does");
    constexpr size_t kAskEvery = 64 * 1024;
    size_t nextAsk = kAskEvery;
    while (pos_ < in_.size() && error_.empty()) {
      Step();
      if (goOn_ && pos_ >= nextAsk) {
        if (!goOn_(pos_)) {
          result.stopped = true;
          return result;
        }
        nextAsk = pos_ + kAskEvery;
      }
    }
    if (error_.empty() && !stack_.empty()) error_ = "the file ends inside a group (a '}' is missing)";
    if (error_.empty() && !finished_) error_ = "the file holds no RTF group";
    if (!error_.empty()) return Fail(error_);
    result.ok = true;
    result.document = std::move(document_);
    result.unmapped = unmapped_;
    result.tamilLeftOut = tamilLeftOut_;
    return result;
  }

 private:
  RtfReadResult Fail(const std::string& why) {
    RtfReadResult result;
    result.error = why;
    return result;
  }

  GroupState& State() { return stack_.back(); }

  void Step() {
    const char c = in_[pos_];
    if (finished_) {
      // Only blanks and line ends may follow the document's group.
      if (c != '\r' && c != '\n' && c != ' ' && c != '\0' && c != '\t')
        error_ = "text after the end of the document";
      ++pos_;
      return;
    }
    if (c == '{') {
      ++pos_;
      if (stack_.size() >= kMaxDepth) {
        error_ = "groups nested too deep";
        return;
      }
      GroupState group = stack_.empty() ? GroupState{} : State();
      group.firstInParent = !stack_.empty() && !State().hasContent;
      group.hasContent = false;
      if (!stack_.empty()) State().hasContent = true;
      stack_.push_back(group);
      return;
    }
    if (c == '}') {
      ++pos_;
      if (stack_.empty()) {
        error_ = "a '}' without its '{'";
        return;
      }
      EndGroup();
      return;
    }
    if (stack_.empty()) {
      error_ = "text outside the document's group";
      return;
    }
    if (c == '\\') {
      ++pos_;
      State().hasContent = true;
      ControlItem();
      return;
    }
    ++pos_;
    if (c == '\r' || c == '\n') return;
    State().hasContent = true;
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    Character(c);
  }

  void EndGroup() {
    EndLoneHalf();
    const GroupState ended = stack_.back();
    stack_.pop_back();
    if (ended.destination == Destination::FontTable && currentFont_ >= 0 && !fontName_.empty() &&
        (stack_.empty() || State().destination != Destination::FontTable))
      CloseFontEntry();
    pendingSkip_ = 0;
    // A group inside the destination adds to its bytes; the destination's own end gives them.
    if (ended.destination == Destination::TamBytes &&
        (stack_.empty() || State().destination != Destination::TamBytes)) {
      if (!stack_.empty() && State().destination == Destination::Text) {
        Emit(tamBytes_, true);
        if (ended.firstInParent) State().destination = Destination::TamUnicode;
      }
      tamBytes_.clear();
    }
    if (stack_.empty()) {
      EndTamil();
      EndWide();
      finished_ = true;
    }
  }

  void Character(char c) {
    GroupState& state = State();
    // A NUL is no character of a text: a pane would hold it as one.
    if (c == '\0' && state.destination == Destination::Text) return;
    switch (state.destination) {
      case Destination::Skip:
      case Destination::TamUnicode:
        return;
      case Destination::TamBytes:
        tamBytes_.push_back(c);
        return;
      case Destination::FontTable:
        if (c == ';')
          CloseFontEntry();
        else
          fontName_.push_back(c);
        return;
      case Destination::ColorTable:
        if (c == ';') {
          colors_.push_back((red_ << 16) | (green_ << 8) | blue_);
          red_ = green_ = blue_ = 0;
        }
        return;
      case Destination::Text:
        Emit(std::string_view(&c, 1));
        return;
    }
  }

  void CloseFontEntry() {
    if (currentFont_ >= 0) {
      std::string name = fontName_;
      while (!name.empty() && name.front() == ' ') name.erase(name.begin());
      while (!name.empty() && name.back() == ' ') name.pop_back();
      fonts_[currentFont_] = name;
    }
    fontName_.clear();
    currentFont_ = -1;
  }

  void Emit(std::string_view text, bool tam = false) {
    if (State().destination != Destination::Text) return;
    EndLoneHalf();
    EndTamil();
    RtfFormat format = CurrentFormat();
    format.tam = tam;
    if (text == "\n") text = "\r\n";
    // Text that follows a character outside Windows-1252 on its line and in its format goes into the
    // same run, so that such a text is a few runs, not one a character.
    if (!wide_.empty() && !tam && format == wideFormat_ && text != "\r\n") {
      wide_ += text;
      wideUtf8_ += Cp1252ToUtf8(text);
      return;
    }
    EndWide();
    document_.Append(text, format);
  }

  // A character with no Windows-1252 form: '?' in the run's bytes (what translation reads), the
  // character itself in its Unicode (what the pane shows and a save writes).
  void AddWide(char32_t ch) {
    EndTamil();
    const RtfFormat format = CurrentFormat();
    if (!wide_.empty() && !(wideFormat_ == format)) EndWide();
    if (wide_.empty()) TakeLineInto(format);
    wide_.push_back('?');
    wideUtf8_ += EncodeUtf8(std::u32string(1, ch));
    wideFormat_ = format;
  }

  // The text of the line so far in the same format joins the run, as a pane gives a line.
  void TakeLineInto(const RtfFormat& format) {
    if (document_.runs.empty()) return;
    RtfRun& last = document_.runs.back();
    if (last.format.tam || !last.unicode.empty() || !(last.format == format)) return;
    const size_t lineEnd = last.text.rfind('\n');
    const size_t start = lineEnd == std::string::npos ? 0 : lineEnd + 1;
    wide_ = last.text.substr(start);
    wideUtf8_ = Cp1252ToUtf8(wide_);
    wideFormat_ = format;
    last.text.erase(start);
    if (last.text.empty()) document_.runs.pop_back();
  }

  void EndWide() {
    if (wide_.empty()) return;
    document_.AppendWithUnicode(wide_, wideUtf8_, wideFormat_);
    wide_.clear();
    wideUtf8_.clear();
  }

  RtfFormat CurrentFormat() const {
    const GroupState& state = stack_.back();
    RtfFormat format;
    const int fontId = state.font >= 0 ? state.font : defaultFont_;
    if (const auto found = fonts_.find(fontId); found != fonts_.end()) format.font = found->second;
    format.pointSize = state.pointSize;
    format.bold = state.bold;
    format.italic = state.italic;
    format.underline = state.underline;
    // Entry 0 of the colour table is the automatic colour, written as an empty entry.
    if (state.color > 0 && static_cast<size_t>(state.color) < colors_.size())
      format.color = colors_[static_cast<size_t>(state.color)];
    return format;
  }

  // Unicode Tamil read as \uN gathers here while its format holds, and becomes one TAM run, so that a
  // letter written as several characters converts whole.
  void AddTamil(char32_t ch) {
    RtfFormat format = CurrentFormat();
    format.tam = true;
    EndWide();
    if (!tamil_.empty() && !(tamilFormat_ == format)) EndTamil();
    tamil_ += EncodeUtf8(std::u32string(1, ch));
    tamilFormat_ = format;
  }

  void EndTamil() {
    if (tamil_.empty()) return;
    int leftOut = 0;
    const std::string tam = tamilToTam_(tamil_, leftOut);
    unmapped_ += leftOut;
    tamilLeftOut_ += leftOut;
    tamil_.clear();
    document_.Append(tam, tamilFormat_);
  }

  // A first UTF-16 half that no second half follows is a character of its own, with no form here.
  void EndLoneHalf() {
    if (highHalf_ == 0) return;
    highHalf_ = 0;
    UnicodeCharacter(kReplacementCharacter);
  }

  // After a backslash: a control symbol, or a control word with an optional numeric parameter.
  void ControlItem() {
    if (pos_ >= in_.size()) {
      error_ = "the file ends after a backslash";
      return;
    }
    const char c = in_[pos_];
    if (!IsLetter(c)) {
      ++pos_;
      ControlSymbol(c);
      return;
    }
    const size_t start = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_]) && pos_ - start < 32) ++pos_;
    const std::string_view word = in_.substr(start, pos_ - start);
    bool hasParameter = false;
    bool negative = false;
    long long value = 0;
    if (pos_ < in_.size() && in_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    while (pos_ < in_.size() && in_[pos_] >= '0' && in_[pos_] <= '9') {
      hasParameter = true;
      if (value < 100000000) value = value * 10 + (in_[pos_] - '0');
      ++pos_;
    }
    if (negative && !hasParameter) --pos_;              // a lone '-' is text, not part of the word
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the blank that ends a control word
    ControlWord(word, hasParameter, static_cast<int>(negative ? -value : value));
  }

  void ControlSymbol(char c) {
    switch (c) {
      case '\\':
      case '{':
      case '}':
        SkippableCharacter(c);
        return;
      case '~':
        SkippableCharacter('\xa0');
        return;
      case '_':
        SkippableCharacter('-');
        return;
      case '*':
        State().destination = Destination::Skip;
        return;
      case '\'':
        HexByte();
        return;
      case '\r':
      case '\n':
        SkippableCharacter('\n');
        return;
      default:
        return;  // \- (optional hyphen), \: and others carry no text here
    }
  }

  // A character that counts against the fallback characters of a preceding \uN.
  void SkippableCharacter(char c) {
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    if (c == '\n')
      Emit("\n");
    else
      Character(c);
  }

  void HexByte() {
    if (pos_ + 2 > in_.size()) {
      error_ = "the file ends inside a \\' escape";
      return;
    }
    const int high = HexValue(in_[pos_]);
    const int low = HexValue(in_[pos_ + 1]);
    if (high < 0 || low < 0) {
      error_ = "a \\' escape without two hexadecimal digits";
      return;
    }
    pos_ += 2;
    SkippableCharacter(static_cast<char>(high * 16 + low));
  }

  // The UTF-16 unit of a \uN: negative values are how RTF writes units above 32767. A value that is
  // no 16-bit unit stands for a character that cannot be read (U+FFFD); \u0 stands for none.
  static std::optional<char32_t> UnitOf(int value) {
    if (value == 0) return std::nullopt;
    if (value < -32768 || value > 65535) return kReplacementCharacter;
    return static_cast<char32_t>(value < 0 ? value + 65536 : value);
  }

  void Unicode(int value) {
    pendingSkip_ = 0;
    const std::optional<char32_t> unit = UnitOf(value);
    if (!unit) {
      EndLoneHalf();
    } else if (const char32_t code = *unit; IsLowSurrogate(code) && highHalf_ != 0) {
      const char32_t pair = 0x10000 + ((highHalf_ - 0xD800) << 10) + (code - 0xDC00);
      highHalf_ = 0;
      UnicodeCharacter(pair);
    } else {
      EndLoneHalf();
      if (IsHighSurrogate(code))
        highHalf_ = code;
      else
        UnicodeCharacter(IsLowSurrogate(code) ? kReplacementCharacter : code);
    }
    pendingSkip_ = std::max(0, State().unicodeSkip);
  }

  void UnicodeCharacter(char32_t code) {
    const Destination destination = State().destination;
    if (destination == Destination::Text && tamilToTam_ && IsInTamilBlock(code)) {
      AddTamil(code);
      return;
    }
    if (destination == Destination::Skip) return;
    const auto byte = UnicodeToCp1252(code);
    if (!byte && destination == Destination::Text) {
      ++unmapped_;
      AddWide(code);
      return;
    }
    Character(byte ? static_cast<char>(*byte) : '?');
  }

  void ControlWord(std::string_view word, bool hasParameter, int value) {
    GroupState& state = State();
    if (word == "bin") {
      // Binary data of the given length follows; it is never text.
      const size_t length = hasParameter && value > 0 ? static_cast<size_t>(value) : 0;
      pos_ = std::min(in_.size(), pos_ + length);
      return;
    }
    if (word == "orunetam" && state.destination == Destination::Skip && stack_.size() > 1 &&
        stack_[stack_.size() - 2].destination == Destination::Text) {
      state.destination = Destination::TamBytes;
      tamBytes_.clear();
      return;
    }
    if (state.destination == Destination::Skip) return;
    if (IsSkippedDestination(word)) {
      state.destination = Destination::Skip;
      return;
    }
    if (word == "fonttbl") {
      state.destination = Destination::FontTable;
      return;
    }
    if (word == "colortbl") {
      state.destination = Destination::ColorTable;
      return;
    }
    if (state.destination == Destination::FontTable) {
      if (word == "f" && hasParameter) {
        currentFont_ = value;
        fontName_.clear();
      }
      return;
    }
    if (state.destination == Destination::ColorTable) {
      const int component = std::clamp(value, 0, 255);
      if (word == "red") red_ = static_cast<std::uint32_t>(component);
      if (word == "green") green_ = static_cast<std::uint32_t>(component);
      if (word == "blue") blue_ = static_cast<std::uint32_t>(component);
      return;
    }
    Formatting(word, hasParameter, value);
  }

  void Formatting(std::string_view word, bool hasParameter, int value) {
    GroupState& state = State();
    const bool on = !hasParameter || value != 0;
    if (word == "deff" && hasParameter) {
      defaultFont_ = value;
    } else if (word == "f" && hasParameter) {
      state.font = value;
    } else if (word == "fs" && hasParameter && value > 0) {
      state.pointSize = std::clamp(value, kSmallestHalfPoints, kLargestHalfPoints) / 2.0;
    } else if (word == "b") {
      state.bold = on;
    } else if (word == "i") {
      state.italic = on;
    } else if (word == "ul") {
      state.underline = on;
    } else if (word == "ulnone") {
      state.underline = false;
    } else if (word == "cf" && hasParameter) {
      state.color = value;
    } else if (word == "uc" && hasParameter) {
      state.unicodeSkip = std::clamp(value, 0, 16);
    } else if (word == "u" && hasParameter) {
      Unicode(value);
    } else if (word == "plain") {
      state.font = -1;
      state.pointSize = 12;
      state.bold = state.italic = state.underline = false;
      state.color = 0;
    } else if (const auto named = NamedCharacters().find(word); named != NamedCharacters().end()) {
      SkippableCharacter(named->second);
    }
    // Every other control word is formatting this reader does not keep.
  }

  std::string_view in_;
  const std::function<bool(size_t)>& goOn_;
  const UnicodeTamilToTam& tamilToTam_;
  size_t pos_ = 0;
  std::vector<GroupState> stack_;
  bool finished_ = false;
  std::string error_;
  RtfDocument document_;
  std::map<int, std::string> fonts_;
  int defaultFont_ = 0;
  int currentFont_ = -1;
  std::string fontName_;
  std::vector<std::uint32_t> colors_;
  std::uint32_t red_ = 0, green_ = 0, blue_ = 0;
  int pendingSkip_ = 0;
  std::string tamBytes_;
  std::string tamil_;  // UTF-8
  RtfFormat tamilFormat_;
  std::string wide_;      // a run with characters outside Windows-1252: its bytes
  std::string wideUtf8_;  // and its characters
  RtfFormat wideFormat_;
  char32_t highHalf_ = 0;
  int unmapped_ = 0;
  int tamilLeftOut_ = 0;
};

}  // namespace

RtfReadResult ReadRtf(std::string_view rtf) {
  return ReadRtf(rtf, RtfReadOptions{});
}

RtfReadResult ReadRtf(std::string_view rtf, const std::function<bool(size_t)>& goOn) {
  return ReadRtf(rtf, RtfReadOptions{goOn, {}});
}

RtfReadResult ReadRtf(std::string_view rtf, const RtfReadOptions& options) {
  return Reader(rtf, options).Run();
}

}  // namespace orunel
