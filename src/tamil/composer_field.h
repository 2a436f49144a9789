#pragma once
// The text box a keystroke composer types into, seen through its selection only: the composer never
// reads the text. Positions count glyphs (characters) from the start of the text.
#include <string_view>

namespace orunel {

class ComposerField {
 public:
  virtual ~ComposerField() = default;

  // The caret position, or the start of the selection.
  virtual int SelStart() const = 0;
  // Moves the caret and clears the selection.
  virtual void SetSelStart(int position) = 0;
  // Selects length glyphs from the selection start (as far as the text goes).
  virtual void SetSelLength(int length) = 0;
  // Replaces the selection by TAM text; with an empty selection this inserts at the caret. The caret
  // then stands after the new text with nothing selected.
  virtual void ReplaceSelection(std::string_view tamText) = 0;
  // Delivers one Backspace keystroke, handled by the host exactly like a typed one (it deletes the
  // glyph before the caret and resets the composition) before this returns.
  virtual void SendBackspace() = 0;
};

}  // namespace orunel
