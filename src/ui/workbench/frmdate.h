#pragma once
// frmdate ("Date & Time"): offers the current date and time in nine forms and hands the chosen text
// back in DateText. Nothing in the program opens it yet.
#include <QDateTime>
#include <QDialog>
#include <QLocale>
#include <array>
#include <string>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace orunel {

// The nine entries for the moment now: the locale's date and time, then "dd/mm/yyyy", "dd/mm/yy",
// "dd-mmm-yy", "dddd dd, mmmm yyyy", "mm/dd/yyyy", "mmm dd, 'yy", "hh:mm:ss" and "hh:mm:ss ampm".
std::array<QString, 9> DateEntries(const QDateTime& now, const QLocale& locale = QLocale::system());

// "hh:mm", a blank and the Tamil word (TAM bytes) for the part of the day of that hour.
std::string TimeWithPartOfDay(const QTime& time);

class FrmDate : public QDialog {
  Q_OBJECT

 public:
  // dateText is the shared DateText: set on accept, emptied on cancel, left as it is by the close box.
  FrmDate(std::string& dateText, QWidget* parent = nullptr,
          const QDateTime& now = QDateTime::currentDateTime());

  QLineEdit* Combo1;        // the combo box's edit field
  QListWidget* Combo1List;  // its always-open list
  QPushButton* CmdOk;
  QPushButton* Cmdcan;

  void CmdOk_Click();
  void Cmdcan_Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::string& dateText_;
};

}  // namespace orunel
