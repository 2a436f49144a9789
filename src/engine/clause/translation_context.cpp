#include "engine/clause/translation_context.h"

namespace orunel {

void TranslationContext::OnWindowLoad() {
  Clause.FirstNounClass = 0;
}

void TranslationContext::OnTranslateCommand() {
  Clause.VerbGroupCount = 0;
  Word.TheySeen = 0;
  Word.PluralGender = 0;
  Word.PluralMarked = 0;
}

void TranslationContext::OnSentenceEntry() {
  Clause.ByIsModal = 0;
  Clause.ConnectorWord.clear();
  Clause.RightConjunct = 0;
  Word.PronounSeen = false;
  Clause.ThreeWordPattern = false;
}

void TranslationContext::OnSentenceWordsStart(int subClause) {
  Clause.InOrderTo = false;
  Word.LookupMode = 0;
  if (subClause == 0) {
    Word.NatVerbFlag = 0;
    Word.PluralMarked = 0;
    Word.SubjectAnd = 0;
    Word.PluralGender = 0;
    Word.TheySeen = 0;
    Clause.SubjectClass = 0;
    Clause.FirstNounClass = 0;
    Word.LookupMode2 = 0;
  } else if (subClause == -1 && Clause.LeadingWhCount > 0) {
    Clause.SubjectClass = 0;
    Clause.FirstNounClass = 0;
  }
}

void TranslationContext::OnConstituentStart() {
  WordRecords.Reset();
  Word.AndCase = 0;
}

}  // namespace orunel
