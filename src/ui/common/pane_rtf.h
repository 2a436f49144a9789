#pragma once
// A rich text box's content as formatted runs, and back: what Save writes as RTF and Open loads.
#include <QTextCharFormat>
#include <QTextCursor>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/rtf_document.h"

class QTextDocument;

namespace orunel {

class RichTextBox;

// Whether a fragment holds TAM bytes: everything in a Tamil box but its English runs, and text in the
// TAM font elsewhere.
bool IsTamFragment(const RichTextBox& box, const QTextCharFormat& format, const QFont& boxFont);

// The box's text with each run's face, size, bold/italic/underline and colour; paragraph ends are
// "\r\n". Text goes through the box's screen codec, so TAM glyphs stay the bytes they are.
RtfDocument PaneDocument(const RichTextBox& box);

// How a long load goes: after each chunkBytes of text, advance(bytes loaded so far) is asked whether
// to go on.
struct LoadSteps {
  size_t chunkBytes = 256 * 1024;
  std::function<bool(long long)> advance;
};

// A box's new content, built away from the box as one edit and put in at once: nothing is laid out
// while it is built, and a load given up leaves the box as it was.
class PaneDocumentBuilder {
 public:
  PaneDocumentBuilder(RichTextBox& box, LoadSteps steps);
  ~PaneDocumentBuilder();

  // Appends bytes in format, through the box's codec; "\n" (or "\r\n") starts a new paragraph.
  // False once the load is given up.
  bool Append(std::string_view bytes, const QTextCharFormat& format);
  // Appends characters as they are, in format (English with characters outside Windows-1252); '\n'
  // starts a new paragraph. False once the load is given up.
  bool AppendCharacters(QStringView text, const QTextCharFormat& format);
  // Puts what was built in the box in place of its content; nothing can be appended afterwards.
  void Finish();

 private:
  // Counts done more bytes of the load and asks whether to go on after each chunk.
  bool Advance(long long done);

  RichTextBox& box_;
  LoadSteps steps_;
  std::unique_ptr<QTextDocument> document_;
  QTextCursor cursor_;
  long long done_ = 0;
  long long nextStep_ = 0;
  bool stopped_ = false;
};

// Reads RTF for a pane: as ReadRtf, with Unicode Tamil (\uN) converted to TAM runs by the Tamil
// tables, as a plain text file's Tamil is.
RtfReadResult ReadPaneRtf(std::string_view rtf, const std::function<bool(size_t)>& goOn = {});

// Replaces the box's whole content with the document; a run without a face takes the box's font.
// False, with the box as it was, when steps.advance gave the load up.
bool LoadPaneDocument(RichTextBox& box, const RtfDocument& document, LoadSteps steps = {});

}  // namespace orunel
