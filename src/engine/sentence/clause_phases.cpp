// The phases of a sentence after its words are looked up: verb/noun ambiguity, mood, grouping,
// clause connectors, and the translation of a simple clause's constituents or of both clauses of
// a compound sentence.
#include "engine/clause/word_translation.h"
#include "engine/sentence/sentence_clauses.h"
#include "engine/sentence/sentence_translator.h"

namespace orunel {

std::optional<std::string> SentenceTranslator::TranslateClauses(SentenceCall& call, std::string& Sentence) {
  if (!wordReader_) {
    // The readings of held abbreviations and times go through word translation.
    SetWordReader([this](std::string& word, const std::string& wPos) {
      std::string next;
      return WordTranslator(context_, dictionary_, hosts_.Clause).con1(word, "0", next, 0, 0, wPos, true);
    });
  }
  const ClausePhaseEnv env{
      context_,
      dictionary_,
      hosts_.Clause,
      hosts_.Run,
      hosts_.NewWords,
      AntecedentMemory{SubjectText, SubjectAntecedent},
      [this](const std::string& word) { return GetTempIdx(word); },
      [this](const std::string& held) {
        std::string text = held;
        return GetIntApp(text);
      },
      [this](const std::string& text, int subClause, const std::string& connector, int rightConjunct) {
        std::string sentence = text;
        return TranslateSentence(sentence, subClause, connector, rightConjunct);
      }};
  return TranslateSentenceClauses(env, call, Sentence);
}

}  // namespace orunel
