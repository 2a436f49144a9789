#include "engine/sentence/complement_clauses.h"

#include <vector>

namespace orunel {
namespace {

struct PlacedWord {
  std::string text;
  size_t at;  // where the word starts in the sentence
};

// The sentence's words, each with where it starts; a full stop or question mark at a word's end
// is not part of it.
std::vector<PlacedWord> PlacedWords(const std::string& sentence) {
  std::vector<PlacedWord> words;
  size_t at = 0;
  while (at < sentence.size()) {
    while (at < sentence.size() && sentence[at] == ' ') ++at;
    const size_t end = sentence.find(' ', at);
    const size_t stop = end == std::string::npos ? sentence.size() : end;
    std::string text = sentence.substr(at, stop - at);
    while (!text.empty() && (text.back() == '.' || text.back() == '?')) text.pop_back();
    if (!text.empty()) words.push_back({text, at});
    at = stop;
  }
  return words;
}

// A word no closed class holds: a name or a noun ("tell ravi", "promise mother").
bool InNoClass(const Lexicon& lexicon, const std::string& word) {
  for (size_t c = 0; c < kWordClassCount; ++c)
    if (lexicon.Is(word, static_cast<WordClass>(c))) return false;
  return true;
}

// The verb's object that may stand between a reporting verb and its clause.
bool ObjectOfReportingVerb(const Lexicon& lexicon, const std::string& word) {
  return lexicon.Is(word, WordClass::ObjectPronoun) || InNoClass(lexicon, word);
}

// A clause opens at k: a subject pronoun and an auxiliary after it.
bool ClauseOpensAt(const Lexicon& lexicon, const std::vector<PlacedWord>& words, size_t k) {
  return k + 1 < words.size() && lexicon.Is(words[k].text, WordClass::SubjectPronoun) &&
         lexicon.Is(words[k + 1].text, WordClass::Auxiliary);
}

}  // namespace

void OpenUnmarkedComplement(const Lexicon& lexicon, std::string& sentence) {
  const std::vector<PlacedWord> words = PlacedWords(sentence);
  for (const PlacedWord& word : words)
    if (word.text == "that") return;
  for (size_t k = 0; k + 1 < words.size(); ++k) {
    if (!lexicon.Is(words[k].text, WordClass::ReportingVerb)) continue;
    size_t clause = k + 1;
    if (!ClauseOpensAt(lexicon, words, clause) && ObjectOfReportingVerb(lexicon, words[clause].text))
      ++clause;
    if (!ClauseOpensAt(lexicon, words, clause)) continue;
    sentence.insert(words[clause].at, "that ");
    return;
  }
}

}  // namespace orunel
