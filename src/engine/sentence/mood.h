#pragma once
// The mood phase: the question words that open the sentence, the sentence's mood (a question
// opened by an auxiliary, a "let" construction, a statement), the re-tagging of participles and
// past forms that stand as nouns, and the rule for three-word exclamations.
#include <string>
#include <vector>

#include "engine/clause/translation_context.h"
#include "engine/sentence/sentence_call.h"

namespace orunel {

// What the phase leaves for the constituent phases of the same call.
struct MoodResult {
  // The leading question words, joined with one blank ("how fast", "what book").
  std::string WhPhrase;
  // The word after the question's auxiliary is "not".
  bool NegatedQuestion = false;
  // One of the leading question words is an article.
  bool WhArticle = false;
  // A participle or past form was taken for a noun by the second rule of the first pass.
  bool NounRetagged = false;
  // The three-word rule fired: the copula was dropped and the subject takes the exclamation ending.
  bool Vid5Dropped = false;
};

// Writes Mood, LeadingWhCount and ImperativeCheck of the clause context, OInf of the options (for
// this call), the nid cells of call.WordAttributes and, for the three-word rule, sentenceWords[1].
MoodResult FindMood(SentenceCall& call, std::vector<std::string>& sentenceWords, TranslationContext& context);

}  // namespace orunel
