#pragma once
// Compound sentences: the sentence is cut at its first connector, both halves are translated as
// sentences of their own (each may be cut again), and the two Tamil results are joined with the
// Tamil link word of the connector, in the order Tamil needs.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/clause/translation_context.h"
#include "engine/sentence/clauses/clause_connectors.h"
#include "engine/sentence/clauses/compound_halves.h"
#include "engine/sentence/clauses/compound_links.h"
#include "engine/sentence/clauses/joined_predicates.h"
#include "engine/sentence/constituent_translation.h"
#include "engine/sentence/shared/word_attributes.h"

namespace orunel {

// Translates one half of a compound sentence as a whole sentence of its own: the sentence
// translator.
class HalfTranslator {
 public:
  virtual ~HalfTranslator() = default;
  // (text, SubClause, Connector, RightConjunct) -> Tamil, "" when given up.
  virtual std::string TranslateHalf(const std::string& text, int subClause, const std::string& connector,
                                    int rightConjunct) = 0;
  // A clause that stood inside the sentence before the main clause's words went on (a relative
  // clause, a free relative), as a whole sentence. Unlike the halves, it decides its own words
  // again: the sentence decided the clause's last words with the main clause's verb to their right
  // (whoever does not work will not eat: "work" before "will" read as a noun), the clause alone
  // reads them in their own clause.
  virtual std::string TranslateInnerClause(const std::string& text) { return TranslateHalf(text, 0, "", 0); }
  // The Tamil of the word's own dictionary row (TAM text), as it stands for the subject of a clause
  // that says no more (and so was he: அவன்); nothing when the word has no row.
  virtual std::optional<std::string> WordTamil(const std::string& /*word*/) { return std::nullopt; }
};

// The two halves of the rows around the connector, from column 0 of the attribute table.
struct ClauseHalves {
  std::string Left;
  std::string Right;
};
ClauseHalves CutAtConnector(const WordAttributeTable& attrs, int rowCount, int connectorRow);

// Chooses the link of a compound sentence's halves: the register's rule compound_links.
using CompoundLinkChooser = std::function<CompoundLink(const CompoundLinkQuery&)>;

// The register's decisions about how each half is translated, in the register's order.
enum class CompoundHalfRule : unsigned char {
  // question_after_condition: a question word after an opening condition, cause, concession or
  // time asks the main clause and reports nothing (if you were there what would you do).
  QuestionAfterCondition,
  // shared_verb_setting: two coordinated halves whose right one opens with its verb share the
  // left verb's setting (he sat and read).
  SharedVerbSetting,
  // main_clause_alone: after an opening cause, concession or condition (or a command after an
  // opening time) the right half is the main clause, a sentence of its own.
  MainClauseAlone,
  // reported_clause_alone: the clause a "that" or a yes-no connector reports from stands as a
  // sentence of its own, asking only where it asks of its own.
  ReportedClauseAlone,
};
inline constexpr int kCompoundHalfRuleCount = 4;

// The register's other decisions inside the join (compound_halves.h), each the halves as cut when
// its rule is off.
struct CompoundHalfRules {
  // so_that_very: the left half of a "so ... that" cut.
  std::function<std::string(const std::string& left)> soThat = SoSaidAsVery;
  // Asked where a rule's case holds: whether the rule is on, found and decided saying for the trace
  // what it found and what it decided.
  std::function<bool(CompoundHalfRule rule, const std::string& found, const std::string& decided)> applies =
      [](CompoundHalfRule, const std::string&, const std::string&) { return true; };
};

// Translates both halves through halves and joins them with the link chooseLink gives. reordered
// holds the cells of the word that clause analysis recorded last, read after the left half is
// translated (its word is the antecedent of "which"/"who" when the subject is not). halfRules
// holds the rules alone unless the register is asked.
std::string TranslateCompound(const Lexicon& lexicon, const WordAttributeTable& attrs, int rowCount,
                              const ConnectorSplit& split, AntecedentMemory memory,
                              const ReorderedWordCells& reordered, HalfTranslator& halves,
                              const CompoundLinkChooser& chooseLink, const CompoundHalfRules& halfRules = {});

// Translates the words clause by clause in plain order, each clause a sentence of its own: the
// sentence is cut at each "and" and at each connector that joins in the order of English (but,
// so, because, or, then, otherwise); an opening "if" leaves its clause for என்றால் after it. For a
// sentence the clause rules could not structure; nothing when there is no cut or a clause was
// given up.
std::optional<std::string> TranslatePlainOrder(const Lexicon& lexicon, const std::vector<std::string>& words,
                                               HalfTranslator& halves);

// The Tamil of both clauses of joined predicates, and the link of their connector.
struct JoinedClauses {
  std::string first;
  std::string second;
  std::string connector;
  std::string link;
};

// Translates both clauses of joined predicates through halves; the second clause leaves out the
// subject words it shares with the first. They join as a compound of their connector (the link
// chooseLink gives), or share their copula (SharedCopula).
JoinedClauses TranslateJoinedPredicates(const JoinedPredicates& joined, HalfTranslator& halves,
                                        const CompoundLinkChooser& chooseLink);

// "tall and strong": the two predicates share one copula, each adverb with உம் (அவன் உயரமாகவும்
// வலிமையாகவும் இருக்கிறான்). Nothing unless both clauses end in the same copula after an -ஆக
// adverb.
std::optional<std::string> SharedCopula(const std::string& left, const std::string& right);

}  // namespace orunel
