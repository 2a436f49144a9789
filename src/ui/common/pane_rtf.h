#pragma once
// A rich text box's content as formatted runs, and back: what Save writes as RTF and Open loads.
#include "platform/rtf_document.h"

namespace orunel {

class RichTextBox;

// The box's text with each run's face, size, bold/italic/underline and colour; paragraph ends are
// "\r\n". Text goes through the box's screen codec, so TAM glyphs stay the bytes they are.
RtfDocument PaneDocument(const RichTextBox& box);

// Replaces the box's whole content with the document; a run without a face takes the box's font.
void LoadPaneDocument(RichTextBox& box, const RtfDocument& document);

}  // namespace orunel
