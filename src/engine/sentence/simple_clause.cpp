#include "engine/sentence/simple_clause.h"

#include <algorithm>
#include <iterator>

#include "engine/clause/clause_codes.h"
#include "engine/clause/marks.h"
#include "engine/sentence/shared/row_categories.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// One left-to-right scan finds where the verb group and the rest begin; the fix-ups settle
// questions; the phrases are then built from the words.
class ConstituentCut {
 public:
  ConstituentCut(const SentenceCall& call, const std::vector<std::string>& words, const MoodResult& mood,
                 TranslationContext& context)
      : call_(call),
        attrs_(call.WordAttributes),
        words_(words),
        mood_(mood),
        context_(context),
        question_(mood.Question) {}

  SimpleClauseCut Run() {
    Start();
    Scan();
    FixUps();
    BuildPhrases();
    return {out_, question_};
  }

 private:
  int Last() const { return static_cast<int>(words_.size()) - 1; }
  // Cells of rows the lookup did not fill are empty and read as 0.
  const std::string& W(int r) const { return attrs_.Text(r, kAttrWord); }
  int N(int r, int column) const { return attrs_.Number(r, column); }
  bool Is(const std::string& word, WordClass wordClass) const { return context_.Words().Is(word, wordClass); }
  std::string Word(int index) const {
    return index >= 0 && index <= Last() ? words_[static_cast<size_t>(index)] : std::string();
  }

  void Start();
  void Scan();
  void NominalRow(int i);
  void ToRow(int i);
  void OtherRow(int i);
  bool OpensBeforeSubject(int i) const;
  bool AsksWhatThingIs() const;
  void FixUps();
  void BuildPhrases();
  void PlaceSubject();
  void TakeSubject();
  void TakeVerbGroup();

  const SentenceCall& call_;
  const WordAttributeTable& attrs_;
  const std::vector<std::string>& words_;
  const MoodResult& mood_;
  TranslationContext& context_;
  Constituents out_;
  // The question as the cut finds it, starting from the mood phase's.
  ClauseQuestion question_;

  int scanPos_ = 0;
  int subjectStart_ = 0;
  int verbStart_ = 0;
  int restStart_ = 0;
  bool restFound_ = false;
  int prepStart_ = 0;
  int verbSplit_ = 0;
  int fallbackStart_ = 0;
  bool nounSeen_ = false;
  bool verbSeen_ = false;
  bool initialTo_ = false;
  bool prevNominal_ = false;
  int prevVerbPos_ = 0;
};

void ConstituentCut::Start() {
  // Question words followed at once by the verb are the subject of a question that needs no
  // auxiliary (who came?, which boy won?); it is asked all the same, unless they stand for a
  // leading "no" (no bus came), which asks nothing.
  // A pronoun among the words makes them a clause of their own (what he said is true).
  const int afterWh = question_.LeadingWhCount;
  bool pronounAmongThem = false;
  for (int i = 1; i < afterWh && i <= Last(); ++i)
    if (N(i, kAttrOid) == Oid::PersonalPronoun) pronounAmongThem = true;
  if (question_.Mood == Mood::Statement && afterWh > 0 && afterWh <= Last() && !mood_.WhArticle &&
      !pronounAmongThem && !call_.NoNegation &&
      !StartsWith(question_.WhPhrase, MarkWord(PhraseMark::NotAny)) && IsVerbOtherThanBe(attrs_, afterWh))
    question_.WordAsked = true;
  if (question_.Mood > Mood::Statement || question_.LeadingWhCount > 0) {
    // Skip the question words, the auxiliary or "let", and a "not" after the auxiliary.
    subjectStart_ = question_.LeadingWhCount + (question_.Mood > Mood::Statement ? 1 : 0) +
                    (mood_.NegatedQuestion ? 1 : 0);
  }
  scanPos_ = subjectStart_;
}

void ConstituentCut::Scan() {
  for (int i = subjectStart_; i <= Last(); ++i) {
    const int pid = N(i, kAttrPid);
    if (pid == Pid::Preposition) nounSeen_ = false;
    if (question_.LeadingWhCount > 0 && verbStart_ < 1 && pid == Pid::Preposition && i < Last() &&
        N(i + 1, kAttrVid) <= Vid::None && prepStart_ < 1)
      prepStart_ = i;
    if (question_.LeadingWhCount > 0 && verbStart_ > 0 && restStart_ < 1 && pid == Pid::Preposition &&
        verbSplit_ < 1)
      verbSplit_ = i;

    const std::string& w = W(i);
    const int vid = N(i, kAttrVid);
    if (w != "to" && (vid == Vid::None || N(i, kAttrNid) == Nid::NonHuman) && N(i, kAttrOid) != Oid::Adverb)
      NominalRow(i);
    else if (w == "to" && vid == Vid::None)
      ToRow(i);
    else
      OtherRow(i);
  }
}

void ConstituentCut::NominalRow(int i) {
  const std::string& w = W(i);
  const int vid = N(i, kAttrVid);
  const int nid = N(i, kAttrNid);
  const int tense = N(i, kAttrTense);
  if (i > scanPos_ && verbStart_ == 0 && restStart_ < 1) verbStart_ = scanPos_;
  if (!Is(w, WordClass::PossessiveMarker) && nid == Nid::None && question_.Mood > Mood::Statement &&
      nounSeen_ && verbStart_ == 0 && restStart_ < 1)
    verbStart_ = scanPos_;
  ++scanPos_;
  if (vid <= Vid::None && nid > Nid::None && tense != RowTense::PastParticiple) nounSeen_ = true;
  if (tense == RowTense::Past && nid > Nid::None && i < Last() &&
      !Is(W(i + 1), WordClass::AdditiveCoordinator) && verbStart_ == 0)
    verbStart_ = i;
  if (vid == Vid::None && tense == RowTense::PastParticiple) fallbackStart_ = i;
  if (Is(w, WordClass::PossessiveMarker) && fallbackStart_ <= 0) fallbackStart_ = i - 1;
}

void ConstituentCut::ToRow(int i) {
  const int nextVid = N(i + 1, kAttrVid);
  const int nextTense = N(i + 1, kAttrTense);
  if ((nextVid == Vid::VerbForm || nextVid == Vid::Copula) &&
      (nextTense == RowTense::Present || nextTense == RowTense::SettledByContext) &&
      N(i + 1, kAttrByAltword) == 0) {
    // An infinitive starts the rest.
    restFound_ = true;
    if (verbStart_ == 0) verbStart_ = verbSeen_ ? -1 : i;
    restStart_ = i;
    if (i == 0) {
      initialTo_ = true;
      ++scanPos_;
      restFound_ = false;
      restStart_ = 0;
    }
    return;
  }
  ++scanPos_;
}

void ConstituentCut::OtherRow(int i) {
  const int vid = N(i, kAttrVid);
  const int oid = N(i, kAttrOid);
  if (OpensBeforeSubject(i)) {
    ++scanPos_;
    return;
  }
  if (oid != Oid::Adverb && vid <= Vid::None) {
    if (initialTo_) {
      ++scanPos_;
      initialTo_ = false;
    } else if (!IsNegation(W(i)) && verbStart_ == 0) {
      if (restStart_ < 1) verbStart_ = scanPos_;
    } else {
      ++scanPos_;
    }
    return;
  }

  // A second verb starts the rest.
  if (!prevNominal_ && verbSeen_ && !restFound_ && N(i, kAttrTense) == RowTense::Present &&
      N(scanPos_, kAttrByAltword) == 0 && scanPos_ - 1 != prevVerbPos_ && i > 0 &&
      !Is(W(i - 1), WordClass::AdditiveCoordinator)) {
    restFound_ = true;
    if (verbStart_ == 0) verbStart_ = -1;
    if (oid != Oid::Adverb)
      restStart_ = i;
    else if (i < Last() && N(i + 1, kAttrVid) > Vid::None)
      restStart_ = i;
    else
      restFound_ = false;
  }
  // The first verb starts the verb group.
  if (!verbSeen_) {
    verbSeen_ = true;
    const int before = verbStart_;
    if (restStart_ < 1) verbStart_ = scanPos_;
    if (before == 0 && (question_.LeadingWhCount > 0 || question_.Mood > Mood::Statement) &&
        fallbackStart_ > 0 && (verbStart_ == 0 || restStart_ > 0))
      verbStart_ = fallbackStart_;
  }
  prevNominal_ = N(i, kAttrEvid) > 0 || N(i, kAttrPid) > Pid::None;
  prevVerbPos_ = scanPos_;
  ++scanPos_;
}

// An adverb that opens a statement before its subject ("finally the bus came", "of course i will
// come") belongs with the subject: taken as the first verb it would push the subject into the
// verb group, where it reads as an object.
bool ConstituentCut::OpensBeforeSubject(int i) const {
  if (i != 0 || i >= Last() || question_.Mood != Mood::Statement || question_.LeadingWhCount > 0)
    return false;
  if (N(i, kAttrOid) != Oid::Adverb || N(i, kAttrVid) > Vid::None) return false;
  const int next = i + 1;
  return N(next, kAttrVid) <= Vid::None && N(next, kAttrOid) != Oid::Adverb && !IsNegation(W(next));
}

// "what" or "which" alone, asked with a form of "be" and followed by a subject and no verb.
bool ConstituentCut::AsksWhatThingIs() const {
  const int be = question_.LeadingWhCount;
  return (question_.WhPhrase == "what" || question_.WhPhrase == "which") &&
         question_.Mood == Mood::AuxQuestion && N(be, kAttrVid) == Vid::Copula && !mood_.NegatedQuestion &&
         be < Last() && !verbSeen_;
}

void ConstituentCut::FixUps() {
  const ClauseContext& clause = context_.Clause;
  if (call_.SubClause == 0 && verbStart_ == 0 && question_.Mood > Mood::Statement &&
      question_.LeadingWhCount == 0)
    question_.Mood = Mood::Statement;
  if (restStart_ > 0 && restStart_ == question_.LeadingWhCount && verbStart_ == 0)
    verbStart_ = question_.LeadingWhCount;

  const int q = question_.Mood > Mood::Statement ? 1 : 0;
  const int n = clause.Negation >= Negation::PlacedLast ? 1 : 0;
  if ((verbStart_ == question_.LeadingWhCount + q + n || verbStart_ == 0) &&
      (question_.LeadingWhCount > 0 || question_.Mood > Mood::Statement) && restStart_ == 0) {
    if (AsksWhatThingIs()) {
      // "what is your name", "which is your bag": the words after "be" are the subject, and the
      // question word is its predicate, last (உன் பெயர் என்ன?, உன் பை எது?).
      if (question_.WhPhrase == "which") question_.WhPhrase = MarkWord(ClauseMark::Which);
      verbStart_ = scanPos_;
    } else if (StartsWith(question_.WhPhrase, "which") ||
               StartsWith(question_.WhPhrase, MarkWord(PhraseMark::NotAny))) {
      // The question words belong to the subject ("which boy came", and a leading "no": no bus came).
      // Asked with an auxiliary (which book is on the table) it is still a question.
      if (question_.Mood > Mood::Statement && call_.SubClause == 0) question_.WordAsked = true;
      subjectStart_ = 0;
      verbStart_ = question_.LeadingWhCount;
      question_.WhPhrase.clear();
      question_.LeadingWhCount = 0;
      question_.Mood = Mood::Statement;
    } else if (StartsWith(question_.WhPhrase, "what")) {
      if (question_.WhPhrase == "what") {
        question_.WhPhrase.clear();
        if (question_.Mood > Mood::Statement) question_.WordAsked = true;  // "what is this" is still asked
        question_.Mood = Mood::Statement;
        // "what" stays the subject: the verb group starts after it, at the auxiliary if one was
        // asked with (what is happening) or at the verb (what happened: என்ன நடந்தது). Left out
        // of the subject, the clause read as a command.
        verbStart_ -= n + q;
        subjectStart_ = 0;
      } else {
        verbStart_ = scanPos_;
      }
    } else {
      verbStart_ = scanPos_;
    }
    if (fallbackStart_ > 0 && question_.LeadingWhCount < 1) verbStart_ = fallbackStart_;
  }
  if (!restFound_) restStart_ = Last() + 1;
  // -1 stands for "at the start"; "what" with a negation can step below it.
  if (verbStart_ < 0) verbStart_ = 0;
}

void ConstituentCut::BuildPhrases() {
  if (call_.PhraseDropped) out_.Subject = {"by"};
  if (call_.PhraseDropped) out_.SubjectRows = {kNoRow};
  PlaceSubject();
  TakeVerbGroup();
  if (restFound_) {
    out_.RestRows.reserve(static_cast<size_t>(std::max(Last() - restStart_ + 1, 0)));
    for (int k = restStart_; k <= Last(); ++k) {
      out_.Rest.push_back(Word(k));
      out_.RestRows.push_back(k);
    }
  }

  context_.Word.SubjectAnd = false;
  for (int r = 0; r < verbStart_; ++r) {
    if (N(r, kAttrNid) > Nid::None) out_.LastSubjectNid = attrs_.Text(r, kAttrNid);
    if (Is(W(r), WordClass::AdditiveCoordinator)) context_.Word.SubjectAnd = true;
  }
}

// The subject's words come from one run of places, each word at its own (the relative words in it
// are settled after the cut, in place).
void ConstituentCut::PlaceSubject() {
  const int from = std::max(subjectStart_, 0);
  const int to = std::min(prepStart_ >= 1 ? prepStart_ : verbStart_, Last() + 1);
  TakeSubject();
  if (from >= to) return;
  out_.SubjectRows.reserve(out_.SubjectRows.size() + static_cast<size_t>(to - from));
  for (int k = from; k < to; ++k) out_.SubjectRows.push_back(k);
}

void ConstituentCut::TakeSubject() {
  if (prepStart_ >= 1) {
    for (int k = subjectStart_; k < prepStart_; ++k) out_.Subject.push_back(Word(k));
    for (int k = prepStart_; k < verbStart_; ++k) out_.Prep.push_back(Word(k));
    return;
  }
  out_.SubjectFromWord = subjectStart_;
  out_.SubjectFromPlace = out_.Subject.size();
  for (int k = subjectStart_; k < verbStart_ && k <= Last(); ++k) out_.Subject.push_back(Word(k));
}

void ConstituentCut::TakeVerbGroup() {
  ClauseContext& clause = context_.Clause;
  int letNot = -1;  // the "not" of "let us not", read with the verb group's head
  if (question_.Mood > Mood::Statement) {
    if (question_.Mood < Mood::LetUs && question_.LeadingWhCount > 0) question_.WordAsked = true;
    out_.AuxMoved = true;
    if (question_.Mood == Mood::LetUs || question_.Mood == Mood::LetOther) {
      // "let us go" is a suggestion, போகலாம்: "may" gives the first person that permissive,
      // where "will" now reads as the future.
      out_.VerbGroup = {question_.Mood == Mood::LetUs ? "may" : "shall"};
      out_.VerbGroupRows = {kNoRow};
      // "let us not argue" advises against it, as "need not" does (நாம் வாதிடவேண்டாம்), never
      // the negated future (வாதிடமாட்டோம்) nor the neuter (வாதிடாது).
      if (verbStart_ >= 1 && verbStart_ < restStart_ && IsNegation(Word(verbStart_))) {
        out_.VerbGroup = {MarkWord(ClauseMark::NeedNot)};  // its row stays kNoRow
        letNot = verbStart_;
      }
      question_.Mood = Mood::Statement;
    } else {
      out_.VerbGroup = {W(question_.LeadingWhCount)};
      out_.VerbGroupRows = {question_.LeadingWhCount};
      if (!HasText(out_.Subject)) question_.Mood = Mood::Statement;
    }
    // A negated question's "not" follows its auxiliary (why can't you wait: why can not you wait).
    if (mood_.NegatedQuestion) {
      out_.VerbGroup.push_back("not");
      out_.VerbGroupRows.push_back(question_.LeadingWhCount + 1);
    }
    if (question_.LeadingWhCount > 0) question_.Mood = Mood::Statement;
  }
  if (call_.NoNegation) {
    out_.VerbGroup.push_back("not");
    out_.VerbGroupRows.push_back(kNoRow);
  }

  clause.DroppedNot = false;
  const int tailFrom = verbSplit_ >= 1 ? verbSplit_ : restStart_;
  out_.VerbGroupRows.reserve(out_.VerbGroupRows.size() +
                             static_cast<size_t>(std::max(tailFrom - verbStart_, 0)));
  for (int k = verbStart_; k < restStart_; ++k) {
    const std::string word = Word(k);
    if (k == letNot) continue;
    // A "not" that ends the verb group is not translated as a word.
    if (k == restStart_ - 1 && IsNegation(word)) {
      clause.DroppedNot = true;
      continue;
    }
    if (k >= tailFrom) {
      out_.VerbTail.push_back(word);
      out_.VerbTailRows.push_back(k);
      continue;
    }
    out_.VerbGroup.push_back(word);
    out_.VerbGroupRows.push_back(k);
  }
}

}  // namespace

std::vector<std::string> WordsWithText(const PhraseWords& phrase) {
  std::vector<std::string> words;
  words.reserve(phrase.size());
  std::copy_if(phrase.begin(), phrase.end(), std::back_inserter(words),
               [](const std::string& word) { return !word.empty(); });
  return words;
}

PlacedWords PlacedWithText(const PhraseWords& phrase, const PhraseRows& rows) {
  PlacedWords placed;
  placed.words.reserve(phrase.size());
  placed.rows.reserve(phrase.size());
  for (size_t i = 0; i < phrase.size(); ++i)
    if (!phrase[i].empty()) placed.Add(phrase[i], i < rows.size() ? rows[i] : kNoRow);
  return placed;
}

bool HasText(const PhraseWords& phrase) {
  return std::any_of(phrase.begin(), phrase.end(), [](const std::string& word) { return !word.empty(); });
}

std::string PhraseText(const PhraseWords& phrase) {
  return JoinWithBlanks(WordsWithText(phrase));
}

void PlaceGivenPhrases(const std::vector<std::string>& sentenceWords, Constituents& parts) {
  size_t next = 0;
  const auto place = [&](const PhraseWords& phrase) {
    PhraseRows rows;
    for (const std::string& word : phrase) {
      const auto found =
          std::find(sentenceWords.begin() + static_cast<std::ptrdiff_t>(std::min(next, sentenceWords.size())),
                    sentenceWords.end(), word);
      if (found == sentenceWords.end()) {
        rows.push_back(kNoRow);
        continue;
      }
      next = static_cast<size_t>(found - sentenceWords.begin()) + 1;
      rows.push_back(static_cast<int>(next) - 1);
    }
    return rows;
  };
  parts.SubjectRows = place(parts.Subject);
  parts.VerbGroupRows = place(parts.VerbGroup);
  parts.RestRows = place(parts.Rest);
}

SimpleClauseCut CutConstituents(const SentenceCall& call, const std::vector<std::string>& sentenceWords,
                                const MoodResult& mood, TranslationContext& context) {
  return ConstituentCut(call, sentenceWords, mood, context).Run();
}

}  // namespace orunel
