#pragma once
// A verb that has a person do something, or lets them: make / have + person + verb (she made her
// son clean the room: அவள் தன் மகனை அறையைச் சுத்தம் செய்ய வைத்தாள்), let + person + verb (let the
// children play: குழந்தைகளை விளையாட விடு), help + person + verb (i helped her carry the bags: நான்
// அவளுக்குப் பைகளைச் சுமக்க உதவினேன்). The person keeps the object case (help: the case its
// object implies, the dative), the verb after them is its infinitive (as the rest of a clause is),
// and a causative verb takes the root of its frame (வை, விடு) in place of its own (செய்,
// வைத்திரு, அனுமதி). The person is said first, before the act they are made, let or helped to do.
// Which verbs do is their trait (verbtrait.tsv, complement causative, let or help). "let" before
// the speaker (let us go, let me see) keeps its own reading.
//
// A verb that asks for an action (ask / tell + person + to + verb) or allows it (allow + person +
// to + verb) names its person first too: அவன் என்னிடம் கதவை மூடும்படிக் கேட்டான், அவள் என்னை
// ஆற்றில் நீந்த அனுமதித்தாள்.
#include <string>
#include <vector>

#include "dictionary/lexicon.h"
#include "engine/clause/word_records.h"
#include "engine/sentence/sentence_call.h"

namespace orunel {

struct CausativeVerb {
  VerbTraits::Complement kind = VerbTraits::Complement::None;
  int row = -1;  // the causative verb's looked-up row
};

// Causative, Let or Help when a verb of that trait stands before a person (one to three words: a
// pronoun, a noun and what opens it) and a verb's plain form; Request or Allow when a verb of that
// trait stands before a person, "to" and a verb's plain form; None otherwise.
CausativeVerb FindCausativeVerb(const Lexicon& lexicon, const SentenceCall& call);

// The verb is the clause's own verb, not the perfect's auxiliary (had the mechanic fix the car:
// no past perfect), and the call knows the frame. The person helped takes the case the verb's
// object implies (helped her carry: the implied "for" before "her"), as a row of its own in
// call's rows and in words.
void SettleCausativeVerb(const Lexicon& lexicon, const CausativeVerb& verb, SentenceCall& call,
                         std::vector<std::string>& words);

// The records of a clause whose verb group holds a person verb, for rendering: the verb group's
// records before its verb (the person), the rest's records (the act, without their spare), then
// the verb group's verb and what follows it, and one more empty element. The lists as
// WordRecordList::JoinRestAndVerbGroup joins them otherwise.
WordRecordList JoinPersonFirst(const WordRecordList& rest, const WordRecordList& verbGroup);

}  // namespace orunel
