#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/cp1252_codec.h"
#include "platform/rtf_document.h"

namespace orunel {
namespace {

template <typename T>
int IndexOf(std::vector<T>& table, const T& value) {
  const auto found = std::find(table.begin(), table.end(), value);
  if (found != table.end()) return static_cast<int>(found - table.begin());
  table.push_back(value);
  return static_cast<int>(table.size() - 1);
}

// Font names end at ';' in the font table, and braces or backslashes would end the group. Readers
// drop the blanks around a name, so they are dropped here too: the name written is the name read.
std::string FontTableName(const std::string& name) {
  std::string clean;
  for (char c : name)
    if (c != ';' && c != '{' && c != '}' && c != '\\') clean.push_back(c);
  const size_t first = clean.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return clean.substr(first, clean.find_last_not_of(' ') - first + 1);
}

// The font table's name for a run's font: the default font stands in for a name that is empty or
// has nothing left once cleaned, since a nameless entry would read back as another font.
std::string RunFontName(const std::string& font, const std::string& defaultFont) {
  const std::string name = FontTableName(font);
  return name.empty() ? FontTableName(defaultFont) : name;
}

void AppendEscaped(std::string& out, std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // the "\n" writes \par
    if (byte == '\n' || byte == '\r') {
      out += "\\par\n";
    } else if (byte == '\t') {
      out += "\\tab ";
    } else if (byte == '\\' || byte == '{' || byte == '}') {
      out.push_back('\\');
      out.push_back(static_cast<char>(byte));
    } else if (byte < 32 || byte > 127) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\'%02x", byte);
      out += hex;
    } else {
      out.push_back(static_cast<char>(byte));
    }
  }
}

// UTF-8 text: what Windows-1252 holds as escaped bytes, every other character as \uN with "?" for
// readers that know no \uN (the header's \uc1); beyond 16 bits as its two UTF-16 halves.
void AppendUnicode(std::string& out, std::string_view utf8) {
  const auto appendUnit = [&out](unsigned unit) {
    out += "\\u" + std::to_string(static_cast<int>(static_cast<std::int16_t>(unit))) + "?";
  };
  for (char32_t ch : DecodeUtf8(utf8)) {
    if (const auto byte = UnicodeToCp1252(ch)) {
      const char c = static_cast<char>(*byte);
      AppendEscaped(out, std::string_view(&c, 1));
    } else if (ch > 0xFFFF) {
      appendUnit(0xD800 + ((ch - 0x10000) >> 10));
      appendUnit(0xDC00 + ((ch - 0x10000) & 0x3FF));
    } else {
      appendUnit(ch);
    }
  }
}

// A TAM run: the bytes in a destination only this program reads, then the Unicode Tamil, in a group
// that tells the reader where the Unicode ends.
void AppendTamRun(std::string& out, const RtfRun& run) {
  out += "{{\\*\\orunetam ";
  for (char c : run.text) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned char>(c));
    out += hex;
  }
  out += "}";
  AppendUnicode(out, run.unicode);
  out += "}";
}

}  // namespace

std::string RtfDocument::Text() const {
  std::string text;
  for (const RtfRun& run : runs) text += run.text;
  return text;
}

void RtfDocument::Append(std::string_view text, const RtfFormat& format) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().format == format && runs.back().unicode.empty()) {
    runs.back().text += text;
    return;
  }
  runs.push_back({std::string(text), format, ""});
}

void RtfDocument::AppendWithUnicode(std::string_view text, std::string_view unicode,
                                    const RtfFormat& format) {
  if (text.empty() && unicode.empty()) return;
  runs.push_back({std::string(text), format, std::string(unicode)});
}

std::string WriteRtf(const RtfDocument& document, const std::string& defaultFont) {
  std::vector<std::string> fonts{FontTableName(defaultFont)};
  std::vector<std::uint32_t> colors{0};
  for (const RtfRun& run : document.runs) {
    IndexOf(fonts, RunFontName(run.format.font, defaultFont));
    IndexOf(colors, run.format.color);
  }

  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
  for (size_t i = 0; i < fonts.size(); ++i)
    out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 " + fonts[i] + ";}";
  out += "}\n{\\colortbl ;";
  for (std::uint32_t color : colors)
    out += "\\red" + std::to_string((color >> 16) & 0xff) + "\\green" + std::to_string((color >> 8) & 0xff) +
           "\\blue" + std::to_string(color & 0xff) + ";";
  out += "}\n\\viewkind4\\uc1\\pard";

  for (const RtfRun& run : document.runs) {
    const RtfFormat& f = run.format;
    const int font = IndexOf(fonts, RunFontName(f.font, defaultFont));
    const int color = IndexOf(colors, f.color) + 1;  // entry 0 of the table is the automatic colour
    const long halfPoints = std::lround(std::max(1.0, f.pointSize) * 2);
    out += "\\plain\\f" + std::to_string(font) + "\\fs" + std::to_string(halfPoints) + "\\cf" +
           std::to_string(color);
    if (f.bold) out += "\\b";
    if (f.italic) out += "\\i";
    if (f.underline) out += "\\ul";
    out.push_back(' ');
    if (f.tam)
      AppendTamRun(out, run);
    else if (!run.unicode.empty())
      AppendUnicode(out, run.unicode);
    else
      AppendEscaped(out, run.text);
  }
  out += "\n}\n";
  return out;
}

bool LooksLikeRtf(std::string_view bytes) {
  return bytes.substr(0, 5) == "{\\rtf";
}

}  // namespace orunel
