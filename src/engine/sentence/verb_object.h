#pragma once
// Whether the verb of a simple clause has an object. A verb used without one takes the root of
// its intransitive use where the lexicon gives one: "the bus stopped" is நின்றது, "he stopped the
// bus" நிறுத்தினான்.
#include "dictionary/lexicon.h"
#include "engine/sentence/sentence_call.h"
#include "engine/sentence/simple_clause.h"

namespace orunel {

// True when a noun phrase follows the verb of the verb group (past its adverbs), or a second
// verb follows it in the rest (stopped running); false when the verb stands alone or is followed
// by a preposition or a time adverb only. True too where the verb group shows no verb: the clause
// keeps the verb's own root.
bool VerbGroupHasObject(const Lexicon& lexicon, const SentenceCall& call, const Constituents& parts);

// True when the verb group holds a verb of its own, past its auxiliaries and "be".
bool VerbGroupHasOwnVerb(const Lexicon& lexicon, const SentenceCall& call, const Constituents& parts);

}  // namespace orunel
