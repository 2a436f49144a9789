// The rendering rule and_in_numbers: "and" between a number word that multiplies and the number
// after it goes (one thousand and fifty), so that the number words join as one number
// (sound_joins). Between two plain numbers "and" adds them (four and four: நான்கும் நான்கும்) and
// stays for um_clitic. It acts inside the pass of preposition_endings.
#include "dictionary/lexicon.h"
#include "dictionary/word_codes.h"
#include "engine/clause/renderer.h"

namespace orunel::rendering {

// "and" at i after a multiplying number word and before a number word, in a list that holds more
// than its spare.
bool Renderer::IsAndAfterNumber(int i) {
  return i > 0 && i < ub() && records_.Size() > 1 && IsAnd(i) && at(i - 1).tense == RowTense::NumberWord &&
         context_.Words().Is(at(i - 1).eword, WordClass::Multiplier) &&
         at(i + 1).tense == RowTense::NumberWord;
}

}  // namespace orunel::rendering
