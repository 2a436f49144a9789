#pragma once
// FrmCMean: the change-meaning dialog. It shows the word's current meaning in a Tamil box (TxtTM);
// Ok (Command1_0) writes the new one to the word's meaning rows (never to its marker rows), Cancel
// (Command1_2) writes nothing; both close the dialog. An empty meaning, or a change that cannot be
// written, is refused with the reason and the dialog stays.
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
  // How the dialog ended: Closed while it is open or when its close box ended it.
  enum class ChangeAnswer { Closed, Ok, Cancel };

  // ambWord: the English word, as the opener set it.
  FrmCMean(Session& session, std::string ambWord, QWidget* parent = nullptr);
  ~FrmCMean() override;

  ChangeAnswer Answer() const { return answer_; }

 protected:
  // The Tamil box shows its typing hint as soon as it takes the focus.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Command1_Click(int index);
  void ShowTypingHint(int OTMode);

  QLabel* LblMsg;
  TamilLineEdit* TxtTM;
  QLabel* LblEWord;
  QPushButton* Command1_0;  // "&Ok"
  QPushButton* Command1_2;  // "&Cancel"

  Session& session_;
  std::string word_;
  std::unique_ptr<SqlDatabase> db_;
  // Why the dictionary could not be opened (the reason the checked open gave), for every save.
  std::string whyNotOpen_;
  ChangeAnswer answer_ = ChangeAnswer::Closed;
};

}  // namespace orunel
