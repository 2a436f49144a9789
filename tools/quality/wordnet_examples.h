#pragma once
// The example sentences of WordNet (Debian's wordnet-base, /usr/share/wordnet): the double-quoted
// parts of each synset's gloss in data.noun, data.verb, data.adj and data.adv. Written to show word
// senses by people who never saw this program, they are English no one here wrote.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orunel {

class Dictionary;

// Where Debian installs the files.
inline const std::filesystem::path kWordNetFolder = "/usr/share/wordnet";

// The examples of one line of a data file, in order: the quoted parts after the gloss's "|", blanks
// trimmed, empty ones left out. The licence lines at the top (they start with blanks) give none.
std::vector<std::string> ExamplesOfDataLine(std::string_view line);

// The examples of the four data files of the folder, each once, in file order; nothing, with the
// reason in error, when a file is missing.
std::optional<std::vector<std::string>> ReadWordNetExamples(const std::filesystem::path& folder,
                                                            std::string& error);

// The sentence's words as the translator looks them up: blank-separated, the punctuation around them
// left out, a possessive 's taken off. Empty when a word holds a character no dictionary word has (a
// digit, a slash): the dictionary cannot cover that sentence.
std::vector<std::string> LookupWords(const std::string& sentence);

// The examples every word of which the dictionary has (MissingWords finds none of them missing).
std::vector<std::string> CoveredExamples(Dictionary& dictionary, const std::vector<std::string>& examples);

}  // namespace orunel
