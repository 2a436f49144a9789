#pragma once
// Verb addition from a model: a new verb's English forms and Tamil meaning, taken from the boxes of
// the verb generation tool (while VerbGenMode is 1) or of the verb wizard, are added with the Tamil
// conjugation data of a verb the dictionary holds. Each statement is shown before it runs.
// FrmVerbAddModel is the developers' small dialog that asks for the model.
#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

namespace orunel {

class FrmVerb;
class Session;
class TamilLineEdit;

// Adds the verb through the shared dictionary connection. True when it was added or its present form
// is already in table word (nothing written then); false, with the reason shown, when the source
// window is not open or the input was refused.
bool VerbAdd(Session& session, QWidget* parent, FrmVerb* wizard, const std::string& modelType, double Pattern,
             const std::string& Pre);

// The model of a verb addition: its type ("O" verbold, "N" verb), wordid and the stem prefix.
struct VerbModel {
  std::string modelType;
  double Pattern = 0;
  std::string Pre;  // TAM text
};

class FrmVerbAddModel : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "Orunel - Verb Addition from a Model";

  explicit FrmVerbAddModel(Session& session, QWidget* parent = nullptr);

  // The model typed, once the dialog was accepted.
  const std::optional<VerbModel>& Model() const { return model_; }

 private:
  // Accepts when the wordid is a number; otherwise says so and stays open.
  void CommOk_Click();

  QLineEdit* TxtModelType;
  QLineEdit* TxtPattern;
  TamilLineEdit* TxtPre;
  QPushButton* CommOk;
  QPushButton* CommCancel;
  std::optional<VerbModel> model_;
};

// Asks for the model (modally) and runs VerbAdd with it; false when cancelled or refused.
bool AskAndAddVerbFromModel(Session& session, QWidget* parent, FrmVerb* wizard);

}  // namespace orunel
