#pragma once
// Reflexive pronouns of a simple clause. Right after its verb a reflexive is the verb's object
// (he hurt himself: தன்னைக் காயப்படுத்திக்கொண்டான்); after the subject or at the end of the
// clause it stresses the subject, which takes ஏ instead (we did it ourselves: நாமே அதைச்
// செய்தோம்). Either reading needs the reflexive to be of the clause's own subject; any other
// reflexive, and one after a preposition (with himself), is left as it is.
#include "engine/clause/translation_context.h"
#include "engine/sentence/sentence_call.h"
#include "engine/sentence/simple_clause.h"

namespace orunel {

// Takes a stressing reflexive out of the subject or the verb group and says so in the context's
// EmphaticSubject; marks a reflexive object in ReflexiveObject. Sets both afresh for the clause.
void MarkReflexivePronouns(const Lexicon& lexicon, const SentenceCall& call, Constituents& parts,
                           ClauseContext& clause);

}  // namespace orunel
