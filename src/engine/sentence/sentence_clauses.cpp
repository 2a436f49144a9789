#include "engine/sentence/sentence_clauses.h"

#include "engine/clause/clause_codes.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/sentence/case_frames.h"
#include "engine/sentence/clause_connectors.h"
#include "engine/sentence/clause_pane_text.h"
#include "engine/sentence/existential_clauses.h"
#include "engine/sentence/implied_prepositions.h"
#include "engine/sentence/joined_predicates.h"
#include "engine/sentence/mood.h"
#include "engine/sentence/participle_states.h"
#include "engine/sentence/predicate_adverbs.h"
#include "engine/sentence/preposition_senses.h"
#include "engine/sentence/reflexive_pronouns.h"
#include "engine/sentence/simple_clause.h"
#include "engine/sentence/verb_noun_ambiguity.h"
#include "platform/byte_text.h"

namespace orunel {
namespace {

// A top-level sentence starts from an affirmative statement, with no conditional pending: what
// an earlier sentence left there (a question's mood, the negation of its last clause, the flags of
// a clause whose verb was never conjugated) must not change how this one is cut or conjugated.
void ResetLeftovers(TranslationContext& context) {
  context.Clause.Mood = Mood::Statement;
  context.Clause.Negation = Negation::None;
  context.Flags = ClauseFlags{};
}

int PhraseWordCount(const std::string& phrase) {
  return phrase.empty() ? 0 : static_cast<int>(SplitAtBlanks(phrase).size());
}

void TakeGivenCut(const GivenCut& cut, Constituents& parts) {
  parts.SubjectPhrase = cut.Subject;
  parts.SubjectCount = PhraseWordCount(cut.Subject);
  parts.VerbPhrase = cut.VerbGroup;
  parts.VerbCount = PhraseWordCount(cut.VerbGroup);
  parts.RestPhrase = cut.Rest;
  parts.RestCount = PhraseWordCount(cut.Rest);
}

// The frame the translator gives a subject and predicate of their own; an addressee has done its
// work on the cut and leaves both as they are.
std::optional<FramedClause> PredicateFrame(const std::optional<FramedClause>& frame) {
  if (frame && frame->frame == CaseFrame::Addressee) return std::nullopt;
  return frame;
}

}  // namespace

std::optional<std::string> TranslateSentenceClauses(const ClausePhaseEnv& env, SentenceCall& call,
                                                    const std::string& Sentence) {
  TranslationContext& context = env.context;
  std::vector<std::string>& words = context.Buffers.SentenceWords;
  // Each half of a compound sentence is a whole sentence translation that comes back here; only a
  // sentence outside them starts afresh.
  const bool wholeSentence = env.depth.BeginClausePhases();
  if (wholeSentence && call.SubClause == 0) ResetLeftovers(context);

  // The questions quote the sentence: a held passage or word shows as the English it stands for,
  // never as the engine's token.
  const std::string quoted = Sentence.find(kTokenMark) == std::string::npos
                                 ? Sentence
                                 : ClausePaneText{}.Shown(Sentence, context.Buffers);
  ResolveVerbNounAmbiguity(
      context.Words(), call, words,
      {quoted, context.Options.OGAmb, context.Clause.Mood, env.heldWords, context.Clause.ByIsModal},
      env.newWords);
  if (!context.Clause.ByIsModal) HoldParticipleStates(call, words, env.heldWords, env.dictionary);
  PutAdverbBeforePredicate(context.Words(), call, words);
  MoodResult mood = FindMood(call, words, context);
  InsertImpliedPrepositions(env.context.Words(), call, words);
  ChoosePrepositionSenses(context.Words(), call, words);
  const bool whQuestion = context.Clause.LeadingWhCount > 0 || !mood.WhPhrase.empty();

  if (env.givenCut) {
    Constituents parts = CutConstituents(call, words, mood, context);
    TakeGivenCut(*env.givenCut, parts);
    MarkReflexivePronouns(context.Words(), call, parts, context.Clause);
    const auto frame =
        FindCaseFrame(call, parts, words, context.Clause.Mood, whQuestion, mood.WhPhrase, env.dictionary);
    if (frame) MoveThingToRest(*frame, parts, mood.WhPhrase);
    return env.constituents.Translate(call, parts, mood, env.memory, PredicateFrame(frame));
  }

  const ConnectorSplit split = FindConnector(context.Words(), call.WordAttributes, call.WordRowCount);
  const auto joined = split.Compound
                          ? std::nullopt
                          : FindJoinedPredicates(context.Words(), call.WordAttributes, call.WordRowCount);
  if (joined) {
    if (!env.depth.MayCutCompound()) return std::nullopt;
    const DepthBudget::Level level = env.depth.EnterCompound();
    std::string tamil = TranslateJoinedPredicates(*joined, env.halves);
    if (env.depth.CompoundGivenUp()) return std::nullopt;
    return tamil;
  }
  if (split.Compound) {
    if (!env.depth.MayCutCompound()) return std::nullopt;
    const DepthBudget::Level level = env.depth.EnterCompound();
    std::string tamil = TranslateCompound(context.Words(), call.WordAttributes, call.WordRowCount, split,
                                          env.memory, context.ReorderedWords, env.halves);
    if (env.depth.CompoundGivenUp()) return std::nullopt;
    return tamil;
  }

  Constituents parts = CutConstituents(call, words, mood, context);
  MarkReflexivePronouns(context.Words(), call, parts, context.Clause);
  const bool countAsked = !words.empty() && words.front() == "howmany";
  if (const auto existential =
          whQuestion && !countAsked ? std::nullopt : FindExistential(context.Words(), call, words)) {
    parts = ExistentialParts(*existential);
    // The cut may have taken "is there" for a statement: the question is asked all the same.
    if (existential->question) context.Clause.Mood = Mood::AuxQuestion;
    if (existential->countAsked) {
      // The question words are in the thing; nothing is left to put them anywhere else.
      mood.WhPhrase.clear();
      context.Clause.LeadingWhCount = 0;
      context.Clause.Mood = Mood::Statement;
      context.Clause.QuestionWordAsked = true;
    }
    return env.constituents.Translate(call, parts, mood, env.memory, existential);
  }
  auto frame =
      FindCaseFrame(call, parts, words, context.Clause.Mood, whQuestion, mood.WhPhrase, env.dictionary);
  // A half of a joined sentence may share its subject with the other half (is seven years old and
  // goes to school), which needs the subject's own form: an age keeps the copula there.
  if (frame && frame->frame == CaseFrame::Age && !wholeSentence) frame.reset();
  if (frame) MoveThingToRest(*frame, parts, mood.WhPhrase);
  return env.constituents.Translate(call, parts, mood, env.memory, PredicateFrame(frame));
}

}  // namespace orunel
