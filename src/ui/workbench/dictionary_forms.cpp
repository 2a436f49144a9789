/*
 * Opens one of three dictionary forms modally, puts the English word into it and returns whether a
 * save happened. The noun and phrase forms report a save through their wordSaved signal into a
 * local flag. Because ExecModal blocks until the form closes, the flag has its final value when it
 * is returned. The verb form is handed to ShowFrmVerb, and its answer is passed on as it is.
 */
#include "ui/workbench/dictionary_forms.h"

#include <QApplication>

#include "ui/common/modal_script.h"
#include "ui/common/session.h"
#include "ui/maintenance/frm_noun.h"
#include "ui/maintenance/frm_phrase.h"
#include "ui/maintenance/frm_verb.h"
#include "ui/workbench/frm_amb.h"

namespace orunel {

namespace {

bool ShowForm(Session& session, DictionaryForm form, const std::string& englishWord, QWidget* parent) {
  const auto dictionaryFile = session.Dict().DictionaryFile();
  bool saved = false;
  switch (form) {
    case DictionaryForm::Noun: {
      // The dictionary path is copied into the question, which parents FrmAmb on whatever modal
      // window is active at the moment the noun form asks.
      const NewMeaningQuestion ask = [dictionaryFile](const std::string& ambWord, const std::string& ambTword,
                                                      const std::string& newMeaning) {
        return AskNewMeaning(ambWord, ambTword, newMeaning, dictionaryFile,
                             QApplication::activeModalWidget());
      };
      FrmNoun noun(session, ask, parent);
      noun.SetEnglishWord(englishWord);
      QObject::connect(&noun, &FrmNoun::wordSaved, [&saved] { saved = true; });
      ExecModal(noun);
      return saved;
    }
    case DictionaryForm::Phrase: {
      FrmPhrase phrase(session, parent);
      phrase.SetEnglishText(englishWord);
      QObject::connect(&phrase, &FrmPhrase::wordSaved, [&saved] { saved = true; });
      ExecModal(phrase);
      return saved;
    }
    case DictionaryForm::Verb:
      return ShowFrmVerb(session, parent, englishWord);
  }
  // Reached only for a value outside the three enumerators.
  return false;
}

}  // namespace

bool ShowDictionaryForm(Session& session, DictionaryForm form, const std::string& englishWord,
                        QWidget* parent) {
  return ShowForm(session, form, englishWord, parent);
}

}  // namespace orunel
