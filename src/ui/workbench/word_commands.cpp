/*
 * Connects the Add Word, Change Meaning and Noun Addition actions to handlers that open dictionary
 * dialogs, mostly on the English pane's selection. The chosen word type, or 2 for nouns, is held
 * in session.NewWordType while the form runs and reset to 0 afterwards. Change Meaning opens its
 * dialog only for a selected word that has at least one dictionary row.
 */
#include "ui/workbench/word_commands.h"

#include <QAction>

#include "dictionary/word_lookups.h"
#include "tamil/tamil_text.h"
#include "ui/common/message_box.h"
#include "ui/common/modal_script.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/session.h"
#include "ui/maintenance/frm_cmean.h"
#include "ui/workbench/dictionary_forms.h"
#include "ui/workbench/frm_wrd_type.h"
#include "ui/workbench/frmtrans_pre.h"
#include "ui/workbench/main_commands.h"
#include "ui/workbench/main_menus.h"

namespace orunel {
namespace {

void AddWord(FrmtransPre& window, Session& session) {
  session.NewWordType = ChooseNewWordType(&window);
  // Type 1 opens the verb form, 2 to 4 the noun form, 5 and 7 the phrase form; 0, 6 and any other
  // value open nothing.
  const int type = session.NewWordType;
  const std::string word = window.EnglishPane().SelText();
  if (type == 1) ShowDictionaryForm(session, DictionaryForm::Verb, word, &window);
  if (type >= 2 && type <= 4) ShowDictionaryForm(session, DictionaryForm::Noun, word, &window);
  if (type == 5 || type == 7) ShowDictionaryForm(session, DictionaryForm::Phrase, word, &window);
  session.NewWordType = 0;
}

void NounAddition(FrmtransPre& window, Session& session) {
  session.NewWordType = 2;
  ShowDictionaryForm(session, DictionaryForm::Noun, "", &window);
  session.NewWordType = 0;
}

void ChangeMeaning(FrmtransPre& window, Session& session) {
  // A selection made by word (Ctrl+Shift+Right) ends in the blank after the word.
  const std::string word = TrimmedBlanks(window.EnglishPane().SelText());
  if (word.empty()) return;  // no word selected names none
  // A count of zero or less means the word has no dictionary row, so the user is told and no
  // dialog opens.
  if (CountWordRows(session.Dict(), word) <= 0) {
    MessageBox::Show(&window, "The word '" + word + "' is not in the dictionary.", MessageBox::Buttons::Ok,
                     MessageBox::kTitle, MessageBox::Icon::Information);
    return;
  }
  FrmCMean dialog(session, word, &window);
  ExecModal(dialog);
}

}  // namespace

bool SelectionEnablesWordCommands(const std::string& selection) {
  return !IsBlankSelection(selection);
}

void ConnectWordCommands(FrmtransPre& window, Session& session) {
  if (QAction* add = FindCommand(window, "mnueditadd"))
    QObject::connect(add, &QAction::triggered, &window, [&window, &session] { AddWord(window, session); });
  if (QAction* change = FindCommand(window, "MnuCMean"))
    QObject::connect(change, &QAction::triggered, &window,
                     [&window, &session] { ChangeMeaning(window, session); });
  for (const char* name : {"MnuNoun", "NAdd"}) {
    if (QAction* noun = FindCommand(window, name)) {
      // Noun Addition needs no selection, so its actions are enabled here, unlike the two
      // selection commands.
      noun->setEnabled(true);
      QObject::connect(noun, &QAction::triggered, &window,
                       [&window, &session] { NounAddition(window, session); });
    }
  }
}

}  // namespace orunel
