#include "ui/workbench/frm_spell.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <functional>
#include <utility>

#include "dictionary/spelling_lookups.h"
#include "dictionary/suggestion_ranking.h"
#include "engine/clause/numeric_text.h"
#include "ui/common/fit_to_font.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/session.h"
#include "ui/common/tam_qstring.h"
#include "ui/workbench/dictionary_forms.h"
#include "ui/workbench/frm_wrd_type.h"
#include "ui/workbench/twips.h"

namespace orunel {
namespace {

const QColor kWordColour(128, 0, 0);  // colour 4 of the 16-colour palette

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, int top) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(Twips(3000), Twips(top), Twips(1095), Twips(375));
  // No default button: Enter presses nothing.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

// The edit field of the combo box: Enter there is Replace, as the user who typed a correction expects
// (it did nothing, and with no default button nothing else took it).
class ComboEdit final : public QLineEdit {
 public:
  ComboEdit(QWidget* parent, std::function<void()> enter) : QLineEdit(parent), enter_(std::move(enter)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      event->accept();
      enter_();
      return;
    }
    QLineEdit::keyPressEvent(event);
  }

 private:
  std::function<void()> enter_;
};

}  // namespace

FrmSpell::FrmSpell(Session& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      session_(session) {
  setObjectName("FrmSpell");
  FitToFontWhenShown(*this);
  setWindowTitle("Spell Check");
  setFixedSize(Twips(4410), Twips(4200));

  Label1[0] = new QLabel("The Word not Found.", this);
  Label1[0]->setObjectName("Label1_0");
  Label1[0]->move(Twips(120), Twips(120));
  TxtSent = new RichTextBox(this);
  TxtSent->setObjectName("TxtSent");
  TxtSent->setGeometry(Twips(120), Twips(360), Twips(4215), Twips(1215));
  TxtSent->Editor()->setReadOnly(true);
  Label1[1] = new QLabel("Replace with...", this);
  Label1[1]->setObjectName("Label1_1");
  Label1[1]->move(Twips(120), Twips(1920));

  LstWrd = new ComboEdit(this, [this] { CommChange_Click(); });
  LstWrd->setObjectName("LstWrd");
  LstWrd->setGeometry(Twips(240), Twips(2400), Twips(2175), Twips(300));
  LstWrdList = new QListWidget(this);
  LstWrdList->setObjectName("LstWrdList");
  LstWrdList->setGeometry(Twips(240), Twips(2700), Twips(2175), Twips(1050));
  // As in a combo box of the simple style: a chosen entry fills the edit field; typing there leaves
  // no entry chosen.
  connect(LstWrdList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { LstWrd->setText(item->text()); });
  connect(LstWrdList, &QListWidget::currentTextChanged, this, [this](const QString& text) {
    if (!text.isEmpty()) LstWrd->setText(text);
  });
  connect(LstWrd, &QLineEdit::textEdited, this, [this] { LstWrdList->setCurrentRow(-1); });

  ChkOSugCSpell = new QCheckBox("Suggest Alternative", this);
  ChkOSugCSpell->setObjectName("ChkOSugCSpell");
  ChkOSugCSpell->setGeometry(Twips(240), Twips(3840), Twips(1815), Twips(255));
  connect(ChkOSugCSpell, &QCheckBox::clicked, this, &FrmSpell::ChkOSugCSpell_Click);

  CommAdd = AddButton(this, "CommAdd", "&Add", 2040);
  CommChange = AddButton(this, "CommChange", "&Replace", 2520);
  CommIgn = AddButton(this, "CommIgn", "&Ignore", 3000);
  CommCancel = AddButton(this, "CommCancel", "&Cancel", 3480);
  connect(CommAdd, &QPushButton::clicked, this, &FrmSpell::CommAdd_Click);
  connect(CommChange, &QPushButton::clicked, this, &FrmSpell::CommChange_Click);
  // Ignore, Esc and the close box keep the word.
  connect(CommIgn, &QPushButton::clicked, this, &QDialog::reject);
  connect(CommCancel, &QPushButton::clicked, this, &FrmSpell::CommCancel_Click);
}

void FrmSpell::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A typed correction goes where it is wanted: the phrase box only shows the word.
  LstWrd->setFocus(Qt::OtherFocusReason);
}

void FrmSpell::ShowPhrase(const std::vector<std::string>& words, size_t index) {
  TxtSent->SetText("");
  for (size_t i = 0; i < words.size(); ++i) {
    if (!TxtSent->Text().empty()) {
      TxtSent->SetSelColor(Qt::black);
      TxtSent->SetSelText(" ");
    }
    TxtSent->SetSelColor(i == index ? kWordColour : QColor(Qt::black));
    TxtSent->SetSelText(words[i]);
  }
}

void FrmSpell::SetWordUnderCheck(const std::string& word) {
  RetWrd = word;
  LstWrd->setText(BytesToQString(word));
  LstWrd->selectAll();
}

void FrmSpell::SetSuggestAlternative(bool ticked) {
  ChkOSugCSpell->setChecked(ticked);
  if (!ticked) return;
  CreateWrdList(RetWrd);
  LstWrd->selectAll();
}

void FrmSpell::CreateWrdList(const std::string& Missedwrd) {
  LstWrdList->clear();
  // The closest spellings first, the commonest words among them: "friend" before "french" for "frend".
  for (const std::string& word :
       RankSuggestions(Missedwrd, SpellingSuggestions(session_.Dict(), Missedwrd), session_.Frequencies()))
    LstWrdList->addItem(BytesToQString(word));
  LstWrdList->setCurrentRow(-1);
  LstWrd->setText(BytesToQString(Missedwrd));
}

void FrmSpell::ChkOSugCSpell_Click() {
  if (ChkOSugCSpell->isChecked()) {
    CreateWrdList(RetWrd);
    return;
  }
  LstWrdList->clear();
  LstWrd->setText(BytesToQString(RetWrd));
}

void FrmSpell::CommChange_Click() {
  // A suggestion is taken as listed; with none chosen the edit field's word is checked as typed.
  if (ChkOSugCSpell->isChecked() && LstWrdList->currentRow() >= 0) {
    RetWrd = QStringToBytes(LstWrdList->currentItem()->text());
    accept();
    return;
  }
  const std::string typed = QStringToBytes(LstWrd->text());
  if (typed.empty()) {
    accept();
    return;
  }
  if (WordOrUserHolds(session_.Dict(), typed) || IsNumericText(typed)) {
    RetWrd = typed;
    accept();
    return;
  }
  AddWord(typed);
}

void FrmSpell::CommAdd_Click() {
  AddWord(QStringToBytes(LstWrd->text()));
}

void FrmSpell::AddWord(const std::string& word) {
  session_.NewWordType = ChooseNewWordType(this);
  const int type = session_.NewWordType;
  bool saved = false;
  if (type == 1) saved = ShowDictionaryForm(session_, DictionaryForm::Verb, word, this);
  if (type >= 2 && type <= 4) saved = ShowDictionaryForm(session_, DictionaryForm::Noun, word, this);
  if (type == 5 || type == 7) saved = ShowDictionaryForm(session_, DictionaryForm::Phrase, word, this);
  session_.NewWordType = 0;
  // A word saved from an empty field never blanks out the word in the text.
  if (saved && !word.empty()) RetWrd = word;
  accept();
}

void FrmSpell::CommCancel_Click() {
  SpellGoOn = false;
  reject();
}

}  // namespace orunel
