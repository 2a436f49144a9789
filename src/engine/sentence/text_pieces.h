#pragma once
// How the text driver cuts a text into sentences: the punctuation is normalised and the text cut
// at every full stop into pieces; a sentence then gathers the pieces a full stop wrongly divides
// (a decimal number, a bracketed span). The full stops of abbreviations are found only by
// translating, so the driver joins those pieces itself.
#include <string>
#include <vector>

namespace orunel {

// ".," to "."; apostrophes (but for "'s ", "n't", "o'clock" and "hon'ble") and the typographic
// quotes to double quotes; "?", "!" and ";" to "."; then the text cut at every full stop (no pieces for
// an empty text).
std::vector<std::string> CutIntoPieces(const std::string& text);
// The same pieces, and for each the mark that ended it in the text ('.', '?', '!' or ';'; '\0' for
// a last piece no mark ends).
std::vector<std::string> CutIntoPieces(const std::string& text, std::vector<char>& ends);

// The sentence that starts at pieces[first]: one blank piece is passed over, a decimal number
// cut at its point is joined again, and a bracket left open is closed by the following pieces of
// its paragraph (when none there closes it, the bracket is plain text). Blanks around it are
// trimmed.
struct GatheredSentence {
  std::string Text;
  // The index of the last piece the sentence took.
  int Last = 0;
};
GatheredSentence GatherSentence(const std::vector<std::string>& pieces, int first);

// True for a piece of nothing but blanks and line breaks.
bool HoldsOnlyBlanksAndBreaks(const std::string& piece);

}  // namespace orunel
