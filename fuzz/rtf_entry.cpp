// The RTF reader on any bytes, and the round trips that hold: a document read once is written and
// read back unchanged from then on, with its text kept (line ends as the panes write them); a
// document built in memory reads back run for run.
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "fuzz_entry_points.h"
#include "platform/rtf_document.h"
#include "tamil/unicode_tamil.h"

namespace orunel::fuzz {
namespace {

// Every line end, "\r\n" or a lone "\r" or "\n", as the pair the panes use.
std::string PaneLineEnds(std::string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\r' || text[i] == '\n')
      result += "\r\n";
    else
      result.push_back(text[i]);
  }
  return result;
}

RtfDocument ReadBack(const RtfDocument& document) {
  const RtfReadResult read = ReadRtf(WriteRtf(document));
  Check(read.ok);
  return read.document;
}

// As the panes read RTF: Unicode Tamil through the Tamil tables.
RtfReadResult ReadAsPanesDo(std::string_view bytes) {
  return ReadRtf(bytes, RtfReadOptions{{}, [](std::string_view utf8, int& leftOut) {
                                         return UnicodeToTamLeavingOut(utf8, leftOut);
                                       }});
}

void ReadAnyBytes(std::string_view bytes) {
  const RtfReadResult read = ReadAsPanesDo(bytes);
  Check(read.ok != !read.error.empty());
  if (!read.ok) return;
  const RtfDocument once = ReadBack(read.document);
  Check(once.Text() == PaneLineEnds(read.document.Text()));
  Check(ReadBack(once).runs == once.runs);
}

// Runs separated by byte 0; the first byte of each run chooses its format.
RtfDocument BuiltDocument(std::string_view bytes) {
  static const char* const kFonts[] = {"MS Sans Serif", "TAM-Vazhan", "Times New Roman", "Arial"};
  static const double kSizes[] = {8, 10, 12, 12.5, 14, 18, 24, 72};
  RtfDocument document;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find('\0', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view run = bytes.substr(at, end - at);
    at = end + 1;
    if (run.empty()) continue;
    const auto choice = static_cast<unsigned char>(run[0]);
    RtfFormat format;
    format.font = kFonts[choice & 3];
    format.pointSize = kSizes[(choice >> 2) & 7];
    format.bold = choice & 32;
    format.italic = choice & 64;
    format.underline = choice & 128;
    format.color = (choice * 0x10204u) & 0xffffff;
    document.Append(PaneLineEnds(run.substr(1)), format);
  }
  return document;
}

}  // namespace

void Rtf(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAnyBytes(bytes);
  const RtfDocument built = BuiltDocument(bytes);
  Check(ReadBack(built).runs == built.runs);
}

}  // namespace orunel::fuzz
