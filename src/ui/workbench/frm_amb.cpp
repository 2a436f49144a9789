/*
 * Builds the new-meaning question as a column of labels: the existing meaning, any further
 * meanings the dictionary file holds for the word, the prompt, then the proposed meaning. Three
 * answer buttons sit below. Each button stores its answer in answer_ and accepts. AskNewMeaning
 * runs the dialog modally and reads answer_ once it has closed.
 */
#include "ui/workbench/frm_amb.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dictionary/meaning_list.h"
#include "platform/sql_database.h"
#include "ui/common/modal_script.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/workbench/twips.h"

namespace orunel {
namespace {

constexpr double kTamPointSize = 9.75;

}  // namespace

FrmAmb::FrmAmb(const std::string& ambWord, const std::string& ambTword, const std::string& newMeaning,
               const std::filesystem::path& dictionaryFile, QWidget* parent)
    : QDialog(parent) {
  setObjectName("FrmAmb");
  setWindowTitle("Ambique");
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(Twips(200));

  LblMsg =
      new QLabel(BytesToQString("The Word '" + ambWord + "'- already has the followoing Meanings"), this);
  LblMsg->setObjectName("LblMsg");
  layout->addWidget(LblMsg);
  // Each meaning label is named by its position in LblTword (LblTword0, LblTword1, ...), shown as
  // plain text in the Tamil font and indented.
  const auto addMeaning = [&](const std::string& tword) {
    auto* label = new QLabel(BytesToQString(tword), this);
    label->setObjectName(QString("LblTword%1").arg(LblTword.size()));
    label->setTextFormat(Qt::PlainText);
    label->setFont(TamFont(kTamPointSize));
    label->setContentsMargins(Twips(240), 0, 0, 0);
    LblTword.push_back(label);
    layout->addWidget(label);
  };
  addMeaning(ambTword);
  // When the file cannot be opened, only the current meaning and the new meaning are listed.
  if (auto db = SqlDatabase::Open(dictionaryFile, SqlDatabase::OpenMode::ExistingFile))
    for (const MeaningRow& row : AmbigueMeanings(*db, ambWord, false)) addMeaning(row.tword);

  LblEWord = new QLabel("Do you want to add New Meaning? ", this);
  LblEWord->setObjectName("LblEWord");
  layout->addWidget(LblEWord);
  addMeaning(newMeaning);

  auto* buttons = new QHBoxLayout;
  const std::pair<const char*, NewMeaningAnswer> answers[] = {
      {"&Ok", NewMeaningAnswer::Ok}, {"&No", NewMeaningAnswer::No}, {"&Cancel", NewMeaningAnswer::Cancel}};
  for (const auto& [caption, answer] : answers) {
    auto* button = new QPushButton(caption, this);
    // The buttons are named Command1_0, Command1_1 and Command1_2, in the order Ok, No, Cancel.
    button->setObjectName(QString("Command1_%1").arg(Command1.size()));
    button->setFixedSize(Twips(1095), Twips(375));
    // None of the buttons turns into the dialog's default when it takes focus.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, answer] {
      answer_ = answer;
      accept();
    });
    Command1.push_back(button);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  setMinimumWidth(Twips(4680));
}

NewMeaningAnswer AskNewMeaning(const std::string& ambWord, const std::string& ambTword,
                               const std::string& newMeaning, const std::filesystem::path& dictionaryFile,
                               QWidget* parent) {
  FrmAmb question(ambWord, ambTword, newMeaning, dictionaryFile, parent);
  ExecModal(question);
  return question.Answer();
}

}  // namespace orunel
