#pragma once
// The addressee: the one a verb of saying is said to takes -இடம் (மேலாளரிடம் பேசு, அவன்
// அம்மாவிடம் சொன்னான்), whether the clause states, asks or bids, and whatever modal stands before
// the verb (உன் அப்பாவிடம் பேசலாமா?). Which verbs are said to someone is dictionary data (the
// frame cell "addressee" of the verb table); a verb that gives or sends to someone has none and
// keeps the dative of "to" (எனக்கு எழுது).
#include <optional>
#include <string>
#include <vector>

#include "dictionary/lexicon.h"
#include "engine/sentence/frame/case_frames.h"
#include "engine/sentence/sentence_call.h"
#include "engine/sentence/simple_clause.h"

namespace orunel {

class Dictionary;

// The addressee of the addressee verb at group[verbAt]: its first object (told her the news) or
// the person after "to" (spoke to his father), in the verb group or, with no object, at the front
// of the rest. Nothing when no person is said to, or when the person is told to do something
// (அவனை நிறுத்தச் சொன்னான்: the complement's doer).
std::optional<FramedClause> AddresseeAfterVerb(const Lexicon& lexicon, const SentenceCall& call,
                                               const PlacedWords& group, size_t verbAt,
                                               const PlacedWords& rest);

// The addressee of a clause whose frame verb (FrameVerbOf, nothing for none) has the addressee
// frame: a statement or a question of the case frames' shape (she told the teacher the news).
std::optional<FramedClause> FindAddresseeOfFrameVerb(const SentenceCall& call,
                                                     const std::optional<FrameVerb>& verb,
                                                     const Lexicon& lexicon);

// The addressee of a clause the case frames leave: a command (speak to the manager), or a clause
// whose verb follows a modal (can I speak to your father, you should talk to him). Nothing for a
// clause opened by question words, a verb of another frame, or a person followed by a verb of
// its own (tell him to wait).
std::optional<FramedClause> FindAddressee(const SentenceCall& call, const Constituents& parts,
                                          bool whQuestion, Dictionary& dictionary);

}  // namespace orunel
