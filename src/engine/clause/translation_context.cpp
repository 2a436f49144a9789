#include "engine/clause/translation_context.h"

namespace orunel {

void SentenceBuffers::ClearHeldParts() {
  HeldParts.clear();
  RelativeParts.clear();
  PeopleParts.clear();
  PersonParts.clear();
  HeldWords.clear();
}

void TranslationContext::OnWindowLoad() {
  Clause.FirstNounClass = 0;
}

void TranslationContext::OnTranslateCommand() {
  Clause.VerbGroupCount = 0;
  Word.TheySeen = false;
  Word.PluralGender = 0;
  Word.PluralMarked = 0;
}

void TranslationContext::OnSentenceEntry() {
  Clause.ByIsModal = false;
  Clause.ConnectorWord.clear();
  Clause.RightConjunct = false;
  Word.PronounSeen = false;
  Clause.ThreeWordPattern = false;
  Clause.OwnSubjectClass = 0;
  Clause.EmphaticSubject = false;
  Clause.ReflexiveObject = false;
}

void TranslationContext::OnSentenceWordsStart(int subClause) {
  Clause.InOrderTo = false;
  Clause.RequestedAction = false;
  Clause.PersonVerb = VerbTraits::Complement::None;
  Word.LookupMode = false;
  // A half of a compound sentence finds its own subject: a verb before it that found none says
  // nothing of this one (she likes dogs but she fears cats: அஞ்சுகிறாள், not அஞ்சுகிறது).
  Word.LookupMode2 = false;
  if (subClause == 0) {
    Word.NatVerbFlag = false;
    Word.PluralMarked = 0;
    Word.SubjectAnd = false;
    Word.PluralGender = 0;
    Word.TheySeen = false;
    Clause.SubjectClass = 0;
    Clause.FirstNounClass = 0;
  } else if (subClause == -1 && Clause.LeadingWhCount > 0) {
    Clause.SubjectClass = 0;
    Clause.FirstNounClass = 0;
  }
}

void TranslationContext::OnConstituentStart() {
  WordRecords.Reset();
  Word.AndCase = false;
}

}  // namespace orunel
