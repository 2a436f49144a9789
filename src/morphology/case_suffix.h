#pragma once
// Case-suffix attachment: a Tamil word with a case ending, a postposition, the plural ending, the
// emphatic ee or the next number word.
#include <cstdint>
#include <string>

namespace orunel {

// objecttype values the rules tell apart.
inline constexpr std::int16_t kObjectKeepsU = 0;       // ku/cu/tu/pu keep their u, glide va
inline constexpr std::int16_t kObjectUsual = 1;        // u dropped after a dead consonant only
inline constexpr std::int16_t kObjectPlace = 2;        // u dropped after any letter
inline constexpr std::int16_t kObjectNumber = 11;      // toAlter is a number, Sufstr the next number word
inline constexpr std::int16_t kObjectNumberCont = 12;  // conjunctive number forms (internal)
// A number word with its case ending: a final u gives way to a vowel (onpatil, eezhil, aarril),
// where a noun of the same shape glides or doubles (aarrrril: in the river).
inline constexpr std::int16_t kObjectNumeral = 13;

// Returns toAlter inflected with Sufstr. toAlter and Sufstr are trimmed in the caller's variables;
// toAlter is replaced by the emphatic and number steps, Sufstr by the emphatic, verbal-noun,
// i-final and hundreds rules. CaseSuffixFlag (the word context's flag, -1 set, 0 clear) is cleared,
// and set when a dative, accusative or benefactive ending was attached.
std::string SufAlter(std::string& toAlter, std::string& Sufstr, std::int16_t objecttype, int& CaseSuffixFlag);

// Whether word is a case ending alone (ஆல், இல், இலிருந்து, உக்கு, க்கு): an ending that no word
// took, never a word of its own.
bool IsLoneCaseEnding(const std::string& word);

}  // namespace orunel
