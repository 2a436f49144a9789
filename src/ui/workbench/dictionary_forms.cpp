#include "ui/workbench/dictionary_forms.h"

#include <QApplication>
#include <QLineEdit>

#include "ui/common/modal_script.h"
#include "ui/common/session.h"
#include "ui/common/tam_qstring.h"
#include "ui/maintenance/frm_noun.h"
#include "ui/maintenance/frm_phrase.h"
#include "ui/maintenance/frm_verb.h"
#include "ui/workbench/frm_amb.h"

namespace orunel {

void ShowDictionaryForm(Session& session, DictionaryForm form, const std::string& englishWord,
                        QWidget* parent) {
  const auto dictionaryFile = session.Dict().DictionaryFile();
  switch (form) {
    case DictionaryForm::Noun: {
      const NewMeaningQuestion ask = [dictionaryFile](const std::string& ambWord, const std::string& ambTword,
                                                      const std::string& newMeaning) {
        return AskNewMeaning(ambWord, ambTword, newMeaning, dictionaryFile,
                             QApplication::activeModalWidget());
      };
      FrmNoun noun(session, ask, parent);
      noun.Text1->setText(BytesToQString(englishWord));
      ExecModal(noun);
      return;
    }
    case DictionaryForm::Phrase: {
      FrmPhrase phrase(session, parent);
      phrase.Text1->setText(BytesToQString(englishWord));
      ExecModal(phrase);
      return;
    }
    case DictionaryForm::Verb:
      if (ShowFrmVerb(session, parent, englishWord)) session.WordAdded = -1;
      return;
  }
}

}  // namespace orunel
