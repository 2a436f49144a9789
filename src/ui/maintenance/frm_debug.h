#pragma once
// FrmDebug ("Orunel Verb-Debug"): the developers' check of stored verbs on the developer dictionary.
// Fresh check walks table `verb` by wordid and shows the one past form the stored class selects;
// Wrong copies the verb into `compverb`. Recheck walks the verbs of `compverb` and shows the past form
// in all three classes.
#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "dictionary/verb_check.h"
#include "morphology/clause_flags.h"
#include "ui/maintenance/developer_layout.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orunel {

class Session;
class SqlDatabase;

class FrmDebug : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "Orunel Verb-Debug";

  // Creating the window loads it: the developer dictionary opened (chosen first when it has not been)
  // and the wordid range of `verb` read; nothing is shown yet.
  explicit FrmDebug(Session& session, QWidget* parent = nullptr);
  ~FrmDebug() override;

  // True when the developer dictionary is open.
  bool HasDictionary() const { return static_cast<bool>(db_); }
  // The wordid shown (fresh check), or the index in the recheck list.
  long long Position() const { return CurrentPos; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Fresh check walks table `verb`; Recheck walks the verbs copied into `compverb`.
  enum class CheckMode { Fresh, Recheck };

  void BuildWindow();
  void LoadRecheckList();
  // The navigation bounds: the wordid range in fresh check, the list's indexes in recheck.
  long long Low() const;
  long long High() const;

  // Shows the verb at a position (a wordid, or a list index in recheck mode); false when there is none.
  bool ShowVerbRecord(long long position);
  // Shows a stored verb with the past forms the mode asks for.
  void ShowCheckedVerb(const CheckedVerb& verb, long long wordid);
  void CommNavi_Click(developer_layout::RecordStep step);
  void CommOk_Click();      // Right
  void CommCancel_Click();  // Wrong
  void CommRechk_Click(CheckMode mode);

  Session& session_;
  ClauseFlags flags_;
  std::unique_ptr<SqlDatabase> db_;

  QLabel* Label1;  // English word " => "
  QLabel* Label3;  // the Tamil root
  QLabel* Label2;
  QLabel* Label4;
  QLabel* Label5;
  QGroupBox* Frame7;
  std::array<QPushButton*, 4> CommNavi;
  QLineEdit* TxtRNo;
  QPushButton* CommOk;
  QPushButton* CommCancel;
  std::array<QPushButton*, 2> CommRechk;

  CheckMode Mode = CheckMode::Fresh;
  std::vector<long long> RecheckList;
  long long CurrentPos = 0;
  long long MinWordId = 0;
  long long MaxWordId = 0;
};

}  // namespace orunel
