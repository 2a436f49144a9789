// The rendering rule and_in_numbers: "and" after a number word goes (one thousand and fifty), so
// that the number words join as one number (sound_joins). It acts inside the pass of
// preposition_endings.
#include "dictionary/word_codes.h"
#include "engine/clause/renderer.h"

namespace orunel::rendering {

// "and" at i after a number word, in a list that holds more than its spare.
bool Renderer::IsAndAfterNumber(int i) {
  return i > 0 && at(i - 1).tense == RowTense::NumberWord && records_.Size() > 1 && IsAnd(i);
}

}  // namespace orunel::rendering
