#pragma once
// The register of the sentence translator's rules: every rule once, in the order a sentence meets
// it, with its name and its stage. The translator runs the rules only through the stage functions
// below, each a loop over its stage's rules; a choice between rules (one clause or two, which
// frame a clause takes) is made here, by the order of the group, and never inside a rule.
//
//   text          the sentence as one string, before it is split into words
//   words         the word list after the split, before phrase matching
//   phrases       phrase matching and the word list after it
//   rows          the looked-up rows and their words
//   clauses       one clause or two: the first rule that cuts the sentence wins; then how the two
//                 halves join and what they say besides
//   constituents  a simple clause's subject, verb group and rest
//   frame         the frame of a simple clause: the first rule that finds one wins
//   analysis      clause analysis of each constituent (engine/clause, asked through clause_rules.h)
//   rendering     the Tamil of a constituent's word records (engine/clause, asked so too)
//   output        what reads the Tamil of translated clauses
//
// A few rules act inside one of the translator's steps rather than over its result (ability_phrase
// in phrase matching, copula_in_halves in the frame group, the analysis and rendering rules below
// the register): the step asks the register whether the rule is on and records what it did.
//
// Any rule can be switched off by name, and a run can record what each rule changed
// (rule_switches.h).
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_db.h"
#include "dictionary/lexicon.h"
#include "engine/clause/new_word_host.h"
#include "engine/clause/translation_context.h"
#include "engine/sentence/clauses/clause_connectors.h"
#include "engine/sentence/clauses/compound_links.h"
#include "engine/sentence/clauses/free_relatives.h"
#include "engine/sentence/clauses/joined_predicates.h"
#include "engine/sentence/clauses/relative_clauses.h"
#include "engine/sentence/depth_budget.h"
#include "engine/sentence/frame/case_frames.h"
#include "engine/sentence/output/compound_sentences.h"
#include "engine/sentence/rows/mood.h"
#include "engine/sentence/rows/verb_noun_ambiguity.h"
#include "engine/sentence/rule_switches.h"
#include "engine/sentence/sentence_call.h"
#include "engine/sentence/shared/held_parts.h"
#include "engine/sentence/simple_clause.h"

namespace orunel {

enum class RuleStage : unsigned char {
  Text,
  Words,
  Phrases,
  Rows,
  Clauses,
  Constituents,
  Frame,
  Analysis,
  Rendering,
  Output
};

struct RegisteredRule {
  std::string_view name;
  RuleStage stage;
};

// Every rule, in run order.
std::span<const RegisteredRule> RuleRegister();
// The rule's place in the register; nothing for a name it does not hold.
std::optional<size_t> RuleIndexNamed(std::string_view name);
std::string_view StageName(RuleStage stage);

// text: the passage comma, "by", contractions, the opening comma, the question tag and commas:
// rewrites of the string that split nothing. sentence is lower-case English with its passages held.
void RunTextRules(RuleSwitches& rules, const Lexicon& lexicon, std::string& sentence);

// words: the recasts over the word list. It comes as split at every blank (empty items where
// blanks stood together); the time clause moves over it so, and the stage then compacts it
// (CompactWords) for the recasts after them. Last, clock times and lengths of time are held as
// tokens (held_times), after the sentence is handed back as recast.
struct WordsInput {
  const Lexicon& lexicon;
  Dictionary& dictionary;
  SentenceCall& call;
  std::vector<std::string>& words;
  // The sentence as split: where a time clause moves or a leading "no" is recast, it is handed
  // back as recast (the verb/noun questions quote it, and a sentence joined to the next piece after
  // an abbreviation is translated again from it).
  std::string& sentence;
  // Where the held times go.
  HeldTextStore& held;
};
void RunWordRules(RuleSwitches& rules, const WordsInput& in);

// phrases: the rule that acts inside phrase matching (SentenceTranslator::MatchPhraseAt), which asks
// whether it is on and records what it did: ability_phrase, the modal reading of "can" and "be
// able to" and the question order of its "be".
size_t AbilityPhraseRule();

// phrases: the word list after phrase matching, compacted (CompactWords) and its "as X as" dropped
// again (the words rule as_as) where the matching left one.
void RunPhraseRules(RuleSwitches& rules, const Lexicon& lexicon, std::vector<std::string>& words);

// rows: which word is a verb, the mood, implied prepositions, preposition senses and adjective
// complements, over the looked-up rows. sentence is the sentence as the verb/noun questions quote it.
struct RowsInput {
  TranslationContext& context;
  Dictionary& dictionary;
  NewWordHost& newWords;
  WordHolder& heldWords;
  SentenceCall& call;
  const std::string& sentence;
};
// The mood the rows stage found (a statement when the mood rule is off).
MoodResult RunRowRules(RuleSwitches& rules, const RowsInput& in);

// clauses: where the sentence is cut into two clauses, if anywhere.
struct ClauseCut {
  std::optional<FreeRelative> free;
  std::optional<RelativeClause> relative;
  ConnectorSplit split;
  std::optional<JoinedPredicates> joined;
  bool TwoClauses() const {
    return free.has_value() || relative.has_value() || split.Compound || joined.has_value();
  }
};
ClauseCut FindClauseCut(RuleSwitches& rules, const Lexicon& lexicon, const SentenceCall& call);

// clauses: the link of a compound sentence's halves (compound_links): the row of the table of join
// kinds that fits; the plain join in English order, a blank between, when the rule is off.
CompoundLink ChooseCompoundLink(RuleSwitches& rules, const Lexicon& lexicon, const CompoundLinkQuery& query);

// clauses: the rules inside the join of a compound sentence's halves besides its link
// (so_that_very), asked through the register so that each can be switched off
// and traced.
CompoundHalfRules CompoundHalfRulesOf(RuleSwitches& rules);

// constituents: the rules over a simple clause's cut.
void RunConstituentRules(RuleSwitches& rules, const Lexicon& lexicon, const SentenceCall& call,
                         Constituents& parts, ClauseContext& clause);

// frame: existential, age, adjective frame, case frame, addressee; the first that finds a frame
// gives it, unless copula_in_halves takes an age or adjective frame from a half of a compound
// sentence, which then has none.
struct FrameInput {
  const SentenceCall& call;
  const Constituents& parts;
  const std::vector<std::string>& words;
  // The question as the cut found it.
  const ClauseQuestion& question;
  bool whQuestion = false;
  // The cut was given by the caller: no existential cut.
  bool givenCut = false;
  Dictionary& dictionary;
  // The clause is the whole sentence, not a half of a compound one (copula_in_halves).
  bool wholeSentence = true;
};
std::optional<FramedClause> ChooseFrame(RuleSwitches& rules, const FrameInput& in);

// output: the two clauses of joined predicates as one Tamil sentence, sharing their copula where
// they can.
std::string JoinPredicateClauses(RuleSwitches& rules, const JoinedClauses& clauses);

// output: a whole sentence whose Tamil leaves a connector without its clause is translated clause
// by clause in plain order, when that leaves none; nothing when that retry was given up.
std::optional<std::string> RetryDanglingConnector(RuleSwitches& rules, const Lexicon& lexicon,
                                                  DepthBudget& depth, HalfTranslator& halves,
                                                  const std::vector<std::string>& rowWords,
                                                  std::optional<std::string> tamil);

}  // namespace orunel
