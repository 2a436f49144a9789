#pragma once
// Comparatives with a clause ("more than he needs", "earlier than we expected", "easier than it
// looks"): Tamil compares with the clause as a verbal noun in -ஐவிட (தேவைப்படுவதைவிட,
// எதிர்பார்ப்பதைவிட). Left as a clause, its subject took the comparison (நாமைவிட) and its verb
// was left without a clause to join (-ததால்).
#include <string>
#include <vector>

#include "dictionary/dictionary_db.h"
#include "dictionary/lexicon.h"

namespace orunel {

// "than", a subject pronoun and a verb that ends the clause (the sentence ends or a coordinator
// follows) become "than" and the verb's -ing form, which the translator reads as a verbal noun:
// the comparison holds the action, whose subject Tamil leaves to the context. An auxiliary or
// copula after the pronoun ("than I do", "than she is") stands for the verb compared and is left to
// the pronoun shapes; so is a verb the dictionary holds no -ing row for.
void VerbalNounAfterThan(const Lexicon& lexicon, Dictionary& dictionary, std::vector<std::string>& words);

// "X is bigger than Y and much cheaper": the adjective after "and" that ends the sentence is a
// predicate of its own, so its clause gets the sentence's subject and copula ("and X is very
// cheaper": மிகவும் மலிவாக),
// which keeps it out of the thing compared (never பழைய ஒரு நிறைய மலிவானதனைவிட).
void SecondPredicateAfterComparison(const Lexicon& lexicon, Dictionary& dictionary,
                                    std::vector<std::string>& words);

// "as X as" compares as "X as" does (as tall as his brother: tall as his brother), so the first
// "as" goes; again, until no "as" stands two words before another. Over a list without empty items
// (CompactWords), which it leaves so.
void DropFirstAsOfAsXAs(std::vector<std::string>& words);

}  // namespace orunel
