#pragma once
// The output of a simple clause: its constituents are analysed (put into Tamil order), adjusted
// for questions and pronoun reference, translated word by word and rendered, in the order subject,
// rest, verb group. The subject is rendered alone; the rest and the verb group are rendered as one
// list, the rest first, so that the verb stands last.
#include <optional>
#include <string>

#include "engine/clause/clause_analysis.h"
#include "engine/clause/translation_context.h"
#include "engine/clause/word_translation.h"
#include "engine/sentence/frame/case_frames.h"
#include "engine/sentence/rows/mood.h"
#include "engine/sentence/sentence_call.h"
#include "engine/sentence/shared/clause_pane_text.h"
#include "engine/sentence/simple_clause.h"
#include "engine/sentence/translation_run_host.h"

namespace orunel {

// What a simple clause leaves for a following "which"/"who" clause.
struct AntecedentMemory {
  std::string& SubjectText;
  bool& SubjectAntecedent;
};

class ConstituentTranslator {
 public:
  ConstituentTranslator(TranslationContext& context, ClauseAnalyzer& analyzer, WordTranslator& words,
                        TranslationRunHost& window, const ClausePaneText& pane)
      : context_(context), analyzer_(analyzer), words_(words), window_(window), pane_(pane) {}

  // The Tamil of the clause (TAM text): the rendered pieces joined with one blank.
  // A clause with a case frame gives its subject the frame's case, its thing no accusative, and
  // ends in the frame's predicate instead of the conjugated verb.
  std::string Translate(const SentenceCall& call, const Constituents& parts, const MoodResult& mood,
                        AntecedentMemory memory, const std::optional<FramedClause>& frame = std::nullopt);
  // The last clause translated was only partly analysed (partial_analysis.h); the clause pane
  // marks it.
  bool LastClausePartlyAnalysed() const { return lastPartlyAnalysed_; }

 private:
  // The constituents as the clause analyzer takes them: their words with text, joined. The
  // question phrases and the lone copula change these; the constituents' words keep their count.
  struct PhraseTexts {
    std::string subject;
    std::string verbGroup;
    std::string rest;
    std::string prep;
    std::string verbTail;
  };
  struct Work {
    const SentenceCall& call;
    const Constituents& parts;
    PhraseTexts text;
    const MoodResult& mood;
    const std::string& whPhraseAtStart;
    // The question words still to be placed: the first constituent that takes them empties it.
    std::string wh;
    std::string heldSubjectText;
    // "what" as the subject: it goes into the verb group, right before the verb.
    std::string askedSubjectText;
    std::string resultText;
    WordRecordList heldRecords;
    const std::optional<FramedClause>& frame;
    // The subject of a framed clause, rendered with the rest and the predicate so that they
    // join as one (எனக்குத் தெரியும்).
    WordRecordList heldSubjectRecords;
    // The clause pane holds a constituent already: the next one is set off by a blank.
    bool paneStarted = false;
  };

  std::string Analyse(Work& work, Constituent part, AntecedentMemory& memory);
  void QuestionPhrases(Work& work, Constituent part, std::string& text);
  void PronounReference(Work& work, std::string& text);
  int OwnSubjectClass() const;
  void TranslateWords(Work& work, Constituent part, const std::string& text);
  void ConditionalFlags(std::vector<std::string>& words);
  void Render(Work& work, Constituent part);
  void FramePredicateRecord(Work& work);
  std::string Conbase(std::string phrase, int sentcnt, bool keepTense);

  TranslationContext& context_;
  ClauseAnalyzer& analyzer_;
  WordTranslator& words_;
  TranslationRunHost& window_;
  const ClausePaneText& pane_;
  bool lastPartlyAnalysed_ = false;
};

}  // namespace orunel
