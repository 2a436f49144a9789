#pragma once
// FrmNoun: the noun, adjective and adverb form. It loads in the layout of the session's NewWordType
// (2 noun, 3 adjective, 4 adverb; any other value: the noun layout without a chosen word type), takes
// the English word, its plural and its Tamil meaning with number and class, and saves them through
// the dictionary's noun save on its own connection. A save that is written and read back sets the
// session's WordAdded and closes the window when it was opened for a word type; a save that fails
// says why and changes nothing.
#include <QDialog>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "ui/maintenance/new_meaning_question.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace orunel {

class Session;
struct NounEntry;
class SqlDatabase;
class TamilLineEdit;

class FrmNoun : public QDialog {
  Q_OBJECT

 public:
  FrmNoun(Session& session, NewMeaningQuestion askNewMeaning, QWidget* parent = nullptr);
  ~FrmNoun() override;

  QGroupBox* Frame1;
  QLineEdit* Text1;  // English word
  QLineEdit* Text3;  // English plural
  QLabel* LblHlit0;
  QGroupBox* Frame4;
  TamilLineEdit* Text2;  // Tamil meaning
  QGroupBox* Frame6;
  QComboBox* Combo1;  // number
  QGroupBox* Frame2;
  QRadioButton* Option4;
  QRadioButton* Option5;
  QGroupBox* Frame9;
  QComboBox* Combo2;  // class
  QGroupBox* Frame3;
  QRadioButton* Option6;
  QRadioButton* Option7;
  QRadioButton* Option3;
  QRadioButton* Option2;
  QRadioButton* Option1;
  QPushButton* Command1;  // Save
  QPushButton* CancelButton;
  QGroupBox* Frame5;
  QLabel* LblStar;
  QLabel* LblMsg;
  QTimer* Timer1;
  QGroupBox* FrameTip;
  QGroupBox* Frame8;
  QComboBox* WordType;  // hidden: 1 noun, 2 adjective, 3 article, 4 adverb
  // The record side, kept hidden as the window is designed; its handlers below stay callable.
  QGroupBox* Frame10;
  QPushButton* CommAdd;
  QPushButton* CommMod;
  QPushButton* CommDel;
  QGroupBox* Frame7;
  QLineEdit* TxtRNo;
  std::array<QPushButton*, 4> CommNavi;

  int EditMode = 1;
  int NounNumber = 0;
  int NounClass = 0;
  bool HintShown = true;
  bool RecordLoaded = false;
  bool ModifyPending = false;
  int NounNid = 0;
  double CurrentWordId = 0;

  // The hint line: message, stars before it, blinking every 750 ms.
  void DisMsg(const QString& MsgStr, int Star = 0, bool FlickerBoo = false);
  // One blink of the hint line (the timer's tick).
  void Timer1_Timer();
  // Empties Text1 (unless ExcBoo), Text2 and Text3.
  void ClearTxt(bool ExcBoo = false);
  // The save behind "&Save".
  void Command1_Click();

  // The record side: loads a word row by wordid (decimal text) or English word; true when found.
  bool GetRecord(const std::string& RecordKey, bool ById);
  // 0 first, 1 previous, 2 next, 3 last row by wordid.
  void CommNavi_Click(int Index);
  void CommAdd_Click();
  void CommMod_Click();
  void CommDel_Click();
  void TxtRNo_Enter();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ApplyLayout(int newWordType);
  void ShowNounFields(bool shown);
  void Combo1_Click();
  void Combo2_Click();
  void PluralCheck(int previousIndex);
  void ShowTamilHint();
  bool HandleKey(QObject* watched, int key, Qt::KeyboardModifiers modifiers);
  void Text1_Enter();
  void BuildRecordControls();
  void ClearLists();
  void DeleteCurrentRecord();
  void SaveModified(const NounEntry& entry);
  void Text2_Enter();
  std::optional<long long> CountWords();

  Session& session_;
  NewMeaningQuestion askNewMeaning_;
  std::unique_ptr<SqlDatabase> NounDb;
  int combo1Index_ = -1;
};

}  // namespace orunel
