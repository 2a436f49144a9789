#include "engine/sentence/sentence_rules.h"

#include <array>
#include <iterator>

#include "dictionary/word_codes.h"
#include "dictionary/word_lookups.h"
#include "engine/clause/marks.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/sentence/constituents/reflexive_pronouns.h"
#include "engine/sentence/frame/addressee.h"
#include "engine/sentence/frame/adjective_frames.h"
#include "engine/sentence/frame/existential_clauses.h"
#include "engine/sentence/output/dangling_connectors.h"
#include "engine/sentence/phrases/exclamations.h"
#include "engine/sentence/phrases/opening_phrase.h"
#include "engine/sentence/rows/causative_verbs.h"
#include "engine/sentence/rows/implied_prepositions.h"
#include "engine/sentence/rows/participle_states.h"
#include "engine/sentence/rows/predicate_adjectives.h"
#include "engine/sentence/rows/predicate_adverbs.h"
#include "engine/sentence/rows/preposition_senses.h"
#include "engine/sentence/shared/clause_pane_text.h"
#include "engine/sentence/text/rewrite_ladder.h"
#include "engine/sentence/words/alternatives.h"
#include "engine/sentence/words/anticipatory_it.h"
#include "engine/sentence/words/cause_clauses.h"
#include "engine/sentence/words/clock_time_holding.h"
#include "engine/sentence/words/comparative_clauses.h"
#include "engine/sentence/words/complement_clauses.h"
#include "engine/sentence/words/going_to.h"
#include "engine/sentence/words/leave_questions.h"
#include "engine/sentence/words/negated_questions.h"
#include "engine/sentence/words/pronoun_shapes.h"
#include "engine/sentence/words/standing_apart.h"
#include "engine/sentence/words/time_clauses.h"
#include "engine/sentence/words/wish_clauses.h"
#include "platform/byte_text.h"

namespace orunel {
namespace {

// ---- text ----

struct TextRule {
  std::string_view name;
  void (*run)(const Lexicon& lexicon, std::string& sentence);
};

constexpr TextRule kTextRules[] = {
    {"passage_comma", [](const Lexicon&, std::string& s) { RewritePassageComma(s); }},
    {"agent_by", [](const Lexicon&, std::string& s) { MarkAgentBy(s); }},
    {"contractions", RewriteContractions},
    {"opening_comma", MarkOpeningComma},
    {"question_tags", MarkQuestionTag},
    {"comma_and", [](const Lexicon&, std::string& s) { RewriteCommasAsAnd(s); }},
    {"doubled_and", [](const Lexicon&, std::string& s) { JoinDoubledAnd(s); }},
};

// ---- words ----

std::optional<WordRow> WordRowOf(Dictionary& dictionary, LookupColumn column, const std::string& word) {
  return FirstWordRow(dictionary, LookupTable::Word, column, DictionaryKey(word));
}

// A noun of the word table that is no number word (picture, friend; not lot, two).
bool NamesAThingIn(Dictionary& dictionary, const std::string& word) {
  const std::optional<WordRow> row = WordRowOf(dictionary, LookupColumn::Eword, word);
  return row && row->nid.value_or(Nid::None) > Nid::None && row->tense.value_or(0) != RowTense::NumberWord;
}

// A plural noun: a row of its own that names many (children), or the plural form of a noun's row
// (students, books).
bool NamesManyIn(Dictionary& dictionary, const std::string& word) {
  const std::optional<WordRow> row = WordRowOf(dictionary, LookupColumn::Eword, word);
  if (row && row->nid.value_or(Nid::None) == Nid::Plural && row->vid.value_or(Vid::None) == Vid::None)
    return true;
  for (const LookupTable table : {LookupTable::Word, LookupTable::Ambigue}) {
    const std::optional<WordRow> singular =
        FirstWordRow(dictionary, table, LookupColumn::Altword, DictionaryKey(word));
    if (singular && singular->nid.value_or(Nid::None) > Nid::None &&
        singular->vid.value_or(Vid::None) == Vid::None)
      return true;
  }
  return false;
}

// The word's own row, else the row whose other form it is (books: the -s form of book), that
// fits: the first of the two that does.
template <typename Fits>
std::optional<WordRow> OwnOrOtherFormRow(Dictionary& dictionary, const std::string& word, Fits fits) {
  for (const LookupColumn column : {LookupColumn::Eword, LookupColumn::Altword}) {
    std::optional<WordRow> row = WordRowOf(dictionary, column, word);
    if (row && fits(*row)) return row;
  }
  return std::nullopt;
}

// A verb form by its own row or as the -s form of a verb's row (books: he books).
bool FormsAVerbIn(Dictionary& dictionary, const std::string& word) {
  return OwnOrOtherFormRow(dictionary, word,
                           [](const WordRow& row) { return row.vid.value_or(Vid::None) > Vid::None; })
      .has_value();
}

// A noun that names a person (mother, friend, children, friends) or a person's name (john).
bool NamesAPersonIn(Dictionary& dictionary, const std::string& word) {
  return OwnOrOtherFormRow(
             dictionary, word,
             [](const WordRow& row) {
               if (row.vid.value_or(Vid::None) != Vid::None) return false;
               const int nid = row.nid.value_or(Nid::None);
               const int evid = row.evid.value_or(-1);
               return nid == Nid::Masculine || nid == Nid::Feminine ||
                      (nid == Nid::Plural && (evid == Evid::HumanSingular || evid == Evid::HumanPlural));
             })
      .has_value();
}

// A verb's plain form, by an ambiguous row or its own.
bool NamesAVerbIn(Dictionary& dictionary, const std::string& word) {
  for (const WordRow& row : AmbigueRows(dictionary, DictionaryKey(word)))
    if (row.vid.value_or(Vid::None) == Vid::VerbForm) return true;
  const std::optional<WordRow> row = WordRowOf(dictionary, LookupColumn::Eword, word);
  return row && row->vid.value_or(Vid::None) == Vid::VerbForm;
}

// The traits of the verb a word is a form of, by its own row or as the -s form of a verb's row.
VerbTraits VerbTraitsIn(Dictionary& dictionary, const Lexicon& lexicon, const std::string& word) {
  const std::optional<WordRow> row = OwnOrOtherFormRow(dictionary, word, [](const WordRow& row) {
    const int vid = row.vid.value_or(Vid::None);
    return vid > Vid::None && vid != Vid::Copula;
  });
  if (!row || row->wordid.IsNull()) return {};
  return lexicon.TraitsOf(row->wordid.AsInt());
}

// The plural of a noun, by its own row or its noun sense (book: books); "" for any other word.
std::string PluralOfNounIn(Dictionary& dictionary, const std::string& word) {
  std::vector<WordRow> rows = AmbigueRows(dictionary, DictionaryKey(word));
  if (std::optional<WordRow> own = WordRowOf(dictionary, LookupColumn::Eword, word))
    rows.insert(rows.begin(), *own);
  for (const WordRow& row : rows)
    if (row.vid.value_or(Vid::None) == Vid::None && row.nid.value_or(Nid::None) > Nid::None &&
        row.tense.value_or(0) != RowTense::NumberWord && !row.altword.value_or("").empty())
      return *row.altword;
  return "";
}

// A leading "no" (or another negative determiner: neither) before a noun is recast as "not any":
// its mark, then the additive "and" whose உம் its noun takes, with a negation pending for the verb
// group.
void RecastLeadingNo(const WordsInput& in) {
  std::vector<std::string>& words = in.words;
  if (words.size() < 3 || in.lexicon.Is(words[1], WordClass::SubjectPronoun)) return;
  const bool negativeDeterminer =
      in.lexicon.Is(words[0], WordClass::Negative) && in.lexicon.Is(words[0], WordClass::Determiner);
  if (words[0] != "no" && !negativeDeterminer) return;
  // With the word after it a negative pronoun of its own (no one came): the subject's reading
  // negates the clause, as "nobody" does.
  if (in.lexicon.Is(words[0] + " " + words[1], WordClass::Negative)) return;
  words[0] = MarkWord(PhraseMark::NotAny);
  words.insert(words.begin() + 1, "and");
  in.call.NoNegation = true;
}

struct WordRule {
  std::string_view name;
  void (*run)(const WordsInput& in);
};

// The opening words and the tag a sentence holds apart from its clause.
void SetApart(const WordsInput& in) {
  Dictionary& dictionary = in.dictionary;
  const ApartQuestions ask{[&](const std::string& word) { return NamesAPersonIn(dictionary, word); },
                           [&](const std::string& word) { return NamesAVerbIn(dictionary, word); },
                           [&](const std::string& word) { return FormsAVerbIn(dictionary, word); },
                           [&](const std::string& word) { return NamesManyIn(dictionary, word); }};
  SetApartOpeningAndTag(in.lexicon, ask, in.words, in.call);
}

// The sentence handed back reads as the time clause rules left it: the verb/noun questions quote
// it, and a sentence joined to the next piece after an abbreviation is translated again from it.
void HandBackMoved(const WordsInput& in, bool moved) {
  if (moved) in.sentence = JoinWithBlanks(in.words);
}

constexpr WordRule kWordRules[] = {
    // Over the items as split at every blank.
    {"time_clauses", [](const WordsInput& in) { HandBackMoved(in, FrontTimeClause(in.lexicon, in.words)); }},
    {"opening_when", [](const WordsInput& in) { HandBackMoved(in, MarkOpeningWhen(in.lexicon, in.words)); }},
    // From here on over the compacted list (CompactWords).
    {"as_as", [](const WordsInput& in) { DropFirstAsOfAsXAs(in.words); }},
    {"set_apart", SetApart},
    {"cause_clauses", [](const WordsInput& in) { FrontCauseClause(in.lexicon, in.words); }},
    {"concession_clauses", [](const WordsInput& in) { FrontConcessionClause(in.lexicon, in.words); }},
    {"speakers_certainty", [](const WordsInput& in) { SpeakersCertainty(in.lexicon, in.words); }},
    {"complement_clauses", [](const WordsInput& in) { OpenUnmarkedComplement(in.lexicon, in.words); }},
    // Before no_negation, which would read a leading "neither" as "no".
    {"alternatives",
     [](const WordsInput& in) {
       Dictionary& dictionary = in.dictionary;
       const AlternativesFound found = MarkAlternatives(
           in.lexicon, in.words, [&](const std::string& word) { return FormsAVerbIn(dictionary, word); },
           [&](const std::string& word) {
             return NamesAThingIn(dictionary, word) || NamesManyIn(dictionary, word) ||
                    NamesAPersonIn(dictionary, word);
           });
       if (found.negated) in.call.NoNegation = true;
       if (!found.marked)
         RecastEitherOfTwo(in.words,
                           [&](const std::string& word) { return PluralOfNounIn(dictionary, word); });
     }},
    {"no_negation", RecastLeadingNo},
    {"verbal_noun_after_than",
     [](const WordsInput& in) { VerbalNounAfterThan(in.lexicon, in.dictionary, in.words); }},
    {"second_predicate",
     [](const WordsInput& in) { SecondPredicateAfterComparison(in.lexicon, in.dictionary, in.words); }},
    {"pronoun_shapes",
     [](const WordsInput& in) {
       Dictionary& dictionary = in.dictionary;
       RecastPronounShapes(
           in.lexicon, in.words, [&](const std::string& word) { return NamesAThingIn(dictionary, word); },
           [&](const std::string& word) { return NamesManyIn(dictionary, word); },
           [&](const std::string& word) { return FormsAVerbIn(dictionary, word); });
     }},
    {"negated_questions", [](const WordsInput& in) { PutSubjectBeforeNegatedModal(in.lexicon, in.words); }},
    {"leave_questions", [](const WordsInput& in) { RecastLeaveQuestions(in.lexicon, in.words); }},
    {"anticipatory_it",
     [](const WordsInput& in) {
       Dictionary& dictionary = in.dictionary;
       RecastAnticipatoryIt(in.lexicon, in.words,
                            {[&](const std::string& word) { return NamesAVerbIn(dictionary, word); },
                             [&](const std::string& word) {
                               return NamesAThingIn(dictionary, word) || NamesAPersonIn(dictionary, word);
                             },
                             [&](const std::string& word) { return FormsAVerbIn(dictionary, word); }});
     }},
    {"going_to",
     [](const WordsInput& in) {
       Dictionary& dictionary = in.dictionary;
       in.call.IntentGoTo = RecastGoingTo(
           in.lexicon, in.words, [&](const std::string& word) { return NamesAVerbIn(dictionary, word); });
     }},
    {"wish_clauses",
     [](const WordsInput& in) {
       Dictionary& dictionary = in.dictionary;
       const Lexicon& lexicon = in.lexicon;
       RecastWishClauses(lexicon, in.words,
                         {[&](const std::string& word) { return VerbTraitsIn(dictionary, lexicon, word); },
                          [&](const std::string& word) { return NamesAVerbIn(dictionary, word); },
                          [&](const std::string& word) {
                            return NamesAThingIn(dictionary, word) || NamesManyIn(dictionary, word);
                          }});
     }},
    // Over the list as the sentence is handed back (RunWordRules).
    {"held_times", [](const WordsInput& in) { HoldTimeAdverbials(in.dictionary, in.held, in.words); }},
};

// ---- phrases ----

struct PhraseRule {
  std::string_view name;
  void (*run)(const Lexicon& lexicon, std::vector<std::string>& words);
};

// ability_phrase acts inside phrase matching (phrase_matching.cpp), before the rules over its
// result.
constexpr std::string_view kAbilityPhrase = "ability_phrase";

constexpr PhraseRule kPhraseRules[] = {
    // After phrase matching, so that a set phrase (at last, of course) stays where it stands.
    {"opening_phrase", MoveOpeningPhrase},
    // After phrase matching, so that a set phrase (what a pity, how old) keeps its reading.
    {"exclamations", RecastExclamation},
};

// ---- rows ----

struct RowsWork {
  const RowsInput& in;
  MoodResult mood;
  std::vector<std::string>& words() const { return in.context.Buffers.SentenceWords; }
  const Lexicon& lexicon() const { return in.context.Words(); }
};

void SettleVerbsAndNouns(RowsWork& work) {
  TranslationContext& context = work.in.context;
  // The questions quote the sentence: a held passage or word shows as the English it stands for,
  // never as the engine's token.
  const std::string& sentence = work.in.sentence;
  const std::string quoted = sentence.find(kTokenMark) == std::string::npos
                                 ? sentence
                                 : ClausePaneText{}.Shown(sentence, context.Buffers);
  ResolveVerbNounAmbiguity(
      work.lexicon(), work.in.call, work.words(),
      {quoted, context.Options.OGAmb, context.Clause.Mood, work.in.heldWords, context.Clause.ByIsModal},
      work.in.newWords);
}

struct RowRule {
  std::string_view name;
  void (*run)(RowsWork& work);
};

constexpr RowRule kRowRules[] = {
    {"verb_noun_ambiguity", SettleVerbsAndNouns},
    {"causative_verbs",
     [](RowsWork& work) {
       const CausativeVerb verb = FindCausativeVerb(work.lexicon(), work.in.call);
       SettleCausativeVerb(work.lexicon(), verb, work.in.call, work.words());
       work.in.context.Clause.PersonVerb = verb.kind;
     }},
    {"participle_states",
     [](RowsWork& work) {
       // Not in the ability phrase.
       if (!work.in.context.Clause.ByIsModal)
         HoldParticipleStates(work.in.call, work.words(), work.in.heldWords, work.in.dictionary);
     }},
    {"predicate_adjectives",
     [](RowsWork& work) {
       HoldPredicateAdjectives(work.in.call, work.words(), work.in.heldWords, work.in.dictionary);
     }},
    {"predicate_adverbs",
     [](RowsWork& work) { PutAdverbBeforePredicate(work.lexicon(), work.in.call, work.words()); }},
    {"mood", [](RowsWork& work) { work.mood = FindMood(work.in.call, work.words(), work.in.context); }},
    {"implied_prepositions",
     [](RowsWork& work) { InsertImpliedPrepositions(work.lexicon(), work.in.call, work.words()); }},
    {"preposition_senses",
     [](RowsWork& work) { ChoosePrepositionSenses(work.lexicon(), work.in.call, work.words()); }},
    {"adjective_complements",
     [](RowsWork& work) {
       ChooseAdjectiveComplements(work.lexicon(), work.in.call, work.words(), work.in.context.Buffers);
     }},
};

// ---- clauses, constituents ----

// The cutting rules, then compound_links, which chooses how the halves of a cut join, and the rules
// over what the halves say (compound_halves.h).
constexpr std::string_view kClauseRules[] = {
    "free_relatives",    "relative_clauses",     "clause_connectors",        "joined_predicates",
    "compound_links",    "so_that_very",         "question_after_condition", "shared_verb_setting",
    "main_clause_alone", "reported_clause_alone"};
constexpr std::string_view kConstituentRules[] = {"reflexive_pronouns"};

// ---- frame ----

// What the frame rules read: the clause, and its frame verb, looked up once for the rules that ask
// for it (the case frame's and the addressee's).
struct FrameWork {
  const FrameInput& in;
  std::optional<std::optional<FrameVerb>> verb;

  const std::optional<FrameVerb>& Verb() {
    if (!verb)
      verb = FrameVerbOf(in.call, in.parts, in.words, in.question.Mood, in.whQuestion, in.question.WhPhrase,
                         in.dictionary);
    return *verb;
  }
};

struct FrameRule {
  std::string_view name;
  std::optional<FramedClause> (*find)(FrameWork& work);
  // The frame gives the clause a fixed predicate of its own (தேவை, பிடித்தது) in place of the
  // verb's forms.
  bool fixedPredicate;
};

// A relative clause's verb is the participle the generator builds: no fixed predicate.
bool OpensRelativeClause(const std::vector<std::string>& words) {
  for (const std::string& word : words)
    if (!word.empty()) return ClauseMarkOf(word) == ClauseMark::Relative;
  return false;
}

// "There is" a thing: the clause is cut again, and it asks as "be" and "there" ask. Not for a
// clause the question words open, unless they count the thing (how many boys are there).
std::optional<FramedClause> ExistentialFrame(FrameWork& work) {
  const FrameInput& in = work.in;
  const bool countAsked = !in.words.empty() && PhraseMarkOf(in.words.front()) == PhraseMark::HowMany;
  if (in.givenCut || (in.whQuestion && !countAsked)) return std::nullopt;
  return FindExistential(in.dictionary.WordLexicon(), in.call, in.words);
}

std::optional<FramedClause> AgeFrame(FrameWork& work) {
  const FrameInput& in = work.in;
  return FindAgeFrames(in.call, in.parts, in.words, in.question.Mood, in.whQuestion, in.question.WhPhrase,
                       in.dictionary.WordLexicon());
}

std::optional<FramedClause> AdjectiveFrame(FrameWork& work) {
  const FrameInput& in = work.in;
  if (!AdjectiveFramesMayApply(in.parts, in.whQuestion)) return std::nullopt;
  return FindAdjectiveFrame(in.dictionary.WordLexicon(), in.call, in.parts, in.words, in.question.Mood);
}

std::optional<FramedClause> VerbCaseFrame(FrameWork& work) {
  const FrameInput& in = work.in;
  // "had the mechanic fix the car" has him do it: no possession (causative_verbs).
  if (in.call.PersonVerb != VerbTraits::Complement::None) return std::nullopt;
  const Lexicon& lexicon = in.dictionary.WordLexicon();
  std::optional<FramedClause> frame =
      FindCaseFrame(in.call, in.words, in.question.Mood, in.question.WhPhrase, work.Verb(), lexicon);
  // A negative pronoun as the subject (no one knows it) negates the predicate: யாருக்கும் தெரியாது.
  if (frame && !in.parts.Subject.empty()) {
    const std::string subject = DictionaryKey(in.parts.Subject.front());
    if (lexicon.Is(subject, WordClass::Negative) && !lexicon.Is(subject, WordClass::Determiner))
      frame->negated = true;
  }
  return frame;
}

// The addressee of a frame verb, or else of a command or a verb after a modal.
std::optional<FramedClause> AddresseeFrame(FrameWork& work) {
  const FrameInput& in = work.in;
  if (auto told = FindAddresseeOfFrameVerb(in.call, work.Verb(), in.dictionary.WordLexicon())) return told;
  return FindAddressee(in.call, in.parts, in.whQuestion, in.dictionary);
}

constexpr FrameRule kFrameRules[] = {
    {"existential_clauses", ExistentialFrame, true},
    {"age_frames", AgeFrame, true},
    {"adjective_frames", AdjectiveFrame, true},
    {"case_frames", VerbCaseFrame, true},
    {"addressee", AddresseeFrame, false},
};

// A half of a joined sentence may share its subject with the other half (is seven years old and
// goes to school, was hungry and ate), which needs the subject's own form, and a clause of a
// condition or cause needs its verb's own form (if you are hungry): an age and an adjective keep
// the copula there, and the clause takes no frame.
constexpr std::string_view kCopulaInHalves = "copula_in_halves";

bool KeepsCopulaInHalf(const FrameInput& in, const FramedClause& frame) {
  return !in.wholeSentence && (frame.frame == CaseFrame::Age || frame.fromAdjective);
}

// ---- analysis, rendering ----

// In the order of ClauseRule (engine/clause/clause_rules.h): the analysis rules, then the
// rendering rules.
constexpr std::string_view kClauseLevelRules[] = {
    "bare_modal_do",       "three_word_rotation", "verb_forms_as_nouns", "participle_order",
    "tamil_word_order",    "postposition_order",  "verb_group_tense",    "bare_past_third_person",
    "group_by_last_two",   "quantifier_order",    "preposition_endings", "count_from_group",
    "coordinated_endings", "and_in_numbers",      "um_clitic",           "sound_joins"};
static_assert(std::size(kClauseLevelRules) == kClauseRuleCount);
static_assert(kClauseLevelRules[static_cast<size_t>(kFirstRenderingRule)] == "quantifier_order");
static_assert(kClauseLevelRules[static_cast<size_t>(ClauseRule::CountFromGroup)] == "count_from_group");
static_assert(kClauseLevelRules[static_cast<size_t>(ClauseRule::SoundJoins)] == "sound_joins");

// ---- output ----

constexpr std::string_view kOutputRules[] = {"shared_copula", "dangling_connectors"};

// ---- the register ----

constexpr size_t kTextFrom = 0;
constexpr size_t kWordsFrom = kTextFrom + std::size(kTextRules);
constexpr size_t kAbilityPhraseRule = kWordsFrom + std::size(kWordRules);
constexpr size_t kPhrasesFrom = kAbilityPhraseRule + 1;
constexpr size_t kRowsFrom = kPhrasesFrom + std::size(kPhraseRules);
constexpr size_t kClausesFrom = kRowsFrom + std::size(kRowRules);
constexpr size_t kConstituentsFrom = kClausesFrom + std::size(kClauseRules);
constexpr size_t kFrameFrom = kConstituentsFrom + std::size(kConstituentRules);
constexpr size_t kCopulaInHalvesRule = kFrameFrom + std::size(kFrameRules);
constexpr size_t kAnalysisFrom = kCopulaInHalvesRule + 1;
constexpr size_t kOutputFrom = kAnalysisFrom + std::size(kClauseLevelRules);
constexpr size_t kRuleCount = kOutputFrom + std::size(kOutputRules);
static_assert(kRuleCount <= RuleSwitches::kMaxRules);

constexpr size_t kFreeRelativesRule = kClausesFrom;
constexpr size_t kRelativeClausesRule = kClausesFrom + 1;
constexpr size_t kConnectorsRule = kClausesFrom + 2;
constexpr size_t kJoinedPredicatesRule = kClausesFrom + 3;
constexpr size_t kCompoundLinksRule = kClausesFrom + 4;
constexpr size_t kSoThatVeryRule = kClausesFrom + 5;
// The rules of compound_sentences.h's CompoundHalfRule, in its order.
constexpr size_t kCompoundHalvesFrom = kClausesFrom + 6;
static_assert(kClauseRules[kCompoundHalvesFrom - kClausesFrom] == "question_after_condition");
static_assert(std::size(kClauseRules) == kCompoundHalvesFrom - kClausesFrom + kCompoundHalfRuleCount);
constexpr size_t kReflexivesRule = kConstituentsFrom;
// The first word rule that reads the compacted list.
constexpr size_t kCompactedFrom = 2;
static_assert(kWordRules[kCompactedFrom].name == "as_as");
// After phrase matching the list is compacted again and "as X as" dropped where the matching left it.
constexpr size_t kAsAsRule = kWordsFrom + kCompactedFrom;
// The last words rule reads the list after the sentence is handed back as recast.
constexpr size_t kHeldTimesFrom = std::size(kWordRules) - 1;
static_assert(kWordRules[kHeldTimesFrom].name == "held_times");
constexpr size_t kSharedCopulaRule = kOutputFrom;
constexpr size_t kDanglingRule = kOutputFrom + 1;

std::array<RegisteredRule, kRuleCount> BuildRegister() {
  std::array<RegisteredRule, kRuleCount> rules{};
  size_t at = 0;
  for (const TextRule& rule : kTextRules) rules[at++] = {rule.name, RuleStage::Text};
  for (const WordRule& rule : kWordRules) rules[at++] = {rule.name, RuleStage::Words};
  rules[at++] = {kAbilityPhrase, RuleStage::Phrases};
  for (const PhraseRule& rule : kPhraseRules) rules[at++] = {rule.name, RuleStage::Phrases};
  for (const RowRule& rule : kRowRules) rules[at++] = {rule.name, RuleStage::Rows};
  for (const std::string_view name : kClauseRules) rules[at++] = {name, RuleStage::Clauses};
  for (const std::string_view name : kConstituentRules) rules[at++] = {name, RuleStage::Constituents};
  for (const FrameRule& rule : kFrameRules) rules[at++] = {rule.name, RuleStage::Frame};
  rules[at++] = {kCopulaInHalves, RuleStage::Frame};
  for (size_t k = 0; k < std::size(kClauseLevelRules); ++k)
    rules[at++] = {kClauseLevelRules[k],
                   k < static_cast<size_t>(kFirstRenderingRule) ? RuleStage::Analysis : RuleStage::Rendering};
  for (const std::string_view name : kOutputRules) rules[at++] = {name, RuleStage::Output};
  return rules;
}

const std::array<RegisteredRule, kRuleCount>& Register() {
  static const std::array<RegisteredRule, kRuleCount> rules = BuildRegister();
  return rules;
}

// The words, then each looked-up row's cells: what a words or rows rule may change.
std::string RowsSnapshot(const std::vector<std::string>& words, const SentenceCall& call) {
  std::string shot = JoinWithBlanks(words);
  const WordAttributeTable& attrs = call.WordAttributes;
  for (int r = 0; r < call.WordRowCount && r < attrs.Rows(); ++r) {
    shot += "\n";
    for (int c = 0; c < kWordAttributeColumns; ++c) shot += (c ? "|" : "") + attrs.Text(r, c);
  }
  if (call.PersonVerb == VerbTraits::Complement::Causative) shot += "\nthe person is made to act";
  if (call.PersonVerb == VerbTraits::Complement::Let) shot += "\nthe person is let act";
  if (call.PersonVerb == VerbTraits::Complement::Help) shot += "\nthe person is helped to act";
  if (call.PersonVerb == VerbTraits::Complement::Request) shot += "\nthe person is asked to act";
  if (call.PersonVerb == VerbTraits::Complement::Allow) shot += "\nthe person is allowed to act";
  return shot;
}

// Runs one rule when it is on, recording what it changed while the run traces.
template <typename Snapshot, typename Action>
void RunRule(RuleSwitches& rules, size_t index, Snapshot snapshot, Action action) {
  RunRuleTraced(rules, index, snapshot, action);
}

}  // namespace

bool RuleSwitches::SwitchOff(std::string_view name) {
  const std::optional<size_t> index = RuleIndexNamed(name);
  if (index) off_.set(*index);
  return index.has_value();
}

bool RuleSwitches::SwitchOn(std::string_view name) {
  const std::optional<size_t> index = RuleIndexNamed(name);
  if (index) off_.reset(*index);
  return index.has_value();
}

bool RuleSwitches::IsOn(ClauseRule rule) const {
  return IsOn(kAnalysisFrom + static_cast<size_t>(rule));
}

void RuleSwitches::Record(ClauseRule rule, const std::string& before, const std::string& after) {
  Record(kAnalysisFrom + static_cast<size_t>(rule), before, after);
}

void RuleSwitches::Record(size_t rule, const std::string& before, const std::string& after) {
  if (!tracing_ || before == after || rule >= kRuleCount) return;
  trace_.push_back({std::string(Register()[rule].name), before, after});
}

size_t AbilityPhraseRule() {
  return kAbilityPhraseRule;
}

std::span<const RegisteredRule> RuleRegister() {
  return Register();
}

std::optional<size_t> RuleIndexNamed(std::string_view name) {
  const auto& rules = Register();
  for (size_t k = 0; k < rules.size(); ++k)
    if (rules[k].name == name) return k;
  return std::nullopt;
}

std::string_view StageName(RuleStage stage) {
  switch (stage) {
    case RuleStage::Text:
      return "text";
    case RuleStage::Words:
      return "words";
    case RuleStage::Phrases:
      return "phrases";
    case RuleStage::Rows:
      return "rows";
    case RuleStage::Clauses:
      return "clauses";
    case RuleStage::Constituents:
      return "constituents";
    case RuleStage::Frame:
      return "frame";
    case RuleStage::Analysis:
      return "analysis";
    case RuleStage::Rendering:
      return "rendering";
    case RuleStage::Output:
      return "output";
  }
  return "";
}

void RunTextRules(RuleSwitches& rules, const Lexicon& lexicon, std::string& sentence) {
  for (size_t k = 0; k < std::size(kTextRules); ++k)
    RunRule(
        rules, kTextFrom + k, [&] { return sentence; }, [&] { kTextRules[k].run(lexicon, sentence); });
}

void RunWordRules(RuleSwitches& rules, const WordsInput& in) {
  for (size_t k = 0; k < std::size(kWordRules); ++k) {
    if (k == kCompactedFrom) CompactWords(in.words);
    // The sentence handed back reads as recast (a leading "no"), before its times are held.
    if (k == kHeldTimesFrom && in.call.NoNegation) in.sentence = JoinWithBlanks(in.words);
    RunRule(
        rules, kWordsFrom + k, [&] { return JoinWithBlanks(in.words); }, [&] { kWordRules[k].run(in); });
  }
}

void RunPhraseRules(RuleSwitches& rules, const Lexicon& lexicon, std::vector<std::string>& words) {
  CompactWords(words);
  RunRule(
      rules, kAsAsRule, [&] { return JoinWithBlanks(words); }, [&] { DropFirstAsOfAsXAs(words); });
  for (size_t k = 0; k < std::size(kPhraseRules); ++k)
    RunRule(
        rules, kPhrasesFrom + k, [&] { return JoinWithBlanks(words); },
        [&] { kPhraseRules[k].run(lexicon, words); });
}

MoodResult RunRowRules(RuleSwitches& rules, const RowsInput& in) {
  RowsWork work{in, {}};
  for (size_t k = 0; k < std::size(kRowRules); ++k)
    RunRule(
        rules, kRowsFrom + k, [&] { return RowsSnapshot(work.words(), in.call); },
        [&] { kRowRules[k].run(work); });
  return work.mood;
}

ClauseCut FindClauseCut(RuleSwitches& rules, const Lexicon& lexicon, const SentenceCall& call) {
  ClauseCut cut;
  if (rules.IsOn(kFreeRelativesRule))
    cut.free = FindFreeRelative(lexicon, call.WordAttributes, call.WordRowCount);
  if (cut.free) {
    rules.Record(kFreeRelativesRule, "", cut.free->Before + " (" + cut.free->Clause + ") " + cut.free->After);
    return cut;
  }
  if (rules.IsOn(kRelativeClausesRule))
    cut.relative = FindRelativeClause(lexicon, call.WordAttributes, call.WordRowCount);
  if (cut.relative) {
    rules.Record(kRelativeClausesRule, "",
                 cut.relative->Before + " [" + cut.relative->Article + " " + cut.relative->NounPhrase + "] " +
                     cut.relative->Word + " (" + cut.relative->Clause + ") " + cut.relative->After);
    return cut;
  }
  if (rules.IsOn(kConnectorsRule)) cut.split = FindConnector(lexicon, call.WordAttributes, call.WordRowCount);
  if (!cut.split.Compound && rules.IsOn(kJoinedPredicatesRule))
    cut.joined = FindJoinedPredicates(lexicon, call.WordAttributes, call.WordRowCount);
  if (cut.split.Compound) rules.Record(kConnectorsRule, "", cut.split.Word);
  if (cut.joined) rules.Record(kJoinedPredicatesRule, "", cut.joined->Left + " | " + cut.joined->Right);
  return cut;
}

void RunConstituentRules(RuleSwitches& rules, const Lexicon& lexicon, const SentenceCall& call,
                         Constituents& parts, ClauseContext& clause) {
  const auto shot = [&] {
    return PhraseText(parts.Subject) + " | " + PhraseText(parts.VerbGroup) + " | " + PhraseText(parts.Rest);
  };
  RunRule(rules, kReflexivesRule, shot, [&] { MarkReflexivePronouns(lexicon, call, parts, clause); });
}

std::optional<FramedClause> ChooseFrame(RuleSwitches& rules, const FrameInput& in) {
  const bool relative = OpensRelativeClause(in.words);
  FrameWork work{in, std::nullopt};
  for (size_t k = 0; k < std::size(kFrameRules); ++k) {
    if (!rules.IsOn(kFrameFrom + k) || (relative && kFrameRules[k].fixedPredicate)) continue;
    if (std::optional<FramedClause> frame = kFrameRules[k].find(work)) {
      if (rules.IsOn(kCopulaInHalvesRule) && KeepsCopulaInHalf(in, *frame)) {
        if (rules.Tracing()) rules.Record(kCopulaInHalvesRule, std::string(CaseFrameName(frame->frame)), "");
        return std::nullopt;
      }
      rules.Record(kFrameFrom + k, "", std::string(CaseFrameName(frame->frame)));
      return frame;
    }
  }
  return std::nullopt;
}

CompoundLink ChooseCompoundLink(RuleSwitches& rules, const Lexicon& lexicon, const CompoundLinkQuery& query) {
  if (!rules.IsOn(kCompoundLinksRule)) return {};
  CompoundLink link = FindCompoundLink(lexicon, query);
  // The kind names the Tamil link (compound_links.cpp); the trace of this stage is English.
  if (rules.Tracing())
    rules.Record(kCompoundLinksRule, query.split.Word,
                 std::string(link.kind) + (link.rightFirst ? ": the right half first" : ": in order") +
                     (link.rightPrefix.empty() ? "" : ", opened by \"" + link.rightPrefix + "\""));
  return link;
}

CompoundHalfRules CompoundHalfRulesOf(RuleSwitches& rules) {
  CompoundHalfRules half;
  half.soThat = [&rules](const std::string& left) {
    if (!rules.IsOn(kSoThatVeryRule)) return left;
    std::string said = SoSaidAsVery(left);
    rules.Record(kSoThatVeryRule, left, said);
    return said;
  };
  half.applies = [&rules](CompoundHalfRule rule, const std::string& found, const std::string& decided) {
    const size_t index = kCompoundHalvesFrom + static_cast<size_t>(rule);
    if (!rules.IsOn(index)) return false;
    rules.Record(index, found, decided);
    return true;
  };
  return half;
}

std::string JoinPredicateClauses(RuleSwitches& rules, const JoinedClauses& clauses) {
  const std::string joined = clauses.first + clauses.link + clauses.second;
  if (clauses.connector != "and" || !rules.IsOn(kSharedCopulaRule)) return joined;
  const std::optional<std::string> shared = SharedCopula(clauses.first, clauses.second);
  if (!shared) return joined;
  rules.Record(kSharedCopulaRule, joined, *shared);
  return *shared;
}

std::optional<std::string> RetryDanglingConnector(RuleSwitches& rules, const Lexicon& lexicon,
                                                  DepthBudget& depth, HalfTranslator& halves,
                                                  const std::vector<std::string>& rowWords,
                                                  std::optional<std::string> tamil) {
  if (!rules.IsOn(kDanglingRule) || !tamil || !HasDanglingConnector(*tamil) || !depth.MayCutCompound())
    return tamil;
  const DepthBudget::Level level = depth.EnterCompound();
  const std::optional<std::string> plain = TranslatePlainOrder(lexicon, rowWords, halves);
  if (depth.CompoundGivenUp()) return std::nullopt;
  if (!plain || HasDanglingConnector(*plain)) return tamil;
  rules.Record(kDanglingRule, *tamil, *plain);
  return plain;
}

}  // namespace orunel
