#include "engine/sentence/rows/mood.h"

#include <utility>

#include "dictionary/word_codes.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/marks.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/sentence/shared/held_parts.h"
#include "engine/sentence/shared/word_attributes.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// A numeric cell that holds no number belongs to a row the lookup did not fill; the phase counts
// such a cell as meeting the test that reads it.
bool Unreadable(const WordAttributeTable& attrs, int row, int column) {
  const std::string& cell = attrs.Text(row, column);
  if (cell.empty()) return true;
  size_t at = cell[0] == '-' || cell[0] == '+' ? 1 : 0;
  if (at >= cell.size()) return true;
  for (; at < cell.size(); ++at)
    if (cell[at] < '0' || cell[at] > '9') return true;
  return false;
}

bool StartsWithText(const std::string& text, const std::string& prefix) {
  return StartsWith(text, prefix);
}

class MoodPhase {
 public:
  MoodPhase(SentenceCall& call, std::vector<std::string>& words, TranslationContext& context)
      : call_(call), attrs_(call.WordAttributes), words_(words), context_(context) {}

  MoodResult Run() {
    result_.Question.Mood = context_.Clause.Mood;
    CollectQuestionWords();
    SetMood();
    FirstRetagging();
    SecondRetagging();
    ThreeRowRule();
    return result_;
  }

 private:
  int Last() const { return static_cast<int>(words_.size()) - 1; }
  const std::string& W(int r) const { return attrs_.Text(r, kAttrWord); }
  int N(int r, int column) const { return attrs_.Number(r, column); }
  bool Form(int r) const {
    const int vid = N(r, kAttrVid);
    const int tense = N(r, kAttrTense);
    return (vid == Vid::PresentParticiple && tense == RowTense::PresentParticiple) ||
           (vid == Vid::VerbForm && (tense == RowTense::Past || tense == RowTense::PastParticiple));
  }
  bool AllCodesZero(int r) const {
    return N(r, kAttrVid) == Vid::None && N(r, kAttrNid) == Nid::None && N(r, kAttrEvid) == 0 &&
           N(r, kAttrPid) == Pid::None;
  }
  void MarkNoun(int r) { attrs_.Set(r, kAttrNid, "8"); }
  bool IsPreposition(int r) const {
    return N(r, kAttrVid) == Vid::None && N(r, kAttrPid) == Pid::Preposition;
  }

  void CollectQuestionWords();
  bool GoesOn(int i) const;
  bool PredicateFollows(int k) const;
  bool HaveWithoutParticiple(int k) const;
  bool ForbidsBeforeNoun(int k) const;
  bool DoesWithoutVerb(int k) const;
  bool WishesOrAllows(int k) const;
  void PutSubjectFirst();
  bool StatesWithoutSubject(int k) const;
  bool AfterClauseSubject(int p) const;
  void SetMood();
  void FirstRetagging();
  void RetagAsNoun(int i);
  void SecondRetagging();
  void ThreeRowRule();

  SentenceCall& call_;
  WordAttributeTable& attrs_;
  std::vector<std::string>& words_;
  TranslationContext& context_;

  // I, me, we, us: "let" before them asks the speaker's leave (let us go), else another's.
  bool IsFirstPerson(const std::string& word) const {
    const Lexicon& lexicon = context_.Words();
    const WordClassEntry* pronoun = lexicon.Entry(word, WordClass::SubjectPronoun);
    if (!pronoun) pronoun = lexicon.Entry(word, WordClass::ObjectPronoun);
    return pronoun && pronoun->person == 1;
  }
  MoodResult result_;
};

void MoodPhase::CollectQuestionWords() {
  ClauseQuestion& question = result_.Question;
  if (N(0, kAttrOid) != Oid::QuestionWord) return;
  const int last = Last();
  const Lexicon& lexicon = context_.Words();
  for (int i = 0; i <= last; ++i) {
    if (Unreadable(attrs_, i, kAttrVid) || N(i, kAttrVid) > Vid::None) break;
    // A subject after the question word opens the clause it asks about (i know what she said,
    // tell me what the man wants): the question words end before it.
    if (i > 0 && !StartsWith(question.WhPhrase, MarkWord(PhraseMark::NotAny)) &&
        (lexicon.Is(W(i), WordClass::SubjectPronoun) || lexicon.Is(W(i), WordClass::Article) ||
         lexicon.Is(W(i), WordClass::Possessive)))
      break;
    if (i < last) {
      if (Unreadable(attrs_, i + 1, kAttrVid) || Unreadable(attrs_, i + 1, kAttrTense)) break;
      // An infinitive "to" ends the question words.
      const int nextTense = N(i + 1, kAttrTense);
      if (context_.Words().Is(W(i), WordClass::InfinitiveMarker) && N(i + 1, kAttrVid) == Vid::VerbForm &&
          (nextTense == RowTense::Present || nextTense == RowTense::SettledByContext))
        break;
    }
    if (IsArt(context_.Words(), W(i))) result_.WhArticle = true;
    if (!question.WhPhrase.empty()) question.WhPhrase += " ";
    question.WhPhrase += W(i);
    ++question.LeadingWhCount;
    if (!GoesOn(i)) break;
  }
  context_.Options.OInf = 1;
}

// After an auxiliary that opens the clause a question puts its subject; a verb form, an adjective
// or an adverb there ("was settled in a job", "could not well refuse", "and was gone") is the
// predicate of a subject left unsaid: a statement. So is a word no subject begins with: a
// preposition (was in full possession, do as you like), a second "be" (could be alone, had been
// at work), a reflexive (is not itself the subject), or a quantifier that floats before an
// adjective, an adverb or a preposition (were all asleep, was all in at the end). A case mark there
// is looked past; the ability mark (can you swim: is, able, you) stands where phrase matching put
// it for a question.
bool MoodPhase::PredicateFollows(int k) const {
  int next = k + 1;
  if (next < Last() && IsNegation(W(next))) ++next;
  if (next < Last() && CaseMarkOfLookedUp(W(next)) != CaseMark::None) ++next;  // an implied "to"
  if (next > Last() || Unreadable(attrs_, next, kAttrVid) || IsMarkedWord(W(next))) return false;
  const Lexicon& lexicon = context_.Words();
  if (N(next, kAttrVid) == Vid::Copula || lexicon.Is(W(next), WordClass::Reflexive)) return true;
  if (IsPreposition(next)) return true;
  if (!context_.Buffers.EndsWithQuestionMark && lexicon.Is(W(next), WordClass::Quantifier) && next < Last() &&
      !Unreadable(attrs_, next + 1, kAttrVid) && N(next + 1, kAttrNid) == Nid::None &&
      !lexicon.Is(W(next + 1), WordClass::Article) &&
      (N(next + 1, kAttrOid) == Oid::Adjective || N(next + 1, kAttrOid) == Oid::Adverb ||
       IsPreposition(next + 1)))
    return true;
  if (N(next, kAttrNid) > Nid::None) return false;
  // What opens a subject (is there, are these, can everyone, is your) asks.
  if (OpensSubject(lexicon, W(next))) return false;
  const int vid = N(next, kAttrVid);
  const int oid = N(next, kAttrOid);
  return vid == Vid::VerbForm || vid == Vid::PresentParticiple || oid == Oid::Adjective || oid == Oid::Adverb;
}

// "had" that opens the clause with no participle after it is the verb of having (had difficulty
// walking, had us a high old time), not the auxiliary of a question. ("has" and "have" are left
// to ask: a clause without its subject would read "have" as a command.)
bool MoodPhase::HaveWithoutParticiple(int k) const {
  if (context_.Buffers.EndsWithQuestionMark || N(k, kAttrVid) != Vid::VerbForm ||
      N(k, kAttrPid) != Pid::PastPerfect)
    return false;
  for (int r = k + 1; r <= Last(); ++r) {
    if (Unreadable(attrs_, r, kAttrVid)) return false;
    const int tense = N(r, kAttrTense);
    if ((N(r, kAttrVid) == Vid::VerbForm || N(r, kAttrVid) == Vid::Copula) &&
        (tense == RowTense::Past || tense == RowTense::PastParticiple))
      return false;
  }
  return true;
}

// "do not" before a bare singular noun (don't strain your mind: the verb read as a noun) forbids;
// a question puts a subject there (don't you know).
bool MoodPhase::ForbidsBeforeNoun(int k) const {
  if (context_.Buffers.EndsWithQuestionMark || !context_.Words().Is(W(k), WordClass::DoAuxiliary) ||
      k + 2 > Last() || !IsNegation(W(k + 1)) || Unreadable(attrs_, k + 2, kAttrNid))
    return false;
  return N(k + 2, kAttrNid) == Nid::NonHuman && N(k + 2, kAttrOid) == Oid::Other &&
         N(k + 2, kAttrVid) == Vid::None;
}

// A "do" that asks carries the verb of its clause after the subject (do you know, did the bus
// come); with no verb after it, "do" is the verb itself (do it now, he did so do it): a command
// or a statement. A person alone after it asks the verb left unsaid (did you, do they); so does
// any "do" before "?". "does" with no subject before it is left to ask: said without one it reads
// as a command (does her shopping: செய்).
bool MoodPhase::DoesWithoutVerb(int k) const {
  const Lexicon& lexicon = context_.Words();
  const WordClassEntry* doWord = lexicon.Entry(W(k), WordClass::DoAuxiliary);
  if (context_.Buffers.EndsWithQuestionMark || !doWord || doWord->person == 3) return false;
  const WordClassEntry* person = lexicon.Entry(W(k + 1), WordClass::SubjectPronoun);
  if (k + 1 == Last() && person && person->rational) return false;
  for (int r = k + 1; r <= Last(); ++r)
    if (Unreadable(attrs_, r, kAttrVid) || (N(r, kAttrVid) > Vid::None && !IsNegation(W(r)))) return false;
  return true;
}

// "may" before a bare noun and a verb wishes (may god keep you) or allows (may parents reside in
// florida); asking leave takes a pronoun (may i come in, may he stay).
bool MoodPhase::WishesOrAllows(int k) const {
  if (k != 0 || context_.Buffers.EndsWithQuestionMark || LowerAscii(W(k)) != "may" || k + 2 > Last() ||
      Unreadable(attrs_, k + 2, kAttrVid))
    return false;
  const Lexicon& lexicon = context_.Words();
  const std::string& subject = W(k + 1);
  return N(k + 1, kAttrNid) > Nid::None && N(k + 1, kAttrOid) == Oid::Other &&
         N(k + 1, kAttrVid) == Vid::None && !lexicon.Is(subject, WordClass::Demonstrative) &&
         !lexicon.Is(subject, WordClass::IndefinitePerson) &&
         !lexicon.Is(subject, WordClass::IndefiniteThing) && N(k + 2, kAttrVid) == Vid::VerbForm;
}

// The subject goes before "may" (parents may reside): the statement's order.
void MoodPhase::PutSubjectFirst() {
  if (words_.size() < 2 || words_[0] != W(0) || words_[1] != W(1)) return;
  const WordAttributeTable::Row may = attrs_.GetRow(0);
  attrs_.SetRow(0, attrs_.GetRow(1));
  attrs_.SetRow(1, may);
  std::swap(words_[0], words_[1]);
  if (call_.VerbNounFlags.size() >= 2)
    std::vector<bool>::swap(call_.VerbNounFlags[0], call_.VerbNounFlags[1]);
}

// The auxiliary that opens the clause does not ask: what follows it is no subject. The readings
// that a question could share (a bare noun after "do not" or "may", "had" with no participle, a
// floating quantifier, "do" with no verb after it) give way to the English's own "?".
bool MoodPhase::StatesWithoutSubject(int k) const {
  if (k != 0) return false;
  return PredicateFollows(k) || HaveWithoutParticiple(k) || ForbidsBeforeNoun(k) || DoesWithoutVerb(k);
}

// The row p ends the subject of a clause: a subject pronoun (she said), or a noun phrase that a
// question word opening a clause inside the sentence leads (i know what the man said). The form
// after it is that clause's verb, not a noun.
bool MoodPhase::AfterClauseSubject(int p) const {
  const Lexicon& lexicon = context_.Words();
  if (lexicon.Is(W(p), WordClass::SubjectPronoun) && N(p, kAttrOid) == Oid::PersonalPronoun) return true;
  if (N(p, kAttrNid) <= Nid::None || N(p, kAttrVid) > Vid::None) return false;
  for (int r = p - 1; r > 0; --r) {
    if (lexicon.Is(W(r), WordClass::QuestionConnector)) return true;
    if (N(r, kAttrVid) > Vid::None || N(r, kAttrPid) > Pid::None) return false;
  }
  return false;
}

bool MoodPhase::GoesOn(int i) const {
  // A phrase id opening the question ("howmany", "whattime") is read by its key.
  const std::string phrase = DictionaryKey(result_.Question.WhPhrase);
  if (i < Last() && phrase == "how" && N(i + 1, kAttrOid) == Oid::Adverb) return true;
  if (phrase == MakeToken(kHeldTextPrefix, 0)) return true;
  // A leading "no" goes on over its noun as "which" does (no big bus).
  if (StartsWith(result_.Question.WhPhrase, MarkWord(PhraseMark::NotAny))) return true;
  // "how" alone goes on only before an adverb (above); a phrase id after it ("howmany") goes on.
  for (const std::string& head : context_.Words().Members(WordClass::QuestionPhraseHead))
    if (StartsWithText(phrase, head) && (head != "how" || phrase.size() > head.size())) return true;
  return false;
}

void MoodPhase::SetMood() {
  ClauseQuestion& question = result_.Question;
  const int k = question.LeadingWhCount;
  if (k >= Last()) return;  // no word follows the mood word
  const std::string w = LowerAscii(W(k));
  const bool unfilled =
      Unreadable(attrs_, k, kAttrVid) || Unreadable(attrs_, k, kAttrEvid) || Unreadable(attrs_, k, kAttrPid);
  const int vid = N(k, kAttrVid);
  if (k == 0 && context_.Words().Is(w, WordClass::YesNoConnector)) {
    // The clause a yes-no connector opens asks in statement order, as a question whose "do" is
    // gone: its verb takes the question ending (அவள் வருவாளா என்று).
    question.Mood = Mood::DoQuestion;
  } else if ((k == 0 && vid == Vid::Copula && context_.Words().Is(w, WordClass::BaseCopula)) ||
             StartsWith(question.WhPhrase, MarkWord(PhraseMark::NotAny))) {
    // "be" opens a command (be careful, be a good boy), never a question; nor does a leading "no"
    // and its noun before the verb ask (no mail is delivered on holidays).
    question.Mood = Mood::Statement;
  } else if (WishesOrAllows(k)) {
    PutSubjectFirst();
    question.Mood = Mood::Statement;
  } else if ((context_.Words().Is(w, WordClass::DoAuxiliary) || unfilled || vid == Vid::Copula ||
              (vid > Vid::None && (N(k, kAttrEvid) > 0 || N(k, kAttrPid) > Pid::None))) &&
             !StatesWithoutSubject(k)) {
    question.Mood = w == "do" || w == "did" ? Mood::DoQuestion : Mood::AuxQuestion;
    result_.NegatedQuestion = IsNegation(W(k + 1));
  } else if (w == "let" && call_.PersonVerb != VerbTraits::Complement::Let) {
    // "let" with a person and a verb after it lets them act (causative_verbs): a command.
    question.Mood = IsFirstPerson(W(k + 1)) ? Mood::LetUs : Mood::LetOther;
  } else if (call_.SubClause == 0) {
    question.Mood = Mood::Statement;
  }
}

void MoodPhase::FirstRetagging() {
  const Mood mood = result_.Question.Mood;
  for (int i = 0; i < call_.WordRowCount; ++i) {
    // A form after a determiner or adjective in an auxiliary question.
    if (i > 0 && mood == Mood::AuxQuestion && Form(i) && AllCodesZero(i - 1) &&
        (N(i - 1, kAttrOid) == Oid::Other || N(i - 1, kAttrOid) == Oid::Adjective))
      MarkNoun(i);

    const int vid = N(i, kAttrVid);
    const int tense = N(i, kAttrTense);
    const bool presentParticiple = vid == Vid::PresentParticiple && tense == RowTense::PresentParticiple &&
                                   (mood != Mood::AuxQuestion || i == 1);
    const bool pastParticiple =
        vid == Vid::VerbForm && tense == RowTense::PastParticiple && mood == Mood::Statement;
    const bool pastForm = vid == Vid::VerbForm && tense == RowTense::Past && mood == Mood::Statement &&
                          (call_.MainVerbCount > 1 || call_.Vid5Count > 0);
    if (presentParticiple || pastParticiple || pastForm) RetagAsNoun(i);
  }
}

// A form that serves as a noun, unless the row before makes it a verb (have/had, a copula, an
// adverb).
void MoodPhase::RetagAsNoun(int i) {
  if (i == 0) {
    MarkNoun(0);
    result_.NounRetagged = true;
    return;
  }
  if (result_.Question.Mood == Mood::AuxQuestion && i == 1) {
    MarkNoun(i);
    result_.NounRetagged = true;
  }
  const int p = i - 1;
  const int vid = N(p, kAttrVid);
  const int pid = N(p, kAttrPid);
  const bool keepsVerb = (vid == Vid::VerbForm && (pid == Pid::PresentPerfect || pid == Pid::PastPerfect)) ||
                         vid == Vid::Copula || (AllCodesZero(p) && N(p, kAttrOid) == Oid::Adverb);
  if (keepsVerb || AfterClauseSubject(p)) return;
  MarkNoun(i);
  result_.NounRetagged = true;
}

void MoodPhase::SecondRetagging() {
  for (int i = 0; i < call_.WordRowCount; ++i) {
    const int tense = N(i, kAttrTense);
    if (N(i, kAttrNid) != Nid::NonHuman || (tense != RowTense::Past && tense != RowTense::PastParticiple))
      continue;
    if (i > 0 && context_.Words().Is(W(i - 1), WordClass::Article)) continue;
    attrs_.Set(i, kAttrNid, "1");
  }
}

void MoodPhase::ThreeRowRule() {
  context_.Clause.ImperativeCheck = 0;
  if (!result_.NounRetagged || call_.WordRowCount != 3) return;
  if (N(2, kAttrVid) != Vid::PresentParticiple || N(1, kAttrVid) != Vid::Copula) return;
  result_.Vid5Dropped = true;
  context_.Clause.ImperativeCheck = 1;
  if (words_.size() > 1) words_[1].clear();
  MarkNoun(2);
}

}  // namespace

MoodResult FindMood(SentenceCall& call, std::vector<std::string>& sentenceWords,
                    TranslationContext& context) {
  return MoodPhase(call, sentenceWords, context).Run();
}

void SettleQuestion(const ClauseQuestion& question, MoodResult& mood, ClauseContext& clause) {
  mood.Question = question;
  clause.Mood = question.Mood;
  clause.LeadingWhCount = question.LeadingWhCount;
  if (question.WordAsked) clause.QuestionWordAsked = true;
}

}  // namespace orunel
