/*
 * Builds the meaning chooser: a heading, a scrolling column of radio buttons and an OK button. The
 * choice goes back through the shared MeaningExchange. Each option keeps its caption and its
 * WordRecord at the same index in parallel vectors, and Command1_Click reads them to fill AmbWord
 * and AmbRecord. The constructor reads AmbWord as the English word, for the heading and the
 * lookup, and only afterwards sets it to the current meaning. ChooseMeaning just runs the dialog
 * modally, so the exchange already holds the answer when it returns.
 */
#include "ui/workbench/frm_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "dictionary/meaning_list.h"
#include "platform/sql_database.h"
#include "ui/common/modal_script.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/workbench/twips.h"

namespace orunel {
namespace {

constexpr double kTamPointSize = 9.75;

}  // namespace

FrmDialog::FrmDialog(MeaningExchange& exchange, const std::filesystem::path& dictionaryFile, QWidget* parent)
    : QDialog(parent), exchange_(exchange) {
  setObjectName("FrmDialog");
  setWindowTitle("Orunel - Ambique");

  LblMsg = new QLabel("Select correct Meaning of the Word - ", this);
  LblMsg->setObjectName("LblMsg");
  LblEWord = new QLabel(BytesToQString(exchange.AmbWord), this);
  LblEWord->setObjectName("LblEWord");
  auto* heading = new QHBoxLayout;
  heading->addWidget(LblMsg);
  heading->addWidget(LblEWord);
  heading->addStretch();

  auto* list = new QWidget;
  list->setObjectName("OptList");
  auto* listLayout = new QVBoxLayout(list);
  listLayout->setSpacing(Twips(200));
  // OptTword, ChoiceRecords and captions_ grow together, so index i in any one of them matches
  // index i in the others.
  const auto addOption = [&](const std::string& tword, const WordRecord& record) {
    auto* option = new QRadioButton(BytesToQString(tword), list);
    option->setObjectName(QString("OptTword%1").arg(OptTword.size()));
    option->setFont(TamFont(kTamPointSize));
    listLayout->addWidget(option);
    OptTword.push_back(option);
    ChoiceRecords.push_back(record);
    captions_.push_back(tword);
  };
  // The current meaning is always option 0, which keeps OptTword.front() and captions_.front()
  // valid below.
  addOption(exchange.AmbTword, exchange.AmbRecord);
  // A file that cannot be opened lists nothing further.
  if (auto db = SqlDatabase::Open(dictionaryFile, SqlDatabase::OpenMode::ExistingFile))
    for (const MeaningRow& row : AmbigueMeanings(*db, exchange.AmbWord, true)) addOption(row.tword, row);
  listLayout->addStretch();
  OptTword.front()->setChecked(true);

  Choices = new QScrollArea(this);
  Choices->setObjectName("Choices");
  Choices->setWidget(list);
  Choices->setWidgetResizable(true);
  Choices->setFrameShape(QFrame::NoFrame);

  Command1 = new QPushButton("&Ok", this);
  Command1->setObjectName("Command1");
  Command1->setFixedSize(Twips(1095), Twips(375));
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &FrmDialog::Command1_Click);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(heading);
  layout->addWidget(Choices, 1);
  layout->addWidget(Command1, 0, Qt::AlignHCenter);

  // Grows with the list up to the screen, and scrolls beyond.
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  // If the list hint plus Twips(1400) is more than the room, the height is the room and the list
  // scrolls. A short list still gets at least Twips(3195). With no screen at all, the room is
  // Twips(9000).
  const int room = screen ? screen->availableGeometry().height() - Twips(600) : Twips(9000);
  const int wanted = list->sizeHint().height() + Twips(1400);
  resize(Twips(4680), std::max(Twips(3195), std::min(wanted, room)));

  // Closed without OK: the current meaning.
  exchange_.AmbWord = exchange.AmbTword;
}

void FrmDialog::Command1_Click() {
  // Falls back to the first caption if no option is checked, and AmbRecord is then left as it came
  // in. For example, with option 2 checked, AmbWord becomes captions_[2] and AmbRecord becomes
  // ChoiceRecords[2].
  exchange_.AmbWord = captions_.front();
  for (size_t i = 0; i < OptTword.size(); ++i) {
    if (!OptTword[i]->isChecked()) continue;
    exchange_.AmbWord = captions_[i];
    exchange_.AmbRecord = ChoiceRecords[i];
    break;
  }
  accept();
}

void ChooseMeaning(MeaningExchange& exchange, const std::filesystem::path& dictionaryFile, QWidget* parent) {
  FrmDialog dialog(exchange, dictionaryFile, parent);
  ExecModal(dialog);
}

}  // namespace orunel
