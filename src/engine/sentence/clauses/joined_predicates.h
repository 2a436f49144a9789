#pragma once
// Joined predicates: one subject with two adjective predicates joined by "but" or "and" ("he is
// poor but honest", "she is young but very wise"). Tamil gives each adjective a predicate of its
// own (அவன் ஏழையாக இருக்கிறான், ஆனால் நேர்மையாக இருக்கிறான்); left as one clause, the first
// adjective stayed an attribute with nothing to qualify. The sentence is read as two clauses, the
// second repeating the subject and the copula.
#include <optional>
#include <string>

#include "dictionary/lexicon.h"
#include "engine/sentence/shared/word_attributes.h"

namespace orunel {

struct JoinedPredicates {
  std::string Left;       // the subject, the copula and the first predicate
  std::string Right;      // the subject, the copula and the second predicate
  std::string Connector;  // "but" or "and"
  // The subject's words other than articles: at most this many Tamil words open both clauses.
  int SubjectWords = 0;
};

// Rows 0 to rowCount - 1 as subject, a present or past "be", perhaps "not", adverbs and an
// adjective, "but" or "and", perhaps "not", adverbs and an adjective that ends the sentence (each
// predicate keeps its own "not"); nothing for any other sentence (a noun among the predicates, a
// question, a further connector, "not ... and" with no "not" after "and", whose scope is unclear).
std::optional<JoinedPredicates> FindJoinedPredicates(const Lexicon& lexicon, const WordAttributeTable& attrs,
                                                     int rowCount);

}  // namespace orunel
