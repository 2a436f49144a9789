#include "engine/sentence/constituents/subject_relative_words.h"

#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"

namespace orunel {
namespace {

// The word at row r may stand before a relative word: a noun, a pronoun or demonstrative that
// stands for one (those who came), or the preposition the relative is the object of (in which).
bool StandsBeforeARelative(const Lexicon& lexicon, const SentenceCall& call, int r) {
  if (r < 0 || r >= call.WordAttributes.Rows()) return false;
  const std::string& word = call.WordAttributes.Text(r, kAttrWord);
  return call.WordAttributes.Number(r, kAttrNid) > Nid::None ||
         call.WordAttributes.Number(r, kAttrPid) == Pid::Preposition ||
         lexicon.Is(word, WordClass::Demonstrative) || lexicon.Is(word, WordClass::SubjectPronoun) ||
         lexicon.Is(word, WordClass::ObjectPronoun);
}

}  // namespace

void SettleRelativeWordsInSubject(const Lexicon& lexicon, const SentenceCall& call, Constituents& parts,
                                  std::vector<std::string>& sentenceWords) {
  if (parts.SubjectFromWord < 0) return;
  bool textBefore = false;
  for (size_t place = 0; place < parts.Subject.size(); ++place) {
    std::string& word = parts.Subject[place];
    const bool fromSentence = place >= parts.SubjectFromPlace;
    const int at = parts.SubjectFromWord + static_cast<int>(place - parts.SubjectFromPlace);
    const bool inSentence = fromSentence && at < static_cast<int>(sentenceWords.size());
    if (textBefore && inSentence) {
      const bool relative =
          (word == "who" || word == "which") && StandsBeforeARelative(lexicon, call, at - 1);
      if (relative || PhraseMarkOf(word) == PhraseMark::NotAny) {
        word.clear();
        sentenceWords[static_cast<size_t>(at)].clear();
      } else if (word == "whose") {
        word = "s";
        sentenceWords[static_cast<size_t>(at)] = "s";
      }
    }
    textBefore = textBefore || !word.empty();
  }
}

}  // namespace orunel
