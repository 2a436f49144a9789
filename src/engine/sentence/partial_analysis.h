#pragma once
// A clause the analysis could not read whole. Its Tamil is written all the same, but the run says
// so (the status line counts the sentence, the clause pane marks the clause) instead of reporting a
// clean translation: the English holds a verb, yet the clause's verb group came out with none (the
// verb was lost, or read as a thing, as in "be a good boy": ஒரு நல்ல பையன்).
#include <vector>

#include "engine/clause/word_records.h"
#include "engine/sentence/sentence_call.h"

namespace orunel {

// What the clause pane shows after a clause so read.
inline constexpr const char* kPartlyAnalysedMark = " | (only partly analysed)";

// A looked-up row of the clause that is a verb: a verb form, an -ing form or a form of "be", not
// one the rows rules settled as a noun.
bool RowIsVerb(const SentenceCall& call, int row);

// The clause holds a verb, yet the records of its verb group (and rest, joined with it) hold none:
// no verb form, no copula, no frame's predicate. A copula that links a subject to its complement
// may go unsaid (அவன் ஒரு மருத்துவர்); without a subject, in a command, it is lost.
bool VerbLost(const SentenceCall& call, const std::vector<WordRecord>& verbGroupRecords, bool hasSubject);

}  // namespace orunel
