/*
 * Offers the current date and time in nine formats and writes the chosen text through a string
 * reference held by FrmDate. The list is filled from DateEntries, and each selection copies its
 * text into the edit field. OK or a double-click stores the edit field's text, while Cancel and
 * Esc clear the string. TimeWithPartOfDay formats a time followed by a word picked by the hour.
 */
#include "ui/workbench/frmdate.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "tamil/tam_literal.h"
#include "ui/common/fit_to_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/workbench/twips.h"

namespace orunel {

// The order fixes the list rows: row 0, the locale's short date-time, is the one preselected. The
// middle formats use only the date, and the last two use only the time.
std::array<QString, 9> DateEntries(const QDateTime& now, const QLocale& locale) {
  const QDate date = now.date();
  const QTime time = now.time();
  return {locale.toString(now, QLocale::ShortFormat),  locale.toString(date, "dd/MM/yyyy"),
          locale.toString(date, "dd/MM/yy"),           locale.toString(date, "dd-MMM-yy"),
          locale.toString(date, "dddd dd, MMMM yyyy"), locale.toString(date, "MM/dd/yyyy"),
          locale.toString(date, "MMM dd, ''yy"),  // '' is a literal apostrophe
          locale.toString(time, "HH:mm:ss"),           locale.toString(time, "hh:mm:ss AP")};
}

std::string TimeWithPartOfDay(const QTime& time) {
  const int hour = time.hour();
  std::string word;
  // The hour picks the word from these ranges: 0–3, 4–5, 6–11, 12–15, 16–18, and 19–23 for the
  // rest; 14:05 falls in 12–15.
  if (hour <= 3)
    word = tam({239, 180, 239, 164, 234, 164});
  else if (hour <= 5)
    word = tam({220, 238, 164, 232, 163, 172, 244});
  else if (hour <= 11)
    word = tam({232, 163, 172, 244});
  else if (hour <= 15)
    word = tam({241, 238, 164, 242, 241, 162});
  else if (hour <= 18)
    word = tam({241, 163, 172, 244});
  else
    word = tam({222, 243, 190});
  // The hour is on a 24-hour clock, so 14:05 gives "14:05 " followed by the word.
  return time.toString("hh:mm").toStdString() + " " + word;
}

FrmDate::FrmDate(std::string& dateText, QWidget* parent, const QDateTime& now)
    : QDialog(parent), dateText_(dateText) {
  setObjectName("frmdate");
  FitToFontWhenShown(*this);
  setWindowTitle("Date & Time");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(QFont("Times New Roman", 10));
  setFixedSize(Twips(3855), Twips(1890));

  auto* frame = new QGroupBox(this);
  frame->setObjectName("Frame1");
  frame->setGeometry(0, 0, width(), height());
  Combo1 = new QLineEdit(frame);
  Combo1->setObjectName("Combo1");
  Combo1->setGeometry(Twips(120), Twips(240), Twips(2280), Twips(300));
  Combo1List = new QListWidget(frame);
  Combo1List->setObjectName("Combo1List");
  Combo1List->setGeometry(Twips(120), Twips(540), Twips(2280), Twips(1005));
  CmdOk = new QPushButton(frame);
  CmdOk->setObjectName("CmdOk");
  CmdOk->setGeometry(Twips(2640), Twips(960), Twips(1110), Twips(270));
  Cmdcan = new QPushButton("&Cancel", frame);
  Cmdcan->setObjectName("Cmdcan");
  Cmdcan->setGeometry(Twips(2640), Twips(1320), Twips(1110), Twips(270));

  for (const QString& entry : DateEntries(now)) Combo1List->addItem(entry);
  connect(Combo1List, &QListWidget::currentTextChanged, Combo1, &QLineEdit::setText);
  connect(Combo1List, &QListWidget::itemDoubleClicked, this, &FrmDate::CmdOk_Click);
  // This runs after the connect above, so the edit field starts out holding the first entry's
  // text.
  Combo1List->setCurrentRow(0);
  CmdOk->setText("&OK");
  Cmdcan->setText("&Cancel");
  connect(CmdOk, &QPushButton::clicked, this, &FrmDate::CmdOk_Click);
  connect(Cmdcan, &QPushButton::clicked, this, &FrmDate::Cmdcan_Click);
}

void FrmDate::CmdOk_Click() {
  // Takes the edit field's text, which the user may have typed over, rather than the list's
  // selection.
  dateText_ = QStringToBytes(Combo1->text());
  accept();
}

void FrmDate::Cmdcan_Click() {
  dateText_.clear();
  reject();
}

// Esc presses the cancel button; the close box only closes.
void FrmDate::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Cmdcan_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace orunel
