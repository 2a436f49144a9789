#pragma once
// The English form builder of the verb wizard: from a present form it proposes the -ed, -ing and -s
// forms by the regular spelling rules (final e, final y, a final consonant doubled in a word of one
// syllable, -es after a hissing sound or an o). It knows no irregular verbs: the wizard takes those
// from the dictionary (english_verb_proposal.h) or the user types them over.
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

// The regular plural of a noun, spelt as the -s form of a verb (cat -> cats, box -> boxes, city ->
// cities); "" for an empty text.
std::string RegularPlural(std::string noun);

// True for a verb form spelt as English writes a verb: English letters, words of them joined by a
// blank, a hyphen or an apostrophe (walk, give up, cross-check); false for an empty text and for one
// with a digit or any other character ("zunk1").
bool IsEnglishVerbSpelling(std::string_view form);

// The wizard's five English boxes: present, past, past participle, present participle, -s form.
using EnglishVerbForms = std::array<std::string, 5>;

// Fills the five forms from the present form InVerb; an empty or all-blank InVerb leaves them as they
// are and answers false.
bool FillEnglishForms(std::string InVerb, EnglishVerbForms& TxtTense);

}  // namespace orunel
