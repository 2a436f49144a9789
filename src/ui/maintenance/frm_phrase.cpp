/*
 * Builds the dialog that adds a preposition, idiom or phrase, with English in Text1 and Tamil in
 * Text2. The kind is read once from the session's NewWordType, which sets the captions and the
 * kind that ReadEntry reports. The event filter steers Enter from Text1 to Text2 and on to Save,
 * and shows the keyboard hint when Text2 gets the focus. Save writes through SavePhrase on a
 * connection the constructor opens; on success it emits wordSaved, clears both boxes and accepts.
 * The developer button copies phrase meanings and shows the row count as its caption.
 */
#include "ui/maintenance/frm_phrase.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dictionary/phrase_save.h"
#include "platform/sql_database.h"
#include "tamil/tam_literal.h"
#include "ui/common/fit_to_font.h"
#include "ui/common/message_box.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/maintenance_hint.h"

namespace orunel {
namespace {

// Twips to pixels at 15 to a pixel, rounded to the nearest: Tw(4600) = 4607 / 15 = 307, where 4600
// / 15 is 306.67.
constexpr int Tw(int twips) {
  return (twips + 7) / 15;
}

// The NewWordType value that sets the form up for prepositions; ReadEntry reports any other value
// as an idiom or phrase.
constexpr int kPreposition = 5;

}  // namespace

FrmPhrase::FrmPhrase(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), newWordType_(session.NewWordType) {
  setObjectName("FrmPhrase");
  FitToFontWhenShown(*this);
  setWindowTitle("Orunel - Idioms & Phrase Addition");
  resize(Tw(7500), Tw(4600));

  Frame1_0 = new QGroupBox("Idioms & Phrase", this);
  Frame1_0->setObjectName("Frame1_0");
  Frame1_0->setGeometry(Tw(240), Tw(120), Tw(7000), Tw(1000));
  Text1 = new QLineEdit(Frame1_0);
  Text1->setObjectName("Text1");
  Text1->setGeometry(Tw(240), Tw(360), Tw(6500), Tw(495));
  Frame1_1 = new QGroupBox(BytesToQString(tam({238, 73, 155, 136, 32, 170, 238, 163, 236, 152})), this);
  Frame1_1->setObjectName("Frame1_1");
  Frame1_1->setFont(TamFont(11.25));
  Frame1_1->setGeometry(Tw(240), Tw(1200), Tw(7000), Tw(1000));
  Text2 = new TamilLineEdit(session.Keyboard(), TamilDispatch::Plain, Frame1_1);
  Text2->setObjectName("Text2");
  Text2->setFont(TamFont(11.25));
  Text2->setGeometry(Tw(240), Tw(360), Tw(6500), Tw(495));
  Text2->Input().EnableModeKeys(session.Settings(), session.AppName());

  CommSave = new QPushButton("&Save", this);
  CommSave->setObjectName("CommSave");
  CommSave->setGeometry(Tw(5640), Tw(2400), Tw(1575), Tw(375));
  CancelButton = new QPushButton("&Cancel", this);
  CancelButton->setObjectName("CancelButton");
  CancelButton->setGeometry(Tw(3720), Tw(2400), Tw(1575), Tw(375));
  Command1 = new QPushButton("Command1", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(Tw(240), Tw(2400), Tw(1575), Tw(375));
  // A developer's tool, not the user's.
  Command1->setVisible(session.Settings().GetSetting(session.AppName(), "Options", "Developer Tools", "0") ==
                       "1");
  // With autoDefault off, none of these buttons becomes the dialog's default when it takes the
  // focus, so Enter does not press whichever of them holds it.
  for (QPushButton* button : {CommSave, CancelButton, Command1}) button->setAutoDefault(false);

  Frame5 = new QGroupBox("Hint", this);
  Frame5->setObjectName("Frame5");
  Frame5->setGeometry(Tw(240), Tw(2900), Tw(7000), Tw(1200));
  // Shown only with stars in it: an empty label at the frame's edge would cut its border.
  LblStar = new QLabel(Frame5);
  LblStar->setObjectName("LblStar");
  LblStar->hide();
  LblMsg = new QLabel(Frame5);
  LblMsg->setObjectName("LblMsg");
  LblMsg->setAlignment(Qt::AlignCenter);
  LblMsg->setGeometry(Tw(480), Tw(240), Tw(6300), Tw(800));
  // LblMsg's geometry must already be set, because PlaceStar positions the stars from LblMsg's x
  // and y.
  PlaceStar();
  KeepRoomWhenHidden(*LblStar);  // shown only with stars: the window keeps one size

  connect(CommSave, &QPushButton::clicked, this, &FrmPhrase::CommSave_Click);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(Command1, &QPushButton::clicked, this, &FrmPhrase::Command1_Click);
  connect(&Text2->Input(), &TamilInput::keyboardModeChanged, this,
          [this](int mode) { DisMsg(TamilBoxHint(mode)); });
  // Both boxes are filtered so that eventFilter sees Enter before the boxes do.
  Text1->installEventFilter(this);
  Text2->installEventFilter(this);

  // Load step.
  if (newWordType_ == kPreposition) {
    setWindowTitle("Orunel - Preposition Addition");
    Frame1_0->setTitle("Preposition");
    Frame1_1->setTitle(BytesToQString(tam({224, 188, 185, 132, 32, 170, 234, 163, 153})));
  } else if (newWordType_ == 7) {
    setWindowTitle("Orunel - Idioms & pharse Addition");
    Frame1_0->setTitle("Idiom / phrase");
  }
  LoadFormKeyboardMode(session_);
  // When the open fails, db_ stays null and whyNotOpen_ keeps the reason, which each Save and Load
  // then reports without touching the dictionary.
  db_ = session.Dict().OpenOwnConnection(&whyNotOpen_);
}

FrmPhrase::~FrmPhrase() = default;

void FrmPhrase::SetEnglishText(const std::string& english) {
  Text1->setText(BytesToQString(english));
}

// The stars end where the message begins.
void FrmPhrase::PlaceStar() {
  LblStar->adjustSize();
  // Clamped at x = 1 when the stars are wider than the gap: with LblMsg at Tw(480) = 32 and stars
  // 40 pixels wide, max(1, -8) puts them at 1.
  LblStar->move(std::max(1, LblMsg->x() - LblStar->width()), LblMsg->y());
}

void FrmPhrase::DisMsg(const QString& MsgStr, int Star, bool /*FlickerBoo*/) {
  LblMsg->setText(MsgStr);
  LblStar->setText(QString(Star, '*'));
  PlaceStar();
  LblMsg->show();
  // The star label is hidden whenever Star is 0 or less.
  LblStar->setVisible(Star > 0);
}

bool FrmPhrase::eventFilter(QObject* watched, QEvent* event) {
  // The focus hint does not consume the event; it still falls through to the checks below.
  if (watched == Text2 && event->type() == QEvent::FocusIn) DisMsg(TamilBoxHint(session_.Keyboard().OTMode));
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  // Enter is consumed in both cases. Only an empty box is refused, so a box of spaces still moves
  // the focus on.
  if (watched == Text1 && enter) {
    if (!Text1->text().isEmpty())
      Text2->setFocus();
    else
      LblMsg->setText(newWordType_ == kPreposition ? "Enter the Preposition" : "Enter the Idiom or Phrase");
    return true;
  }
  if (watched == Text2 && enter) {
    // Enter in the Tamil box only moves the focus to Save; the save itself needs the button.
    CommSave->setFocus();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

PhraseEntry FrmPhrase::ReadEntry() const {
  return {newWordType_ == kPreposition ? PhraseKind::Preposition : PhraseKind::IdiomPhrase,
          QStringToBytes(Text1->text()), Text2->TamText()};
}

void FrmPhrase::CommSave_Click() {
  const PhraseEntry entry = ReadEntry();
  const WriteResult result = db_ ? SavePhrase(*db_, entry) : WriteResult::Failed(whyNotOpen_);
  if (!result.ok) {
    MessageBox::Show(this, "The phrase could not be saved: " + result.error);
    // An empty English text also gives npos, so the focus goes to Text1 for empty or all-space
    // English and to Text2 otherwise.
    const bool englishBlank = entry.english.find_first_not_of(' ') == std::string::npos;
    (englishBlank ? static_cast<QWidget*>(Text1) : Text2)->setFocus();
    return;
  }
  // The signal is sent before the boxes are cleared and the dialog closes.
  emit wordSaved();
  Text1->clear();
  Text2->clear();
  accept();
}

void FrmPhrase::Command1_Click() {
  const WriteResult result = db_ ? CopyPhraseMeanings(*db_) : WriteResult::Failed(whyNotOpen_);
  if (!result.ok) {
    MessageBox::Show(this, "The phrase meanings could not be copied: " + result.error);
    return;
  }
  // On success the button's caption becomes the number of rows written, for example "12".
  Command1->setText(QString::number(result.rowsWritten));
}

}  // namespace orunel
