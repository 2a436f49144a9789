#pragma once
// Infinitive complements: the verb after the "to" of a verb that takes one (try, start, forget,
// decide, want ... to V) is that verb's infinitive (திறக்க முயற்சி செய்தான்), and after a verb that
// asks for an action (ask, tell someone to V) the action asked, in -ும்படி (மூடும்படி கேட்டான்).
// Which verb takes which is its trait in the lexicon (verbtrait.tsv, column complement). Read as
// anything else, an ambiguous word after "to" went to its noun or adjective sense with the dative
// of "to" (திறந்ததற்கு, அழைப்பு).
#include "dictionary/lexicon.h"
#include "engine/sentence/shared/word_attributes.h"

namespace orunel {

// What the verb governing the "to" at toRow makes of the verb after it: the verb right before
// "to" (try to open), or an asking verb before the person asked, one or two words (ask him to call,
// told the boy to wait); after a verb that allows the person (allowed them to play) the
// infinitive. None when no such verb governs it. Reads rows up to toRow.
VerbTraits::Complement ComplementOfTo(const Lexicon& lexicon, const WordAttributeTable& attrs, int toRow);

}  // namespace orunel
