// The rendering rule and_in_numbers: "and" after a number word goes (one thousand and fifty), so
// that the number words join as one number (sound_joins). Between two plain numbers "and" adds
// them (four and four: நான்கும் நான்கும்) and stays for um_clitic: only a number word that
// multiplies (wordclass multiplier) takes the number after its "and" into one count. It acts
// inside the pass of preposition_endings.
#include "dictionary/lexicon.h"
#include "dictionary/word_codes.h"
#include "engine/clause/renderer.h"

namespace orunel::rendering {

// "and" at i after a number word, in a list that holds more than its spare, unless it adds a plain
// number to the number after it.
bool Renderer::IsAndAfterNumber(int i) {
  if (i <= 0 || records_.Size() <= 1 || at(i - 1).tense != RowTense::NumberWord || !IsAnd(i)) return false;
  const bool numberAfter = i < ub() && at(i + 1).tense == RowTense::NumberWord;
  return !numberAfter || context_.Words().Is(at(i - 1).eword, WordClass::Multiplier);
}

}  // namespace orunel::rendering
