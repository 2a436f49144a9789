#pragma once
// Formatted 8-bit text as the panes hold it, and its RTF form. Text is bytes (Windows-1252 English or
// TAM glyph codes); a paragraph ends with "\r\n". The reader accepts what common word processors
// write and gives an error for what it cannot parse; it never reads past its input.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orunel {

struct RtfFormat {
  std::string font;
  double pointSize = 12;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::uint32_t color = 0;  // 0xRRGGBB
  // The run's bytes are TAM glyph codes: RTF carries them beside their Unicode Tamil (see WriteRtf).
  bool tam = false;

  bool operator==(const RtfFormat&) const = default;
};

struct RtfRun {
  std::string text;
  RtfFormat format;
  // The run's characters as UTF-8 where its bytes do not show them: the Unicode Tamil of a TAM run,
  // or English with characters outside Windows-1252. Empty: the bytes' Windows-1252 characters.
  // The writer and a pane's loader read it; such a run is never merged with its neighbours.
  std::string unicode;

  bool operator==(const RtfRun&) const = default;
};

// Runs in text order; neighbours with the same format are merged by the reader.
struct RtfDocument {
  std::vector<RtfRun> runs;

  // The text of all runs.
  std::string Text() const;
  // Appends text in format, merging with the last run when the formats agree.
  void Append(std::string_view text, const RtfFormat& format);
  // Appends a run whose characters are unicode (see RtfRun::unicode) as a run of its own.
  void AppendWithUnicode(std::string_view text, std::string_view unicode, const RtfFormat& format);
};

// The document as RTF: font table, colour table, sizes, bold/italic/underline, "\par" for each
// line break, tabs as "\tab", bytes above 127 (and control bytes) as \'xx, characters outside
// Windows-1252 as \uN. A TAM run is written as "{{\*\orunetam \'xx...}\uN...}": other word
// processors skip the destination and show the Unicode Tamil, ReadRtf takes the exact TAM bytes from
// it and skips the Unicode, which is the rest of the group the destination opens.
std::string WriteRtf(const RtfDocument& document, const std::string& defaultFont = "MS Sans Serif");

struct RtfReadResult {
  bool ok = false;
  std::string error;  // why the text is not readable RTF, when !ok
  RtfDocument document;
  // \uN characters of the text that have no form here: no Windows-1252 form (kept in a run that
  // carries its Unicode, '?' in its bytes, which translation reads), or Unicode Tamil with no TAM form
  // (left out, counted in tamilLeftOut as well).
  int unmapped = 0;
  int tamilLeftOut = 0;
  // The reading was given up by the caller (not ok, no error).
  bool stopped = false;
};

// Converts Unicode Tamil (UTF-8) into TAM bytes, adding to leftOut the characters it leaves out.
using UnicodeTamilToTam = std::function<std::string(std::string_view utf8, int& leftOut)>;

struct RtfReadOptions {
  // Asked now and then (every 64 KB read) how far the reading has come, in bytes of the RTF; false
  // gives the reading up.
  std::function<bool(size_t)> goOn;
  // Unicode Tamil written as \uN (by other word processors, or where a TAM run lost its destination)
  // becomes TAM runs through this; without it, it reads as '?' as any other character without a
  // Windows-1252 form.
  UnicodeTamilToTam tamilToTam;
};

RtfReadResult ReadRtf(std::string_view rtf);
RtfReadResult ReadRtf(std::string_view rtf, const std::function<bool(size_t)>& goOn);
RtfReadResult ReadRtf(std::string_view rtf, const RtfReadOptions& options);

// True when the bytes begin as an RTF file does ("{\rtf").
bool LooksLikeRtf(std::string_view bytes);

}  // namespace orunel
