/*
 * Builds a small dictionary for the clause analysis tests: word rows for nouns, modifiers,
 * prepositions, verb forms and auxiliaries, one word found only in ambigue, one found only in
 * user, and one verb each for resverb and natverb, all as TSV text from the WordRows builder.
 * ClauseTest merges these tables with the shipped lexicon into a fixture dictionary and builds one
 * ClauseAnalyzer on the shared context_, that dictionary and the scripted host. Tests call conbase
 * through Analyze, then read the clause state in context_ and the questions the host recorded.
 */
#pragma once
// A small vocabulary for the clause analysis tests and a test base that runs conbase on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/clause/clause_analysis.h"
#include "engine/clause/translation_context.h"
#include "engine/support/scripted_host.h"
#include "engine/support/shipped_lexicon.h"
#include "support/fixture_dictionary.h"
#include "support/word_rows.h"

namespace orunel::testing {

// Auxiliaries carry vid 1 (the perfect ones pid 3 or 4, the modals a tense column of 4, 5 or 6
// and their evid offset).
inline const std::string kClauseWords =
    WordRows()
        // nouns, articles, adjectives, adverbs, pronouns
        .Add(Entry("boy", "பையன்").Nid(5).Altword("boys").Id(1))
        .Add(Entry("king", "அரசன்").Nid(5).Altword("kings").Id(2))
        .Add(Entry("brother", "சகோதரன்").Nid(5).Altword("brothers").Id(3))
        .Add(Entry("mango", "மாம்பழம்").Nid(8).Evid(2).Altword("mangoes").Id(4))
        .Add(Entry("house", "வீடு").Nid(8).Evid(2).Altword("houses").Id(5))
        .Add(Entry("river", "ஆறு").Nid(8).Evid(2).Altword("rivers").Id(6))
        .Add(Entry("book", "புத்தகம்").Nid(8).Evid(2).Altword("books").Id(7))
        .Add(Entry("table", "மேசை").Nid(8).Evid(2).Altword("tables").Id(8))
        .Add(Entry("stone", "கல்").Nid(8).Evid(2).Altword("stones").Id(9))
        .Add(Entry("the", ""))
        .Add(Entry("a", ""))
        .Add(Entry("and", "மற்றும்"))
        .Add(Entry("big", "பெரிய").Oid(2))
        .Add(Entry("quickly", "வேகமாக").Oid(3))
        .Add(Entry("please", "தயவுசெய்து").Oid(3))
        .Add(Entry("he", "அவன்").Nid(5).Oid(1))
        .Add(Entry("prehowmuchof", "எவ்வளவு").Oid(5))
        // prepositions
        .Add(Entry("in", "இல்").Pid(1))
        .Add(Entry("near", "அருகில்").Pid(1))
        .Add(Entry("on", "மேல்").Pid(1))
        .Add(Entry("to", "க்கு").Pid(1))
        // verbs: present, past, past participle, present participle
        .Add(Entry("eat", " ").Vid(1).Altword("eats").Id(20))
        .Add(Entry("ate", " ").Vid(1).Tense(1).Id(20))
        .Add(Entry("eaten", " ").Vid(1).Tense(2).Id(20))
        .Add(Entry("eating", " ").Vid(2).Tense(3).Id(20))
        .Add(Entry("go", " ").Vid(1).Altword("goes").Id(21))
        .Add(Entry("went", " ").Vid(1).Tense(1).Id(21))
        .Add(Entry("going", " ").Vid(2).Tense(3).Id(21))
        .Add(Entry("come", " ").Vid(1).Tense(9).Altword("comes").Id(22))
        .Add(Entry("put", " ").Vid(1).Tense(9).Altword("puts").Id(23))
        // auxiliaries
        .Add(Entry("will", "").Vid(1).Evid(1).Tense(4))
        .Add(Entry("would", "").Vid(1).Evid(2).Tense(4))
        .Add(Entry("may", "").Vid(1).Evid(1).Tense(4))
        .Add(Entry("can", "").Vid(1).Evid(1).Tense(5))
        .Add(Entry("could", "").Vid(1).Evid(2).Tense(5))
        .Add(Entry("must", "").Vid(1).Evid(1).Tense(6))
        .Add(Entry("do", "").Vid(1))
        .Add(Entry("does", "").Vid(1))
        .Add(Entry("did", "").Vid(1).Tense(1))
        .Add(Entry("has", "").Vid(1).Pid(3))
        .Add(Entry("have", "").Vid(1).Pid(3))
        .Add(Entry("had", "").Vid(1).Pid(4).Tense(1))
        .Add(Entry("is", "இரு").Vid(5))
        .Add(Entry("was", "இரு").Vid(5).Tense(1))
        .Add(Entry("be", "இரு").Vid(5))
        .Add(Entry("been", "இரு").Vid(5).Tense(2))
        .Add(Entry("being", "இரு").Vid(2).Tense(3))
        .Add(Entry("not", "இல்லை").Vid(6))
        .Tsv();

// "kite" and its plural exist only in ambigue, so the lookup tests can reach that table through a
// held word.
inline const std::string kClauseAmbigue =
    WordRows::Ambigue().Add(Entry("kite", "பட்டம்").Nid(8).Evid(2).Altword("kites").Id(1)).Tsv();
// "zebra" exists only in the user table, with evid 1 where the word table's things carry 2.
inline const std::string kClauseUser = WordRows().Add(Entry("zebra", "வரிக்குதிரை").Nid(8).Evid(1)).Tsv();
// resverb lists wordid 21, the "go" forms. A participle phrase whose head kept "go" is joined with
// a blank, while "eat" (wordid 20, listed in natverb) is joined with " by ".
inline const std::string kClauseResverb = "wordid\n21\n";
inline const std::string kClauseNatverb = "wordid\n20\n";

class ClauseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The named tables replace or join the shipped lexicon's tables in a dictionary built for this
    // test alone.
    fixture_ =
        std::make_unique<FixtureDictionary>("clause", WithShippedLexicon({{"word", kClauseWords},
                                                                          {"ambigue", kClauseAmbigue},
                                                                          {"user", kClauseUser},
                                                                          {"resverb", kClauseResverb},
                                                                          {"natverb", kClauseNatverb}}));
    // The analyzer is made from context_, the fixture's dictionary and host_. Those are declared
    // before analyzer_ and are destroyed after it.
    analyzer_ = std::make_unique<ClauseAnalyzer>(context_, fixture_->dictionary(), host_);
  }

  // conbase takes ss by reference and rewrites it, so Analyze passes a copy and leaves the
  // caller's text as it was.
  std::string Analyze(std::string ss, int sentcnt = 0, bool nullBoo = false) {
    return analyzer_->conbase(ss, sentcnt, nullBoo);
  }
  // Lets a test write rows straight into the fixture's tables, as the noun-form callback in the
  // lookup tests does.
  Dictionary& dictionary() { return fixture_->dictionary(); }

  // Clause state that conbase reads and sets, and that persists between calls within one test.
  TranslationContext context_;
  // Records each question conbase asks and gives the answers a test queued.
  ScriptedClauseHost host_;
  std::unique_ptr<FixtureDictionary> fixture_;
  std::unique_ptr<ClauseAnalyzer> analyzer_;
};

}  // namespace orunel::testing
