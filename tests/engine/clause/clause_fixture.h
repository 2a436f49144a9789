#pragma once
// A small vocabulary for the clause analysis tests and a test base that runs conbase on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/clause/clause_analysis.h"
#include "engine/clause/translation_context.h"
#include "engine/support/scripted_host.h"
#include "support/fixture_dictionary.h"

namespace orunel::testing {

// Columns: eword tword vid nid evid pid oid tense altword wordid. Auxiliaries carry vid 1 (the
// perfect ones pid 3 or 4, the modals a tense column of 4, 5 or 6 and their evid offset).
inline const std::string kClauseWords = std::string(kWordHeader) +
                                        // nouns, articles, adjectives, adverbs, pronouns
                                        "boy\tபையன்\t0\t5\t0\t0\t0\t0\tboys\t1\n"
                                        "king\tஅரசன்\t0\t5\t0\t0\t0\t0\tkings\t2\n"
                                        "brother\tசகோதரன்\t0\t5\t0\t0\t0\t0\tbrothers\t3\n"
                                        "mango\tமாம்பழம்\t0\t8\t2\t0\t0\t0\tmangoes\t4\n"
                                        "house\tவீடு\t0\t8\t2\t0\t0\t0\thouses\t5\n"
                                        "river\tஆறு\t0\t8\t2\t0\t0\t0\trivers\t6\n"
                                        "book\tபுத்தகம்\t0\t8\t2\t0\t0\t0\tbooks\t7\n"
                                        "table\tமேசை\t0\t8\t2\t0\t0\t0\ttables\t8\n"
                                        "stone\tகல்\t0\t8\t2\t0\t0\t0\tstones\t9\n"
                                        "the\t\t0\t0\t0\t0\t0\t0\t\t\n"
                                        "a\t\t0\t0\t0\t0\t0\t0\t\t\n"
                                        "and\tமற்றும்\t0\t0\t0\t0\t0\t0\t\t\n"
                                        "big\tபெரிய\t0\t0\t0\t0\t2\t0\t\t\n"
                                        "quickly\tவேகமாக\t0\t0\t0\t0\t3\t0\t\t\n"
                                        "please\tதயவுசெய்து\t0\t0\t0\t0\t3\t0\t\t\n"
                                        "he\tஅவன்\t0\t5\t0\t0\t1\t0\t\t\n"
                                        "prehowmuchof\tஎவ்வளவு\t0\t0\t0\t0\t5\t0\t\t\n"
                                        // prepositions
                                        "in\tஇல்\t0\t0\t0\t1\t0\t0\t\t\n"
                                        "near\tஅருகில்\t0\t0\t0\t1\t0\t0\t\t\n"
                                        "on\tமேல்\t0\t0\t0\t1\t0\t0\t\t\n"
                                        "to\tக்கு\t0\t0\t0\t1\t0\t0\t\t\n"
                                        // verbs: present, past, past participle, present participle
                                        "eat\t \t1\t0\t0\t0\t0\t0\teats\t20\n"
                                        "ate\t \t1\t0\t0\t0\t0\t1\t\t20\n"
                                        "eaten\t \t1\t0\t0\t0\t0\t2\t\t20\n"
                                        "eating\t \t2\t0\t0\t0\t0\t3\t\t20\n"
                                        "go\t \t1\t0\t0\t0\t0\t0\tgoes\t21\n"
                                        "went\t \t1\t0\t0\t0\t0\t1\t\t21\n"
                                        "going\t \t2\t0\t0\t0\t0\t3\t\t21\n"
                                        "come\t \t1\t0\t0\t0\t0\t9\tcomes\t22\n"
                                        "put\t \t1\t0\t0\t0\t0\t9\tputs\t23\n"
                                        // auxiliaries
                                        "will\t\t1\t0\t1\t0\t0\t4\t\t\n"
                                        "would\t\t1\t0\t2\t0\t0\t4\t\t\n"
                                        "may\t\t1\t0\t1\t0\t0\t4\t\t\n"
                                        "can\t\t1\t0\t1\t0\t0\t5\t\t\n"
                                        "could\t\t1\t0\t2\t0\t0\t5\t\t\n"
                                        "must\t\t1\t0\t1\t0\t0\t6\t\t\n"
                                        "do\t\t1\t0\t0\t0\t0\t0\t\t\n"
                                        "does\t\t1\t0\t0\t0\t0\t0\t\t\n"
                                        "did\t\t1\t0\t0\t0\t0\t1\t\t\n"
                                        "has\t\t1\t0\t0\t3\t0\t0\t\t\n"
                                        "have\t\t1\t0\t0\t3\t0\t0\t\t\n"
                                        "had\t\t1\t0\t0\t4\t0\t1\t\t\n"
                                        "is\tஇரு\t5\t0\t0\t0\t0\t0\t\t\n"
                                        "was\tஇரு\t5\t0\t0\t0\t0\t1\t\t\n"
                                        "be\tஇரு\t5\t0\t0\t0\t0\t0\t\t\n"
                                        "been\tஇரு\t5\t0\t0\t0\t0\t2\t\t\n"
                                        "being\tஇரு\t2\t0\t0\t0\t0\t3\t\t\n"
                                        "not\tஇல்லை\t6\t0\t0\t0\t0\t0\t\t\n";

inline const std::string kClauseAmbigue =
    std::string(kAmbigueHeader) + "kite\tபட்டம்\t0\t8\t2\t0\t0\t0\tkites\t1\n";
inline const std::string kClauseUser = std::string(kWordHeader) + "zebra\tவரிக்குதிரை\t0\t8\t1\t0\t0\t0\t\t\n";
inline const std::string kClauseResverb = "wordid\n21\n";
inline const std::string kClauseNatverb = "wordid\n20\n";

class ClauseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture_ = std::make_unique<FixtureDictionary>(
        "clause", std::map<std::string, std::string>{{"word", kClauseWords},
                                                     {"ambigue", kClauseAmbigue},
                                                     {"user", kClauseUser},
                                                     {"resverb", kClauseResverb},
                                                     {"natverb", kClauseNatverb}});
    analyzer_ = std::make_unique<ClauseAnalyzer>(context_, fixture_->dictionary(), host_);
  }

  std::string Analyze(std::string ss, int sentcnt = 0, bool nullBoo = false) {
    return analyzer_->conbase(ss, sentcnt, nullBoo);
  }
  Dictionary& dictionary() { return fixture_->dictionary(); }

  TranslationContext context_;
  ScriptedClauseHost host_;
  std::unique_ptr<FixtureDictionary> fixture_;
  std::unique_ptr<ClauseAnalyzer> analyzer_;
};

}  // namespace orunel::testing
