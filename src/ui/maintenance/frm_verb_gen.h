#pragma once
// FrmVerbGen ("Orunel Verb-Gen"): the developers' bulk verb addition. It walks the work list `verbnew`
// by wordid, shows each verb's English forms and Tamil meaning, offers three candidate past forms
// (weak, strong, strong of the special sub-class) and saves the verb with the class ticked: Right
// saves, Wrong saves and marks the verb for the checking tool. Its place in the list is kept in the
// setting "Last record added" (section "LRec"). "Gen Id." renumbers the wordids of the developer
// dictionary.
#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>
#include <string>

#include "dictionary/developer_verbs.h"
#include "dictionary/verb_work_list.h"
#include "morphology/clause_flags.h"
#include "ui/maintenance/developer_layout.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace orunel {

class Session;
class SqlDatabase;
class TamilLineEdit;

class FrmVerbGen : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "Orunel Verb-Gen";
  static constexpr const char* kDuplicateMessage =
      "Dai! Record already Irukku\r\nNa adutha Recordukku Poreen.";

  // Creating the window loads it: VerbGenMode set to 1, dict.dat opened, the list's range read and the
  // record after the last one saved shown.
  explicit FrmVerbGen(Session& session, QWidget* parent = nullptr);
  ~FrmVerbGen() override;

  // The window last created and still open, whose boxes a verb addition from a model reads.
  static FrmVerbGen* Instance();

  // The verb the boxes describe: the English forms, the Tamil meaning and the ticked candidates.
  GeneratedVerb Entry() const;
  // What the boxes hold, as a verb addition from a model reads them.
  ModelVerbSource SourceForms() const;
  // The wordid of the work list the window stands on.
  long long Record() const { return CurrentId; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildRecordBoxes();
  void BuildButtons();
  void LoadWindow();
  // Shows a row of the work list in the boxes.
  void ShowRecord(const VerbNewRecord& record);
  bool LoadVerbNewRecord(long long wordid);
  // Saves the shown verb; true when the list moves on to the next record.
  bool SaveShownVerb(bool markForRecheck);
  void TxtRNo_Enter();

  void Command2_Click();    // Show Tamil
  void CommOk_Click();      // Right
  void CommCancel_Click();  // Wrong
  void CommNavi_Click(developer_layout::RecordStep step);
  void Command1_Click();  // Gen Id.

  Session& session_;
  ClauseFlags flags_;
  std::unique_ptr<SqlDatabase> GenDb;
  // Why the dictionary could not be opened (the reason the checked open gave), for every save.
  std::string whyNotOpen_;

  QFrame* FrameInt1;
  std::array<QLineEdit*, 5> TxtTense;
  TamilLineEdit* TxtTMean;
  std::array<QCheckBox*, 3> ChktWORD;
  QPushButton* Command2;
  QPushButton* CommOk;
  QPushButton* CommCancel;
  QGroupBox* Frame7;
  std::array<QPushButton*, 4> CommNavi;
  QLineEdit* TxtRNo;
  QPushButton* Command1;

  long long CurrentId = 0;
  long long MinId = 0;
  long long MaxId = 0;
};

}  // namespace orunel
