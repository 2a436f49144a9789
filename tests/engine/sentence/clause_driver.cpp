/*
 * Runs a test-given simple clause through the inherited sentence translator, overriding only the
 * clause phase so that the test's subject, verb group and rest replace the cut the translator
 * would find. Translate stores the clause in clause_ before translating, and TakeGivenCut reads it
 * back once CutConstituents has run, so Translate must be the entry point.
 */
#include "engine/sentence/clause_driver.h"

#include "engine/clause/english_text.h"
#include "engine/sentence/implied_prepositions.h"
#include "engine/sentence/mood.h"
#include "engine/sentence/verb_noun_ambiguity.h"
#include "tamil/tamil_text.h"

namespace orunel::testing {
namespace {

// An empty phrase counts 0 without splitting; "the boy" counts 2.
int WordCount(const std::string& phrase) {
  return phrase.empty() ? 0 : static_cast<int>(SplitAtBlanks(phrase).size());
}

}  // namespace

std::string ClauseDriver::Translate(const SimpleClause& clause) {
  clause_ = clause;
  // Trimming drops the blanks an empty piece leaves, so subject "" with verb group "eat rice"
  // gives "eat rice".
  std::string sentence = TrimmedBlanks(clause.subject + " " + clause.verbGroup + " " + clause.rest);
  return TranslateSentence(sentence, 0, "", 0);
}

std::optional<std::string> ClauseDriver::TranslateClauses(SentenceCall& call, std::string& Sentence) {
  std::vector<std::string>& words = context_.Buffers.SentenceWords;
  ResolveVerbNounAmbiguity(call, words, {Sentence, context_.Options.OGAmb, context_.Clause.Mood, HeldWords()},
                           hosts_.NewWords);
  MoodResult mood = FindMood(call, words, context_);
  InsertImpliedPrepositions(call, words);
  Constituents parts = CutConstituents(call, words, mood, context_);
  // The given cut replaces the found one only after the verb/noun, mood and preposition passes
  // have run on the whole sentence.
  TakeGivenCut(parts);
  return ConstituentPhase().Translate(call, parts, mood, {SubjectText, SubjectAntecedent});
}

void ClauseDriver::TakeGivenCut(Constituents& parts) {
  parts.SubjectPhrase = clause_.subject;
  parts.SubjectCount = WordCount(clause_.subject);
  parts.VerbPhrase = clause_.verbGroup;
  parts.VerbCount = WordCount(clause_.verbGroup);
  parts.RestPhrase = clause_.rest;
  parts.RestCount = WordCount(clause_.rest);
}

}  // namespace orunel::testing
