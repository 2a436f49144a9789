/*
 * Builds the frameless word-type chooser and hands back its answer. Turning on any of the seven
 * radio buttons records that button's index plus one in ChosenType. OK copies ChosenType into
 * NewWordType and accepts, and every rejection sets NewWordType to 0. An event filter on each
 * button turns the arrow keys into a choice that wraps round the group. ChooseNewWordType runs the
 * dialog and warns when the answer is Conjunction.
 */
#include "ui/workbench/frm_wrd_type.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "ui/common/fit_to_font.h"
#include "ui/common/message_box.h"
#include "ui/common/modal_script.h"
#include "ui/common/rotated_banner.h"
#include "ui/workbench/twips.h"

namespace orunel {
namespace {

// The captions go by button index and the answer is the index plus one, so Conjunction at index 5
// is type 6; "&&" shows a single ampersand.
constexpr const char* kTypeCaptions[] = {"Verb",        "Noun",        "Adjective",      "Adverb",
                                         "Preposition", "Conjunction", "Idiom && Phrase"};

}  // namespace

FrmWrdType::FrmWrdType(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("FrmWrdType");
  FitToFontWhenShown(*this);
  setWindowTitle("Type of the New Word");
  setFixedSize(Twips(4530), Twips(3675));
  move(Twips(2715), Twips(3420));

  picBorder = new RotatedBanner(this);
  picBorder->setObjectName("picBorder");
  picBorder->SetTextColour(QColor(224, 224, 224));
  QFont bannerFont("Arial Black", 12);
  bannerFont.setBold(true);
  picBorder->setFont(bannerFont);
  picBorder->setGeometry(0, 0, Twips(330), height());

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(Twips(480), 0, Twips(3975), Twips(3135));
  for (int i = 0; i < static_cast<int>(OptType.size()); ++i) {
    auto* option = new QRadioButton(kTypeCaptions[i], Frame1);
    option->setObjectName(QString("OptType%1").arg(i));
    // The x position is 2280 twips in dialog coordinates less the frame's 480 twips offset. Rows
    // are 400 twips apart, so the seventh button sits at 2760. The last button is 1575 twips wide
    // and the rest are 1215.
    option->setGeometry(Twips(2280) - Twips(480), Twips(360 + 400 * i), Twips(i == 6 ? 1575 : 1215) + 20,
                        Twips(195) + 6);
    // Only a button being turned on counts, and the previous button's toggled-off signal is
    // ignored, so ChosenType holds the latest choice.
    connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) ChosenType = i + 1;
    });
    option->installEventFilter(this);
    OptType[static_cast<size_t>(i)] = option;
  }

  CancelButton = new QPushButton("&Cancel", this);
  CancelButton->setObjectName("CancelButton");
  CancelButton->setGeometry(Twips(1680), Twips(3240), Twips(1215), Twips(375));
  OKButton = new QPushButton("&OK", this);
  OKButton->setObjectName("OKButton");
  OKButton->setGeometry(Twips(3240), Twips(3240), Twips(1215), Twips(375));
  OKButton->setDefault(true);
  OKButton->setAutoDefault(true);
  CancelButton->setAutoDefault(false);

  connect(OKButton, &QPushButton::clicked, this, [this] {
    // Nothing chosen: the sentence waits for a type rather than being given up.
    if (ChosenType == 0) {
      OptType[0]->setFocus();
      return;
    }
    NewWordType = ChosenType;
    accept();
  });
  // Esc reaches reject() too.
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // Any rejection, whether by Cancel, Esc or closing the window, resets the answer to 0, even if a
  // type was ticked.
  connect(this, &QDialog::rejected, this, [this] { NewWordType = 0; });

  picBorder->RotateText("Select the Type of Word");
}

// Up and Left choose the previous type, Down and Right the next, round the group; left to the
// buttons, they only moved the focus while no type was chosen.
bool FrmWrdType::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  int step = 0;
  if (key == Qt::Key_Up || key == Qt::Key_Left) step = -1;
  if (key == Qt::Key_Down || key == Qt::Key_Right) step = 1;
  const auto at = std::find(OptType.begin(), OptType.end(), watched);
  if (step == 0 || at == OptType.end()) return QDialog::eventFilter(watched, event);
  const int count = static_cast<int>(OptType.size());
  // Adding count keeps the sum non-negative before the modulo: Up on the first button gives (0 - 1
  // + 7) % 7 = 6, the last button.
  const int next = (static_cast<int>(at - OptType.begin()) + step + count) % count;
  QRadioButton* option = OptType[static_cast<size_t>(next)];
  option->setFocus(Qt::TabFocusReason);
  // Checking the button fires toggled, which updates ChosenType, and returning true keeps the key
  // from reaching the button.
  option->setChecked(true);
  return true;
}

int ChooseNewWordType(QWidget* parent) {
  FrmWrdType chooser(parent);
  ExecModal(chooser);
  // No form takes a conjunction: the user hears so, instead of a choice that does nothing.
  if (chooser.NewWordType == kConjunctionType)
    MessageBox::Show(parent, kConjunctionNotAdded, MessageBox::Buttons::Ok, MessageBox::kTitle,
                     MessageBox::Icon::Information);
  // Conjunction still comes back as 6 after the message, so the caller opens no form for it.
  return chooser.NewWordType;
}

}  // namespace orunel
