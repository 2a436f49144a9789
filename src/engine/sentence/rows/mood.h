#pragma once
// The mood phase: the question words that open the sentence, the sentence's mood (a question
// opened by an auxiliary, a "let" construction, a statement), the re-tagging of participles and
// past forms that stand as nouns, and the rule for three-word exclamations.
#include <string>
#include <vector>

#include "engine/clause/translation_context.h"
#include "engine/sentence/sentence_call.h"

namespace orunel {

// What the clause asks. The mood phase finds it from the sentence's first words; the cut and the
// existential and case-frame finders revise it from what they find (the question words are the
// subject, "let" gave its verb group, "is there" asks); SettleQuestion makes it the clause's, once,
// and the phases after it only read it.
struct ClauseQuestion {
  orunel::Mood Mood = orunel::Mood::Statement;
  // The question words at the head of the sentence.
  int LeadingWhCount = 0;
  // Those words, joined with one blank ("how fast", "what book").
  std::string WhPhrase;
  // The clause asks though its verb takes no question ending (who came?, what is this?): the
  // sentence still ends with "?".
  bool WordAsked = false;
};

// What the phase leaves for the constituent phases of the same call.
struct MoodResult {
  // The question as the mood phase finds it; after SettleQuestion, as the clause asks it.
  ClauseQuestion Question;
  // The word after the question's auxiliary is "not".
  bool NegatedQuestion = false;
  // One of the leading question words is an article.
  bool WhArticle = false;
  // A participle or past form was taken for a noun by the second rule of the first pass.
  bool NounRetagged = false;
  // The three-word rule fired: the copula was dropped and the subject takes the exclamation ending.
  bool Vid5Dropped = false;
};

// Reads the clause context's Mood (a second clause keeps the first one's when it asks nothing of
// its own); writes ImperativeCheck of the clause context, OInf of the options (for this call), the
// nid cells of call.WordAttributes and, for the three-word rule, sentenceWords[1].
MoodResult FindMood(SentenceCall& call, std::vector<std::string>& sentenceWords, TranslationContext& context);

// The one writer of the question: the clause context's Mood and LeadingWhCount, its
// QuestionWordAsked (once asked, for the rest of the sentence), and mood.Question.
void SettleQuestion(const ClauseQuestion& question, MoodResult& mood, ClauseContext& clause);

}  // namespace orunel
