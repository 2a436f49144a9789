#include "engine/sentence/sentence_clauses.h"

#include "engine/clause/clause_codes.h"
#include "engine/clause/marks.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/sentence/addressee.h"
#include "engine/sentence/adjective_frames.h"
#include "engine/sentence/case_frames.h"
#include "engine/sentence/clause_connectors.h"
#include "engine/sentence/clause_pane_text.h"
#include "engine/sentence/dangling_connectors.h"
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

// A given phrase has a word between each two blanks; an empty phrase has none.
PhraseWords GivenWords(const std::string& phrase) {
  return phrase.empty() ? PhraseWords{} : SplitAtBlanks(phrase);
}

void TakeGivenCut(const GivenCut& cut, Constituents& parts) {
  parts.Subject = GivenWords(cut.Subject);
  parts.VerbGroup = GivenWords(cut.VerbGroup);
  parts.Rest = GivenWords(cut.Rest);
}

// The frame the translator gives a subject and predicate of their own; an addressee has done its
// work on the cut and leaves both as they are.
std::optional<FramedClause> PredicateFrame(const std::optional<FramedClause>& frame) {
  if (frame && frame->frame == CaseFrame::Addressee) return std::nullopt;
  return frame;
}

// The phases that settle which word is a verb, before the mood is found.
void SettleVerbs(const ClausePhaseEnv& env, SentenceCall& call, const std::string& Sentence) {
  TranslationContext& context = env.context;
  std::vector<std::string>& words = context.Buffers.SentenceWords;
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
}

// Two clauses, each translated as a sentence of its own, which starts from the question as the
// mood phase found it here; nothing when the sentence lies too deep and is given up.
std::optional<std::string> TranslateTwoClauses(const ClausePhaseEnv& env, SentenceCall& call,
                                               MoodResult& mood, const ConnectorSplit& split,
                                               const std::optional<JoinedPredicates>& joined) {
  SettleQuestion(mood.Question, mood, env.context.Clause);
  if (!env.depth.MayCutCompound()) return std::nullopt;
  const DepthBudget::Level level = env.depth.EnterCompound();
  const bool wordAsked = env.context.Clause.QuestionWordAsked;
  std::string tamil = joined ? TranslateJoinedPredicates(*joined, env.halves)
                             : TranslateCompound(env.context.Words(), call.WordAttributes, call.WordRowCount,
                                                 split, env.memory, env.context.ReorderedWords, env.halves);
  if (env.depth.CompoundGivenUp()) return std::nullopt;
  // A clause that a question word opens after a verb is reported, not asked (i wonder what he is
  // doing: ... என்று நான் வியப்படைகிறேன்.): the sentence asks only as its main clause does.
  if (!joined && IsQuestionWordConnector(env.context.Words(), split.Word))
    env.context.Clause.QuestionWordAsked = wordAsked;
  return tamil;
}

// "There is" a thing: the clause is cut again, and it asks as "be" and "there" ask. Not for a
// clause the question words open, unless they count the thing (how many boys are there).
std::optional<FramedClause> ExistentialOf(const ClausePhaseEnv& env, const SentenceCall& call,
                                          bool whQuestion) {
  const std::vector<std::string>& words = env.context.Buffers.SentenceWords;
  const bool countAsked = !words.empty() && PhraseMarkOf(words.front()) == PhraseMark::HowMany;
  if (env.givenCut || (whQuestion && !countAsked)) return std::nullopt;
  return FindExistential(env.context.Words(), call, words);
}

// A simple clause: the cut (or the one given), the reflexives, the existential cut or else a case
// frame; the question is settled once, and the constituents are translated.
std::string TranslateSimpleClause(const ClausePhaseEnv& env, SentenceCall& call, MoodResult& mood,
                                  bool wholeSentence) {
  TranslationContext& context = env.context;
  std::vector<std::string>& words = context.Buffers.SentenceWords;
  const bool whQuestion = mood.Question.LeadingWhCount > 0 || !mood.Question.WhPhrase.empty();
  SimpleClauseCut cut = CutConstituents(call, words, mood, context);
  if (env.givenCut) TakeGivenCut(*env.givenCut, cut.parts);
  MarkReflexivePronouns(context.Words(), call, cut.parts, context.Clause);
  if (const auto existential = ExistentialOf(env, call, whQuestion)) {
    SettleQuestion(ExistentialQuestion(cut.question, *existential), mood, context.Clause);
    return env.constituents.Translate(call, ExistentialParts(*existential), mood, env.memory, existential);
  }
  auto frame = FindCaseFrame(call, cut.parts, words, cut.question.Mood, whQuestion, cut.question.WhPhrase,
                             env.dictionary);
  if (!frame) frame = FindAddressee(call, cut.parts, whQuestion, env.dictionary);
  // A half of a joined sentence may share its subject with the other half (is seven years old and
  // goes to school, was hungry and ate), which needs the subject's own form, and a clause of a
  // condition or cause needs its verb's own form (if you are hungry): an age and an adjective keep
  // the copula there.
  if (frame && (frame->frame == CaseFrame::Age || frame->fromAdjective) && !wholeSentence) frame.reset();
  SettleQuestion(frame ? FramedQuestion(cut.question, *frame) : cut.question, mood, context.Clause);
  if (frame) MoveThingToRest(*frame, cut.parts);
  return env.constituents.Translate(call, cut.parts, mood, env.memory, PredicateFrame(frame));
}

// The words of the looked-up rows, as the halves of a compound sentence take them.
std::vector<std::string> RowWords(const SentenceCall& call) {
  std::vector<std::string> words;
  for (int r = 0; r < call.WordRowCount; ++r) words.push_back(call.WordAttributes.Text(r, kAttrWord));
  return words;
}

// A whole sentence whose Tamil leaves a connector without its clause is translated clause by
// clause in plain order, when that leaves none.
std::optional<std::string> WithoutDanglingConnector(const ClausePhaseEnv& env,
                                                    const std::vector<std::string>& words,
                                                    std::optional<std::string> tamil) {
  if (!tamil || !HasDanglingConnector(*tamil) || !env.depth.MayCutCompound()) return tamil;
  const DepthBudget::Level level = env.depth.EnterCompound();
  const std::optional<std::string> plain = TranslatePlainOrder(words, env.halves);
  if (env.depth.CompoundGivenUp()) return std::nullopt;
  return plain && !HasDanglingConnector(*plain) ? plain : tamil;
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

  SettleVerbs(env, call, Sentence);
  MoodResult mood = FindMood(call, words, context);
  InsertImpliedPrepositions(context.Words(), call, words);
  ChoosePrepositionSenses(context.Words(), call, words);
  ChooseAdjectiveComplements(context.Words(), call, words);
  // A cut given by the caller is one simple clause.
  if (env.givenCut) return TranslateSimpleClause(env, call, mood, wholeSentence);
  const ConnectorSplit split = FindConnector(context.Words(), call.WordAttributes, call.WordRowCount);
  const auto joined = split.Compound
                          ? std::nullopt
                          : FindJoinedPredicates(context.Words(), call.WordAttributes, call.WordRowCount);
  const std::vector<std::string> rowWords = wholeSentence ? RowWords(call) : std::vector<std::string>{};
  std::optional<std::string> tamil = split.Compound || joined
                                         ? TranslateTwoClauses(env, call, mood, split, joined)
                                         : TranslateSimpleClause(env, call, mood, wholeSentence);
  return wholeSentence ? WithoutDanglingConnector(env, rowWords, std::move(tamil)) : tamil;
}

}  // namespace orunel
