#include "engine/sentence/time_clauses.h"

#include <string_view>
#include <vector>

#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// A word that makes the sentence a question or opens an indirect question with "when" ("tell me
// when", "i know when", "find out when"), or joins clauses already.
bool KeepsSentence(const Lexicon& lexicon, const std::string& word) {
  return lexicon.Is(word, WordClass::QuestionWord) || lexicon.Is(word, WordClass::Conjunction) ||
         lexicon.Is(word, WordClass::IndirectQuestion);
}

}  // namespace

void FrontTimeClause(const Lexicon& lexicon, std::string& sentence) {
  // The sentence's own ending (a full stop and blanks) stays at the end.
  const size_t end = sentence.find_last_not_of(" .");
  if (end == std::string::npos) return;
  const std::string ending = sentence.substr(end + 1);
  std::vector<std::string> words = WordsBetweenBlanks(sentence.substr(0, end + 1));
  if (words.size() < 4) return;

  if (words.front() == "while") {
    words.front() = "when";
    sentence = JoinWithBlanks(words) + ending;
    return;
  }
  size_t at = 0;
  for (size_t k = 1; k + 1 < words.size(); ++k) {
    if (words[k] != "when" && words[k] != "while") continue;
    if (at != 0) return;  // two time words: left as it is
    at = k;
  }
  if (at < 2 || lexicon.Is(words.front(), WordClass::Auxiliary) ||
      lexicon.Is(words[at + 1], WordClass::Auxiliary))
    return;
  for (size_t k = 0; k < words.size(); ++k)
    if (k != at && KeepsSentence(lexicon, words[k])) return;
  sentence =
      "when " + JoinWithBlanks(words, at + 1, words.size()) + " and " + JoinWithBlanks(words, 0, at) + ending;
}

}  // namespace orunel
