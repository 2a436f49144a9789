/*
 * Adds a new verb whose English forms and Tamil meaning come from another window's boxes, with the
 * conjugation data taken from a model verb named by type, wordid and prefix. VerbAdd chooses the
 * source window by the session's VerbGenMode, opens the shared dictionary and reports the outcome.
 * FrmVerbAddModel collects and checks the model. AskAndAddVerbFromModel runs that dialog modally
 * and passes an accepted model to VerbAdd.
 */
#include "ui/maintenance/verb_add_model.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <charconv>

#include "dictionary/developer_verbs.h"
#include "platform/sql_database.h"
#include "tamil/tamil_text.h"
#include "ui/common/fit_to_font.h"
#include "ui/common/message_box.h"
#include "ui/common/modal_script.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/developer_layout.h"
#include "ui/maintenance/frm_verb.h"
#include "ui/maintenance/frm_verb_gen.h"

namespace orunel {
namespace {

using namespace developer_layout;

void Refuse(QWidget* parent, const std::string& why) {
  MessageBox::Show(parent, why, MessageBox::Buttons::Ok, MessageBox::kTitle, MessageBox::Icon::Warning);
}

}  // namespace

bool VerbAdd(Session& session, QWidget* parent, FrmVerb* wizard, const std::string& modelType, double Pattern,
             const std::string& Pre) {
  ModelVerbSource source;
  // The generator window sets VerbGenMode to 1 when it loads. Otherwise the wizard passed in is
  // the source, and a null wizard is refused.
  if (session.VerbGenMode == 1) {
    const FrmVerbGen* generator = FrmVerbGen::Instance();
    if (!generator) {
      Refuse(parent, "The Verb-Gen window, whose boxes give the new verb, is not open.");
      return false;
    }
    source = generator->SourceForms();
  } else {
    if (!wizard) {
      Refuse(parent, "The verb wizard, whose boxes give the new verb, is not open.");
      return false;
    }
    source = wizard->SourceForms();
  }
  Dictionary& dictionary = session.Dict();
  // Uses the session's shared connection, not the generator's private one, and opens it on demand.
  if (!dictionary.EnsureOpen()) {
    Refuse(parent, "The dictionary could not be opened: " + dictionary.LastOpenError());
    return false;
  }
  const DeveloperSaveResult result =
      AddVerbFromModel(*dictionary.DictDb, source, modelType, Pattern, Pre,
                       [parent](const std::string& text) { MessageBox::Show(parent, text); });
  switch (result.outcome) {
    case DeveloperSaveOutcome::Saved:
    // A verb whose present form is already present counts as success, so callers carry on as after
    // a real addition.
    case DeveloperSaveOutcome::AlreadyInWord:
      return true;
    case DeveloperSaveOutcome::Refused:
      Refuse(parent, "The verb was not added: " + result.reason);
      return false;
    case DeveloperSaveOutcome::Failed:
      break;
  }
  MessageBox::Show(parent, "The verb could not be saved: " + result.reason, MessageBox::Buttons::Ok,
                   MessageBox::kTitle, MessageBox::Icon::Critical);
  return false;
}

// The type box starts at "N". Only the wordid is checked on Ok.
FrmVerbAddModel::FrmVerbAddModel(Session& session, QWidget* parent) : QDialog(parent) {
  setObjectName("FrmVerbAddModel");
  FitToFontWhenShown(*this);
  setWindowTitle(kCaption);
  resize(Tw(5400), Tw(2600));
  Label("Model type (O: verbold, N: verb)", this, "Label1", 240, 240);
  TxtModelType = Box(this, "TxtModelType", 3600, 210, 1500);
  TxtModelType->setText("N");
  Label("Model wordid", this, "Label2", 240, 720);
  TxtPattern = Box(this, "TxtPattern", 3600, 690, 1500);
  Label("Prefix (O only)", this, "Label3", 240, 1200);
  TxtPre = new TamilLineEdit(session.Keyboard(), TamilDispatch::Plain, this);
  TxtPre->setObjectName("TxtPre");
  TxtPre->setFont(TamFont(9.75));
  TxtPre->setGeometry(Tw(3600), Tw(1150), Tw(1500), Tw(400));
  TxtPre->Input().EnableModeKeys(session.Settings(), session.AppName());
  CommOk = Button("&Ok", this, "CommOk", 2400, 1800);
  CommCancel = Button("&Cancel", this, "CommCancel", 3840, 1800);
  connect(CommOk, &QPushButton::clicked, this, &FrmVerbAddModel::CommOk_Click);
  connect(CommCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmVerbAddModel::CommOk_Click() {
  const std::string number = TrimmedBlanks(QStringToBytes(TxtPattern->text()));
  double Pattern = 0;
  // The wordid is parsed as a double. "12" and "12.5" are accepted, while "", "12x" and "abc" are
  // refused, and the dialog stays open with focus on the box.
  const auto parsed = std::from_chars(number.data(), number.data() + number.size(), Pattern);
  if (number.empty() || parsed.ec != std::errc() || parsed.ptr != number.data() + number.size()) {
    Refuse(this, "The model wordid must be a number.");
    TxtPattern->setFocus();
    return;
  }
  // The model type is taken as typed, so any text other than O or N is passed on unchecked.
  model_ = VerbModel{QStringToBytes(TxtModelType->text()), Pattern, TxtPre->TamText()};
  accept();
}

bool AskAndAddVerbFromModel(Session& session, QWidget* parent, FrmVerb* wizard) {
  FrmVerbAddModel dialog(session, parent);
  // A dialog closed without a parsed model, by Cancel or the window close, adds nothing.
  if (ExecModal(dialog) != QDialog::Accepted || !dialog.Model()) return false;
  const VerbModel& model = *dialog.Model();
  return VerbAdd(session, parent, wizard, model.modelType, model.Pattern, model.Pre);
}

}  // namespace orunel
