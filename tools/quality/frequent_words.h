#pragma once
// The frequency list (data/quality/frequent_words.txt): the most frequent English words, one a line,
// and the coverage the dictionary gives them.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orunel {

class Dictionary;

// The words of the list in order; lines starting with '#' and blank lines are left out, blanks
// around a word trimmed. Nothing, with the file and reason in error, when the file cannot be read
// or holds no word.
std::optional<std::vector<std::string>> ReadWordList(const std::filesystem::path& file, std::string& error);

// The words that the translator's own word lookup does not find: after the contraction rewrites of
// a sentence (cannot: can not), table word by English word, then by its other form, then table
// user. Every form is a row of its own there (came, books, better), so a word of the list is found
// in whichever part of speech or form the dictionary holds it.
std::vector<std::string> MissingWords(Dictionary& dictionary, const std::vector<std::string>& words);

// A line for the terminal: how many words of the list the dictionary lacks; with listAll, the
// missing words follow, ten a line.
std::string FormatWordCoverage(const std::string& listName, size_t listSize,
                               const std::vector<std::string>& missing, bool listAll);

}  // namespace orunel
