#pragma once
// FrmDialog: the meaning chooser. It lists the word's current meaning first, then every meaning that
// table ambigue holds for it (through eword or altword), and answers in the exchange: AmbWord the
// chosen Tamil meaning, AmbRecord that meaning's row. Closed without OK (Esc, close box) it answers
// the current meaning and leaves AmbRecord as it came in. A long list scrolls.
#include <QDialog>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/clause/meaning_exchange.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace orunel {

class FrmDialog : public QDialog {
  Q_OBJECT

 public:
  FrmDialog(MeaningExchange& exchange, const std::filesystem::path& dictionaryFile,
            QWidget* parent = nullptr);

  QLabel* LblMsg;
  QLabel* LblEWord;
  QScrollArea* Choices;
  std::vector<QRadioButton*> OptTword;
  QPushButton* Command1;

 private:
  void Command1_Click();

  MeaningExchange& exchange_;
  std::vector<WordRecord> ChoiceRecords;
  std::vector<std::string> captions_;  // the options' TAM text
};

// Shows the chooser modally over parent.
void ChooseMeaning(MeaningExchange& exchange, const std::filesystem::path& dictionaryFile, QWidget* parent);

}  // namespace orunel
