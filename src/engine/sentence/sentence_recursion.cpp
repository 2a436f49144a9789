// How a sentence translator holds its runs together: the parts it owns for every sentence, the
// hand-over to the clause phases, and the recursion into bracketed or quoted passages and into the
// halves of compound sentences, within the run's depth budget.
#include <utility>

#include "engine/clause/row_source.h"
#include "engine/sentence/sentence_clauses.h"
#include "engine/sentence/sentence_translator.h"
#include "tamil/tamil_text.h"

namespace orunel {

SentenceTranslator::SentenceTranslator(TranslationContext& context, Dictionary& dictionary,
                                       SentenceHosts hosts)
    : context_(context),
      dictionary_(dictionary),
      releasingHosts_(dictionary, hosts.Clause, hosts.Turns, hosts.NewWords),
      hosts_{releasingHosts_, hosts.Run, releasingHosts_, releasingHosts_},
      analyzer_(context, dictionary, hosts_.Clause, rules_),
      words_(context, dictionary, hosts_.Clause, hosts_.Run),
      constituents_(context, analyzer_, words_, hosts_.Run, paneText_),
      held_(context, dictionary, *this, words_) {
  // The readings of held abbreviations and times go through word translation and back.
  words_.SetHeldTextReader(held_);
  // A sentence's words are looked up once: the clauses and constituents ask its memory.
  analyzer_.UseRowSource(*this);
  words_.UseRowSource(*this);
}

std::optional<std::string> SentenceTranslator::TranslateClauses(SentenceCall& call, std::string& Sentence) {
  const ClausePhaseEnv env{context_,
                           dictionary_,
                           hosts_.NewWords,
                           held_,
                           constituents_,
                           *this,
                           run_.Depth,
                           AntecedentMemory{SubjectText, SubjectAntecedent},
                           givenCut_,
                           rules_,
                           run_.SentencePartlyAnalysed};
  return TranslateSentenceClauses(env, call, Sentence);
}

std::string SentenceTranslator::TranslateSimpleClause(const GivenCut& cut) {
  std::string sentence = TrimmedBlanks(cut.Subject + " " + cut.VerbGroup + " " + cut.Rest);
  givenCut_ = &cut;
  std::string tamil = TranslateSentence(sentence, 0, "", 0);
  givenCut_ = nullptr;
  return tamil;
}

std::string SentenceTranslator::TranslatePassage(const std::string& text, bool NoFulStopboo) {
  if (!run_.Depth.PassageFits()) return "";
  const DepthBudget::Level level = run_.Depth.EnterPassage();
  return Traan(text, NoFulStopboo, true);
}

std::string SentenceTranslator::TranslateHalf(const std::string& text, int subClause,
                                              const std::string& connector, int rightConjunct) {
  std::string sentence = text;
  return TranslateSentence(sentence, subClause, connector, rightConjunct);
}

std::string SentenceTranslator::TranslateInnerClause(const std::string& text) {
  SentenceMemory::HeldReadings sentenceReadings = memory_.SetAsideHeld();
  std::string tamil = TranslateHalf(text, 0, "", 0);
  memory_.PutBackHeld(std::move(sentenceReadings));
  return tamil;
}

std::optional<std::string> SentenceTranslator::WordTamil(const std::string& word) {
  return FindWordRowFrom(this, dictionary_, word).row.value_or(WordRow{}).tword;
}

}  // namespace orunel
