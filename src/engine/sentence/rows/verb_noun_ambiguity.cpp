#include "engine/sentence/rows/verb_noun_ambiguity.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "dictionary/word_codes.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/marks.h"
#include "engine/clause/numeric_text.h"
#include "engine/sentence/shared/row_categories.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

class VerbNounPass {
 public:
  VerbNounPass(const Lexicon& lexicon, SentenceCall& call, std::vector<std::string>& words,
               const VerbNounInputs& in, NewWordHost& host)
      : lexicon_(lexicon), call_(call), attrs_(call.WordAttributes), words_(words), in_(in), host_(host) {
    call_.VerbNounFlags.resize(static_cast<size_t>(std::max(attrs_.Rows(), call_.WordRowCount)), false);
  }

  void Run() {
    int auxiliaries = 0;
    for (int r = 0; r < call_.WordRowCount; ++r) {
      if (Flagged(r)) {
        // A word its sentence decided already is not decided again in a clause cut from it. While
        // the user is asked, each clause decides its words as a sentence does: its questions quote
        // the clause.
        const HeldReading carried = CarriedReading(r);
        if (carried != HeldReading::None && !UserAsked()) {
          ++call_.DecisionsCarried;
          HoldAsNoun(r);
          if (carried == HeldReading::Adjective) HoldAsAdjectiveNoted(r);
        } else {
          ++call_.Decisions;
          DecideRow(r, auxiliaries);
        }
      }
      if (IsAuxiliary(W(r))) ++auxiliaries;
    }
  }

 private:
  const std::string& W(int r) const { return attrs_.Text(r, kAttrWord); }
  int N(int r, int column) const { return attrs_.Number(r, column); }
  bool IsAuxiliary(const std::string& word) const { return lexicon_.Is(word, WordClass::Auxiliary); }
  bool Flagged(int r) const {
    return r >= 0 && r < static_cast<int>(call_.VerbNounFlags.size()) &&
           call_.VerbNounFlags[static_cast<size_t>(r)];
  }
  void Unflag(int r) {
    if (r >= 0 && r < static_cast<int>(call_.VerbNounFlags.size()))
      call_.VerbNounFlags[static_cast<size_t>(r)] = false;
  }
  bool UserAsked() const { return in_.OGAmb != 0; }
  bool BaseForm(int r) const { return N(r, kAttrVid) == Vid::VerbForm && N(r, kAttrTense) < RowTense::Past; }
  bool PresentParticiple(int r) const {
    return N(r, kAttrVid) == Vid::PresentParticiple && N(r, kAttrTense) == RowTense::PresentParticiple;
  }
  bool SharedParticipleForm(int r) const {
    return N(r, kAttrVid) == Vid::VerbForm && N(r, kAttrTense) == RowTense::SettledByContext;
  }
  bool ParticipleForm(int r) const {
    return PresentParticiple(r) || (N(r, kAttrVid) == Vid::VerbForm && N(r, kAttrTense) > RowTense::Present);
  }

  bool AskVerb(int r) {
    return host_.AskYesNoQuestion("In the Sentence '" + WithMarksShownAsWords(in_.Sentence) +
                                  ".'  Is the Word '" + W(r) + "'  a verb");
  }
  bool AskNoun(int r) {
    return host_.AskYesNoQuestion("In the Sentence '" + WithMarksShownAsWords(in_.Sentence) +
                                  ".'  Is the Word '" + W(r) + "'  a Noun");
  }

  void SettleVerb(int r) {
    Unflag(r);
    ++call_.PlainVerbCount;
  }
  void SettleVerbRewritten(int r) {
    SettleVerb(r);
    attrs_.Set(r, kAttrVid, "1");
    attrs_.Set(r, kAttrNid, "0");
  }

  void DecideRow(int r, int auxiliaries);
  bool VerbAfter(int r) const;
  bool SFormAfterOpeningSubject(int r) const;
  bool VerbAfterHeadedClause(int r) const;
  bool AbilityPhrase() const;
  bool NegatedCopulaPredicate(int r) const;
  bool CopulaQuestionPredicate(int r) const;
  // The word held as a noun (and then perhaps as an adjective), noted in the sentence's memory for
  // the clauses cut from it.
  void HoldAsNoun(int r) {
    HoldWordAsNoun(call_, words_, in_.HeldWords, r);
    if (call_.Memory) call_.Memory->NoteHeld(W(r), HeldReading::Noun);
  }
  void HoldAsAdjectiveNoted(int r) {
    HoldAsAdjective(call_, r);
    if (call_.Memory) call_.Memory->NoteHeld(W(r), HeldReading::Adjective);
  }
  HeldReading CarriedReading(int r) const {
    return r < static_cast<int>(call_.CarriedReadings.size()) ? call_.CarriedReadings[static_cast<size_t>(r)]
                                                              : HeldReading::None;
  }

  const Lexicon& lexicon_;
  SentenceCall& call_;
  WordAttributeTable& attrs_;
  std::vector<std::string>& words_;
  const VerbNounInputs& in_;
  NewWordHost& host_;
};

void VerbNounPass::DecideRow(int r, int auxiliaries) {
  bool ask = false;
  bool noun = false;
  bool nextIsVerbLike = false;

  if (r + 1 < call_.WordRowCount) {
    const int nextVid = N(r + 1, kAttrVid);
    nextIsVerbLike = nextVid == Vid::Copula || (nextVid == Vid::VerbForm &&
                                                (N(r + 1, kAttrEvid) > 0 || N(r + 1, kAttrPid) > Pid::None));
    if (nextVid > Vid::None) {
      if (UserAsked())
        ask = !PresentParticiple(r);
      else
        noun = true;
    }
  }

  bool articleBefore = false;
  bool subjectBefore = false;
  bool determinedBefore = false;
  if (r > 0) {
    const int p = r - 1;
    const std::string& before = W(p);
    articleBefore =
        lexicon_.Is(before, WordClass::Article) || lexicon_.Is(before, WordClass::PossessiveMarker);
    const bool possessiveBefore =
        N(p, kAttrNid) > Nid::None &&
        (N(p, kAttrTense) == RowTense::NumberWord || N(p, kAttrTense) == RowTense::PastParticiple ||
         (lexicon_.Is(before, WordClass::ObjectPronoun) && lexicon_.Is(before, WordClass::Possessive)));
    const bool prepositionOrNounBefore = N(p, kAttrPid) > Pid::None || Flagged(p);
    const bool adjectiveBefore = N(p, kAttrOid) == Oid::Adjective;
    bool mainVerbBefore =
        N(p, kAttrVid) > Vid::None && N(p, kAttrVid) != Vid::NegationWord && N(p, kAttrEvid) < 1;
    // The ability phrase's "is" and an "is" after "able to" are not main verbs.
    if (before == "is" && r > 1 && PhraseMarkOf(W(r - 2)) == PhraseMark::Ability) mainVerbBefore = false;
    if (lexicon_.Is(before, WordClass::Copula) && call_.AbleToSeen) mainVerbBefore = false;
    const int tenseBefore = N(p, kAttrTense);
    subjectBefore =
        (!Flagged(p) && N(p, kAttrNid) > Nid::FirstSingular && tenseBefore != RowTense::PastParticiple &&
         tenseBefore != RowTense::PresentParticiple && tenseBefore != RowTense::NumberWord) ||
        IsNegation(before);
    // "this", "these" or "those" after a verb or a preposition points at a noun ("read this book"):
    // it cannot be the clause's subject there.
    const bool demonstrativeBefore =
        r > 1 && lexicon_.Is(before, WordClass::Demonstrative) && before != "that" &&
        ((N(r - 2, kAttrVid) > Vid::None && N(r - 2, kAttrVid) != Vid::NegationWord) ||
         N(r - 2, kAttrPid) > Pid::None);
    if (demonstrativeBefore) subjectBefore = false;
    // A determiner that never stands alone ("some", "every", "my") points at its noun: "we need
    // some help". The demonstratives and "her" may be a pronoun of their own (let her help).
    const bool determinerBefore = lexicon_.Is(before, WordClass::Determiner) &&
                                  !lexicon_.Is(before, WordClass::Demonstrative) &&
                                  !lexicon_.Is(before, WordClass::ObjectPronoun);
    if (determinerBefore) subjectBefore = false;
    // "not" after "be", or the end of a question opened by "be", leaves the word what it is right
    // after "be": its noun or adjective sense (the water is not clean, is the shop open?).
    const bool copulaPredicate = NegatedCopulaPredicate(r) || CopulaQuestionPredicate(r);
    if (copulaPredicate) subjectBefore = false;
    determinedBefore = articleBefore || determinerBefore || possessiveBefore || adjectiveBefore ||
                       demonstrativeBefore || N(p, kAttrPid) > Pid::None;
    if (articleBefore || determinerBefore || possessiveBefore || prepositionOrNounBefore || adjectiveBefore ||
        mainVerbBefore || demonstrativeBefore || copulaPredicate) {
      noun = true;
      ask = false;
    }
  }

  if (subjectBefore && !nextIsVerbLike) {
    if (UserAsked() && call_.PlainVerbCount != 0 && auxiliaries != call_.PlainVerbCount) {
      ask = true;
    } else {
      noun = false;
      ask = false;
    }
  }

  if (SFormAfterOpeningSubject(r) || VerbAfterHeadedClause(r)) {
    noun = false;
    ask = false;
  }

  if (ask && !AskVerb(r)) noun = true;
  if (r > 2 && W(r - 1) == "is" && W(r - 2) == "by") noun = false;

  if (BaseForm(r) && !noun) {
    if (r > 0 && lexicon_.Is(W(r - 1), WordClass::AdditiveCoordinator) && UserAsked()) {
      if (AskVerb(r)) SettleVerbRewritten(r);
    } else {
      SettleVerbRewritten(r);
    }
  }

  // A base form that is its own participle (cut, run, put) after a determiner, an adjective or a
  // preposition is the noun: "a good cut", "into a run". Read as the participle, it became a
  // second verb of the clause.
  if (noun && determinedBefore && SharedParticipleForm(r)) {
    HoldAsNoun(r);
    return;
  }
  // A participle that opens the sentence or follows an article.
  if (Flagged(r) && ParticipleForm(r) &&
      (r == 0 || articleBefore || (r == 1 && in_.Mood == Mood::AuxQuestion))) {
    if (!PresentParticiple(r) || !UserAsked() || !AskNoun(r)) Unflag(r);
  }
  // Any other participle not after an article is the clause's verb.
  if (Flagged(r) && ParticipleForm(r) && !articleBefore) {
    if (!PresentParticiple(r) || !UserAsked() || !AskNoun(r)) SettleVerb(r);
  }

  if (!Flagged(r)) return;
  const bool questionPredicate = CopulaQuestionPredicate(r);
  HoldAsNoun(r);
  // At the end of the question the word stands as the adjective it says: read as a noun it
  // joined the subject and left "be" as a command.
  if (questionPredicate) HoldAsAdjectiveNoted(r);
}

// The -s form of a verb right after an opening article or possessive and its noun, with no verb
// after it, is the clause's verb: "the train leaves at 5:30", "the meeting starts". Read as a
// plural noun it left the sentence without a verb.
bool VerbNounPass::SFormAfterOpeningSubject(int r) const {
  if (r != 2 || !EndsWith(W(r), "s") || !BaseForm(r)) return false;
  if (!lexicon_.Is(W(0), WordClass::Article) && !lexicon_.Is(W(0), WordClass::Possessive)) return false;
  if (IsAuxiliary(W(1)) || N(1, kAttrPid) > Pid::None) return false;
  return !VerbAfter(r);
}

// A base form after the "who" clause of an opening pronoun head, past the clause's own verb and
// with no verb after it, is the sentence's verb: "he who laughs last laughs best". Read as a noun
// after the adjective, it left the sentence without its verb.
bool VerbNounPass::VerbAfterHeadedClause(int r) const {
  const int head = OpeningRelativeHead(lexicon_, attrs_, call_.WordRowCount);
  if (head < 0 || r < head + 4 || !BaseForm(r) || VerbAfter(r)) return false;
  for (int k = head + 2; k < r; ++k)
    if (N(k, kAttrVid) > Vid::None) return true;
  return false;
}

// Row r is what "be" says of its subject with "not" between them (is not clean). A base form there
// is no verb: "be" with a base form stands for "can" only in the ability phrase, which is never
// read so here.
bool VerbNounPass::NegatedCopulaPredicate(int r) const {
  if (!BaseForm(r) || AbilityPhrase()) return false;
  return r > 1 && IsNegation(W(r - 1)) && IsCopulaWord(lexicon_, W(r - 2));
}

// Row r is the last word of a question that "be" opens, after its subject: is the water clean?
bool VerbNounPass::CopulaQuestionPredicate(int r) const {
  if (!BaseForm(r) || AbilityPhrase()) return false;
  if (r < 2 || !IsCopulaWord(lexicon_, W(0)) || IsNegation(W(1)) || VerbAfter(r)) return false;
  for (int k = 1; k < r; ++k)
    if (HasVerbCode(attrs_, k) || N(k, kAttrPid) > Pid::None) return false;
  return true;
}

bool VerbNounPass::AbilityPhrase() const {
  return in_.AbilityPhrase || call_.AbleToSeen;
}

// A verb or copula after row r in its own clause; "am" after a number is the time of day ("at 10
// am"). A verb after a conjunction is the next clause's ("the train leaves at nine, so we must
// hurry").
bool VerbNounPass::VerbAfter(int r) const {
  for (int k = r + 1; k < call_.WordRowCount; ++k) {
    if (lexicon_.Is(W(k), WordClass::Coordinator) || lexicon_.Is(W(k), WordClass::Subordinator)) return false;
    if (N(k, kAttrVid) <= Vid::None) continue;
    if (W(k) == "am" && IsNumericText(W(k - 1))) continue;
    return true;
  }
  return false;
}

}  // namespace

// The word is held as a "Temp" token with the attributes of a non-human noun; its flag stays set.
void HoldWordAsNoun(SentenceCall& call, std::vector<std::string>& words, WordHolder& holder, int r) {
  WordAttributeTable& attrs = call.WordAttributes;
  const bool hasWord = r < static_cast<int>(words.size());
  const std::string token =
      holder.HoldWord(hasWord ? words[static_cast<size_t>(r)] : attrs.Text(r, kAttrWord));
  attrs.Set(r, kAttrWord, token);
  if (hasWord) words[static_cast<size_t>(r)] = token;
  const std::pair<int, const char*> cells[] = {{kAttrVid, "0"},      {kAttrNid, "8"}, {kAttrEvid, "2"},
                                               {kAttrPid, "0"},      {kAttrOid, "0"}, {kAttrTense, "0"},
                                               {kAttrByAltword, "0"}};
  for (const auto& [column, value] : cells) attrs.Set(r, column, value);
}

void HoldAsAdjective(SentenceCall& call, int r) {
  WordAttributeTable& attrs = call.WordAttributes;
  attrs.Set(r, kAttrNid, "0");
  attrs.Set(r, kAttrEvid, "0");
  attrs.Set(r, kAttrOid, "2");
}

void ResolveVerbNounAmbiguity(const Lexicon& lexicon, SentenceCall& call,
                              std::vector<std::string>& sentenceWords, const VerbNounInputs& in,
                              NewWordHost& host) {
  VerbNounPass(lexicon, call, sentenceWords, in, host).Run();
}

bool IsCopulaWord(const Lexicon& lexicon, const std::string& word) {
  return lexicon.Is(word, WordClass::Copula) && lexicon.Is(word, WordClass::Auxiliary);
}

}  // namespace orunel
