#include "ui/workbench/word_commands.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>

#include "platform/sql_database.h"
#include "ui/common/modal_script.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/session.h"
#include "ui/maintenance/frm_cmean.h"
#include "ui/workbench/dictionary_forms.h"
#include "ui/workbench/frm_wrd_type.h"
#include "ui/workbench/frmtrans_pre.h"
#include "ui/workbench/main_menus.h"

namespace orunel {
namespace {

// Watches the English pane for right-clicks.
class RightClickWatcher : public QObject {
 public:
  RightClickWatcher(FrmtransPre& window, QObject* parent) : QObject(parent), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->buttons() != Qt::RightButton) return false;
    const bool enable = SelectionEnablesWordCommands(window_.rtf->SelText());
    for (const char* name : {"mnueditadd", "MnuCMean"})
      if (QAction* action = FindCommand(window_, name)) action->setEnabled(enable);
    if (enable)
      if (auto* edit = window_.findChild<QMenu*>("mnuedit"))
        edit->popup(static_cast<QWidget*>(watched)->mapToGlobal(mouse->position().toPoint()));
    return true;
  }

 private:
  FrmtransPre& window_;
};

void AddWord(FrmtransPre& window, Session& session) {
  session.NewWordType = ChooseNewWordType(&window);
  const int type = session.NewWordType;
  const std::string word = window.rtf->SelText();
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
  const std::string word = window.rtf->SelText();
  SqlDatabase* db = session.Dict().DictDb.get();
  if (!db) return;
  const Recordset rows = db->OpenRecordset("SELECT count(*) FROM word WHERE eword = ?", {word});
  if (!rows.Ok() || rows.Eof() || rows.Field(0).AsInt() <= 0) return;
  FrmCMean dialog(session, word, &window);
  ExecModal(dialog);
}

}  // namespace

bool SelectionEnablesWordCommands(const std::string& selection) {
  if (selection == "\r\n") return false;
  return selection.find_first_not_of(' ') != std::string::npos;
}

void ConnectWordCommands(FrmtransPre& window, Session& session) {
  if (QAction* add = FindCommand(window, "mnueditadd"))
    QObject::connect(add, &QAction::triggered, &window, [&window, &session] { AddWord(window, session); });
  if (QAction* change = FindCommand(window, "MnuCMean"))
    QObject::connect(change, &QAction::triggered, &window,
                     [&window, &session] { ChangeMeaning(window, session); });
  for (const char* name : {"MnuNoun", "NAdd"}) {
    if (QAction* noun = FindCommand(window, name)) {
      noun->setEnabled(true);
      QObject::connect(noun, &QAction::triggered, &window,
                       [&window, &session] { NounAddition(window, session); });
    }
  }
  window.rtf->Editor()->viewport()->installEventFilter(new RightClickWatcher(window, &window));
}

}  // namespace orunel
