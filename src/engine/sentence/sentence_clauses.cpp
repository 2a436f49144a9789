#include "engine/sentence/sentence_clauses.h"

#include "engine/clause/clause_codes.h"
#include "engine/clause/marks.h"
#include "engine/sentence/constituents/subject_relative_words.h"
#include "engine/sentence/frame/existential_clauses.h"
#include "engine/sentence/sentence_rules.h"
#include "engine/sentence/simple_clause.h"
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

void TakeGivenCut(const GivenCut& cut, const std::vector<std::string>& sentenceWords, Constituents& parts) {
  parts.Subject = GivenWords(cut.Subject);
  parts.VerbGroup = GivenWords(cut.VerbGroup);
  parts.Rest = GivenWords(cut.Rest);
  PlaceGivenPhrases(sentenceWords, parts);
}

// The frame the translator gives a subject and predicate of their own; an addressee has done its
// work on the cut and leaves both as they are.
std::optional<FramedClause> PredicateFrame(const std::optional<FramedClause>& frame) {
  if (frame && frame->frame == CaseFrame::Addressee) return std::nullopt;
  return frame;
}

// Two clauses, each translated as a sentence of its own, which starts from the question as the
// mood phase found it here; nothing when the sentence lies too deep and is given up.
std::optional<std::string> TranslateTwoClauses(const ClausePhaseEnv& env, SentenceCall& call,
                                               MoodResult& mood, const ClauseCut& cut) {
  const ConnectorSplit& split = cut.split;
  const std::optional<JoinedPredicates>& joined = cut.joined;
  SettleQuestion(mood.Question, mood, env.context.Clause);
  if (!env.depth.MayCutCompound()) return std::nullopt;
  const DepthBudget::Level level = env.depth.EnterCompound();
  if (cut.free || cut.relative) {
    std::string tamil =
        cut.free ? TranslateFreeRelative(*cut.free, env.halves, env.context.Buffers, env.context.Flags)
                 : TranslateRelativeClause(*cut.relative, env.halves, env.context.Buffers, env.context.Flags);
    if (env.depth.CompoundGivenUp()) return std::nullopt;
    return tamil;
  }
  const bool wordAsked = env.context.Clause.QuestionWordAsked;
  const CompoundLinkChooser chooseLink = [&env](const CompoundLinkQuery& query) {
    return ChooseCompoundLink(env.rules, env.context.Words(), query);
  };
  std::string tamil =
      joined ? JoinPredicateClauses(env.rules, TranslateJoinedPredicates(*joined, env.halves, chooseLink))
             : TranslateCompound(env.context.Words(), call.WordAttributes, call.WordRowCount, split,
                                 env.memory, env.context.ReorderedWords, env.halves, chooseLink,
                                 CompoundHalfRulesOf(env.rules));
  if (env.depth.CompoundGivenUp()) return std::nullopt;
  // A clause that a question word opens after a verb is reported, not asked (i wonder what he is
  // doing: ... என்று நான் வியப்படைகிறேன்.): the sentence asks only as its main clause does. So
  // does a sentence whose English does not end in "?" where a question word opens the clause after
  // a coordinator (the chances which they gave him and which he took): that word relates.
  const bool statedAfterCoordinator =
      !env.context.Buffers.EndsWithQuestionMark && env.context.Words().Is(split.Word, WordClass::Coordinator);
  if (!joined && (IsQuestionWordConnector(env.context.Words(), split.Word) || statedAfterCoordinator))
    env.context.Clause.QuestionWordAsked = wordAsked;
  return tamil;
}

// The clause's Tamil; a clause only partly analysed marks its sentence so.
std::string TranslatedClause(const ClausePhaseEnv& env, std::string tamil) {
  if (env.constituents.LastClausePartlyAnalysed()) env.partlyAnalysed = true;
  return tamil;
}

// A simple clause: the cut (or the one given), the constituent rules, and the frame the register's
// group chooses; an existential frame cuts the clause again. The question is settled once, and the
// constituents are translated.
std::string TranslateSimpleClause(const ClausePhaseEnv& env, SentenceCall& call, MoodResult& mood,
                                  bool wholeSentence) {
  TranslationContext& context = env.context;
  std::vector<std::string>& words = context.Buffers.SentenceWords;
  const bool whQuestion = mood.Question.LeadingWhCount > 0 || !mood.Question.WhPhrase.empty();
  SimpleClauseCut cut = CutConstituents(call, words, mood, context);
  SettleRelativeWordsInSubject(context.Words(), call, cut.parts, words);
  if (env.givenCut) TakeGivenCut(*env.givenCut, words, cut.parts);
  RunConstituentRules(env.rules, context.Words(), call, cut.parts, context.Clause);
  auto frame = ChooseFrame(env.rules, {call, cut.parts, words, cut.question, whQuestion,
                                       env.givenCut != nullptr, env.dictionary, wholeSentence});
  if (frame && frame->frame == CaseFrame::Existential) {
    SettleQuestion(ExistentialQuestion(cut.question, *frame), mood, context.Clause);
    return TranslatedClause(
        env, env.constituents.Translate(call, ExistentialParts(*frame), mood, env.memory, frame));
  }
  SettleQuestion(frame ? FramedQuestion(cut.question, *frame) : cut.question, mood, context.Clause);
  if (frame) MoveThingToRest(*frame, cut.parts);
  return TranslatedClause(
      env, env.constituents.Translate(call, cut.parts, mood, env.memory, PredicateFrame(frame)));
}

// The words of the looked-up rows, as the halves of a compound sentence take them.
std::vector<std::string> RowWords(const SentenceCall& call) {
  std::vector<std::string> words;
  for (int r = 0; r < call.WordRowCount; ++r) words.push_back(call.WordAttributes.Text(r, kAttrWord));
  return words;
}

}  // namespace

std::optional<std::string> TranslateSentenceClauses(const ClausePhaseEnv& env, SentenceCall& call,
                                                    const std::string& Sentence) {
  TranslationContext& context = env.context;
  // Each half of a compound sentence is a whole sentence translation that comes back here; only a
  // sentence outside them starts afresh.
  const bool wholeSentence = env.depth.BeginClausePhases();
  if (wholeSentence && call.SubClause == 0) ResetLeftovers(context);

  MoodResult mood =
      RunRowRules(env.rules, {context, env.dictionary, env.newWords, env.heldWords, call, Sentence});
  // A cut given by the caller is one simple clause.
  if (env.givenCut) return TranslateSimpleClause(env, call, mood, wholeSentence);
  const ClauseCut cut = FindClauseCut(env.rules, context.Words(), call);
  const std::vector<std::string> rowWords = wholeSentence ? RowWords(call) : std::vector<std::string>{};
  std::optional<std::string> tamil = cut.TwoClauses() ? TranslateTwoClauses(env, call, mood, cut)
                                                      : TranslateSimpleClause(env, call, mood, wholeSentence);
  return wholeSentence ? RetryDanglingConnector(env.rules, context.Words(), env.depth, env.halves, rowWords,
                                                std::move(tamil))
                       : tamil;
}

}  // namespace orunel
