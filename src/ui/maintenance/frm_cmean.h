#pragma once
// FrmCMean: the change-meaning dialog. It shows the word's current meaning in a Tamil box; Ok writes
// the new one to the word's meaning rows (never to its marker rows) and answers "Ok", Cancel answers
// "Cancel". An empty meaning, or a change that cannot be written, is refused with the reason.
#include <QDialog>
#include <memory>
#include <string>

class QLabel;
class QPushButton;

namespace orunel {

class Session;
class SqlDatabase;
class TamilLineEdit;

class FrmCMean : public QDialog {
  Q_OBJECT

 public:
  // ambWord: the English word, as the opener set it.
  FrmCMean(Session& session, std::string ambWord, QWidget* parent = nullptr);
  ~FrmCMean() override;

  QLabel* LblMsg;
  TamilLineEdit* TxtTM;
  QLabel* LblEWord;
  QPushButton* Command1_0;  // "&Ok"
  QPushButton* Command1_2;  // "&Cancel"

  // The answer: "Ok", "Cancel", or the word when the window was closed otherwise.
  std::string AmbWord;

  void Command1_Click(int index);

 private:
  Session& session_;
  std::string word_;
  std::unique_ptr<SqlDatabase> db_;
};

}  // namespace orunel
