#include "engine/sentence/output/compound_sentences.h"

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"
#include "engine/clause/tam_words.h"
#include "engine/clause/word_call.h"
#include "engine/sentence/shared/row_categories.h"
#include "morphology/clause_endings.h"
#include "platform/byte_text.h"
#include "tamil/tam_literal.h"
#include "tamil/tam_table_word.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

void AppendWord(std::string& text, const std::string& word) {
  if (text.empty())
    text = word;
  else
    text += " " + word;
}

// The tokens and the cut-off answer of an inner call never reach the output.
std::string Clean(std::string tamil) {
  return tamil == "Xtension" ? std::string() : tamil;
}

// A word without the hard consonant the next word's sound doubled onto it (நன்றாகச் -> நன்றாக):
// க், ச், த், ப், each one glyph.
std::string_view WithoutDoubling(std::string_view word) {
  if (word.size() < 2) return word;
  const int last = TamCode(word.back());
  return last == 130 || last == 132 || last == 136 || last == 138 ? word.substr(0, word.size() - 1) : word;
}

// The words of right after the first words it shares with left, at most limit of them; all of
// right when nothing else would be left.
std::string WithoutSharedOpening(const std::string& left, const std::string& right, int limit) {
  const std::vector<std::string> leftWords = SplitAtBlanks(left);
  const std::vector<std::string> rightWords = SplitAtBlanks(right);
  size_t shared = 0;
  while (static_cast<int>(shared) < limit && shared + 1 < rightWords.size() && shared < leftWords.size() &&
         WithoutDoubling(leftWords[shared]) == WithoutDoubling(rightWords[shared]))
    ++shared;
  return shared == 0 ? right : JoinWithBlanks(rightWords, shared, rightWords.size());
}

// The rows from start to before end open a command: a verb in its plain form first (after
// "please"), or "do not" (close the door, or ...: the clause after "or" says what follows when the
// command is not kept).
bool OpensWithCommand(const Lexicon& lexicon, const WordAttributeTable& attrs, int start, int end) {
  int r =
      start < end && lexicon.Is(attrs.Text(start, kAttrWord), WordClass::RequestMarker) ? start + 1 : start;
  if (r >= end) return false;
  const std::string& word = attrs.Text(r, kAttrWord);
  if (lexicon.Is(word, WordClass::DoAuxiliary))
    return r + 1 < end && IsNegation(attrs.Text(r + 1, kAttrWord));
  if (lexicon.Is(word, WordClass::Auxiliary) || lexicon.Is(word, WordClass::Modal) ||
      lexicon.Is(word, WordClass::SubjectPronoun) || lexicon.Is(word, WordClass::Article) ||
      lexicon.Is(word, WordClass::Possessive) || lexicon.Is(word, WordClass::Demonstrative))
    return false;
  return IsPlainVerbForm(attrs, r);
}

// The connector at connectorRow follows a verb after which a question word opens a clause, or
// that verb and the person asked or told (i know when, ask him when, tell me who): never a verb
// further back (ask her about the party when you see her).
bool AsksAfter(const Lexicon& lexicon, const WordAttributeTable& attrs, int connectorRow) {
  int r = connectorRow - 1;
  if (r > 0 && lexicon.Is(attrs.Text(r, kAttrWord), WordClass::ObjectPronoun)) --r;
  if (r > 0 && CaseMarkOf(attrs.Text(r, kAttrWord)) != CaseMark::None) --r;
  if (r < 0) return false;
  const std::string& verb = attrs.Text(r, kAttrWord);
  return lexicon.Is(verb, WordClass::IndirectQuestion) || lexicon.Is(verb, WordClass::RecipientVerb);
}

// "and so was he": after "so", an auxiliary and a subject pronoun, nothing more. The pronoun.
std::optional<std::string> SoTooSubject(const Lexicon& lexicon, const std::string& afterSo) {
  const std::vector<std::string> words = SplitAtBlanks(afterSo);
  if (words.size() != 2 || !lexicon.Is(words[0], WordClass::Auxiliary) ||
      !lexicon.Is(words[1], WordClass::SubjectPronoun))
    return std::nullopt;
  return words[1];
}

// The subject with உம் and அப்படியே: that one is the same (நானும் அப்படியே, அவளும் அப்படியே).
std::string SoTooClause(const std::string& subjectTamil) {
  constexpr TamTableWord kAppatiyee{220, 138, 240, 174, 171, 242};  // அப்படியே
  return Concat(subjectTamil, tam_words::kUm.str()) + " " + kAppatiyee.str();
}

}  // namespace

ClauseHalves CutAtConnector(const WordAttributeTable& attrs, int rowCount, int connectorRow) {
  ClauseHalves halves;
  for (int r = 0; r < connectorRow && r < rowCount; ++r) AppendWord(halves.Left, attrs.Text(r, kAttrWord));
  for (int r = connectorRow + 1; r < rowCount; ++r) AppendWord(halves.Right, attrs.Text(r, kAttrWord));
  return halves;
}

std::string TranslateCompound(const Lexicon& lexicon, const WordAttributeTable& attrs, int rowCount,
                              const ConnectorSplit& split, AntecedentMemory memory,
                              const ReorderedWordCells& reordered, HalfTranslator& translator,
                              const CompoundLinkChooser& chooseLink, const CompoundHalfRules& halfRules) {
  ClauseHalves halves = CutAtConnector(attrs, rowCount, split.Position);
  const std::string& w = split.Word;
  const bool joinedByAnd = lexicon.Is(w, WordClass::AdditiveCoordinator);
  const JoinKind join = lexicon.JoinOf(w);
  // "close the door, or the cat will come in": the comma before "or" has become "and"; after a
  // command the clause "or" opens says what follows when it is not kept (இல்லையென்றால்).
  const bool orAfterCommand = (join == JoinKind::Or || (joinedByAnd && StartsWith(halves.Right, "or "))) &&
                              OpensWithCommand(lexicon, attrs, 0, split.Position);
  if (orAfterCommand && joinedByAnd) halves.Right.erase(0, 3);
  // "it rained, so we stayed": the comma before "so" has become "and"; "so" is the link.
  const bool soAfterAnd = joinedByAnd && StartsWith(halves.Right, "so ");
  if (soAfterAnd) halves.Right.erase(0, 3);
  // "so tall that he can touch the roof": the passed-over "so" says how much (so_that_very).
  if (split.ResultThat) halves.Left = halfRules.soThat(halves.Left);
  auto translate = [&translator](const std::string& text, int subClause, const std::string& connector = "",
                                 int rightConjunct = 0) {
    return Clean(translator.TranslateHalf(text, subClause, connector, rightConjunct));
  };

  // "she knows who called" puts the question inside the sentence: no relative clause.
  if ((w == "which" || w == "who") && !AsksAfter(lexicon, attrs, split.Position)) {
    // The relative word goes; the right half starts with its antecedent.
    const std::string x = translate(halves.Left, 0);
    std::string antecedent;
    if (memory.SubjectAntecedent) {
      if (lexicon.Is(memory.SubjectText, WordClass::Demonstrative))
        memory.SubjectText += " " + reordered[kAttrWord];
      antecedent = memory.SubjectText;
    } else {
      antecedent = reordered[kAttrWord];
    }
    const std::string y = translate(antecedent + " " + halves.Right, 0);
    return x + " " + y;
  }

  // After an opening cause, concession or condition the right half is the main clause, a sentence
  // of its own; after an opening time or "unless" so is a command (when i call you, come here: வா),
  // and a clause with a subject keeps what the clause before it found (When the guests arrived, my
  // mother served them: அவர்களிடம்).
  const bool opensTimeOrUnless =
      StartsWith(halves.Left, OpeningWith(ClauseMark::When)) || StartsWith(halves.Left, "unless ");
  const bool mainClauseAlone =
      StartsWith(halves.Left, OpeningWith(ClauseMark::Because)) ||
      StartsWith(halves.Left, OpeningWith(ClauseMark::Though)) || StartsWith(halves.Left, "if ") ||
      (opensTimeOrUnless && OpensWithCommand(lexicon, attrs, split.Position + 1, rowCount));
  const bool opensSubordinate = mainClauseAlone || opensTimeOrUnless;
  if (opensSubordinate && split.WhSplit &&
      halfRules.applies(CompoundHalfRule::QuestionAfterCondition, w + " " + halves.Right,
                        "the main clause asks: " + w + " " + halves.Right)) {
    // "if you were there what would you do": the question word after an opening condition asks
    // the main clause and reports nothing (நீ அங்கே இருந்தால் நீ என்ன செய்வாய்?).
    const std::string condition = translate(halves.Left, 0);
    return condition + " " + translate(w + " " + halves.Right, 0);
  }
  const bool whenAsked =
      join == JoinKind::WhenReported && split.WhSplit && AsksAfter(lexicon, attrs, split.Position);
  // "she was tired and so was i" says the subject is the same: it asks nothing (நானும் அப்படியே).
  std::optional<std::string> soTooTamil;
  if (soAfterAnd)
    if (const std::optional<std::string> subject = SoTooSubject(lexicon, halves.Right))
      if (const std::optional<std::string> tamil = translator.WordTamil(*subject); tamil && !tamil->empty())
        soTooTamil = SoTooClause(*tamil);
  const CompoundLink rule = chooseLink({split, IsQuestionWordConnector(lexicon, split.Word), orAfterCommand,
                                        soAfterAnd, whenAsked, soTooTamil.has_value()});
  if (soTooTamil) return translate(halves.Left, 0) + rule.link + *soTooTamil;
  if (rule.rightFirst) {
    const std::string first = translate(rule.rightPrefix + halves.Right, 0);
    // The clause a "that" clause reports stands as a sentence of its own: its subject is its own,
    // never the reported clause's ("tell him that i am at home" is a command: ... என்று அவனுக்குச் சொல்).
    // So too the clause before a yes-no question: it asks only if it asks of its own.
    const bool reporting =
        ((join == JoinKind::ReportedThat && !split.ResultThat) || lexicon.Is(w, WordClass::YesNoConnector)) &&
        halfRules.applies(CompoundHalfRule::ReportedClauseAlone, halves.Left,
                          halves.Left + " (a sentence of its own)");
    const std::string second = translate(halves.Left, reporting ? 0 : -1);
    return first + rule.link + second;
  }
  // Coordination: when the verb after the connector opens the right half, the two clauses share
  // the left verb's setting. An opening cause, concession, time or condition keeps its own verb
  // form (when i call you, come here: அழைக்கும்போது): the clause after it is the main clause (a
  // command, as often as not).
  const bool shared = (joinedByAnd || join == JoinKind::Or) && !opensSubordinate && !soAfterAnd &&
                      !orAfterCommand && !split.VerbAfterConnector.empty() &&
                      StartsWith(halves.Right, split.VerbAfterConnector) &&
                      halfRules.applies(CompoundHalfRule::SharedVerbSetting, halves.Right,
                                        halves.Right + " (the verb setting of: " + halves.Left + ")");
  const bool mainAlone = mainClauseAlone && halfRules.applies(CompoundHalfRule::MainClauseAlone, halves.Right,
                                                              halves.Right + " (a main clause of its own)");
  const std::string first = translate(halves.Left, 0, shared ? w : "", 0);
  const std::string second = translate(halves.Right, mainAlone ? 0 : -1, "", shared ? -1 : 0);
  return first + rule.link + second;
}

namespace {

// The Tamil link word (TAM text with a blank on either side) after a condition that "if" opened:
// translated as a clause of its own, the condition may have no verb to take the conditional form
// (உனக்கு உதவி தேவை), and என்றால் makes any clause a condition. An opening cause, time or
// concession stays with its clause, whose verb takes its form (-ததால், -போது).
std::string ConditionLink(const Lexicon& lexicon, const std::string& word) {
  if (lexicon.JoinOf(word) != JoinKind::Condition) return "";
  return " " + orunel::ConditionLink(ConditionKind::Plain) + " ";
}

struct PlainClause {
  std::string text;
  std::string linkBefore;  // the link of the connector that joined it
  std::string linkAfter;   // the link of the "if" that opened it
};

}  // namespace

std::optional<std::string> TranslatePlainOrder(const Lexicon& lexicon, const std::vector<std::string>& words,
                                               HalfTranslator& halves) {
  std::vector<PlainClause> clauses(1);
  for (const std::string& word : words) {
    PlainClause& current = clauses.back();
    if (const std::string link = LinkInEnglishOrder(lexicon, word); !link.empty()) {
      if (!current.text.empty()) clauses.emplace_back();
      if (clauses.size() > 1) clauses.back().linkBefore = link;
    } else if (const std::string condition = ConditionLink(lexicon, word);
               !condition.empty() && current.text.empty()) {
      current.linkAfter = condition;
    } else {
      AppendWord(current.text, word);
    }
  }
  if (clauses.back().text.empty()) clauses.pop_back();
  if (clauses.size() < 2) return std::nullopt;
  std::string tamil;
  std::string link;
  for (const PlainClause& clause : clauses) {
    const std::string clauseTamil = Clean(halves.TranslateHalf(clause.text, 0, "", 0));
    if (clauseTamil.empty()) return std::nullopt;
    tamil += (tamil.empty() ? "" : link.empty() ? clause.linkBefore : link) + clauseTamil;
    link = clause.linkAfter;
  }
  return tamil;
}

JoinedClauses TranslateJoinedPredicates(const JoinedPredicates& joined, HalfTranslator& halves,
                                        const CompoundLinkChooser& chooseLink) {
  ConnectorSplit split;
  split.Word = joined.Connector;
  JoinedClauses clauses;
  clauses.first = Clean(halves.TranslateHalf(joined.Left, 0, "", 0));
  clauses.second = WithoutSharedOpening(clauses.first, Clean(halves.TranslateHalf(joined.Right, -1, "", 0)),
                                        joined.SubjectWords);
  clauses.connector = joined.Connector;
  // Joined predicates are linked by "and" or "but", never by a question word.
  clauses.link = chooseLink({split}).link;
  return clauses;
}

namespace {

constexpr TamTableWord kVum{190, 139};  // வும்: an adverb in -ஆக takes -உம் as -ஆகவும்

}  // namespace

std::optional<std::string> SharedCopula(const std::string& left, const std::string& right) {
  std::vector<std::string> leftWords = SplitAtBlanks(left);
  std::vector<std::string> rightWords = SplitAtBlanks(right);
  if (leftWords.size() < 2 || rightWords.size() < 2 || leftWords.back() != rightWords.back())
    return std::nullopt;
  const std::string copula = leftWords.back();
  leftWords.pop_back();
  rightWords.pop_back();
  for (std::string* word : {&leftWords.back(), &rightWords.back()}) {
    if (!EndsInAaka(*word)) return std::nullopt;
    *word += kVum.str();
  }
  return JoinWithBlanks(leftWords) + " " + JoinWithBlanks(rightWords) + " " + copula;
}

}  // namespace orunel
