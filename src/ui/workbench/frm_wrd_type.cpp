#include "ui/workbench/frm_wrd_type.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "ui/common/modal_script.h"
#include "ui/common/rotated_banner.h"
#include "ui/workbench/twips.h"

namespace orunel {
namespace {

constexpr const char* kTypeCaptions[] = {"Verb",        "Noun",        "Adjective",      "Adverb",
                                         "Preposition", "Conjunction", "Idiom && Phrase"};

}  // namespace

FrmWrdType::FrmWrdType(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("FrmWrdType");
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
    option->setGeometry(Twips(2280) - Twips(480), Twips(360 + 400 * i), Twips(i == 6 ? 1575 : 1215) + 20,
                        Twips(195) + 6);
    connect(option, &QRadioButton::clicked, this, [this, i] { ChosenType = i + 1; });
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
    NewWordType = ChosenType;
    accept();
  });
  // Esc reaches reject() too.
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(this, &QDialog::rejected, this, [this] { NewWordType = 0; });

  picBorder->RotateText("Select the Type of Word");
}

int ChooseNewWordType(QWidget* parent) {
  FrmWrdType chooser(parent);
  ExecModal(chooser);
  return chooser.NewWordType;
}

}  // namespace orunel
