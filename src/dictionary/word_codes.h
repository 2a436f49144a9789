#pragma once
// The code columns of a word, ambigue or user row (vid, nid, evid, pid, oid, tense), as the
// translator's rules test them and the dictionary forms write them. The shipped data decides
// which words carry which code; these are the meanings of the values.

namespace orunel {

// vid: the verb class of a row. Any value above 0 counts as a verb word.
namespace Vid {
inline constexpr int None = 0;               // not a verb
inline constexpr int VerbForm = 1;           // present, past or past-participle row of a verb
inline constexpr int PresentParticiple = 2;  // the -ing row of a verb
inline constexpr int Copula = 5;             // a form of "be": no wordid, the tword is the root
inline constexpr int NegationWord = 6;       // "not"
}  // namespace Vid

// nid: person, number and gender of a noun or pronoun.
namespace Nid {
inline constexpr int None = 0;             // not a noun
inline constexpr int FirstSingular = 1;    // I
inline constexpr int FirstPlural = 2;      // we
inline constexpr int Second = 3;           // you
inline constexpr int Masculine = 5;        // he
inline constexpr int Feminine = 6;         // she
inline constexpr int Plural = 7;           // they: plural or common gender
inline constexpr int NonHuman = 8;         // it: non-human singular, living or not
inline constexpr int FollowsPronoun = 10;  // a pronoun that takes the sense of the pronoun before it
// Not a dictionary value: an output record whose word took a dative, accusative or benefactive
// ending, or the adverbial ஆக.
inline constexpr int CaseMarked = 131;
}  // namespace Nid

// evid: for nouns the kind of thing; for auxiliaries (tense 4, 5, 6) the offset the clause
// analysis adds to form the tense code.
namespace Evid {
inline constexpr int HumanSingular = 0;
inline constexpr int HumanPlural = 1;   // also a living non-human
inline constexpr int Place = 2;         // a place or a non-living thing
inline constexpr int Unclassified = 3;  // a noun the rules leave out of the subject and case choices
}  // namespace Evid

// pid: preposition entries and the perfect auxiliaries.
namespace Pid {
inline constexpr int None = 0;
inline constexpr int Preposition = 1;     // preposition, idiom or phrase entry: joins the word before
inline constexpr int PresentPerfect = 3;  // has, have
inline constexpr int PastPerfect = 4;     // had
}  // namespace Pid

// oid: the kind of word.
namespace Oid {
inline constexpr int Other = 0;            // noun, article or other
inline constexpr int PersonalPronoun = 1;  // its nid gives person, number and gender
inline constexpr int Adjective = 2;
inline constexpr int Adverb = 3;
inline constexpr int QuestionWord = 5;
}  // namespace Oid

// tense: the form a verb row stands for, and the marks on auxiliaries and number words.
namespace RowTense {
inline constexpr int Present = 0;
inline constexpr int Past = 1;
inline constexpr int PastParticiple = 2;  // also an adverb row that is a verb's participle (திறந்து)
inline constexpr int PresentParticiple = 3;
inline constexpr int Auxiliary = 4;         // an auxiliary with no modal kind
inline constexpr int ModalKind1 = 5;        // a modal auxiliary of the first kind
inline constexpr int ModalKind2 = 6;        // a modal auxiliary of the second kind
inline constexpr int StateNegative = 7;     // an adverb row: a state's present negative
                                            // (open: திறக்கவில்லை)
inline constexpr int SettledByContext = 9;  // a base form that is also a participle (come, put)
inline constexpr int NumberWord = 11;       // a number word; the renderer merges number words
// A noun that is a unit of measure (rupee, kilo, metre, hour): after a number it stays singular
// and takes no object ending (நூறு ரூபாய் கொடுத்தேன், ஐந்து கிலோமீட்டர் ஓடினான்).
inline constexpr int Unit = 12;
}  // namespace RowTense

// tsno: the sense number of an ambigue row, which the rule that asks for a sense names.
namespace SenseNo {
// The state an adjective says after "be" of a thing where its adverb says something else: the
// road is long, நீளமாக (the adverb of "waited long" is நீண்ட நேரம்).
inline constexpr int ThingState = 9;
}  // namespace SenseNo

}  // namespace orunel
