#pragma once
// The spell check's questions to the dictionary: whether a word is known, and which words of about
// the same length share a beginning or an ending with a word that is not.
#include <string>
#include <vector>

namespace orunel {

class Dictionary;

// True when the translator finds the word as it stands (without regard to case): an eword or an
// altword (a plural, a verb's -s form) of table word, or an eword of table user. Nothing is known
// while the dictionary is not open.
bool WordOrUserHolds(Dictionary& dictionary, const std::string& eword);

// The suggestions for Missedwrd, in four passes: words of table word that begin with it, then words
// of word that end with it, then the same two in table user. Each pass searches with the whole
// word first and then with ever shorter parts of it (losing its last character for a beginning, its
// first for an ending) down to one character, and takes words of Missedwrd's length give or take
// one, in stored order. Each word is listed once, whatever its letter case. A pass ends as soon as the list
// holds more than its cap: 20, 40, 60 and 80 entries, so the list never holds more than 81. An empty word
// gets an empty list. '%', '_' and '\' in the word are matched as themselves.
std::vector<std::string> SpellingSuggestions(Dictionary& dictionary, const std::string& Missedwrd);

}  // namespace orunel
