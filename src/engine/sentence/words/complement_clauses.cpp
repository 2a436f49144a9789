#include "engine/sentence/words/complement_clauses.h"

#include <algorithm>
#include <vector>

#include "platform/byte_text.h"

namespace orunel {
namespace {

// The verb's object that may stand between a reporting verb and its clause.
bool ObjectOfReportingVerb(const Lexicon& lexicon, const std::string& word) {
  // A word no closed class holds is a name or a noun ("tell ravi", "promise mother").
  return lexicon.Is(word, WordClass::ObjectPronoun) || !lexicon.InAnyClass(word);
}

// A clause opens at k of the bare words: a subject pronoun and an auxiliary after it.
bool ClauseOpensAt(const Lexicon& lexicon, const std::vector<std::string>& words, size_t k) {
  return k + 1 < words.size() && lexicon.Is(words[k], WordClass::SubjectPronoun) &&
         lexicon.Is(words[k + 1], WordClass::Auxiliary);
}

// Whether a word is a reporting verb, with its full stops and question marks left out: a sentence
// without one has no clause for this rule to open, and is left before its words are copied.
bool HoldsReportingVerb(const Lexicon& lexicon, const std::vector<std::string>& words) {
  return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
    return lexicon.Is(WithoutEndMarks(word), WordClass::ReportingVerb);
  });
}

}  // namespace

void OpenUnmarkedComplement(const Lexicon& lexicon, std::vector<std::string>& words) {
  if (!HoldsReportingVerb(lexicon, words)) return;
  // The words that hold more than a full stop or question mark, and where each stands.
  std::vector<std::string> bare;
  std::vector<size_t> at;
  bare.reserve(words.size());
  at.reserve(words.size());
  for (size_t k = 0; k < words.size(); ++k) {
    std::string word(WithoutEndMarks(words[k]));
    if (word.empty()) continue;
    if (word == "that") return;
    bare.push_back(std::move(word));
    at.push_back(k);
  }
  for (size_t k = 0; k + 1 < bare.size(); ++k) {
    if (!lexicon.Is(bare[k], WordClass::ReportingVerb)) continue;
    size_t clause = k + 1;
    if (!ClauseOpensAt(lexicon, bare, clause) && ObjectOfReportingVerb(lexicon, bare[clause])) ++clause;
    if (!ClauseOpensAt(lexicon, bare, clause)) continue;
    words.insert(words.begin() + static_cast<std::ptrdiff_t>(at[clause]), "that");
    return;
  }
}

}  // namespace orunel
