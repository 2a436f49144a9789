#include "engine/sentence/frame/existential_clauses.h"

#include "dictionary/word_codes.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/marks.h"
#include "engine/sentence/shared/row_categories.h"
#include "platform/byte_text.h"

namespace orunel {
namespace {

class ExistentialCut {
 public:
  ExistentialCut(const Lexicon& lexicon, const SentenceCall& call,
                 const std::vector<std::string>& sentenceWords)
      : lexicon_(lexicon), call_(call) {
    // A sentence word's place is its looked-up row.
    words_.reserve(sentenceWords.size());
    rows_.reserve(sentenceWords.size());
    for (size_t k = 0; k < sentenceWords.size(); ++k) {
      if (sentenceWords[k].empty()) continue;
      words_.push_back(sentenceWords[k]);
      rows_.push_back(static_cast<int>(k));
    }
  }

  std::optional<FramedClause> Run() {
    if (!ReadOpening() || !SplitThingAndPlace()) return std::nullopt;
    return clause_;
  }

 private:
  bool At(size_t i, const char* word) const { return i < words_.size() && words_[i] == word; }
  bool NegationAt(size_t i) const { return i < words_.size() && IsNegation(words_[i]); }
  bool BaseCopulaAt(size_t i) const {
    return i < words_.size() && lexicon_.Is(words_[i], WordClass::BaseCopula);
  }
  bool ReadOpening();
  bool ReadBe(size_t at);
  bool ReadHowMany();
  bool SplitThingAndPlace();
  bool EndsTheThing(size_t i, bool headSeen) const;
  bool OpensAClause(size_t i) const;
  bool IsVerb(size_t i) const;

  // A form of "be" with a tense: is, are, was, were.
  bool IsFiniteBe(const std::string& word) const {
    return lexicon_.Is(word, WordClass::Copula, kPresentTense) ||
           lexicon_.Is(word, WordClass::Copula, kPastTense);
  }

  const Lexicon& lexicon_;
  const SentenceCall& call_;
  std::vector<std::string> words_;
  std::vector<int> rows_;  // the row of each word
  FramedClause clause_;
  PlacedWords thing_;  // the clause's thing, with the rows of its words
  size_t tailAt_ = 0;
};

// there is / there are not / there will be; is there / are there not / will there be.
bool ExistentialCut::ReadOpening() {
  clause_.frame = CaseFrame::Existential;
  if (At(0, "there")) return ReadBe(1);
  if (!words_.empty() && PhraseMarkOf(words_[0]) == PhraseMark::HowMany) return ReadHowMany();
  if (At(1, "there") || (NegationAt(1) && At(2, "there"))) {
    clause_.question = true;
    clause_.negated = NegationAt(1);
    if (!ReadBe(0)) return false;
    tailAt_ = clause_.negated ? 3 : 2;
    if (clause_.tense == FrameTense::Future) {
      // will there be: the "be" follows "there".
      if (!BaseCopulaAt(tailAt_)) return false;
      ++tailAt_;
    }
    if (NegationAt(tailAt_)) {
      clause_.negated = true;
      ++tailAt_;
    }
    return true;
  }
  return false;
}

// how many boys are there in the class: the question words and their noun are the thing, which
// the predicate states (வகுப்பில் எத்தனை பையன்கள் இருக்கிறார்கள்?).
bool ExistentialCut::ReadHowMany() {
  size_t be = 1;
  while (be < words_.size() && !IsFiniteBe(words_[be])) ++be;
  if (be < 2 || !At(be + 1, "there") || !ReadBe(be)) return false;
  if (clause_.negated) return false;
  for (size_t i = 0; i < be; ++i) thing_.Add(words_[i], rows_[i]);
  clause_.countAsked = true;
  tailAt_ = be + 2;
  return true;
}

// The form of "be" at the place; a statement's tail starts after it (and a "not").
bool ExistentialCut::ReadBe(size_t at) {
  if (at >= words_.size()) return false;
  const std::string& be = words_[at];
  if (lexicon_.Is(be, WordClass::Copula, kPresentTense))
    clause_.tense = FrameTense::Present;
  else if (lexicon_.Is(be, WordClass::Copula, kPastTense))
    clause_.tense = FrameTense::Past;
  else if (lexicon_.Is(be, WordClass::Modal, kFutureTense))
    clause_.tense = FrameTense::Future;
  else
    return false;
  SetVerbGroup(clause_, {{be}, {rows_[at]}});
  if (clause_.question) return true;
  tailAt_ = at + 1;
  if (NegationAt(tailAt_)) {
    clause_.negated = true;
    ++tailAt_;
  }
  if (clause_.tense == FrameTense::Future) {
    if (!BaseCopulaAt(tailAt_)) return false;
    ++tailAt_;
  }
  return true;
}

// The thing runs from the tail's start to the first preposition or adverb after its head noun
// ("of" stays in it: a cup of tea); the place or time is the rest.
bool ExistentialCut::SplitThingAndPlace() {
  bool headSeen = clause_.countAsked;
  bool inPlace = clause_.countAsked;
  for (size_t i = tailAt_; i < words_.size(); ++i) {
    const std::string& word = words_[i];
    if (OpensAClause(i)) return false;
    if (!inPlace && EndsTheThing(i, headSeen)) inPlace = true;
    if (inPlace) {
      clause_.place.push_back(word);
      clause_.placeRows.push_back(rows_[i]);
      continue;
    }
    // "no" and "any" before the thing: Tamil says only that it is not there (பால் இல்லை).
    if (thing_.empty() && IsOneOf(word, {"no", "any"})) {
      if (word == "no") clause_.negated = true;
      // "no one" is nobody (யாரும் இல்லை).
      if (word == "no" && i + 1 < words_.size() && words_[i + 1] == "one") {
        thing_.Add("nobody", kNoRow);
        ++i;
      }
      continue;
    }
    // Nothing and nobody are there: the predicate is negative (எதுவும் இல்லை, யாரும் இல்லை).
    if (thing_.empty() && lexicon_.Is(word, WordClass::Negative)) clause_.negated = true;
    thing_.Add(word, rows_[i]);
    if (call_.WordAttributes.Number(rows_[i], kAttrNid) > Nid::None) headSeen = true;
  }
  if (thing_.empty()) return false;
  SetThing(clause_, thing_);
  clause_.thingNumber = NumberOfThing(lexicon_, call_, thing_);
  return true;
}

bool ExistentialCut::EndsTheThing(size_t i, bool headSeen) const {
  const std::string& word = words_[i];
  if (lexicon_.Is(word, WordClass::PlaceDemonstrative)) return true;
  if (!headSeen || word == "of") return false;
  const WordAttributeTable& attrs = call_.WordAttributes;
  return IsPrepositionRow(attrs, rows_[i]) || IsPlainAdverbRow(attrs, rows_[i]);
}

// A verb, an infinitive or a relative word: the tail is a clause of its own (there is a man
// waiting, there is nothing to eat, there is a boy who sings), which this cut does not read.
bool ExistentialCut::OpensAClause(size_t i) const {
  const std::string& word = words_[i];
  if (lexicon_.Is(word, WordClass::Relative) || lexicon_.Is(word, WordClass::Coordinator)) return true;
  // "to" before a verb is its infinitive; before a place it says where to (a bus to madurai).
  if (lexicon_.Is(word, WordClass::InfinitiveMarker)) return i + 1 >= words_.size() || IsVerb(i + 1);
  return IsVerb(i);
}

bool ExistentialCut::IsVerb(size_t i) const {
  return IsVerbNotNoun(call_.WordAttributes, rows_[i]);
}

}  // namespace

std::optional<FramedClause> FindExistential(const Lexicon& lexicon, const SentenceCall& call,
                                            const std::vector<std::string>& sentenceWords) {
  return ExistentialCut(lexicon, call, sentenceWords).Run();
}

ClauseQuestion ExistentialQuestion(ClauseQuestion question, const FramedClause& clause) {
  if (clause.question) question.Mood = Mood::AuxQuestion;
  if (clause.countAsked) {
    question.WhPhrase.clear();
    question.LeadingWhCount = 0;
    question.Mood = Mood::Statement;
    question.WordAsked = true;
  }
  return question;
}

Constituents ExistentialParts(const FramedClause& clause) {
  Constituents parts;
  parts.Subject = clause.place;
  parts.SubjectRows = clause.placeRows;
  parts.VerbGroup = clause.verbGroup;
  parts.VerbGroupRows = clause.verbGroupRows;
  parts.Rest = clause.thing;
  parts.RestRows = clause.thingRows;
  return parts;
}

}  // namespace orunel
