#pragma once
// FrmNoun: the noun, adjective and adverb form. It loads in the layout of the session's NewWordType
// (2 noun, 3 adjective, 4 adverb; any other value: the noun layout without a chosen word type), takes
// the English word, its plural and its Tamil meaning with number and class, and saves them through
// the dictionary's noun save on its own connection. A save that is written and read back emits
// wordSaved and closes the window when it was opened for a word type; a save that fails says why and
// changes nothing. Widgets carry the control names of the form (Text1, Combo2, Option6, Command1...).
#include <QDialog>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "dictionary/noun_save.h"
#include "ui/maintenance/new_meaning_question.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace orunel {

struct MeaningRow;
class Session;
class SqlDatabase;
class TamilLineEdit;

class FrmNoun : public QDialog {
  Q_OBJECT

 public:
  // Add a new word, modify the row loaded by the record side, or delete it.
  enum class EditMode { Add = 1, Modify = 2, Delete = 3 };

  FrmNoun(Session& session, NewMeaningQuestion askNewMeaning, QWidget* parent = nullptr);
  ~FrmNoun() override;

  // The opener's word, put into the English box after the form has loaded.
  void SetEnglishWord(const std::string& english);

  EditMode Mode() const { return editMode_; }
  // True while the English box holds the word of the row the record side loaded.
  bool RecordLoaded() const { return recordLoaded_; }

 signals:
  // A word (or a modified row) was written and read back.
  void wordSaved();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the boxes, the number and class options and the hidden word-type list hold.
  struct Fields {
    std::string english;
    std::string plural;
    std::string tword;
    NounWordClass wordClass = NounWordClass::Noun;
    int wordTypePosition = -1;  // the word-type list's row: gives a modified row its oid
    NounNumberChoice number = NounNumberChoice::Singular;
    NounClassChoice nounClass = NounClassChoice::None;
  };

  void BuildControls();
  void BuildRecordControls();
  void ApplyLayout(int newWordType);
  void ShowNounFields(bool shown);

  // The hint line: message, stars before it, blinking every 750 ms.
  void DisMsg(const QString& MsgStr, int Star = 0, bool FlickerBoo = false);
  void PlaceStar();
  // One blink of the hint line (the timer's tick).
  void Timer1_Timer();
  void ShowTamilHint();
  // Empties Text1 (unless ExcBoo), Text2 and Text3.
  void ClearTxt(bool ExcBoo = false);
  void ClearLists();

  void Combo1_Click();
  void Combo2_Click();
  void PluralCheck(int previousIndex);
  bool HandleKey(QObject* watched, int key, Qt::KeyboardModifiers modifiers);
  void Text1_Enter();
  void ProposePlural(const std::string& english);
  void Text2_Enter();
  NounWordClass ChosenWordClass() const;
  std::optional<long long> CountWords();

  // The save behind "&Save": read, check, then save as a new word or as the modified row.
  void Command1_Click();
  // Reads the boxes (trimmed of blanks, and shown trimmed) and the options.
  Fields ReadFields();
  NounEntry NewEntry(const Fields& fields) const;
  NounEntry ModifiedEntry(const Fields& fields) const;
  void SaveNew(const NounEntry& entry);
  // Asks whether the word the dictionary holds takes a further meaning; false when the save stops
  // (the boxes are then left as the answer says).
  bool AskForFurtherMeaning(const std::string& eword, const std::string& tword);
  void ReportSaved();

  // The record side (kept hidden as the window is designed): rows by wordid or English word.
  bool GetRecord(const std::string& RecordKey, bool ById);
  void ShowRecord(const MeaningRow& row);
  // 0 first, 1 previous, 2 next, 3 last row by wordid.
  void CommNavi_Click(int Index);
  void CommAdd_Click();
  void CommMod_Click();
  void CommDel_Click();
  void TxtRNo_Enter();
  void DeleteCurrentRecord();
  void SaveModified(const NounEntry& entry);

  QGroupBox* Frame1;
  QLineEdit* Text1;  // English word
  QLineEdit* Text3;  // English plural
  QLabel* LblHlit0;
  QGroupBox* Frame4;
  TamilLineEdit* Text2;  // Tamil meaning
  QGroupBox* Frame6;
  QComboBox* Combo1;  // number
  QGroupBox* Frame2;
  QRadioButton* Option4;  // singular
  QRadioButton* Option5;  // plural
  QGroupBox* Frame9;
  QComboBox* Combo2;  // class
  QGroupBox* Frame3;
  QRadioButton* Option6;  // masculine
  QRadioButton* Option7;  // feminine
  QRadioButton* Option3;  // common gender
  QRadioButton* Option2;  // living, not human
  QRadioButton* Option1;  // place or thing
  QPushButton* Command1;  // Save
  QPushButton* CancelButton;
  QGroupBox* Frame5;
  QLabel* LblStar;
  QLabel* LblMsg;
  QTimer* Timer1;
  QGroupBox* FrameTip;
  QGroupBox* Frame8;
  QComboBox* WordType;  // hidden: 1 noun, 2 adjective, 3 article, 4 adverb
  QGroupBox* Frame10;
  QPushButton* CommAdd;
  QPushButton* CommMod;
  QPushButton* CommDel;
  QGroupBox* Frame7;
  QLineEdit* TxtRNo;
  std::array<QPushButton*, 4> CommNavi;

  Session& session_;
  NewMeaningQuestion askNewMeaning_;
  std::unique_ptr<SqlDatabase> NounDb;
  // Why the dictionary could not be opened (the reason the checked open gave), for every save.
  std::string whyNotOpen_;
  EditMode editMode_ = EditMode::Add;
  bool hintShown_ = true;
  // The plural the form proposed in Text3 for the English word; "" when none.
  std::string proposedPlural_;
  bool recordLoaded_ = false;
  bool modifyPending_ = false;
  long long currentWordId_ = 0;
  int combo1Index_ = -1;
};

}  // namespace orunel
