/*
 * Checks one row of a lexicon table against rules that the column types alone do not enforce.
 * LexiconRowFault picks the checker by table name. Each checker tests the cells in a fixed order
 * and returns the message of the first fault, or "" when every test passes. Cell reads a missing
 * trailing cell as "", so a short row is checked as if its last cells were empty.
 */
#include "lexicon_rows.h"

#include <algorithm>
#include <initializer_list>

#include "dictionary/lexicon.h"

namespace orunel {
namespace {

// Comparison is exact and case-sensitive; listing "" lets an empty or missing cell through.
bool OneOf(const std::string& cell, std::initializer_list<const char*> allowed) {
  return std::any_of(allowed.begin(), allowed.end(), [&](const char* value) { return cell == value; });
}

std::string Cell(const std::vector<std::string>& cells, size_t at) {
  return at < cells.size() ? cells[at] : std::string();
}

// eword class tense person number rational object possessive pronoun joins
std::string WordClassFault(const std::vector<std::string>& cells) {
  if (Cell(cells, 0).empty()) return "column eword: the word is empty";
  // An unknown class returns here, so the later tests can dereference wordClass.
  const std::optional<WordClass> wordClass = WordClassNamed(Cell(cells, 1));
  if (!wordClass) return "column class: no such word class: " + Cell(cells, 1);
  if (!OneOf(Cell(cells, 2), {"", "present", "past", "future"}))
    return "column tense: present, past, future or empty, not " + Cell(cells, 2);
  if (!OneOf(Cell(cells, 3), {"", "1", "2", "3"}))
    return "column person: 1, 2, 3 or empty, not " + Cell(cells, 3);
  if (!OneOf(Cell(cells, 4), {"", "singular", "plural"}))
    return "column number: singular, plural or empty, not " + Cell(cells, 4);
  if (!OneOf(Cell(cells, 5), {"", "0", "1"})) return "column rational: 0, 1 or empty, not " + Cell(cells, 5);
  // Cells 6 and 7 are the object and possessive columns named in the layout comment above.
  if (*wordClass == WordClass::SubjectPronoun && (Cell(cells, 6).empty() || Cell(cells, 7).empty()))
    return "a subject-pronoun needs its object and possessive forms";
  if (*wordClass == WordClass::Reflexive && Cell(cells, 8).empty()) return "a reflexive needs its pronoun";
  if (!JoinKindNamed(Cell(cells, 9))) return "column joins: no such join: " + Cell(cells, 9);
  // Even a join name that JoinKindNamed accepts is refused on any row whose class is not
  // Connector.
  if (*wordClass != WordClass::Connector && !Cell(cells, 9).empty()) return "only a connector joins clauses";
  return "";
}

// Wordid verb stative with implied intransitive complement
std::string VerbTraitFault(const std::vector<std::string>& cells) {
  // The verb and intransitive columns (cells 1 and 5) are not tested by this checker.
  if (Cell(cells, 0).empty()) return "column Wordid: the verb's word id is empty";
  if (!OneOf(Cell(cells, 2), {"", "0", "1"})) return "column stative: 0, 1 or empty, not " + Cell(cells, 2);
  if (!OneOf(Cell(cells, 3), {"", "instrument"}))
    return "column with: instrument or empty, not " + Cell(cells, 3);
  if (!OneOf(Cell(cells, 4), {"", "to", "in", "for", "as"}))
    return "column implied: to, in, for, as or empty, not " + Cell(cells, 4);
  // The list in the message is text only; whether a value is accepted is decided by
  // VerbComplementNamed.
  if (!VerbComplementNamed(Cell(cells, 6)))
    return "column complement: infinitive, request, wish, causative, let, help, allow or empty, not " +
           Cell(cells, 6);
  return "";
}

// eword ending person living thing instrument follows replaces
std::string PrepositionEndingFault(const std::vector<std::string>& cells) {
  if (Cell(cells, 0).empty()) return "column eword: the preposition is empty";
  // Only eword and replaces are tested; cells 1 to 6 may hold anything.
  if (!OneOf(Cell(cells, 7), {"", "0", "1"})) return "column replaces: 0, 1 or empty, not " + Cell(cells, 7);
  return "";
}

// eword preposition frame sense present past negative pastnegative
std::string AdjectiveFrameFault(const std::vector<std::string>& cells) {
  if (Cell(cells, 0).empty()) return "column eword: the adjective is empty";
  const std::string& frame = Cell(cells, 2);
  // The frame is validated first, so the string comparisons below see only names that
  // AdjectiveFrameNamed accepts.
  if (!AdjectiveFrameNamed(frame))
    return "column frame: experiencer, dative-like, dative-know, complement or certainty, not " + frame;
  // Worked cases: experiencer needs cells 4 to 7 but no preposition; dative-like needs only the
  // preposition; complement needs the preposition and the sense; certainty needs only the sense.
  if (frame == "experiencer" &&
      (Cell(cells, 4).empty() || Cell(cells, 5).empty() || Cell(cells, 6).empty() || Cell(cells, 7).empty()))
    return "an experiencer needs its present, past, negative and pastnegative predicates";
  if (frame != "experiencer" && frame != "certainty" && Cell(cells, 1).empty())
    return "a " + frame + " frame needs its preposition";
  if ((frame == "complement" || frame == "certainty") && Cell(cells, 3).empty())
    return "a " + frame + " frame needs its sense";
  return "";
}

// frame tense negated thing statement question
std::string FramePredicateFault(const std::vector<std::string>& cells) {
  if (Cell(cells, 0).empty()) return "column frame: the frame is empty";
  // Unlike the other tables, tense and negated here have no empty option.
  if (!OneOf(Cell(cells, 1), {"present", "past", "future"}))
    return "column tense: present, past or future, not " + Cell(cells, 1);
  if (!OneOf(Cell(cells, 2), {"0", "1"})) return "column negated: 0 or 1, not " + Cell(cells, 2);
  if (!OneOf(Cell(cells, 3), {"", "man", "woman", "people", "things", "person"}))
    return "column thing: man, woman, people, things, person or empty, not " + Cell(cells, 3);
  return "";
}

}  // namespace

std::string LexiconRowFault(const std::string& table, const std::vector<std::string>& cells) {
  if (table == "wordclass") return WordClassFault(cells);
  if (table == "verbtrait") return VerbTraitFault(cells);
  if (table == "prepending") return PrepositionEndingFault(cells);
  if (table == "adjframe") return AdjectiveFrameFault(cells);
  if (table == "framepredicate") return FramePredicateFault(cells);
  // Any other table name gives "", so a caller can pass every table's rows through this function.
  return "";
}

}  // namespace orunel
