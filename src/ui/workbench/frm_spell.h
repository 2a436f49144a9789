#pragma once
// FrmSpell ("Spell Check"): the modal dialog the spell check opens for a word it cannot accept. It
// shows the phrase with the word in red and lets the user keep the word (Ignore), replace it by a
// typed word or a suggestion (Replace), add it to the dictionary (Add) or stop the check (Cancel).
// The answer is RetWrd and SpellGoOn.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orunel {

class RichTextBox;
class Session;

class FrmSpell : public QDialog {
  Q_OBJECT

 public:
  explicit FrmSpell(Session& session, QWidget* parent = nullptr);

  std::array<QLabel*, 2> Label1;
  RichTextBox* TxtSent;
  QLineEdit* LstWrd;        // the combo box's edit field
  QListWidget* LstWrdList;  // its always-open list
  QCheckBox* ChkOSugCSpell;
  QPushButton* CommAdd;
  QPushButton* CommChange;
  QPushButton* CommIgn;
  QPushButton* CommCancel;

  // In: the word under check. Out: the word to put in its place (unchanged unless the user chose one).
  std::string RetWrd;
  // Cleared by Cancel: the spell check ends.
  bool SpellGoOn = true;

  // The word under check: the answer (RetWrd) until the user chooses another, shown in the edit field.
  void SetWordUnderCheck(const std::string& word);
  // Shows the phrase's words, one blank between them, the word at index in red and the rest in black.
  void ShowPhrase(const std::vector<std::string>& words, size_t index);
  // Ticks "Suggest Alternative" as the user left it for the last word, with its list for RetWrd (set
  // the word under check first).
  void SetSuggestAlternative(bool ticked);
  // Fills the list with the suggestions for Missedwrd and puts it into the edit field.
  void CreateWrdList(const std::string& Missedwrd);

  void CommChange_Click();
  void CommAdd_Click();
  void CommCancel_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ChkOSugCSpell_Click();
  void AddWord(const std::string& word);

  Session& session_;
};

}  // namespace orunel
