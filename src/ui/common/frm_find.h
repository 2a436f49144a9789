#pragma once
// Frmfind: the modal find and replace dialog. The main window opens it on its English pane, the post
// editor on its Tamil text; both open it through ShowFindDialog. Its Find button's caption is also its
// search state: "&Find" and "&Find First" search from the beginning ("&Find" from the caret in the
// post editor's text), "Find &Next" onward from the end of the selection. Both boxes take Tamil
// through the keystroke composer: from the main window every key is English, from the post editor
// the script follows Scroll Lock (on: English).
#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ui/common/tam_qstring.h"
#include "ui/common/tamil_text_field.h"
#include "ui/common/text_search.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace orunel {

class Session;

// Who opened the dialog, and so what it searches: "E" the main window's English pane, "T" the post
// editor's Tamil text.
enum class FindCaller : char { E = 'E', T = 'T' };
enum class FindMode { Find, FindReplace };

inline constexpr const char* kFindCaption = "&Find";
inline constexpr const char* kFindNextCaption = "Find &Next";
inline constexpr const char* kFindFirstCaption = "&Find First";

class Frmfind : public QDialog {
  Q_OBJECT

 public:
  // scrollLockOn reads the Scroll Lock toggle for a dialog opened by the post editor; without it
  // every key typed there is Tamil.
  Frmfind(Session& session, QTextEdit& target, FindCaller caller, FindMode mode, QWidget* parent = nullptr,
          std::function<bool()> scrollLockOn = {});

  QLabel* Label1;
  QLabel* Label2;
  std::array<TamilLineEdit*, 2> Txtf;  // the find text and the replace text
  QCheckBox* Chkc;                     // "&Match Case"
  QCheckBox* Chkw;                     // "Whole &word"
  QPushButton* Commfind;
  QPushButton* Commcan;
  QPushButton* Commrep;
  QPushButton* Comrepall;

  void Commfind_Click();
  void Commrep_Click();
  void Comrepall_Click();

  // Set only while a Replace All run goes on.
  bool ReplaceAllMode() const { return replaceAllMode_; }
  // Hears how many matches each Replace All replaced.
  void SetReplacedReport(std::function<void(int)> replaced) { replaced_ = std::move(replaced); }
  // How long a Replace All runs before its progress shows (tests make it 0).
  int replaceProgressAfterMs = 500;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The script of the key being typed; ScriptState follows it.
  TamilScript KeyScript();
  void ApplyScriptFonts();
  QString FindText() const;
  QString ReplaceText() const;
  TextSearchOptions Options() const;
  bool SelectionIsFindText() const;
  // Where the Find button's search starts, by its caption.
  int SearchStart() const;
  // The Find button's search: true when it found (and selected) a match. Matches overlapping skip are
  // passed over.
  bool Search(const std::vector<TextSpan>& skip);
  // A search from from found nothing: "Word Not Found" from the beginning, else "search Finished";
  // a note (a Replace All's count) follows on a line of its own.
  void NotFound(int from, const std::string& note = {});
  // False (after telling the user) when replacing first and the matches (of matchLength) with
  // replacement would make the target's text too tall to lay out.
  bool StillFits(TextSpan first, const std::vector<int>& matches, int matchLength,
                 const QString& replacement);
  // Steps shared by Replace and Replace All: the selection (after a Find when it is not the find text)
  // is replaced, keeping the target's look there. False when nothing was replaced.
  bool ReplaceStep(const std::vector<TextSpan>& skip, TextSpan& inserted);

  Session& session_;
  QPointer<QTextEdit> target_;
  FindCaller caller_;
  ByteTextKind kind_;
  std::function<bool()> scrollLockOn_;
  bool replaceAllMode_ = false;
  std::function<void(int)> replaced_;
};

// What a window's status line says after a Replace All: "1 match replaced", "12 matches replaced".
std::string ReplacedCountText(int count);

// Opens the find dialog modally over owner, on target (the English pane's editor for FindCaller::E,
// the post editor's Tamil text box for FindCaller::T), in the given mode. Nothing is read back;
// replaced hears how many matches each Replace All replaced.
void ShowFindDialog(QWidget* owner, QTextEdit& target, FindCaller caller, FindMode mode, Session& session,
                    std::function<bool()> scrollLockOn = {}, std::function<void(int)> replaced = {});

}  // namespace orunel
