#pragma once
// A sentence's words as the real lookup leaves them, over a small dictionary compiled by dictc, so
// that the test of one clause phase runs that phase alone on them (the watched translator stops
// where the clause phases would begin).
#include <gtest/gtest.h>

#include <string>

#include "engine/sentence/looked_up_rows.h"
#include "engine/sentence/sentence_fixture.h"

namespace orunel::testing {

class LookedUpSentence {
 public:
  // wordRows: the word table (WordRows().Tsv()); the shipped word classes come with it.
  LookedUpSentence(const std::string& name, const std::string& wordRows)
      : fixture_(name, WithShippedLexicon({{"word", wordRows}})),
        engine_(context_, fixture_.dictionary(), SentenceHosts{host_, host_, host_, host_}) {}

  // The call and words the clause phases would be given.
  LookedUp LookUp(std::string sentence) {
    engine_.reached.clear();
    engine_.Run().LastPiece = -1;
    engine_.TranslateSentence(sentence, 0, "", 0);
    if (engine_.reached.empty()) {
      ADD_FAILURE() << "the lookup gave up '" << sentence << "'";
      return {};
    }
    return {engine_.reached.back().call, engine_.reached.back().words};
  }

  // A fresh context that knows the dictionary's word classes, for the phase under test.
  TranslationContext FreshContext() {
    TranslationContext context;
    context.UseLexicon(fixture_.dictionary().WordLexicon());
    return context;
  }

 private:
  FixtureDictionary fixture_;
  TranslationContext context_;
  ScriptedHost host_;
  WatchedTranslator engine_;
};

}  // namespace orunel::testing
