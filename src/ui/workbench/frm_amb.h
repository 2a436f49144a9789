#pragma once
// FrmAmb: the new-meaning question of the noun form. It lists the word's current meaning and its
// ambigue meanings, then the new one, and answers Ok (add it), No (back to the form) or Cancel
// (clear the form). Closed by its close box it answers Cancel: nothing is written.
#include <QDialog>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/maintenance/new_meaning_question.h"

class QLabel;
class QPushButton;

namespace orunel {

class FrmAmb : public QDialog {
  Q_OBJECT

 public:
  FrmAmb(const std::string& ambWord, const std::string& ambTword, const std::string& newMeaning,
         const std::filesystem::path& dictionaryFile, QWidget* parent = nullptr);

  QLabel* LblMsg;
  std::vector<QLabel*> LblTword;
  QLabel* LblEWord;
  std::vector<QPushButton*> Command1;  // "&Ok", "&No", "&Cancel"

  NewMeaningAnswer Answer() const { return answer_; }

 private:
  NewMeaningAnswer answer_ = NewMeaningAnswer::Cancel;
};

NewMeaningAnswer AskNewMeaning(const std::string& ambWord, const std::string& ambTword,
                               const std::string& newMeaning, const std::filesystem::path& dictionaryFile,
                               QWidget* parent);

}  // namespace orunel
