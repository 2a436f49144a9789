#include "ui/common/frm_find.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>

#include "ui/common/access_keys.h"
#include "ui/common/fit_to_font.h"
#include "ui/common/message_box.h"
#include "ui/common/modal_script.h"
#include "ui/common/progress_window.h"
#include "ui/common/replace_all.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"

namespace orunel {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int Px(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr const char* kEnglishFont = "Arial";

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, int top) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(Px(5280), Px(top), Px(1095), Px(375));
  // Only Find is pressed by Enter (set below), whichever button last had the focus.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QCheckBox* AddCheckBox(QWidget* parent, const char* name, const char* caption, int left, int top) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setGeometry(Px(left), Px(top), Px(1455), Px(255));
  return box;
}

QLabel* AddLabel(QWidget* parent, const char* name, const char* caption, int top) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->move(Px(120), Px(top));
  return label;
}

void SetFamily(QWidget* box, const char* family) {
  QFont font = box->font();
  font.setFamily(family);
  box->setFont(font);
}

}  // namespace

Frmfind::Frmfind(Session& session, QTextEdit& target, FindCaller caller, FindMode mode, QWidget* parent,
                 std::function<bool()> scrollLockOn)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      session_(session),
      target_(&target),
      caller_(caller),
      kind_(caller == FindCaller::E ? ByteTextKind::English : ByteTextKind::Tam),
      scrollLockOn_(std::move(scrollLockOn)) {
  setObjectName("Frmfind");
  FitToFontWhenShown(*this);
  KeepAccessKeysOutOfTextBoxes();  // "&Find" becomes "Find &Next": a second Alt+F must type no "f"
  const bool replace = mode == FindMode::FindReplace;
  setWindowTitle(replace ? "Find & Replace" : "Find");
  setFixedSize(Px(6450), Px(replace ? 2370 : 1410));

  Label1 = AddLabel(this, "Label1", "Find What", 120);
  Label2 = AddLabel(this, "Label2", "Replace With", 720);
  for (size_t i = 0; i < Txtf.size(); ++i) {
    auto* box = new TamilLineEdit(session.Keyboard(), TamilDispatch::ByScript, this);
    box->setObjectName(QString("Txtf%1").arg(i));
    box->setGeometry(Px(1200), Px(i == 0 ? 120 : 720), Px(3855), Px(375));
    box->setFont(DesignFont("MS Sans Serif", 12));
    box->Input().SetScriptChooser([this] { return KeyScript(); });
    // Every key, Backspace and the other control keys included, tells its script.
    connect(&box->Input(), &TamilInput::keyCharacter, this, [this] { KeyScript(); });
    Txtf[i] = box;
  }
  // One composition state for the two boxes.
  Txtf[1]->Input().ShareHostStateWith(Txtf[0]->Input());
  connect(Txtf[0], &QLineEdit::textChanged, this, [this] {
    Commfind->setText(kFindCaption);
    replaceAllMode_ = false;
  });

  const int checkTop = replace ? 1560 : 720;
  Chkc = AddCheckBox(this, "Chkc", "&Match Case", 1080, checkTop);
  Chkw = AddCheckBox(this, "Chkw", "Whole &word", 3600, checkTop);
  Commfind = AddButton(this, "Commfind", kFindCaption, 120);
  Commcan = AddButton(this, "Commcan", "&Cancel", 600);
  Commrep = AddButton(this, "Commrep", "Replace", 1080);
  Comrepall = AddButton(this, "Comrepall", "Replace &All", 1560);
  // Enter in a box searches, as in every desktop find box: Find is the default button.
  Commfind->setDefault(true);
  for (QWidget* part : std::initializer_list<QWidget*>{Txtf[1], Label2, Commrep, Comrepall})
    part->setVisible(replace);

  connect(Commfind, &QPushButton::clicked, this, &Frmfind::Commfind_Click);
  connect(Commrep, &QPushButton::clicked, this, &Frmfind::Commrep_Click);
  connect(Comrepall, &QPushButton::clicked, this, &Frmfind::Comrepall_Click);
  // Cancel, Esc and the close box close the dialog.
  connect(Commcan, &QPushButton::clicked, this, &QDialog::reject);
  ApplyScriptFonts();
}

TamilScript Frmfind::KeyScript() {
  const bool english = caller_ == FindCaller::E || (scrollLockOn_ && scrollLockOn_());
  session_.ScriptState = english ? 1 : 2;
  return english ? TamilScript::English : TamilScript::Tamil;
}

void Frmfind::ApplyScriptFonts() {
  for (TamilLineEdit* box : Txtf) SetFamily(box, session_.ScriptState == 2 ? kTamFontFamily : kEnglishFont);
}

void Frmfind::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
  ApplyScriptFonts();
}

void Frmfind::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ApplyScriptFonts();
}

// The boxes hold TAM screen characters; the target holds English or TAM text.
QString Frmfind::FindText() const {
  return ByteTextToQString(Txtf[0]->TamText(), kind_);
}

QString Frmfind::ReplaceText() const {
  return ByteTextToQString(Txtf[1]->TamText(), kind_);
}

TextSearchOptions Frmfind::Options() const {
  // A find text typed in Tamil has no letter case to ignore.
  const bool tamilText = caller_ == FindCaller::T && Txtf[0]->font().family().startsWith(kTamFontFamily);
  return {Chkc->isChecked() || tamilText, Chkw->isChecked(), kind_};
}

bool Frmfind::SelectionIsFindText() const {
  return SameText(SelectedRawText(*target_), FindText(), Options().matchCase);
}

int Frmfind::SearchStart() const {
  const QString caption = Commfind->text();
  if (caption == kFindNextCaption) return target_->textCursor().selectionEnd();
  // In the post editor's text a first search starts at the caret, as the user placed it there.
  if (caption == kFindCaption && caller_ == FindCaller::T) return target_->textCursor().selectionStart();
  return 0;
}

bool Frmfind::Search(const std::vector<TextSpan>& skip) {
  if (!target_) return false;
  const int from = SearchStart();
  if (FindInEditor(*target_, FindText(), from, Options(), skip) >= 0) {
    Commfind->setText(kFindNextCaption);
    return true;
  }
  NotFound(from);
  return false;
}

// The message is about the dialog's fields: it stands beside the dialog, not over them.
void Frmfind::NotFound(int from, const std::string& note) {
  const std::string after = note.empty() ? "" : "\n" + note;
  if (from == 0 && Commfind->text() != kFindNextCaption) {
    MessageBox::ShowBeside(*this, "Word Not Found" + after);
    return;
  }
  MessageBox::ShowBeside(*this, "search Finished" + after);
  Commfind->setText(kFindFirstCaption);
  replaceAllMode_ = false;
}

void Frmfind::Commfind_Click() {
  Search({});
}

bool Frmfind::ReplaceStep(const std::vector<TextSpan>& skip, TextSpan& inserted) {
  if (!target_) return false;
  if (!SelectionIsFindText() && !Search(skip)) return false;
  QTextCursor cursor = target_->textCursor();
  if (!cursor.hasSelection()) return false;
  if (!StillFits({cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()}, {}, 0,
                 ReplaceText()))
    return false;
  const int start = cursor.selectionStart();
  // The inserted text takes the look of the text it replaces.
  cursor.insertText(ReplaceText());
  target_->setTextCursor(cursor);
  inserted = {start, cursor.position() - start};
  return true;
}

void Frmfind::Commrep_Click() {
  TextSpan inserted;
  if (!ReplaceStep({}, inserted)) return;
  replaceAllMode_ = false;
  Search({});
}

// Every match from the selection on (from the beginning while the caption says so) is replaced in
// one pass over the text and one undo step, and no match lies inside text the run has inserted. A
// long run shows its progress, and Esc stops it with what it replaced kept.
void Frmfind::Comrepall_Click() {
  if (!target_) return;
  if (!SelectionIsFindText() && !Search({})) return;
  const QTextCursor selection = target_->textCursor();
  if (!selection.hasSelection()) return;
  replaceAllMode_ = true;
  const TextSpan first{selection.selectionStart(), selection.selectionEnd() - selection.selectionStart()};
  // Where the run's next Find would start once the first match is replaced.
  const QString caption = Commfind->text();
  const bool onward = caption == kFindNextCaption || (caption == kFindCaption && caller_ == FindCaller::T);
  const int runFrom = onward ? first.start + first.length : 0;
  const QString what = FindText();
  const QString replacement = ReplaceText();
  const std::vector<int> matches =
      ReplaceAllMatches(target_->document()->toRawText(), what, replacement, runFrom, Options(), first);
  const qsizetype count = static_cast<qsizetype>(matches.size()) + 1;
  if (!StillFits(first, matches, static_cast<int>(what.size()), replacement)) {
    replaceAllMode_ = false;
    return;
  }
  ProgressWindow progress(this, "Replacing ...", count, replaceProgressAfterMs);
  const ReplaceAllOutcome outcome =
      ReplaceMatches(*target_, first, matches, static_cast<int>(what.size()), replacement, runFrom,
                     [&progress](int done) { return progress.Advance(done); });
  progress.Close();
  if (outcome.replaced > 0) {
    QTextCursor caret = target_->textCursor();
    caret.setPosition(outcome.lastEnd);
    target_->setTextCursor(caret);
  }
  // The run's Finds found the matches after the first.
  if (!matches.empty()) Commfind->setText(kFindNextCaption);
  if (replaced_) replaced_(outcome.replaced);
  // The run ends at the Find that finds nothing after the last match, with its message and how many
  // it replaced.
  if (!outcome.stopped) NotFound(SearchStart(), ReplacedCountText(outcome.replaced));
  replaceAllMode_ = false;
}

// The text as the replacements will make it must still lay out within the bound: each replacement
// where its match stands, with the widths of its letters (many small ones can each push a full line
// over the wrap width). Removing letters makes no text taller.
bool Frmfind::StillFits(TextSpan first, const std::vector<int>& matches, int matchLength,
                        const QString& replacement) {
  if (replacement.isEmpty() || ReplacedTextFits(*target_, first, matches, matchLength, replacement))
    return true;
  MessageBox::Show(
      this, "The replacements would make the text too long for the pane to lay out. Nothing was replaced.",
      MessageBox::Buttons::Ok, MessageBox::kTitle, MessageBox::Icon::Warning);
  return false;
}

std::string ReplacedCountText(int count) {
  return std::to_string(count) + (count == 1 ? " match replaced" : " matches replaced");
}

void ShowFindDialog(QWidget* owner, QTextEdit& target, FindCaller caller, FindMode mode, Session& session,
                    std::function<bool()> scrollLockOn, std::function<void(int)> replaced) {
  Frmfind dialog(session, target, caller, mode, owner, std::move(scrollLockOn));
  dialog.SetReplacedReport(std::move(replaced));
  ExecModal(dialog);
  // The target's text and caret may have changed under a composition begun there.
  session.Keyboard().ResetComposition();
}

}  // namespace orunel
