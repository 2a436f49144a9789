#pragma once
// addverb ("Orunel-Add Noun"): the developers' simple noun form. It adds one noun to table `user`:
// the English word, its Tamil word, and the nid of the number and class chosen.
#include <QDialog>
#include <memory>
#include <string>

#include "dictionary/simple_noun_save.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orunel {

class Session;
class SqlDatabase;
class TamilLineEdit;

class addverb : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "Orunel-Add Noun";

  // Creating the window loads it: its own connection to dict.dat.
  explicit addverb(Session& session, QWidget* parent = nullptr);
  ~addverb() override;

  // The words and the options of the form.
  SimpleNounEntry Entry() const;

 signals:
  // The noun was written, with the nid of its number and class.
  void nounSaved(int nid);

 protected:
  bool event(QEvent* event) override;

 private:
  void Command1_Click();  // Save and Exit

  Session& session_;
  std::unique_ptr<SqlDatabase> db_;
  // Why the dictionary could not be opened (the reason the checked open gave), for every save.
  std::string whyNotOpen_;

  QLabel* Label1;
  QLineEdit* Text1;
  QLabel* Label2;
  TamilLineEdit* Text2;
  QGroupBox* Frame2;
  QRadioButton* Option4;  // Singular
  QRadioButton* Option5;  // Plural
  QGroupBox* Frame3;
  QRadioButton* Option6;  // Masculine
  QRadioButton* Option7;  // Feminine
  QRadioButton* Option1;  // Place or a thing
  QPushButton* Command1;
};

}  // namespace orunel
