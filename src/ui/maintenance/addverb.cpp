/*
 * Builds the developers' add-noun dialog and saves one noun from it. The constructor lays out the
 * fields in twips, checks Singular and Masculine as defaults, and opens a database connection of
 * its own; when that open fails, its reason is kept and shown only once Save is pressed. Entry
 * gathers the form into a SimpleNounEntry. Command1_Click checks it, refuses an English word
 * already stored, writes it under the nid of its number and class, emits nounSaved and closes the
 * dialog.
 */
#include "ui/maintenance/addverb.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/sql_database.h"
#include "tamil/tamil_text.h"
#include "ui/common/fit_to_font.h"
#include "ui/common/message_box.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/developer_layout.h"

namespace orunel {
namespace {

using namespace developer_layout;

// Places a radio button inside its group box; top is in twips from the frame's top edge, so 360
// puts it Tw(360) = 24 pixels down.
QRadioButton* Option(const char* caption, QWidget* frame, const char* name, int top) {
  auto* option = new QRadioButton(caption, frame);
  option->setObjectName(name);
  option->setGeometry(Tw(240), Tw(top), Tw(2200), Tw(300));
  return option;
}

// An Ok-only message box under the common title, with no icon unless one is given.
void Say(QWidget* parent, const std::string& text, MessageBox::Icon icon = MessageBox::Icon::None) {
  MessageBox::Show(parent, text, MessageBox::Buttons::Ok, MessageBox::kTitle, icon);
}

}  // namespace

addverb::addverb(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("addverb");
  FitToFontWhenShown(*this);
  setWindowTitle(kCaption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The size is fixed at 360 by 260 pixels: Tw(5400) = 5407/15 = 360 and Tw(3900) = 3907/15 = 260.
  setFixedSize(Tw(5400), Tw(3900));

  Label1 = Label("English Word", this, "Label1", 240, 120);
  Text1 = Box(this, "Text1", 240, 360, 4800, 375);
  Label2 = Label("Tamil Word", this, "Label2", 240, 840);
  Text2 = new TamilLineEdit(session_.Keyboard(), TamilDispatch::Plain, this);
  Text2->setObjectName("Text2");
  Text2->setFont(TamFont(9.75));
  Text2->setGeometry(Tw(240), Tw(1080), Tw(4800), Tw(420));
  Text2->Input().EnableModeKeys(session_.Settings(), session_.AppName());

  Frame2 = new QGroupBox("Count", this);
  Frame2->setObjectName("Frame2");
  Frame2->setGeometry(Tw(240), Tw(1680), Tw(2280), Tw(1200));
  Option4 = Option("Singular", Frame2, "Option4", 360);
  Option5 = Option("Plural", Frame2, "Option5", 720);
  // Singular is checked here so an untouched form saves a singular noun; Option4 and Option5 share
  // Frame2 and so exclude each other.
  Option4->setChecked(true);
  Frame3 = new QGroupBox("Sex", this);
  Frame3->setObjectName("Frame3");
  Frame3->setGeometry(Tw(2760), Tw(1680), Tw(2280), Tw(1200));
  Option6 = Option("Masculine", Frame3, "Option6", 300);
  Option7 = Option("Feminine", Frame3, "Option7", 600);
  Option1 = Option("Place or a thing", Frame3, "Option1", 900);
  Option6->setChecked(true);

  Command1 = Button("&Save and Exit", this, "Command1", 1800, 3120, 1815);
  connect(Command1, &QPushButton::clicked, this, &addverb::Command1_Click);

  // A failed open leaves db_ null and its reason in whyNotOpen_; the dialog still opens and gives
  // that reason at Save.
  db_ = session_.Dict().OpenOwnConnection(&whyNotOpen_);
}

addverb::~addverb() = default;

bool addverb::event(QEvent* event) {
  // Each time the window becomes active, its first showing included, the Tamil box takes the
  // focus.
  if (event->type() == QEvent::WindowActivate) Text2->setFocus();
  return QDialog::event(event);
}

SimpleNounEntry addverb::Entry() const {
  SimpleNounEntry entry;
  entry.English = QStringToBytes(Text1->text());
  entry.Tamil = Text2->TamText();
  // Number is Plural only when Option5 is checked, otherwise Singular.
  entry.Number = Option5->isChecked() ? SimpleNounNumber::Plural : SimpleNounNumber::Singular;
  // Masculine sets no class here, so the struct's own default stands for it; the three options of
  // Frame3 exclude each other, so at most one of these two lines applies.
  if (Option7->isChecked()) entry.Class = SimpleNounClass::Feminine;
  if (Option1->isChecked()) entry.Class = SimpleNounClass::PlaceOrThing;
  return entry;
}

void addverb::Command1_Click() {
  const SimpleNounEntry entry = Entry();
  const std::string& tamil = entry.Tamil;
  // The Tamil word is checked before the English one, so with both blank the user is sent to the
  // Tamil box first; the Tamil word is trimmed only for this test and saved as typed.
  if (TrimmedBlanks(tamil).empty()) {
    Say(this, "Tamil word not provided");
    Text2->setFocus();
    return;
  }
  // The English word is trimmed before the duplicate lookup and the save, so " cat " is looked up
  // and stored as "cat".
  const std::string english = TrimmedBlanks(entry.English);
  if (english.empty()) {
    Say(this, "English word not provided");
    Text1->setFocus();
    return;
  }
  if (!db_) {
    Say(this, "The noun could not be saved: " + whyNotOpen_, MessageBox::Icon::Critical);
    return;
  }
  // The duplicate test uses the English word alone; the Tamil word and the options play no part.
  if (SimpleNounExists(*db_, english)) {
    Say(this, "The word '" + english + "' is already in the dictionary.", MessageBox::Icon::Warning);
    return;
  }
  const int nid = SimpleNounNid(entry.Number, entry.Class);

  const WriteResult result = SaveSimpleNoun(*db_, english, tamil, nid);
  if (!result.ok) {
    Say(this, "The noun could not be saved: " + result.error, MessageBox::Icon::Critical);
    return;
  }
  // The signal goes out before the confirmation box, so listeners get the nid while the box is
  // still up; the dialog closes only after the user dismisses it.
  emit nounSaved(nid);
  Say(this, "Noun Added.");
  close();
}

}  // namespace orunel
