#pragma once
// The English form builder of the verb wizard: from a present form it proposes the -ed, -ing and -s
// forms by a few spelling rules (final e, final y, doubled final consonant, -es after s). It knows
// no irregular verbs and no rule for a final a, i, o or u: those forms come back empty for the user
// to type.
#include <array>
#include <string>
#include <string_view>

namespace orunel {

// The parts RetETense builds.
namespace EnglishPart {
inline constexpr int Past = 1;               // -ed, also the past participle
inline constexpr int PresentParticiple = 3;  // -ing
inline constexpr int ThirdPerson = 4;        // -s, shown as "Plural"
}  // namespace EnglishPart

// "V" for a single vowel letter a, e, i, o or u in either case; "K" for anything else (y, a digit, a
// blank, an empty text, more than one character).
std::string EnglishLetterType(std::string_view letter);

// One derived form of InVerb for part (1 -ed, 3 -ing, 4 -s; another part works with an empty ending).
// InVerb is trimmed of its leading and trailing blanks in place.
std::string RetETense(std::string& InVerb, int part);

// The wizard's five English boxes: present, past, past participle, present participle, -s form.
using EnglishVerbForms = std::array<std::string, 5>;

// Fills the five forms from the present form InVerb; an empty or all-blank InVerb leaves them as they
// are and answers false.
bool FillEnglishForms(std::string InVerb, EnglishVerbForms& TxtTense);

}  // namespace orunel
