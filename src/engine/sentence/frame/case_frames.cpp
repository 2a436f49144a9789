#include "engine/sentence/frame/case_frames.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "dictionary/dictionary_db.h"
#include "dictionary/verb_lookups.h"
#include "dictionary/word_codes.h"
#include "engine/clause/marks.h"
#include "engine/sentence/shared/row_categories.h"
#include "platform/byte_text.h"

namespace orunel {
namespace {

// The word phrase matching makes of "years old" and "year old".
bool IsYearsOld(const std::string& word) {
  return PhraseMarkOf(word) == PhraseMark::YearsOld;
}

bool IsPresentCopula(const Lexicon& lexicon, const std::string& word) {
  return lexicon.Is(word, WordClass::Copula, kPresentTense);
}

// "be" in the present with a number of years old after it: he is ten years old, she is not five
// years old. The past keeps the copula (அவன் பத்து வயதாக இருந்தான்), and so does a question.
std::optional<FramedClause> FindAgeFrame(const Lexicon& lexicon, const SentenceCall& call,
                                         const Constituents& parts,
                                         const std::vector<std::string>& sentenceWords, Mood mood) {
  // Words after the age belong to another clause that may share the subject (is seven years old
  // and goes to school), which needs the subject's own form: the copula stays.
  const auto age = std::find_if(sentenceWords.begin(), sentenceWords.end(), IsYearsOld);
  if (age == sentenceWords.end() ||
      std::any_of(age + 1, sentenceWords.end(), [](const std::string& word) { return !word.empty(); }))
    return std::nullopt;
  const PlacedWords group = PlacedWithText(parts.VerbGroup, parts.VerbGroupRows);
  // A half of a joined sentence may share its subject with a verb (is seven years old and goes to
  // school), which needs the subject's own form: it keeps the copula.
  const WordAttributeTable& attrs = call.WordAttributes;
  const int last = std::min(call.WordRowCount, attrs.Rows()) - 1;
  if (mood != Mood::Statement || call.SubClause != 0 || !parts.Rest.empty() || group.size() < 3 ||
      !IsYearsOld(group.words.back()) || last < 0 || !IsYearsOld(attrs.Text(last, kAttrWord)))
    return std::nullopt;
  const size_t numberAt = group.size() - 2;
  const std::string& number = group[numberAt];
  const int numberRow = group.RowAt(numberAt);
  const bool counted =
      std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
      (numberRow != kNoRow && attrs.Number(numberRow, kAttrTense) == RowTense::NumberWord);
  if (!counted) return std::nullopt;
  FramedClause clause;
  clause.frame = CaseFrame::Age;
  SetVerbGroup(clause, group.Slice(0, numberAt));
  SetThing(clause, group.Slice(numberAt, numberAt + 1));
  int copulas = 0;
  for (const std::string& word : clause.verbGroup) {
    if (IsNegation(word))
      clause.negated = true;
    else if (IsPresentCopula(lexicon, word))
      ++copulas;
    else
      return std::nullopt;
  }
  if (copulas != 1) return std::nullopt;
  return clause;
}

// "How old" asked of a subject with "be" in the present and nothing after it: how old is your
// son, how old are you. The age is asked as a thing (உன் மகனுக்கு என்ன வயது?), never counted
// (எத்தனை வயது reads as a number of ages); the past keeps the copula.
std::optional<FramedClause> FindAgeQuestionFrame(const Lexicon& lexicon, const SentenceCall& call,
                                                 const Constituents& parts,
                                                 const std::vector<std::string>& sentenceWords,
                                                 const std::string& whPhrase) {
  if (PhraseMarkOf(whPhrase) != PhraseMark::HowOld || call.SubClause != 0 || !parts.Rest.empty() ||
      sentenceWords.size() < 2 || PhraseMarkOf(sentenceWords.front()) != PhraseMark::HowOld ||
      !IsPresentCopula(lexicon, sentenceWords[1]))
    return std::nullopt;
  for (const std::string& word : WordsWithText(parts.VerbGroup))
    if (!IsPresentCopula(lexicon, word)) return std::nullopt;
  FramedClause clause;
  clause.frame = CaseFrame::Age;
  clause.thing = {"what"};  // no word of the sentence: "how old" asks it
  clause.thingRows = {kNoRow};
  clause.thingAsked = true;
  return clause;
}

// The words a frame verb's group may hold besides the verb.
bool FrameAuxiliary(const Lexicon& lexicon, const std::string& word) {
  return lexicon.Is(word, WordClass::DoAuxiliary) || lexicon.Is(word, WordClass::Modal, kFutureTense) ||
         IsNegation(word);
}

// A word that counts more than one: a plural quantifier (many, several) or "how many".
bool CountsMany(const Lexicon& lexicon, const std::string& word) {
  const WordClassEntry* quantifier = lexicon.Entry(word, WordClass::Quantifier);
  return (quantifier && quantifier->number == kPluralNumber) || PhraseMarkOf(word) == PhraseMark::HowMany;
}

}  // namespace

// The thing is plural when its last word before any preposition that starts a phrase of its own
// is a plural found through its singular's altword, or follows a number above one (four cows) or
// "many" (many people, how many days); it names people when that word does (two brothers).
ThingNumber NumberOfThing(const Lexicon& lexicon, const SentenceCall& call, const PlacedWords& thing) {
  const WordAttributeTable& attrs = call.WordAttributes;
  int head = kNoRow;
  bool counted = false;
  for (size_t i = 0; i < thing.size(); ++i) {
    const std::string& word = thing[i];
    const int r = thing.RowAt(i);
    if (lexicon.Is(word, WordClass::AdditiveCoordinator) || (r != kNoRow && IsPrepositionRow(attrs, r)))
      break;
    if ((r != kNoRow && attrs.Number(r, kAttrTense) == RowTense::NumberWord && word != "one") ||
        CountsMany(lexicon, word))
      counted = true;
    head = r;
  }
  if (head < 0) return counted ? ThingNumber::Things : ThingNumber::One;
  const int nid = attrs.Number(head, kAttrNid);
  const bool plural = counted || (attrs.Text(head, kAttrByAltword) == "1" && nid > Nid::None);
  // A person's word of either gender is one person (a doctor) or, as "people", many.
  if (!plural && nid == Nid::Plural)
    return attrs.Number(head, kAttrEvid) == Evid::HumanPlural ? ThingNumber::People : ThingNumber::Person;
  if (!plural)
    return nid == Nid::Masculine  ? ThingNumber::Man
           : nid == Nid::Feminine ? ThingNumber::Woman
                                  : ThingNumber::One;
  return nid > Nid::None && nid < Nid::NonHuman ? ThingNumber::People : ThingNumber::Things;
}

namespace {

// The word at `at` is a person as the verb's object: an object pronoun or a word for everyone or
// anyone. "her" is the object only where no noun can follow it: at the end, before a phrase of
// its own, an adverb or a preposition (know her well); before any other word it is the
// possessive (her address, her dress).
bool IsPersonObject(const Lexicon& lexicon, const SentenceCall& call, const PlacedWords& words, size_t at) {
  const std::string& word = words[at];
  if (!IsObjectOrPossessive(lexicon, word))
    return IsPersonPronoun(lexicon, word) || lexicon.Is(DictionaryKey(word), WordClass::IndefinitePerson) ||
           PhraseMarkOf(word) == PhraseMark::Everyone;
  if (at + 1 == words.size() || OpensAPhrase(lexicon, words[at + 1])) return true;
  const int next = words.RowAt(at + 1);
  return next != kNoRow &&
         (IsPlainAdverbRow(call.WordAttributes, next) || IsPrepositionRow(call.WordAttributes, next));
}

// Tamil gives these frames' person the object case: one knows or likes அவளை.
bool KeepsAPersonObject(CaseFrame frame) {
  return frame == CaseFrame::DativeKnow || frame == CaseFrame::DativeLike;
}

// A person with an object form of its own (அவளை, அனைவரையும், and யாரையும் of anybody, nobody
// and no one: i know no one here, எனக்கு இங்கே யாரையும் தெரியாது).
bool HasAnObjectForm(const Lexicon& lexicon, const std::string& person) {
  return IsPersonPronoun(lexicon, person) || lexicon.Is(DictionaryKey(person), WordClass::IndefinitePerson) ||
         PhraseMarkOf(person) == PhraseMark::Everyone;
}

// The question words that ask for the thing, which open the sentence: each at its place there.
PlacedWords AskedThing(const std::string& whPhrase, const std::vector<std::string>& sentenceWords) {
  PlacedWords thing;
  for (std::string& word : WordsBetweenBlanks(whPhrase)) {
    const size_t at = thing.size();
    const int row = at < sentenceWords.size() && sentenceWords[at] == word ? static_cast<int>(at) : kNoRow;
    thing.Add(std::move(word), row);
  }
  return thing;
}

// Question words that ask for a thing: what, which, how much and how many, with their noun
// (which book, howmuch money).
bool AsksForAThing(const Lexicon& lexicon, const std::string& whPhrase) {
  const std::vector<std::string> words = WordsBetweenBlanks(whPhrase);
  if (words.empty()) return false;
  const PhraseMark mark = PhraseMarkOf(words.front());
  return lexicon.Is(words.front(), WordClass::ThingQuestion) || mark == PhraseMark::HowMuch ||
         mark == PhraseMark::HowMany;
}

// The thing asked moves only where MoveThingToRest moves a thing: a frame other than the
// addressee's, with a thing.
bool ThingAskedMoves(const FramedClause& clause) {
  return clause.frame != CaseFrame::Addressee && !clause.thing.empty() && clause.thingAsked;
}

}  // namespace

namespace {

// Each frame's name, in the order of CaseFrame: the frame cell of the verb table (for the frames a
// verb may have) and of the framepredicate table, and the frame a trace shows.
struct FrameName {
  CaseFrame frame;
  std::string_view name;
  bool verbCell;
};
constexpr FrameName kFrameNames[] = {{CaseFrame::None, "none", false},
                                     {CaseFrame::DativeNeed, "dative-need", true},
                                     {CaseFrame::DativeWant, "dative-want", true},
                                     {CaseFrame::DativeLike, "dative-like", true},
                                     {CaseFrame::DativeKnow, "dative-know", true},
                                     {CaseFrame::Possessor, "possessor", true},
                                     {CaseFrame::Addressee, "addressee", true},
                                     {CaseFrame::Hearer, "hearer", true},
                                     {CaseFrame::Existential, "existential", false},
                                     {CaseFrame::Age, "age", false},
                                     {CaseFrame::Price, "price", true},
                                     {CaseFrame::Experiencer, "experiencer", false}};
static_assert(std::size(kFrameNames) == static_cast<size_t>(CaseFrame::Experiencer) + 1);

}  // namespace

CaseFrame CaseFrameNamed(std::string_view cell) {
  for (const FrameName& row : kFrameNames)
    if (row.verbCell && row.name == cell) return row.frame;
  return CaseFrame::None;
}

void SetVerbGroup(FramedClause& clause, PlacedWords group) {
  clause.verbGroup = std::move(group.words);
  clause.verbGroupRows = std::move(group.rows);
}

void SetThing(FramedClause& clause, PlacedWords thing) {
  clause.thing = std::move(thing.words);
  clause.thingRows = std::move(thing.rows);
}

void SetAddressee(FramedClause& clause, PlacedWords addressee) {
  clause.addressee = std::move(addressee.words);
  clause.addresseeRows = std::move(addressee.rows);
}

std::string_view CaseFrameName(CaseFrame frame) {
  for (const FrameName& row : kFrameNames)
    if (row.frame == frame) return row.name;
  return "";
}

bool IsVerbAt(const SentenceCall& call, int row) {
  return row != kNoRow && IsVerbOtherThanBe(call.WordAttributes, row);
}

bool OpensAVerb(const Lexicon& lexicon, const SentenceCall& call, const std::string& word, int row) {
  return lexicon.Is(word, WordClass::InfinitiveMarker) ||
         (row != kNoRow && HasVerbCode(call.WordAttributes, row));
}

bool OpensAPhrase(const Lexicon& lexicon, const std::string& word) {
  return lexicon.Is(word, WordClass::Determiner);
}

bool IsObjectOrPossessive(const Lexicon& lexicon, const std::string& word) {
  return lexicon.Is(word, WordClass::ObjectPronoun) && lexicon.Is(word, WordClass::Possessive);
}

bool IsPersonPronoun(const Lexicon& lexicon, const std::string& word) {
  const WordClassEntry* pronoun = lexicon.Entry(word, WordClass::ObjectPronoun);
  return pronoun && pronoun->rational;
}

CaseFrame FrameOfVerbRow(const SentenceCall& call, int verbRow, Dictionary& dictionary) {
  const std::string& idCell = call.WordAttributes.Text(verbRow, kAttrWordid);
  long long wordid = 0;
  const auto parsed = std::from_chars(idCell.data(), idCell.data() + idCell.size(), wordid);
  if (parsed.ec != std::errc() || wordid <= 0) return CaseFrame::None;
  return CaseFrameNamed(VerbFrame(dictionary, wordid));
}

namespace {

// The frames a clause of a subject may take at all: a question opened by question words only where
// they ask for the thing.
bool FramesMayApply(const Lexicon& lexicon, const Constituents& parts, bool whQuestion,
                    const std::string& whPhrase) {
  const bool thingAsked = whQuestion && AsksForAThing(lexicon, whPhrase);
  return !parts.Subject.empty() && (!whQuestion || thingAsked);
}

}  // namespace

std::optional<FramedClause> FindAgeFrames(const SentenceCall& call, const Constituents& parts,
                                          const std::vector<std::string>& sentenceWords, Mood mood,
                                          bool whQuestion, const std::string& whPhrase,
                                          const Lexicon& lexicon) {
  if (whQuestion && !parts.Subject.empty())
    if (std::optional<FramedClause> age = FindAgeQuestionFrame(lexicon, call, parts, sentenceWords, whPhrase))
      return age;
  if (!FramesMayApply(lexicon, parts, whQuestion, whPhrase)) return std::nullopt;
  return FindAgeFrame(lexicon, call, parts, sentenceWords, mood);
}

bool AdjectiveFramesMayApply(const Constituents& parts, bool whQuestion) {
  return !parts.Subject.empty() && !whQuestion;
}

std::optional<FrameVerb> FrameVerbOf(const SentenceCall& call, const Constituents& parts,
                                     const std::vector<std::string>& sentenceWords, Mood mood,
                                     bool whQuestion, const std::string& whPhrase, Dictionary& dictionary) {
  const Lexicon& lexicon = dictionary.WordLexicon();
  if (!FramesMayApply(lexicon, parts, whQuestion, whPhrase)) return std::nullopt;
  FrameVerb verb;
  verb.thingAsked = whQuestion && AsksForAThing(lexicon, whPhrase);
  verb.opener = mood == Mood::AuxQuestion && !sentenceWords.empty() ? sentenceWords.front() : "";
  if (mood != Mood::Statement && mood != Mood::DoQuestion && !IsOneOf(verb.opener, {"does", "will", "would"}))
    return std::nullopt;
  // The verb group as cut: auxiliaries, the verb, and the verb's object.
  verb.group = PlacedWithText(parts.VerbGroup, parts.VerbGroupRows);
  // A question's opening auxiliary leads the group too (would like some tea).
  while (verb.verbAt < verb.group.size() &&
         (FrameAuxiliary(lexicon, verb.group[verb.verbAt]) ||
          (verb.verbAt == 0 && !verb.opener.empty() && verb.group[0] == verb.opener)))
    ++verb.verbAt;
  if (verb.verbAt >= verb.group.size()) return std::nullopt;
  verb.row = verb.group.RowAt(verb.verbAt);
  if (!IsVerbAt(call, verb.row)) return std::nullopt;
  verb.rowTense = call.WordAttributes.Number(verb.row, kAttrTense);
  // A base form that is also its past (cost, put) takes its tense from the clause.
  if (verb.rowTense != RowTense::Present && verb.rowTense != RowTense::Past &&
      verb.rowTense != RowTense::SettledByContext)
    return std::nullopt;
  verb.rest = PlacedWithText(parts.Rest, parts.RestRows);
  verb.frame = FrameOfVerbRow(call, verb.row, dictionary);
  // One listened to is read by the addressee's rule, whatever the mood (FindAddressee).
  if (verb.frame == CaseFrame::None || verb.frame == CaseFrame::Hearer) return std::nullopt;
  if (verb.rowTense == RowTense::SettledByContext && verb.frame != CaseFrame::Price) return std::nullopt;
  if (verb.thingAsked && (verb.frame == CaseFrame::Addressee || verb.verbAt + 1 < verb.group.size()))
    return std::nullopt;
  // "Would you like ...?" offers a thing: it asks what one wants (உனக்குத் தேநீர் வேண்டுமா?).
  // The statement "would like" is the phrase "want" by then.
  if (verb.opener == "would") {
    if (verb.frame != CaseFrame::DativeLike) return std::nullopt;
    verb.frame = CaseFrame::DativeWant;
  }
  return verb;
}

std::optional<FramedClause> FindCaseFrame(const SentenceCall& call,
                                          const std::vector<std::string>& sentenceWords, Mood mood,
                                          const std::string& whPhrase, const std::optional<FrameVerb>& verb,
                                          const Lexicon& lexicon) {
  // The addressee's verb is read by the addressee's rule (FindAddresseeOfFrameVerb).
  if (!verb || verb->frame == CaseFrame::Addressee) return std::nullopt;
  const PlacedWords& group = verb->group;
  const size_t verbAt = verb->verbAt;
  // What follows the verb past its adverbs: "have already eaten" is a perfect, not a possession.
  PlacedWords following = group.From(verbAt + 1);
  following.Append(verb->rest);
  // The negation mark before a negative pronoun (i know no one: know not nobody) negates the
  // clause; the pronoun is the object.
  size_t objectAt = verbAt + 1;
  const bool negatedObject = objectAt + 1 < group.size() && IsNegation(group[objectAt]) &&
                             lexicon.Is(DictionaryKey(group[objectAt + 1]), WordClass::Negative);
  if (negatedObject) {
    ++objectAt;
    following = following.From(1);
  }
  size_t pastAdverbs = 0;
  while (pastAdverbs < following.size() && following.RowAt(pastAdverbs) != kNoRow &&
         IsOnlyAnAdverbRow(call.WordAttributes, following.RowAt(pastAdverbs)))
    ++pastAdverbs;
  if (pastAdverbs < following.size() &&
      OpensAVerb(lexicon, call, following[pastAdverbs], following.RowAt(pastAdverbs)))
    return std::nullopt;

  FramedClause clause;
  clause.frame = verb->frame;
  // A person known or liked keeps the object case (எனக்கு அவளைப் பிடிக்கும், நமக்கு அவனைத்
  // தெரியும்); with any other frame, or a person with no object form of its own (anybody), the
  // clause keeps its verb. "her" before a noun is a possessive (her address), not a person.
  if (objectAt < group.size() && IsPersonObject(lexicon, call, group, objectAt)) {
    if (!KeepsAPersonObject(clause.frame) || !HasAnObjectForm(lexicon, group[objectAt])) return std::nullopt;
    clause.personObject = true;
  }
  clause.negated = negatedObject;
  SetVerbGroup(clause, group.Slice(0, verbAt + 1));
  PlacedWords thing = group.From(objectAt);
  if (verb->thingAsked) {
    thing = AskedThing(whPhrase, sentenceWords);
    clause.thingAsked = true;
  }
  SetThing(clause, thing);
  // A question's auxiliary may have gone before the subject: it is the sentence's first word.
  std::vector<std::string> auxiliaries = group.Slice(0, verbAt).words;
  if (mood != Mood::Statement) auxiliaries.push_back(sentenceWords.front());
  clause.question = mood != Mood::Statement;
  for (const std::string& word : auxiliaries) {
    if (IsNegation(word)) clause.negated = true;
    if (lexicon.Is(word, WordClass::DoAuxiliary, kPastTense)) clause.tense = FrameTense::Past;
    if (lexicon.Is(word, WordClass::Modal, kFutureTense)) clause.tense = FrameTense::Future;
  }
  if (verb->rowTense == RowTense::Past) clause.tense = FrameTense::Past;
  // A price is stated, or asked with "how much" (பயணச்சீட்டின் விலை எவ்வளவு?); "does it cost ...?"
  // and "does not cost" keep the verb.
  if (clause.frame == CaseFrame::Price && (clause.negated || clause.question)) return std::nullopt;
  // Wanting with nothing named as the thing wants what a clause says (he wants that i must read):
  // the verb keeps its own root (விரும்புகிறான்), as வேண்டும் has no thing to be the subject of.
  if (clause.frame == CaseFrame::DativeWant && clause.thing.empty() && verb->rest.empty())
    return std::nullopt;
  clause.thingNumber = NumberOfThing(lexicon, call, thing);
  return clause;
}

ClauseQuestion FramedQuestion(ClauseQuestion question, const FramedClause& clause) {
  if (ThingAskedMoves(clause)) question.WhPhrase.clear();
  return question;
}

namespace {

// rest followed by the words of the clause's rest that the frame did not take.
PlacedWords WithRestNotTaken(PlacedWords rest, const FramedClause& clause, const Constituents& parts) {
  rest.Append(PlacedWithText(parts.Rest, parts.RestRows).From(clause.restWordsTaken));
  return rest;
}

// The constituent's words become placed's, each with its row.
void SetPhrase(PhraseWords& words, PhraseRows& rows, PlacedWords placed) {
  words = std::move(placed.words);
  rows = std::move(placed.rows);
  rows.resize(words.size(), kNoRow);
}

}  // namespace

void MoveThingToRest(const FramedClause& clause, Constituents& parts) {
  const PlacedWords group{clause.verbGroup, clause.verbGroupRows};
  const PlacedWords thing{clause.thing, clause.thingRows};
  if (clause.frame == CaseFrame::Addressee) {
    PlacedWords person{clause.addressee, clause.addresseeRows};
    person.Add(MarkWord(clause.addresseeCase), kNoRow);
    const PlacedWords after{clause.afterAddressee, clause.afterAddresseeRows};
    if (clause.personActs) {
      person.Append(group);
      person.Append(thing);
      SetPhrase(parts.Rest, parts.RestRows, WithRestNotTaken(after, clause, parts));
      SetPhrase(parts.VerbGroup, parts.VerbGroupRows, std::move(person));
      return;
    }
    PlacedWords verbGroup = group;
    verbGroup.Append(thing);
    SetPhrase(parts.VerbGroup, parts.VerbGroupRows, std::move(verbGroup));
    person.Append(after);
    SetPhrase(parts.Rest, parts.RestRows, WithRestNotTaken(std::move(person), clause, parts));
    return;
  }
  SetPhrase(parts.VerbGroup, parts.VerbGroupRows, group);
  if (thing.empty()) return;
  // A person object goes with the subject (FramedSubject); what follows it stays in the rest.
  PlacedWords rest = thing.From(clause.personObject ? 1 : 0);
  if (ThingAskedMoves(clause)) {
    rest.Append(PlacedWithText(parts.VerbTail, parts.VerbTailRows));
    parts.VerbTail.clear();
    parts.VerbTailRows.clear();
  }
  // An adjective's complement may have come from the rest: those words are in the thing now.
  SetPhrase(parts.Rest, parts.RestRows, WithRestNotTaken(std::move(rest), clause, parts));
}

std::string FramedSubject(const Lexicon& lexicon, const std::string& subjectWords,
                          const FramedClause& clause) {
  // The place of a thing that is there keeps its own case (வீட்டில்).
  if (clause.frame == CaseFrame::Existential) return subjectWords;
  std::vector<std::string> words = WordsBetweenBlanks(subjectWords);
  if (words.empty()) return subjectWords;
  // The thing's price: "of" gives the genitive (பயணச்சீட்டின் விலை), a pronoun its possessive
  // (அதன் விலை).
  if (clause.frame == CaseFrame::Price) {
    if (words.back() == "it")
      words.back() = "its";
    else
      words.push_back("of");
    words.push_back("price");
    return JoinWithBlanks(words);
  }
  for (std::string& word : words)
    if (const WordClassEntry* subject = lexicon.Entry(word, WordClass::SubjectPronoun))
      word = subject->object;
  // One has things with one (என்னிடம்) but people, as kin, to one (எனக்கு இரண்டு சகோதரர்கள்).
  const bool person = clause.thingNumber != ThingNumber::One && clause.thingNumber != ThingNumber::Things;
  const bool owner = clause.frame == CaseFrame::Possessor && !person;
  words.push_back(MarkWord(owner ? CaseMark::Owner : CaseMark::For));
  // The person known or liked follows, in the object case (நமக்கு அவளை நன்றாகத் தெரியும்).
  if (clause.personObject && !clause.thing.empty()) {
    words.push_back(clause.thing.front());
    words.push_back(MarkWord(CaseMark::Object));
  }
  return JoinWithBlanks(words);
}

namespace {

// The cells of the framepredicate table besides the frame's (CaseFrameName): the tense's (by
// FrameTense) and the thing's had (by ThingNumber; "" for one thing, where "have" does not agree).
constexpr std::string_view kTenseCells[] = {kPresentTense, kPastTense, kFutureTense};
constexpr std::string_view kThingCells[] = {"", "man", "woman", "people", "things", "person"};

}  // namespace

std::string FramePredicate(const Lexicon& lexicon, const FramedClause& clause) {
  // A thing that is there has the possessor's predicate: it is the subject of இரு in both; "have"
  // agrees with a plural thing or a person, as இரு does (என்னிடம் இரண்டு புத்தகங்கள் இருக்கின்றன,
  // அவளுக்கு ஒரு சகோதரன் இருக்கிறான்).
  const CaseFrame frame = clause.frame == CaseFrame::Existential ? CaseFrame::Possessor : clause.frame;
  const CaseFramePredicate* predicate =
      lexicon.PredicateOf(CaseFrameName(frame), kTenseCells[static_cast<size_t>(clause.tense)],
                          clause.negated, kThingCells[static_cast<size_t>(clause.thingNumber)]);
  if (!predicate) return "";
  return clause.question ? predicate->question : predicate->statement;
}

}  // namespace orunel
