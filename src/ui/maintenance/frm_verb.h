#pragma once
// FrmVerb ("Orunel- Verb Addition."): the four-page wizard that adds an English verb with its Tamil
// root. Page 0 takes the verb and the tense it was typed in, page 1 its five English forms, page 2 the
// Tamil root, page 3 the first-person past forms the verb generator builds from that root in each
// conjugation class; the user ticks the right ones and saves.
#include <QDialog>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <string>

#include "morphology/clause_flags.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orunel {

class Session;
class TamilLineEdit;

class FrmVerb : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "Orunel- Verb Addition.";
  static constexpr int kLastPage = 3;

  // Creating the window loads it: the dictionary opened, page 0 shown, the keyboard mode read.
  explicit FrmVerb(Session& session, QWidget* parent = nullptr);

  std::array<QFrame*, 4> FrameInt;
  QLineEdit* TxtEword;
  std::array<QRadioButton*, 4> OptTense;
  std::array<QLineEdit*, 5> TxtTense;
  QLabel* LblEword;
  TamilLineEdit* TxtTMean;
  std::array<QCheckBox*, 4> ChktWORD;
  QPushButton* CommBack;
  QPushButton* CommNext;
  QPushButton* CommExit;
  QPushButton* Command1;   // "Load": the next verb of the prepared list (developer tool)
  QPushButton* CommModel;  // "Model": verb addition from a model (developer tool)
  QLabel* LblMsg;
  QLabel* LblStar;
  QTimer Timer1;

  int CurrentPage = 0;
  bool HintShown = true;

  // The hint line: the message with Star asterisks before it, blinking with FlickerBoo.
  void DisMsg(const QString& MsgStr, int Star = 0, bool FlickerBoo = false);
  // One blink of the hint line (the timer's tick).
  void Timer1_Timer();

  void CommNext_Click();
  void CommBack_Click();
  void CommExit_Click();
  void Command1_Click();
  void CommModel_Click();

  // Adds the verb of the boxes (this wizard's, or the Verb-Gen window's while VerbGenMode is 1) with
  // the conjugation data of a model verb: modelType "O" (a verbold row) or "N" (a verb row), Pattern
  // its wordid, Pre the prefix of its stems. Each statement is shown before it runs.
  bool VerbAdd(const std::string& modelType, double Pattern, const std::string& Pre);

  // Test use: called with the wizard each time one is shown, once its modal loop runs.
  static void SetShownHook(std::function<void(FrmVerb&)> hook);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildPage0();
  void BuildPage1();
  void BuildPage2();
  void BuildPage3();
  void BuildButtonsAndHint();
  void LoadWindow();

  QString CheckPage(int page);
  void ShowPage(int& page, int direction);
  void NextFromPage0(const QString& msg);
  void BuildCandidates();
  void ChktWORD_Click(int index);
  void SaveVerbFromBoxes();
  void ShowTamilHint();
  QString FocusHint(QObject* box) const;

  Session& session_;
  // The generator's conditional-clause flags: no clause is pending in the wizard.
  ClauseFlags flags_;
  QGroupBox* Frame5;
};

// Shows the wizard modally with word in its verb box; true when it saved a verb.
bool ShowFrmVerb(Session& session, QWidget* parent, const std::string& englishWord);

}  // namespace orunel
