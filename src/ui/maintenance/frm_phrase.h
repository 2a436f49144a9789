#pragma once
// FrmPhrase: the preposition, idiom and phrase form, in the captions of the session's NewWordType
// (5 preposition, 7 idiom and phrase). Save refuses empty texts and a phrase already stored, writes
// through the dictionary's phrase save, emits wordSaved and closes. The developer's phrase-meaning
// copy (Command1) shows only with the setting "Developer Tools" at 1. Widgets carry the control names
// of the form (Text1, Text2, CommSave, Command1...).
#include <QDialog>
#include <memory>
#include <string>

#include "dictionary/phrase_save.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orunel {

class Session;
class SqlDatabase;
class TamilLineEdit;

class FrmPhrase : public QDialog {
  Q_OBJECT

 public:
  FrmPhrase(Session& session, QWidget* parent = nullptr);
  ~FrmPhrase() override;

  // The opener's text, put into the English box after the form has loaded.
  void SetEnglishText(const std::string& english);

 signals:
  // The phrase was written.
  void wordSaved();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DisMsg(const QString& MsgStr, int Star = 0, bool FlickerBoo = false);
  void PlaceStar();
  // The boxes as typed, and the kind the form was opened for.
  PhraseEntry ReadEntry() const;
  void CommSave_Click();
  void Command1_Click();

  QGroupBox* Frame1_0;
  QLineEdit* Text1;
  QGroupBox* Frame1_1;
  TamilLineEdit* Text2;
  QPushButton* CommSave;
  QPushButton* CancelButton;
  QPushButton* Command1;
  QGroupBox* Frame5;
  QLabel* LblStar;
  QLabel* LblMsg;

  Session& session_;
  int newWordType_;
  std::unique_ptr<SqlDatabase> db_;
  // Why the dictionary could not be opened (the reason the checked open gave), for every save.
  std::string whyNotOpen_;
};

}  // namespace orunel
