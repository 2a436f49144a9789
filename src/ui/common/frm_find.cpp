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
  if (from == 0 && Commfind->text() != kFindNextCaption) {
    MessageBox::Show(this, "Word Not Found");
    return false;
  }
  MessageBox::Show(this, "search Finished");
  Commfind->setText(kFindFirstCaption);
  replaceAllMode_ = false;
  return false;
}

void Frmfind::Commfind_Click() {
  Search({});
}

bool Frmfind::ReplaceStep(const std::vector<TextSpan>& skip, TextSpan& inserted) {
  if (!target_) return false;
  if (!SelectionIsFindText() && !Search(skip)) return false;
  QTextCursor cursor = target_->textCursor();
  if (!cursor.hasSelection()) return false;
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

// One pass over the text: every match from the selection on (from the beginning while the caption
// says so) is replaced, and no search looks inside text the run has inserted.
void Frmfind::Comrepall_Click() {
  std::vector<TextSpan> inserted;
  TextSpan span;
  if (!ReplaceStep(inserted, span)) return;
  inserted.push_back(span);
  replaceAllMode_ = true;
  while (replaceAllMode_ && Search(inserted)) {
    const int matchStart = target_->textCursor().selectionStart();
    const int matchLength = target_->textCursor().selectionEnd() - matchStart;
    if (!ReplaceStep(inserted, span)) break;
    for (TextSpan& earlier : inserted)
      if (earlier.start > matchStart) earlier.start += span.length - matchLength;
    inserted.push_back(span);
  }
  replaceAllMode_ = false;
}

void ShowFindDialog(QWidget* owner, QTextEdit& target, FindCaller caller, FindMode mode, Session& session,
                    std::function<bool()> scrollLockOn) {
  Frmfind dialog(session, target, caller, mode, owner, std::move(scrollLockOn));
  ExecModal(dialog);
  // The target's text and caret may have changed under a composition begun there.
  session.Keyboard().ResetComposition();
}

}  // namespace orunel
