#include "engine/sentence/phrases/exclamations.h"

#include <cstddef>

#include "engine/clause/marks.h"

namespace orunel {
namespace {

// The word after an exclaiming "how" that is a degree (tall, fast), not the word of a question
// phrase (how many, how much) nor a clause's start.
bool IsExclaimedDegree(const Lexicon& lexicon, const std::string& word) {
  for (WordClass wordClass :
       {WordClass::Quantifier, WordClass::Auxiliary, WordClass::Copula, WordClass::Modal,
        WordClass::DoAuxiliary, WordClass::SubjectPronoun, WordClass::ObjectPronoun, WordClass::Article,
        WordClass::Determiner, WordClass::QuestionWord})
    if (lexicon.Is(word, wordClass)) return false;
  return !word.empty();
}

// The word that opens a subject: a pronoun, an article, a determiner (this garden, he, my son).
bool OpensExclaimedSubject(const Lexicon& lexicon, const std::string& word) {
  return !lexicon.Is(word, WordClass::Auxiliary) &&
         (lexicon.Is(word, WordClass::SubjectPronoun) || lexicon.Is(word, WordClass::Article) ||
          lexicon.Is(word, WordClass::Determiner));
}

void RecastWhatA(const Lexicon& lexicon, std::vector<std::string>& words) {
  std::vector<std::string> recast;
  size_t end = words.size();
  // "what a clever boy he is": the clause's subject and verb open it.
  if (end >= 5 && lexicon.Is(words[end - 2], WordClass::SubjectPronoun)) {
    recast = {words[end - 2], words[end - 1]};
    end -= 2;
  }
  recast.push_back(MarkWord(PhraseMark::HowExclaimed));
  recast.insert(recast.end(), words.begin() + 2, words.begin() + static_cast<std::ptrdiff_t>(end));
  words = std::move(recast);
}

}  // namespace

void RecastExclamation(const Lexicon& lexicon, std::vector<std::string>& words) {
  if (words.size() < 3) return;
  if (words[0] == "what" && lexicon.Is(words[1], WordClass::IndefiniteArticle)) {
    RecastWhatA(lexicon, words);
    return;
  }
  if (words[0] != "how" || words.size() < 4 || !IsExclaimedDegree(lexicon, words[1]) ||
      !OpensExclaimedSubject(lexicon, words[2]))
    return;
  std::vector<std::string> recast(words.begin() + 2, words.end());
  recast.push_back(MarkWord(PhraseMark::HowExclaimed));
  recast.push_back(words[1]);
  words = std::move(recast);
}

}  // namespace orunel
