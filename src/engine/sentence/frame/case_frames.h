#pragma once
// Case frames: a verb whose English subject is, in Tamil, the one who needs, wants, likes, knows
// or owns something. Tamil puts that one in the dative (எனக்குத் தேநீர் பிடிக்கும்) or, for an owner,
// with -இடம் (என்னிடம் ஒரு கார் இருக்கிறது), and the thing becomes the subject of a fixed
// predicate that does not agree with the person. Which verb has which frame is dictionary data
// (the frame column of the verb table); this rule reads it for the clause's verb.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/lexicon.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/marks.h"
#include "engine/sentence/sentence_call.h"
#include "engine/sentence/shared/placed_words.h"
#include "engine/sentence/simple_clause.h"

namespace orunel {

class Dictionary;

// Addressee: the one told, asked or spoken to takes -இடம் (அம்மாவிடம் சொன்னான்); the subject
// and the verb keep their own forms. Hearer: a person listened to is heard through what they say
// (ஆசிரியர் சொல்வதைக் கேள்); a thing listened to stays the object (பாட்டைக் கேள்). Both are
// read as the addressee (addressee.h), with the case each gives its person.
// Existential: "there is" a thing (existential_clauses.h); it has the possessor's predicate and no
// subject of its own.
// Age: the one whose age "be" says takes the dative and வயது is the predicate, with the number
// before it (அவனுக்குப் பத்து வயது); read from "years old", not from a verb.
// Price: what a thing costs is its price (பயணச்சீட்டின் விலை பத்து ரூபாய்): the subject takes
// the genitive before விலை and the amount stands without a verb.
// Experiencer: an adjective's frame (adjective_frames.h): the one hungry takes the dative and the
// adjective's row gives the predicate (எனக்குப் பசிக்கிறது).
enum class CaseFrame {
  None,
  DativeNeed,
  DativeWant,
  DativeLike,
  DativeKnow,
  Possessor,
  Addressee,
  Hearer,
  Existential,
  Age,
  Price,
  Experiencer
};

// The frame named by a verb row's frame cell; None for an empty or unknown cell.
CaseFrame CaseFrameNamed(std::string_view cell);

// The frame's name: its cell in the verb and framepredicate tables, and what a trace shows.
std::string_view CaseFrameName(CaseFrame frame);

enum class FrameTense { Present, Past, Future };

// What a possessor has, as far as "have" agrees with it: one thing, one man, one woman, people,
// things, or one person named without gender (a doctor, a friend: இருக்கிறார்).
enum class ThingNumber { One, Man, Woman, People, Things, Person };

struct FramedClause {
  CaseFrame frame = CaseFrame::None;
  FrameTense tense = FrameTense::Present;
  bool negated = false;
  bool question = false;
  ThingNumber thingNumber = ThingNumber::One;
  // The verb group's auxiliaries and verb, and the words after the verb (the thing). Each list of
  // words has its rows beside it: the looked-up row of each word at the same place (kNoRow for a
  // word a rule put in), which MoveThingToRest carries into the constituents.
  std::vector<std::string> verbGroup;
  std::vector<int> verbGroupRows;
  std::vector<std::string> thing;
  std::vector<int> thingRows;
  // Addressee only: the person the verb is said to (its first object), and the mark of its case:
  // the owner's -இடம், or what a person listened to says (Said).
  std::vector<std::string> addressee;
  std::vector<int> addresseeRows;
  CaseMark addresseeCase = CaseMark::Owner;
  // Addressee only: a phrase a preposition opens after the person (asked him about the tickets);
  // it follows the person in the rest, where a command keeps its verb (அவனிடம் அதைப் பற்றிக் கேள்).
  std::vector<std::string> afterAddressee;
  std::vector<int> afterAddresseeRows;
  // Addressee only: the person is asked or told to act, and the rest is the act (asked me to
  // close the door): the person goes before the verb, the act stays the rest (என்னிடம் கேட்டான்,
  // கதவை மூடும்படி).
  bool personActs = false;
  // Addressee: how many words at the front of the rest ("to" and the person) it took; an
  // adjective's frame: the words of the rest its complement took.
  size_t restWordsTaken = 0;
  // Existential only: where or when the thing is (in the house, here, tomorrow), and whether the
  // question asks how many there are (the predicate states; the sentence asks).
  std::vector<std::string> place;
  std::vector<int> placeRows;
  bool countAsked = false;
  // The thing is what the question words ask for (which book do you want): they leave the
  // question's place for the thing's.
  bool thingAsked = false;
  // The thing is a person who keeps the object case (எனக்கு அவளைப் பிடிக்கும்).
  bool personObject = false;
  // An adjective's frame: its row (an experiencer's predicate).
  AdjectiveFrame adjective;
  bool fromAdjective = false;
};

// The clause's verb group, thing or addressee with the row of each of its words.
void SetVerbGroup(FramedClause& clause, PlacedWords group);
void SetThing(FramedClause& clause, PlacedWords thing);
void SetAddressee(FramedClause& clause, PlacedWords addressee);

// The frame of the verb at this looked-up row (the frame cell of its verb table row).
CaseFrame FrameOfVerbRow(const SentenceCall& call, int verbRow, Dictionary& dictionary);

// The looked-up row is a verb other than a copula (kNoRow is none).
bool IsVerbAt(const SentenceCall& call, int row);

// The word at this row opens a verb of its own (like swimming, need to go, has been sold).
bool OpensAVerb(const Lexicon& lexicon, const SentenceCall& call, const std::string& word, int row);

// The words that open a noun phrase of their own after a person: the thing told or asked.
bool OpensAPhrase(const Lexicon& lexicon, const std::string& word);

// An object pronoun that is a possessive too (her): before a noun it is the noun's owner (her
// address), elsewhere the verb's object (know her well).
bool IsObjectOrPossessive(const Lexicon& lexicon, const std::string& word);

// A pronoun in its object form that names a person (me, him, us, them, you; not "it").
bool IsPersonPronoun(const Lexicon& lexicon, const std::string& word);

// Whether the thing is one (of a man, a woman or anything else), people or things: it follows a
// number above one or "many", or its last word before a phrase of its own is a plural.
ThingNumber NumberOfThing(const Lexicon& lexicon, const SentenceCall& call, const PlacedWords& thing);

// Where the verb of a frame stands in a simple clause whose verb group is the frame verb with at
// most do, does, did, will or shall and "not" before it (need, does not like, will need, did you
// know); a question opened by "would" offers a thing (would you like some tea: the want frame). A
// question opened by question words has one only when they ask for the thing (what do you need,
// which book do you want). Nothing for any other verb group or question, a clause without a
// subject, or a verb of no frame. whPhrase: the question words that open the sentence, as the
// mood phase joined them. The case frame and the addressee of a frame verb both start from it.
struct FrameVerb {
  PlacedWords group;  // the verb group's words
  size_t verbAt = 0;  // the verb's place in group
  int row = kNoRow;   // the verb's looked-up row
  int rowTense = 0;
  CaseFrame frame = CaseFrame::None;
  std::string opener;  // the auxiliary that opens a question
  bool thingAsked = false;
  PlacedWords rest;  // the rest's words
};
std::optional<FrameVerb> FrameVerbOf(const SentenceCall& call, const Constituents& parts,
                                     const std::vector<std::string>& sentenceWords, Mood mood,
                                     bool whQuestion, const std::string& whPhrase, Dictionary& dictionary);

// The case frame of the clause's frame verb (FrameVerbOf, nothing for none), other than the
// addressee's (addressee.h), and its object; nothing for a verb followed by "to" or another verb
// (need to go, like swimming, has been sold), whose object is no thing.
std::optional<FramedClause> FindCaseFrame(const SentenceCall& call,
                                          const std::vector<std::string>& sentenceWords, Mood mood,
                                          const std::string& whPhrase, const std::optional<FrameVerb>& verb,
                                          const Lexicon& lexicon);

// An age: "be" in the present with a number of years old after it (he is ten years old), or "how
// old" asked of a subject (how old are you).
std::optional<FramedClause> FindAgeFrames(const SentenceCall& call, const Constituents& parts,
                                          const std::vector<std::string>& sentenceWords, Mood mood,
                                          bool whQuestion, const std::string& whPhrase,
                                          const Lexicon& lexicon);

// An adjective's frame (adjective_frames.h) is read only in a clause with a subject that no
// question word opens.
bool AdjectiveFramesMayApply(const Constituents& parts, bool whQuestion);

// The question of a framed clause: question words that are the thing leave the question's place
// (FramedQuestion empties its WhPhrase); MoveThingToRest has put them into the rest.
ClauseQuestion FramedQuestion(ClauseQuestion question, const FramedClause& clause);

// The thing leaves the verb group for the front of the rest: the verb group is only the
// predicate's now, and the thing is translated as the predicate's subject; a person known or
// liked stays out of the rest (FramedSubject gives it). An addressee leaves it
// instead, with the owner's "ohas" (-இடம்), and the thing stays the verb's object. Question words
// that are the thing go with it, and the verb group's tail goes before them (உனக்கு அவனைப் பற்றி
// என்ன தெரியும்).
void MoveThingToRest(const FramedClause& clause, Constituents& parts);

// The subject's words (in Tamil order) with the case the frame gives it: a personal pronoun in
// its object form, followed by the dative "ofor" or the owner's "ohas"; then a person known or
// liked with the object case "oacc" (எனக்கு அவளை).
std::string FramedSubject(const Lexicon& lexicon, const std::string& subjectWords,
                          const FramedClause& clause);

// The Tamil predicate of the clause (TAM text), with the question's -ஆ: the lexicon's framepredicate row
// (an experiencer's is the adjective's: ExperiencerPredicate).
std::string FramePredicate(const Lexicon& lexicon, const FramedClause& clause);

}  // namespace orunel
