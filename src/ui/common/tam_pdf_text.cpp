/*
 * Gives the Tamil in a PDF a Unicode reading for copying and search without changing how the page
 * looks. PdfObjects locates objects through the file's last cross-reference table, and GlyphCodes
 * turns each TAM face's ToUnicode map into glyph-to-TAM-byte codes. MarkTamilWords wraps each word
 * drawn in such a face in a marked-content span whose ActualText is the word's Unicode.
 * WithTamilText ties these together and appends the rewritten page streams as an incremental
 * update whose trailer points back to the old table. Whenever a step cannot read what it needs,
 * the input comes back unchanged.
 */
#include "ui/common/tam_pdf_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp1252_codec.h"
#include "platform/tam_screen_codec.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/tam_font.h"

namespace orunel {
namespace {

// Skips blanks and line ends, then reads a decimal number (from_chars also accepts a leading
// minus). It gives nullopt when no digit follows. Example: "  42 0 R" at 0 gives 42.
std::optional<long long> NumberAt(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\r' || text[at] == '\n')) ++at;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  if (error != std::errc() || end == text.data() + at) return std::nullopt;
  return value;
}

// The objects of a PDF with one cross-reference table (as the toolkit writes it): where each starts.
class PdfObjects {
 public:
  // Holds only a view, so the PDF bytes must outlive the object. Read must succeed before Offsets,
  // Head or Stream give anything useful.
  explicit PdfObjects(std::string_view pdf) : pdf_(pdf) {}

  bool Read() {
    // rfind picks the last startxref, the one a reader follows, so tables of earlier revisions are
    // not read.
    const size_t start = pdf_.rfind("startxref");
    if (start == std::string_view::npos) return false;
    const auto xref = NumberAt(pdf_, start + 9);
    if (!xref || *xref < 0 || static_cast<size_t>(*xref) >= pdf_.size()) return false;
    xref_ = static_cast<size_t>(*xref);
    const size_t trailer = pdf_.find("trailer", xref_);
    // The offset must point at the keyword xref. The trailer is taken as the text from the first
    // "trailer" after it up to startxref.
    if (pdf_.substr(xref_, 4) != "xref" || trailer == std::string_view::npos) return false;
    trailer_ = pdf_.substr(trailer, start - trailer);
    // Subsections "first count", then count entries "offset generation n|f".
    std::vector<std::string_view> tokens;
    std::string_view table = pdf_.substr(xref_ + 4, trailer - xref_ - 4);
    size_t at = 0;
    while (at < table.size()) {
      const size_t begin = table.find_first_not_of(" \r\n", at);
      if (begin == std::string_view::npos) break;
      const size_t end = std::min(table.size(), table.find_first_of(" \r\n", begin));
      tokens.push_back(table.substr(begin, end - begin));
      at = end;
    }
    // Example: the tokens "0 2 0000000000 65535 f 0000000017 00000 n" form one subsection of two
    // entries. The free entry (f) is skipped and object 1 maps to offset 17. A count that runs
    // past the tokens fails the whole read.
    for (size_t k = 0; k + 1 < tokens.size();) {
      const auto first = NumberAt(tokens[k], 0);
      const auto count = NumberAt(tokens[k + 1], 0);
      if (!first || !count || *count < 0 || k + 2 + 3 * static_cast<size_t>(*count) > tokens.size())
        return false;
      k += 2;
      for (long long n = 0; n < *count; ++n, k += 3) {
        const auto offset = NumberAt(tokens[k], 0);
        if (!offset || tokens[k + 2] != "n") continue;
        if (*offset < 0 || static_cast<size_t>(*offset) >= pdf_.size()) return false;
        offsets_[static_cast<int>(*first + n)] = static_cast<size_t>(*offset);
      }
    }
    // A table that holds only free entries counts as unreadable.
    return !offsets_.empty();
  }

  const std::map<int, size_t>& Offsets() const { return offsets_; }
  size_t XrefOffset() const { return xref_; }
  std::string_view Trailer() const { return trailer_; }

  // The object's dictionary or value: what stands between "obj" and "stream" or "endobj".
  std::string_view Head(int number) const {
    const auto found = offsets_.find(number);
    if (found == offsets_.end()) return {};
    const size_t obj = pdf_.find("obj", found->second);
    if (obj == std::string_view::npos) return {};
    const size_t body = obj + 3;
    // Whichever keyword comes first ends the head; when neither follows, min is npos and the head
    // is empty.
    const size_t end = std::min(pdf_.find("endobj", body), pdf_.find("stream", body));
    if (end == std::string_view::npos) return {};
    return pdf_.substr(body, end - body);
  }

  // The object's stream, inflated when it is Flate-compressed.
  std::optional<std::string> Stream(int number) const {
    const std::string_view head = Head(number);
    if (head.empty()) return std::nullopt;
    // The head ends exactly where "stream" or "endobj" begins, so this is the offset of that
    // keyword.
    const size_t keyword = static_cast<size_t>(head.data() - pdf_.data()) + head.size();
    if (pdf_.substr(keyword, 6) != "stream") return std::nullopt;
    size_t data = keyword + 6;
    // The data starts after the end of line that follows the keyword, whether CR LF or LF.
    if (pdf_.substr(data, 2) == "\r\n")
      data += 2;
    else if (pdf_.substr(data, 1) == "\n")
      data += 1;
    const auto length = LengthOf(head);
    if (!length || *length < 0 || data + static_cast<size_t>(*length) > pdf_.size()) return std::nullopt;
    const std::string_view raw = pdf_.substr(data, static_cast<size_t>(*length));
    // Only the Flate filter is undone; a stream without /FlateDecode is returned raw.
    if (head.find("/FlateDecode") == std::string_view::npos) return std::string(raw);
    return Inflate(raw);
  }

 private:
  std::optional<long long> LengthOf(std::string_view head) const {
    // Group 1 is the number. When "g R" follows it, the length is an indirect reference and group
    // 1 is an object number. Example: /Length 12 0 R reads the number at the head of object 12.
    static const std::regex direct(R"(/Length\s+(\d+)(\s+(\d+)\s+R)?)");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(head.begin(), head.end(), match, direct)) return std::nullopt;
    const auto value =
        NumberAt(std::string_view(&*match[1].first, static_cast<size_t>(match[1].length())), 0);
    if (!match[2].matched) return value;
    if (!value) return std::nullopt;
    return NumberAt(Head(static_cast<int>(*value)), 0);
  }

  static std::optional<std::string> Inflate(std::string_view raw) {
    // qUncompress wants the inflated size in front; it grows its buffer when the guess is short.
    const auto guess = static_cast<quint32>(std::min<size_t>(raw.size() * 8 + 1024, 64u << 20));
    QByteArray framed;
    framed.reserve(static_cast<qsizetype>(raw.size() + 4));
    // The guess goes in front as four big-endian bytes, followed by the raw zlib stream.
    for (int shift : {24, 16, 8, 0}) framed.append(static_cast<char>((guess >> shift) & 0xff));
    framed.append(raw.data(), static_cast<qsizetype>(raw.size()));
    const QByteArray inflated = qUncompress(framed);
    // An empty result from a non-empty stream is taken as a failed inflate.
    if (inflated.isEmpty() && !raw.empty()) return std::nullopt;
    return inflated.toStdString();
  }

  std::string_view pdf_;
  size_t xref_ = 0;
  std::string_view trailer_;
  std::map<int, size_t> offsets_;
};

// Returns views into text of the given group of each match, in order; they are valid only while
// text is.
std::vector<std::string_view> MatchesOf(std::string_view text, const std::regex& pattern, int group) {
  std::vector<std::string_view> found;
  for (std::regex_iterator<std::string_view::const_iterator> it(text.begin(), text.end(), pattern), end;
       it != end; ++it)
    found.emplace_back(&*(*it)[group].first, static_cast<size_t>((*it)[group].length()));
  return found;
}

std::optional<int> ReferenceAfter(std::string_view head, const std::string& key) {
  // Only generation-0 references match, and only the first one counts. key is read as a regular
  // expression, so its characters must mean themselves there.
  const std::regex pattern(key + R"(\s+(\d+)\s+0\s+R)");
  const auto found = MatchesOf(head, pattern, 1);
  if (found.empty()) return std::nullopt;
  const auto number = NumberAt(found[0], 0);
  return number ? std::optional<int>(static_cast<int>(*number)) : std::nullopt;
}

unsigned HexValue(std::string_view hex) {
  unsigned value = 0;
  std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  return value;
}

// The TAM code of each glyph of a TAM face, from the face's ToUnicode map: the character the toolkit
// gives a glyph is one the screen codec knows (Windows-1252 or the Private Use Area form of a code).
std::map<unsigned, unsigned char> GlyphCodes(std::string_view cmap) {
  std::map<unsigned, unsigned char> codes;
  // A character the screen codec does not know adds nothing, so that glyph is absent from the
  // result. A later entry for the same glyph replaces an earlier one.
  const auto add = [&codes](unsigned glyph, unsigned character) {
    if (const auto byte = ScreenToTamByte(static_cast<char32_t>(character))) codes[glyph] = *byte;
  };
  // A bfrange entry is <first> <last> followed either by a starting character <base> (group 4) or
  // by an array of characters (group 5).
  static const std::regex range(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(<([0-9A-Fa-f]+)>|\[([^\]]*)\]))");
  static const std::regex hex(R"(<([0-9A-Fa-f]+)>)");
  const auto sections = [cmap](std::string_view begin, std::string_view end) {
    std::vector<std::string_view> found;
    // Collects every text between a begin marker and the next end marker; a begin with no end
    // after it stops the search.
    for (size_t at = cmap.find(begin); at != std::string_view::npos; at = cmap.find(begin, at)) {
      at += begin.size();
      const size_t stop = cmap.find(end, at);
      if (stop == std::string_view::npos) break;
      found.push_back(cmap.substr(at, stop - at));
      at = stop;
    }
    return found;
  };
  const auto view = [](const auto& group) {
    return std::string_view(&*group.first, static_cast<size_t>(group.length()));
  };
  for (std::string_view section : sections("beginbfrange", "endbfrange")) {
    for (std::regex_iterator<std::string_view::const_iterator> it(section.begin(), section.end(), range), end;
         it != end; ++it) {
      const auto& match = *it;
      const unsigned first = HexValue(view(match[1]));
      const unsigned last = HexValue(view(match[2]));
      // Reversed ranges and ranges over 65,536 glyphs are skipped. Example: <0010> <0012> <0041>
      // maps glyphs 16, 17 and 18 to characters 0x41, 0x42 and 0x43.
      if (last < first || last - first > 0xffff) continue;
      if (match[4].matched) {
        const unsigned base = HexValue(view(match[4]));
        for (unsigned glyph = first; glyph <= last; ++glyph) add(glyph, base + (glyph - first));
      } else {
        unsigned glyph = first;
        // In the array form the characters go to consecutive glyphs from first, as many as the
        // array lists.
        for (std::string_view character : MatchesOf(view(match[5]), hex, 1))
          add(glyph++, HexValue(character));
      }
    }
  }
  for (std::string_view section : sections("beginbfchar", "endbfchar")) {
    const auto values = MatchesOf(section, hex, 1);
    // bfchar entries are <glyph> <character> pairs taken two values at a time, and an odd last
    // value is dropped.
    for (size_t k = 0; k + 1 < values.size(); k += 2) add(HexValue(values[k]), HexValue(values[k + 1]));
  }
  return codes;
}

std::string ActualTextHex(const std::string& utf8) {
  // Builds a PDF text string: UTF-16 big-endian hex with the FEFF byte order mark in front.
  std::string hex = "FEFF";
  const auto unit = [&hex](unsigned value) {
    static const char digits[] = "0123456789ABCDEF";
    for (int shift : {12, 8, 4, 0}) hex.push_back(digits[(value >> shift) & 0xf]);
  };
  for (char32_t ch : DecodeUtf8(utf8)) {
    // A character above U+FFFF becomes a surrogate pair. U+10400 minus 0x10000 is 0x400, which
    // gives D801 and then DC00.
    if (ch > 0xFFFF) {
      unit(0xD800 + ((ch - 0x10000) >> 10));
      unit(0xDC00 + ((ch - 0x10000) & 0x3FF));
    } else {
      unit(ch);
    }
  }
  return hex;
}

// The glyph a line "x y Td <gggg> Tj" draws, as the toolkit writes each glyph of a text object.
std::optional<unsigned> DrawnGlyph(std::string_view line) {
  constexpr std::string_view kShow = "> Tj";
  // Example: "72 700 Td <002A> Tj" gives glyph 0x2A. The four hex digits must sit between " Td <"
  // and "> Tj" at the end of the line.
  if (line.size() < 6 + kShow.size() || line.substr(line.size() - kShow.size()) != kShow) return std::nullopt;
  const size_t open = line.size() - kShow.size() - 5;
  if (line.substr(open - 4, 5) != " Td <") return std::nullopt;
  const std::string_view hex = line.substr(open + 1, 4);
  if (!std::all_of(hex.begin(), hex.end(),
                   [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return std::nullopt;
  return HexValue(hex);
}

// The resource name of the face a line "/Name size Tf ..." sets.
std::optional<std::string> FaceSet(std::string_view line) {
  // Example: "/F3 12 Tf" gives F3.
  if (line.empty() || line[0] != '/') return std::nullopt;
  const size_t blank = line.find(' ');
  if (blank == std::string_view::npos || line.find(" Tf", blank) == std::string_view::npos)
    return std::nullopt;
  return std::string(line.substr(1, blank - 1));
}

// A page's drawing with every word of a TAM face wrapped in a span that gives its Unicode Tamil.
std::string MarkTamilWords(std::string_view content,
                           const std::map<std::string, const std::map<unsigned, unsigned char>*>& tamFaces) {
  std::string out;
  out.reserve(content.size() + content.size() / 4);
  const std::map<unsigned, unsigned char>* face = nullptr;
  std::string word;       // the TAM codes of the word being drawn
  std::string wordLines;  // and its drawing
  // Writes the pending word as one span. BDC opens marked content whose ActualText is the word's
  // Unicode Tamil, the word's own drawing lines follow unchanged, and EMC closes it.
  const auto endWord = [&] {
    if (word.empty()) return;
    out +=
        "/Span <</ActualText <" + ActualTextHex(TamToPlainUnicode(word)) + ">>> BDC\n" + wordLines + "EMC\n";
    word.clear();
    wordLines.clear();
  };
  size_t at = 0;
  while (at < content.size()) {
    const size_t end = std::min(content.size(), content.find('\n', at));
    const std::string_view line = content.substr(at, end - at);
    at = end + 1;
    std::optional<unsigned char> code;
    // A glyph counts only while a TAM face is set and only if that face's map knows it.
    if (face) {
      if (const auto glyph = DrawnGlyph(line)) {
        const auto found = face->find(*glyph);
        if (found != face->end()) code = found->second;
      }
    }
    // Blanks and tabs end a word instead of joining it, so each span holds one word and the blank
    // is drawn outside any span.
    if (code && *code != ' ' && *code != '\t') {
      word.push_back(static_cast<char>(*code));
      wordLines.append(line).push_back('\n');
      continue;
    }
    endWord();
    // A font change sets the face for the lines after it. A TAM face is found by its resource
    // name, and any other font clears it. ET, the end of a text object, clears it too.
    if (const auto name = FaceSet(line)) {
      const auto found = tamFaces.find(*name);
      face = found == tamFaces.end() ? nullptr : found->second;
    } else if (line == "ET") {
      face = nullptr;
    }
    out.append(line);
    // Line ends are kept as they were, including a missing one after the last line.
    if (end < content.size()) out.push_back('\n');
  }
  // A word still open when the drawing ends is written as well.
  endWord();
  return out;
}

std::string Deflated(const std::string& data) {
  const QByteArray compressed = qCompress(QByteArray::fromStdString(data));
  return compressed.mid(4).toStdString();  // without qCompress's size prefix: a zlib stream
}

}  // namespace

QByteArray WithTamilText(const QByteArray& input) {
  // A copy to parse: PdfObjects keeps views into it, and the output is built from it.
  const std::string pdf = input.toStdString();
  PdfObjects objects(pdf);
  if (!objects.Read()) return input;

  // The TAM faces and their glyphs' codes, by object.
  static const std::regex tamBaseFont("/BaseFont\\s*/([A-Z]{6}\\+)?" + std::string(kTamFontFamily));
  // Holds the font objects whose base font is the TAM family, with or without the six capitals and
  // '+' of a subset name, keyed by object number.
  std::map<int, std::map<unsigned, unsigned char>> faces;
  for (const auto& [number, offset] : objects.Offsets()) {
    const std::string_view head = objects.Head(number);
    // Only composite (Type0) fonts are considered, and their codes come from their ToUnicode
    // stream.
    if (head.find("/Type0") == std::string_view::npos) continue;
    if (!std::regex_search(head.begin(), head.end(), tamBaseFont)) continue;
    const auto cmap = ReferenceAfter(head, "/ToUnicode");
    if (!cmap) continue;
    if (const auto text = objects.Stream(*cmap)) faces[number] = GlyphCodes(*text);
  }
  if (faces.empty()) return input;

  // Each page's drawing, marked where it uses a TAM face.
  static const std::regex pageType(R"(/Type\s*/Page\b(?!s))");
  // pageType needs /Page not followed by s, so the page tree's /Pages node is passed over.
  // fontEntry reads the name and object number of entries like /F1 7 0 R.
  static const std::regex fontEntry(R"(/(\S+)\s+(\d+)\s+0\s+R)");
  std::map<int, std::string> changed;
  for (const auto& [number, offset] : objects.Offsets()) {
    const std::string_view head = objects.Head(number);
    if (!std::regex_search(head.begin(), head.end(), pageType)) continue;
    const auto contents = ReferenceAfter(head, "/Contents");
    const auto resources = ReferenceAfter(head, "/Resources");
    // Both the contents and the resources must be references to objects; a page that gives either
    // inline is left as it is.
    if (!contents || !resources) continue;
    const std::string_view resourceHead = objects.Head(*resources);
    const size_t fonts = resourceHead.find("/Font");
    if (fonts == std::string_view::npos) continue;
    // The font dictionary is taken as the text between the first << after /Font and the next >>.
    const size_t open = resourceHead.find("<<", fonts);
    const size_t close = resourceHead.find(">>", open);
    if (open == std::string_view::npos || close == std::string_view::npos) continue;
    const std::string_view fontTable = resourceHead.substr(open + 2, close - open - 2);
    std::map<std::string, const std::map<unsigned, unsigned char>*> tamFaces;
    for (std::regex_iterator<std::string_view::const_iterator>
             it(fontTable.begin(), fontTable.end(), fontEntry),
         end;
         it != end; ++it) {
      const auto face = faces.find(std::stoi((*it)[2].str()));
      // The pointers lead into faces, which is not changed after this, so they stay valid while
      // the pages are marked.
      if (face != faces.end()) tamFaces[(*it)[1].str()] = &face->second;
    }
    if (tamFaces.empty()) continue;
    const auto content = objects.Stream(*contents);
    if (!content) continue;
    // Keyed by the contents object's number, because the new stream replaces that object in the
    // added revision.
    changed[*contents] = Deflated(MarkTamilWords(*content, tamFaces));
  }
  if (changed.empty()) return input;

  // An added revision: the new drawings, their cross-reference and a trailer that points back.
  const auto root = ReferenceAfter(std::string(objects.Trailer()), "/Root");
  const auto info = ReferenceAfter(std::string(objects.Trailer()), "/Info");
  static const std::regex sizeEntry(R"(/Size\s+(\d+))");
  const auto sizes = MatchesOf(objects.Trailer(), sizeEntry, 1);
  // The new trailer needs Root and Size; Info is copied only when it is present.
  if (!root || sizes.empty()) return input;
  std::string out = pdf;
  if (out.back() != '\n') out.push_back('\n');
  std::map<int, size_t> offsets;
  for (const auto& [number, data] : changed) {
    // Each object keeps its number with generation 0, so a reader takes this later definition in
    // place of the earlier one.
    offsets[number] = out.size();
    out += std::to_string(number) + " 0 obj\n<<\n/Length " + std::to_string(data.size()) +
           "\n/Filter /FlateDecode\n>>\nstream\n" + data + "\nendstream\nendobj\n";
  }
  const size_t xref = out.size();
  out += "xref\n";
  for (const auto& [number, offset] : offsets) {
    char entry[21];
    // Each entry is exactly 20 bytes: a ten-digit offset, a five-digit generation, n, a blank and
    // a newline, with one byte of the buffer left for the NUL. Each object gets its own one-entry
    // subsection.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    out += std::to_string(number) + " 1\n" + entry;
  }
  // Size stays the old one because no new object numbers are used. /Prev links back to the first
  // table, so the objects not rewritten are still found.
  out += "trailer\n<<\n/Size " + std::string(sizes[0]) + "\n/Root " + std::to_string(*root) + " 0 R\n";
  if (info) out += "/Info " + std::to_string(*info) + " 0 R\n";
  out += "/Prev " + std::to_string(objects.XrefOffset()) + "\n>>\nstartxref\n" + std::to_string(xref) +
         "\n%%EOF\n";
  return QByteArray::fromStdString(out);
}

}  // namespace orunel
