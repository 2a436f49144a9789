/*
 * Builds the dialog that asks whether to replace a word's meaning, and writes the replacement. The
 * constructor opens its own database connection and fills the Tamil box with the current meaning.
 * The label under the box first asks the question; once the box has the focus, or a key is typed,
 * it shows the typing hint for the keyboard mode instead. Ok passes the box's text to
 * ChangeMeaning, Cancel writes nothing, and Answer tells the opener which button ended the dialog.
 */
#include "ui/maintenance/frm_cmean.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "dictionary/meaning_change.h"
#include "platform/sql_database.h"
#include "ui/common/fit_to_font.h"
#include "ui/common/message_box.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/maintenance_hint.h"

namespace orunel {
namespace {

// Rounds twips to the nearest pixel at 15 a pixel: Tw(4680) = 4687/15 = 312, Tw(1860) = 1867/15 =
// 124.
constexpr int Tw(int twips) {
  return (twips + 7) / 15;
}

}  // namespace

FrmCMean::FrmCMean(Session& session, std::string ambWord, QWidget* parent)
    : QDialog(parent), session_(session), word_(std::move(ambWord)) {
  setObjectName("FrmCMean");
  FitToFontWhenShown(*this);
  setWindowTitle("Change Meaning");
  setFixedSize(Tw(4680), Tw(1860));
  LoadFormKeyboardMode(session_);
  db_ = session.Dict().OpenOwnConnection(&whyNotOpen_);

  LblMsg = new QLabel(BytesToQString("The Word '" + word_ + "'- already has the followoing Meaning"), this);
  LblMsg->setObjectName("LblMsg");
  LblMsg->move(Tw(360), Tw(120));
  TxtTM = new TamilLineEdit(session.Keyboard(), TamilDispatch::Plain, this);
  TxtTM->setObjectName("TxtTM");
  TxtTM->setFont(TamFont(11.25));
  TxtTM->setGeometry(Tw(480), Tw(360), Tw(3735), Tw(495));
  TxtTM->Input().EnableModeKeys(session.Settings(), session.AppName());
  // Without a connection the box starts empty, and the open's reason is given when Ok is pressed.
  if (db_) TxtTM->SetTamText(CurrentMeaning(*db_, word_));

  // The pixel row just below the Tamil box: Tw(360) + Tw(495) = 24 + 33 = 57, so the question sits
  // at 57 + Tw(60) = 61 and the buttons at 57 + Tw(500) = 90.
  const int below = Tw(360) + Tw(495);
  LblEWord = new QLabel("Do you want to Change New Meaning? ", this);
  LblEWord->setObjectName("LblEWord");
  LblEWord->setAlignment(Qt::AlignCenter);
  LblEWord->setGeometry(Tw(120), below + Tw(60), Tw(4440), Tw(420));
  Command1_0 = new QPushButton("&Ok", this);
  Command1_0->setObjectName("Command1_0");
  Command1_0->setGeometry(Tw(1200), below + Tw(500), Tw(1095), Tw(375));
  Command1_2 = new QPushButton("&Cancel", this);
  Command1_2->setObjectName("Command1_2");
  Command1_2->setGeometry(Tw(2400), below + Tw(500), Tw(1095), Tw(375));
  for (QPushButton* button : {Command1_0, Command1_2}) button->setAutoDefault(false);
  connect(Command1_0, &QPushButton::clicked, this, [this] { Command1_Click(0); });
  connect(Command1_2, &QPushButton::clicked, this, [this] { Command1_Click(2); });

  TxtTM->installEventFilter(this);
  // The hint follows the current OTMode on every key, so a mode switched by key shows at once.
  connect(&TxtTM->Input(), &TamilInput::keyDown, this,
          [this](QKeyEvent*) { ShowTypingHint(session_.Keyboard().OTMode); });
  connect(&TxtTM->Input(), &TamilInput::keyboardModeChanged, this, &FrmCMean::ShowTypingHint);
}

FrmCMean::~FrmCMean() = default;

bool FrmCMean::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TxtTM && event->type() == QEvent::FocusIn) ShowTypingHint(session_.Keyboard().OTMode);
  return QDialog::eventFilter(watched, event);
}

// The hint replaces the question in LblEWord; it does not come back while the dialog is open.
void FrmCMean::ShowTypingHint(int OTMode) {
  LblEWord->setText(TamilBoxHint(OTMode, "Enter the alternative Word in Tamil  "));
}

void FrmCMean::Command1_Click(int index) {
  // Cancel also ends through accept, so exec reports Accepted for both buttons; the opener tells
  // them apart by Answer.
  if (index == 2) {
    answer_ = ChangeAnswer::Cancel;
    accept();
    return;
  }
  // A missing connection takes the same failure path as a refused write, with the open's reason as
  // the error.
  const WriteResult result =
      db_ ? ChangeMeaning(*db_, word_, TxtTM->TamText()) : WriteResult::Failed(whyNotOpen_);
  if (!result.ok) {
    MessageBox::Show(this, "The meaning could not be changed: " + result.error);
    // After a failure the dialog stays open and the box keeps its text for another try.
    TxtTM->setFocus();
    return;
  }
  answer_ = ChangeAnswer::Ok;
  accept();
}

}  // namespace orunel
