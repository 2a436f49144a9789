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

#include "dictionary/developer_verbs.h"
#include "dictionary/verb_save.h"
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
  // Save on page 3 with no form ticked.
  static constexpr const char* kTickMessage = "Tick the correct word before saving";
  // A verb (page 0) or one of its forms (page 1) with a character that is no English letter.
  static constexpr const char* kEnglishLettersMessage = "Please Enter the Verb in English letters";
  static constexpr const char* kEnglishFormsMessage = "Enter the forms in English letters";

  // Creating the window loads it: the dictionary opened, page 0 shown, the keyboard mode read.
  explicit FrmVerb(Session& session, QWidget* parent = nullptr);

  // The verb box of page 0.
  void ShowVerb(const std::string& englishWord);
  // The verb the boxes describe: the five English forms, the Tamil root and the ticks of page 3.
  VerbEntry Entry() const;
  // What the boxes hold, as a verb addition from a model reads them.
  ModelVerbSource SourceForms() const;

  // The page the wizard is on (0 to kLastPage).
  int Page() const { return CurrentPage; }
  // True once a verb of this wizard was written.
  bool Saved() const { return saved_; }

  // Adds the verb of the boxes (this wizard's, or the Verb-Gen window's while VerbGenMode is 1) with
  // the conjugation data of a model verb: modelType "O" (a verbold row) or "N" (a verb row), Pattern
  // its wordid, Pre the prefix of its stems. Each statement is shown before it runs.
  bool VerbAdd(const std::string& modelType, double Pattern, const std::string& Pre);

  // Test use: called with the wizard each time one is shown, once its modal loop runs.
  static void SetShownHook(std::function<void(FrmVerb&)> hook);

 signals:
  // A verb of the boxes was written to the dictionary.
  void verbSaved();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Where ShowPage moves from the page it is given.
  enum class Direction { Forward, Back, InPlace };

  void BuildPage0();
  void BuildPage1();
  void BuildPage2();
  void BuildPage3();
  void BuildButtonsAndHint();
  void LoadWindow();

  // The hint line: the message with Star asterisks before it, blinking with FlickerBoo.
  void DisMsg(const QString& MsgStr, int Star = 0, bool FlickerBoo = false);
  void PlaceStar();
  // One blink of the hint line (the timer's tick).
  void Timer1_Timer();

  void CommNext_Click();
  void CommBack_Click();
  void CommExit_Click();
  void Command1_Click();   // "Load": the next verb of the prepared list (developer tool)
  void CommModel_Click();  // "Model": verb addition from a model (developer tool)

  bool TamilBoxEnter(QEvent* event);
  QString CheckPage(int page);
  void ShowPage(int& page, Direction direction);
  void NextFromPage0(const QString& msg);
  void BuildCandidates();
  void ChktWORD_Click(int index);
  void SaveVerbFromBoxes();
  void ShowTamilHint();
  QString FocusHint(QObject* box) const;

  Session& session_;
  // The generator's conditional-clause flags: no clause is pending in the wizard.
  ClauseFlags flags_;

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
  QPushButton* Command1;
  QPushButton* CommModel;
  QGroupBox* Frame5;
  QLabel* LblMsg;
  QLabel* LblStar;
  QTimer Timer1;

  int CurrentPage = 0;
  bool HintShown = true;
  bool saved_ = false;
};

// Shows the wizard modally with word in its verb box; true when it saved a verb.
bool ShowFrmVerb(Session& session, QWidget* parent, const std::string& englishWord);

}  // namespace orunel
