#pragma once
// A verb that has a person do something, or lets them: make / have + person + verb (she made her
// son clean the room: அவள் அறையைச் சுத்தம் செய்ய தன் மகனை வைத்தாள்), let + person + verb (let the
// children play: குழந்தைகளை விளையாட விடு). The person keeps the object case, the verb after
// them is its infinitive (as the rest of a clause is), and the causative verb takes the root of
// its frame (வை, விடு) in place of its own (செய், வைத்திரு, அனுமதி). Which verbs do is their trait
// (verbtrait.tsv, complement causative or let). "let" before the speaker (let us go, let me
// see) keeps its own reading.
#include "dictionary/lexicon.h"
#include "engine/sentence/sentence_call.h"

namespace orunel {

struct CausativeVerb {
  VerbTraits::Complement kind = VerbTraits::Complement::None;
  int row = -1;  // the causative verb's looked-up row
};

// Causative or Let when a verb of that trait stands before a person (one to three words: a
// pronoun, a noun and what opens it) and a verb's plain form; None otherwise.
CausativeVerb FindCausativeVerb(const Lexicon& lexicon, const SentenceCall& call);

// The verb is the clause's own verb, not the perfect's auxiliary (had the mechanic fix the car:
// no past perfect), and the call knows the frame.
void SettleCausativeVerb(const CausativeVerb& verb, SentenceCall& call);

}  // namespace orunel
