#pragma once
// "There is/are ...": the English "there" names no place here. Tamil says where (or when) first and
// then that the thing is, with இரு as the thing's predicate (வீட்டில் பால் இல்லை, வகுப்பில் பத்துப்
// பையன்கள் இருக்கிறார்கள், இங்கே ஒரு விடுதி இருக்கிறதா?). The clause is cut again: its place or
// time goes first, the thing is the predicate's subject, and the predicate is the possessor's.
#include <optional>
#include <string>
#include <vector>

#include "dictionary/lexicon.h"
#include "engine/sentence/frame/case_frames.h"
#include "engine/sentence/sentence_call.h"
#include "engine/sentence/simple_clause.h"

namespace orunel {

// The clause, when its words open with "there" and a form of "be" (there is, there were not,
// there will be) or ask with them (is there, will there be, how many boys are there), and the
// words after them are a thing
// and, after it, a place or time: no verb, "to" or relative word among them. Nothing otherwise
// (he lives there, was she there, there is a man waiting).
std::optional<FramedClause> FindExistential(const Lexicon& lexicon, const SentenceCall& call,
                                            const std::vector<std::string>& sentenceWords);

// The question of the clause, from the question as the cut found it: "is there" asks even where
// the cut took it for a statement; "how many ... are there" asks with the thing, which holds the
// question words, so the predicate states and only the sentence asks.
ClauseQuestion ExistentialQuestion(ClauseQuestion question, const FramedClause& clause);

// The constituents of the clause: the place or time where the subject was, "be" as the verb group
// and the thing (without "no" or "any") as the rest.
Constituents ExistentialParts(const FramedClause& clause);

}  // namespace orunel
