#pragma once
// The case-ending non-words of a Tamil translation: a case ending that stands alone (orphan), an
// ending on an adjective, a demonstrative, a conjunction or a nominative pronoun (நானை, இந்தவில்,
// பெரியில், சிறந்தவின், மற்றுமுக்கு), a pronoun's dative on the wrong stem (என்னுக்கு), and endings
// stacked on one another (-க்குக்கு, -இனின்). Such words are never Tamil, whatever the
// sentence; the quality tool counts them so that the count can be held at zero. Given the forms of
// the closed classes, a word that begins like a pronoun or demonstrative and is none of its forms is
// one too (closed_class_forms.h), whatever its shape.
#include <string>
#include <string_view>
#include <vector>

namespace orunel {

class ClosedClassForms;

struct NonWord {
  std::string word;  // as it stands in the output, without punctuation
  std::string why;   // "orphan ending", "ending on a nominative pronoun", ...
};

// The non-words of a Unicode Tamil (UTF-8) text, in order; with closedClasses, the words that
// misuse a pronoun or demonstrative too ("no form of நான்").
std::vector<NonWord> FindNonWords(std::string_view unicodeTamil,
                                  const ClosedClassForms* closedClasses = nullptr);

}  // namespace orunel
