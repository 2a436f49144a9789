/*
 * Tamil typing for a QLineEdit or QTextEdit. TamilInput reaches either box through the Box
 * interface and filters its key and mouse presses. It routes printable characters to a
 * KeystrokeComposer, which is given the input itself; SelStart, SetSelStart, SetSelLength,
 * ReplaceSelection and SendBackspace then act on the box. Composition state lives in the shared
 * KeyboardSession and a per-input HostComposerState. Caret keys, clicks, control characters,
 * whole-text replacement and pastes end it, so a pending glyph is never continued elsewhere.
 * TamilLineEdit and TamilTextEdit each own an input and route copy, cut and paste through TAM
 * bytes or script runs instead of screen characters.
 */
#include "ui/common/tamil_text_field.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <utility>

#include "platform/cp1252_codec.h"
#include "tamil/keystroke_composer.h"
#include "tamil/mixed_script_text.h"
#include "ui/common/height_bound.h"
#include "ui/common/letter_caret.h"
#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/script_runs_qt.h"
#include "ui/common/settings_save_report.h"
#include "ui/common/tam_clipboard.h"
#include "ui/common/tam_qstring.h"

namespace orunel {
namespace {

// ChooseScript sets these families on the box, and ShowsEnglish matches the English one by exact
// family name, so the two must stay identical.
constexpr const char* kTamilScriptFont = "TAM-Vazhan";
constexpr const char* kEnglishScriptFont = "Arial";

// Keys that move the caret or delete without a character: Insert, Delete, Home, End, Page Up, Page
// Down and the arrows.
bool IsCaretKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

constexpr int kNoCharacter = -1;       // the box handles the key by itself
constexpr int kForeignCharacter = -2;  // a character no TAM byte stands for: dropped

// The character a key press gives the box, as the byte of its Windows-1252 character.
int KeyCharacter(const QKeyEvent& event) {
  // Backspace, Tab, Enter and Escape give their control codes whatever text the event carries, so
  // the caller always treats them as control characters.
  switch (event.key()) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    default:
      break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return kNoCharacter;
  // A key that yields two or more UTF-16 units, such as a surrogate pair, has no single byte.
  if (text.size() != 1) return kForeignCharacter;
  // For example 'a' gives 97, while a character Windows-1252 lacks gives no byte and so
  // kForeignCharacter.
  const auto byte = UnicodeToCp1252(text.at(0).unicode());
  return byte ? int{*byte} : kForeignCharacter;
}

bool FontNameIsTam(const QFont& font) {
  // Case-blind match on the first three letters, so "tam-Vazhan" and "TAMx" both count; a family
  // shorter than three letters never does.
  return font.family().left(3).toUpper() == QLatin1String("TAM");
}

}  // namespace

QString KeyboardModeHint(int OTMode) {
  // Any mode other than kTamil99Mode reads as Typewriter.
  const QString mode = OTMode == kTamil99Mode
                           ? QStringLiteral("Current Mode: Tamil99 | Press 'F3' for Typewriter Mode")
                           : QStringLiteral("Current Mode: Typewriter | Press 'F2' for Tamil99 Mode");
  return mode + QStringLiteral("\nEnter the Relavant Word in Tamil  ");
}

// The text box behind a TamilInput: the selection operations on a QLineEdit or a QTextEdit.
class TamilInput::Box {
 public:
  virtual ~Box() = default;
  virtual QWidget* Widget() const = 0;
  // Where mouse presses arrive.
  virtual QWidget* MouseTarget() const = 0;
  virtual bool ReadOnly() const = 0;
  virtual int SelStart() const = 0;
  virtual void SetSelStart(int position) = 0;
  virtual void SetSelLength(int length) = 0;
  // format: the one typed text takes (a multi-line box), or none for the format at the caret.
  virtual void ReplaceSelection(const QString& text, const QTextCharFormat* format) = 0;
};

class TamilInput::LineBox final : public TamilInput::Box {
 public:
  explicit LineBox(QLineEdit* edit) : edit_(edit) {}
  QWidget* Widget() const override { return edit_; }
  QWidget* MouseTarget() const override { return edit_; }
  bool ReadOnly() const override { return edit_->isReadOnly(); }
  int SelStart() const override {
    // With a selection this is its left end, whichever way it was dragged; otherwise it is the
    // caret.
    return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
  }
  void SetSelStart(int position) override {
    // Clamped to the text, so the composer may ask for a position before the start or past the
    // end.
    edit_->setCursorPosition(std::clamp(position, 0, static_cast<int>(edit_->text().size())));
  }
  void SetSelLength(int length) override {
    const int start = SelStart();
    // Clamped to what lies after the start: start 3 in a 5-character box selects at most 2, and a
    // negative length selects nothing.
    const int available = static_cast<int>(edit_->text().size()) - start;
    edit_->setSelection(start, std::clamp(length, 0, available));
  }
  // The format is ignored, since a line edit has one format for all its text.
  void ReplaceSelection(const QString& text, const QTextCharFormat*) override { edit_->insert(text); }

 private:
  QLineEdit* edit_;
};

class TamilInput::TextBox final : public TamilInput::Box {
 public:
  explicit TextBox(QTextEdit* edit) : edit_(edit) {}
  QWidget* Widget() const override { return edit_; }
  // A QTextEdit receives mouse presses on its viewport, not on itself.
  QWidget* MouseTarget() const override { return edit_->viewport(); }
  bool ReadOnly() const override { return edit_->isReadOnly(); }
  int SelStart() const override { return edit_->textCursor().selectionStart(); }
  void SetSelStart(int position) override {
    QTextCursor cursor = edit_->textCursor();
    cursor.setPosition(std::clamp(position, 0, Length()));
    edit_->setTextCursor(cursor);
  }
  void SetSelLength(int length) override {
    QTextCursor cursor = edit_->textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    // The anchor is set at the start, then the selection is extended forward and capped at the
    // text end; a negative length gives an empty selection at start.
    cursor.setPosition(std::clamp(start + length, start, Length()), QTextCursor::KeepAnchor);
    edit_->setTextCursor(cursor);
  }
  void ReplaceSelection(const QString& text, const QTextCharFormat* format) override {
    QTextCursor cursor = edit_->textCursor();
    if (format)
      cursor.insertText(text, *format);
    else
      cursor.insertText(text);
    edit_->setTextCursor(cursor);
  }

 private:
  // characterCount includes the document's closing paragraph separator, which the caret cannot
  // pass, hence the minus one.
  int Length() const { return edit_->document()->characterCount() - 1; }
  QTextEdit* edit_;
};

TamilInput::TamilInput(KeyboardSession& session, QLineEdit* box, TamilDispatch dispatch)
    : TamilInput(session, std::make_unique<LineBox>(box), dispatch) {
  // The lambda reads ShowsEnglish each time it is called, so it follows later font changes made by
  // ChooseScript.
  letterCaret_ = new LetterCaret(box, [this] { return !ShowsEnglish(); });
}

TamilInput::TamilInput(KeyboardSession& session, QTextEdit* box, TamilDispatch dispatch)
    : TamilInput(session, std::make_unique<TextBox>(box), dispatch) {
  // In a text box the test is also made per run: an English run's format never counts as Tamil.
  letterCaret_ = new LetterCaret(
      box, [this](const QTextCharFormat& format) { return !ShowsEnglish() && !IsEnglishRun(format); });
}

// Parented to the box widget, so the input is deleted with it. widget_ and mouseTarget_ read box_
// after the move, so they must stay declared after box_.
TamilInput::TamilInput(KeyboardSession& session, std::unique_ptr<Box> box, TamilDispatch dispatch)
    : QObject(box->Widget()),
      session_(session),
      box_(std::move(box)),
      dispatch_(dispatch),
      host_(std::make_shared<HostComposerState>()),
      widget_(box_->Widget()),
      mouseTarget_(box_->MouseTarget()) {
  // Tamil is typed through the composer only; an input method would write around it.
  widget_->setAttribute(Qt::WA_InputMethodEnabled, false);
  widget_->installEventFilter(this);
  // A line edit is its own mouse target and must not get the filter twice; a text edit's viewport
  // needs its own.
  if (mouseTarget_ != widget_) mouseTarget_->installEventFilter(this);
}

TamilInput::~TamilInput() {
  // A composition pending in this box goes with it, not into the next box typed into.
  if (session_.Composer.LastField == this) EndFieldComposition(session_);
}

// Mode keys act only after this is called; until then HandleModeKey lets every key through.
void TamilInput::EnableModeKeys(SettingsStore& store, std::string appName) {
  modeStore_ = &store;
  modeAppName_ = std::move(appName);
}

bool TamilInput::eventFilter(QObject* watched, QEvent* event) {
  // Compared by address only: events also arrive while the box is being destroyed.
  if (watched == mouseTarget_ && event->type() == QEvent::MouseButtonPress) {
    // A click may put the caret anywhere, so the composition ends; the press still goes on to the
    // box.
    EndComposition();
    return false;
  }
  if (watched != widget_) return false;
  if (event->type() == QEvent::KeyPress) return HandleKeyPress(static_cast<QKeyEvent*>(event));
  if (event->type() == QEvent::KeyRelease) emit keyUp(static_cast<QKeyEvent*>(event));
  return false;
}

// Returning true swallows the key so the box never sees it; false lets the box handle it as usual.
bool TamilInput::HandleKeyPress(QKeyEvent* event) {
  emit keyDown(event);
  // The composition ends, but the key is not swallowed, so the box still moves the caret or
  // deletes.
  if (IsCaretKey(event->key())) EndComposition();
  if (HandleModeKey(event->key())) return true;

  // keyDown has already been emitted; a read-only box gets everything else itself.
  if (box_->ReadOnly()) return false;
  const int code = KeyCharacter(*event);
  if (code == kNoCharacter) return false;
  if (code >= 0 && code < 32) {
    // The box handles control characters itself (Backspace deletes, Enter breaks the line, Ctrl+V
    // pastes); each of them may move the caret.
    emit keyCharacter(code);
    EndComposition();
    return false;
  }
  // Ctrl or Alt with a printable key is a shortcut, never a typed character.
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  // Swallowed, so the box does not insert a character the TAM bytes cannot hold.
  if (code == kForeignCharacter) return true;
  HandleCharacter(code);
  return true;
}

// Qt key codes, compared with QKeyEvent::key in HandleModeKey.
void TamilInput::SetModeKeys(int tamil99Key, int typewriterKey) {
  tamil99Key_ = tamil99Key;
  typewriterKey_ = typewriterKey;
}

bool TamilInput::HandleModeKey(int qtKey) {
  if (modeStore_ == nullptr || (qtKey != tamil99Key_ && qtKey != typewriterKey_)) return false;
  // If both keys are the same code, Tamil99 wins.
  const int mode = qtKey == tamil99Key_ ? kTamil99Mode : kTypewriterMode;
  session_.SetKeyboardMode(mode);
  SaveKeyboardMode(*modeStore_, modeAppName_, mode);
  // The mode holds for this run either way; the user learns that it will not be remembered.
  ReportSettingsSaveFailure(widget_, modeStore_->LastSaveError());
  emit keyboardModeChanged(mode);
  return true;
}

// Backspace, Tab and Enter are sent through the box as key events, so they pass this input's
// filter and end the composition like real keys. Codes 32 to 255 go straight to HandleCharacter.
// Anything else, including Escape, is dropped.
void TamilInput::TypeCharacter(int code) {
  switch (code) {
    case 8:
      SendKey(Qt::Key_Backspace, QStringLiteral("\b"));
      return;
    case 9:
      SendKey(Qt::Key_Tab, QStringLiteral("\t"));
      return;
    case 13:
      SendKey(Qt::Key_Return, QStringLiteral("\r"));
      return;
    default:
      if (code >= 32 && code <= 255) HandleCharacter(code);
  }
}

void TamilInput::HandleCharacter(int code) {
  if (box_->ReadOnly()) return;
  // Emitted before composing, so listeners see the raw byte even when the composer consumes it.
  emit keyCharacter(code);
  switch (dispatch_) {
    case TamilDispatch::Plain:
      Compose(code);
      return;
    case TamilDispatch::ByFont:
      // The font at the caret decides. A TAM family composes, and any other family inserts the
      // byte as typed. Unlike Compose, no leftover KeyAscii is inserted.
      if (FontNameIsTam(TypingFont())) {
        int KeyAscii = code;
        KeystrokeComposer(session_, *host_, *this).ComposeTyped(KeyAscii);  // another mode drops the key
      } else {
        InsertAsTyped(code);
      }
      return;
    case TamilDispatch::ByScript: {
      // ChooseScript also sets the box font, so the script is chosen afresh for each character.
      if (ChooseScript() == TamilScript::Tamil) {
        int KeyAscii = code;
        KeystrokeComposer(session_, *host_, *this).ComposeTyped(KeyAscii);
      } else {
        InsertAsTyped(code);
      }
      return;
    }
  }
}

TamilScript TamilInput::ChooseScript() {
  // Outside ByScript the answer is Tamil and the font is left alone; ByScript with no chooser set
  // also gives Tamil.
  if (dispatch_ != TamilDispatch::ByScript) return TamilScript::Tamil;
  const TamilScript script = scriptChooser_ ? scriptChooser_() : TamilScript::Tamil;
  QFont font = box_->Widget()->font();
  // Only the family changes, not size or style. ShowsEnglish later reads this family.
  font.setFamily(script == TamilScript::Tamil ? kTamilScriptFont : kEnglishScriptFont);
  box_->Widget()->setFont(font);
  return script;
}

bool TamilInput::ShowsEnglish() const {
  return dispatch_ == TamilDispatch::ByScript && box_->Widget()->font().family() == kEnglishScriptFont;
}

void TamilInput::Compose(int code) {
  // The composer may consume the key by zeroing KeyAscii; any nonzero code it leaves is inserted
  // plainly.
  int KeyAscii = code;
  KeystrokeComposer(session_, *host_, *this).ComposeTyped(KeyAscii);
  if (KeyAscii != 0) InsertAsTyped(KeyAscii);
}

// A character that bypasses the composer stands between any pending glyph and the caret, so the
// composition ends with it.
void TamilInput::InsertAsTyped(int code) {
  KeystrokeComposer(session_, *host_, *this).InsertPlain(code);
  EndComposition();
}

void TamilInput::EndComposition() {
  orunel::EndComposition(session_, *host_);
}

int TamilInput::SelStart() const {
  return box_->SelStart();
}
void TamilInput::SetSelStart(int position) {
  // The caret move is made while a LetterCaret::Hold is alive, as in SetSelLength and
  // ReplaceSelection.
  const LetterCaret::Hold composer(letterCaret_);
  box_->SetSelStart(position);
}
void TamilInput::SetSelLength(int length) {
  const LetterCaret::Hold composer(letterCaret_);
  box_->SetSelLength(length);
}

QFont TamilInput::TypingFont() const {
  QFont font = box_->Widget()->font();
  // A text box's typing format overrides the widget's families, so a run's format can make ByFont
  // compose even when the box font is not TAM.
  if (typingFormat_ && typingFormat_->hasProperty(QTextFormat::FontFamilies))
    font.setFamilies(typingFormat_->fontFamilies().toStringList());
  return font;
}

bool TamilInput::TypesEnglish() const {
  // English is typed when the chooser set the English font, or under ByFont when the typing font
  // is not TAM. Plain dispatch never types English.
  return ShowsEnglish() || (dispatch_ == TamilDispatch::ByFont && !FontNameIsTam(TypingFont()));
}

void TamilInput::ReplaceSelection(std::string_view tamText) {
  // English typed in English script shows as its own characters (both forms read back as the bytes).
  const LetterCaret::Hold composer(letterCaret_);
  box_->ReplaceSelection(TypesEnglish() ? BytesToQString(tamText) : TamToQString(tamText),
                         typingFormat_ ? &*typingFormat_ : nullptr);
}

void TamilInput::SendBackspace() {
  SendKey(Qt::Key_Backspace, QStringLiteral("\b"));
}

// Sent, not posted: the box and this input handle the key before the caller goes on.
void TamilInput::SendKey(int qtKey, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
  QApplication::sendEvent(widget_, &press);
  // A release follows the press, so keyUp listeners see the same pair a real key gives.
  QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
  QApplication::sendEvent(widget_, &release);
}

TamilLineEdit::TamilLineEdit(KeyboardSession& session, TamilDispatch dispatch, QWidget* parent)
    : QLineEdit(parent), input_(new TamilInput(session, this, dispatch)) {}

std::string TamilLineEdit::TamText() const {
  // QStringToTam accepts both screen and Windows-1252 characters, so English shown as its own
  // characters reads back as its bytes too.
  return QStringToTam(text());
}

void TamilLineEdit::SetTamText(std::string_view tamText) {
  setText(TamToQString(tamText));
  // The whole text is replaced, so a pending composition would point at text that is gone.
  input_->EndComposition();
}

void TamilLineEdit::CopyTam() const {
  // A box with a non-Normal echo mode never copies.
  if (!hasSelectedText() || echoMode() != QLineEdit::Normal) return;
  if (input_->ShowsEnglish()) {
    // An English-script box puts its bytes on the clipboard as plain Windows-1252 text, not in the
    // Tamil clipboard forms.
    QGuiApplication::clipboard()->setText(BytesToQString(QStringToTam(selectedText())));
    return;
  }
  CopyTamToClipboard(QStringToTam(selectedText()));
}

void TamilLineEdit::CutTam() {
  if (isReadOnly() || !hasSelectedText()) return;
  CopyTam();
  // The selection is deleted only after the copy has taken it.
  del();
  input_->EndComposition();
}

void TamilLineEdit::PasteTam() {
  if (isReadOnly()) return;
  // ChooseScript also sets the box font, so a paste switches the box to the chosen script.
  if (input_->ChooseScript() == TamilScript::English) {
    // English script takes the clipboard's plain text as English.
    std::string bytes = QStringToBytes(QGuiApplication::clipboard()->text());
    // A line edit holds one line, so line breaks become spaces.
    std::replace(bytes.begin(), bytes.end(), '\n', ' ');
    input_->EndComposition();
    insert(BytesToQString(bytes));
    return;
  }
  PastedTam pasted = TamFromClipboard();
  std::replace(pasted.tamText.begin(), pasted.tamText.end(), '\n', ' ');
  input_->EndComposition();
  insert(TamToQString(pasted.tamText));
  // A nonzero leftOut from the clipboard conversion is reported through pasteLeftOut.
  if (pasted.leftOut > 0) emit input_->pasteLeftOut(pasted.leftOut);
}

void TamilLineEdit::keyPressEvent(QKeyEvent* event) {
  // Copy, cut and paste are taken here and accepted; any other key goes to QLineEdit unchanged.
  if (event->matches(QKeySequence::Copy)) {
    CopyTam();
  } else if (event->matches(QKeySequence::Cut)) {
    CutTam();
  } else if (event->matches(QKeySequence::Paste)) {
    PasteTam();
  } else {
    QLineEdit::keyPressEvent(event);
    return;
  }
  event->accept();
}

// The line edit's own menu would copy the screen characters; this one has the same commands with
// copying and pasting through the Tamil clipboard forms. Each action carries the name of its icon.
void TamilLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu;
  const bool editable = !isReadOnly();
  const auto add = [&](const char* name, const QString& text, const QKeySequence& keys, bool enabled,
                       auto slot) {
    // Text after the tab shows as the shortcut column; Delete's empty sequence shows none.
    QAction* action = menu.addAction(text + QLatin1Char('\t') + keys.toString(QKeySequence::NativeText));
    action->setObjectName(QLatin1String(name));
    action->setEnabled(enabled);
    // With this as the context object, the slot runs on the line edit and is dropped if it goes
    // away.
    connect(action, &QAction::triggered, this, slot);
  };
  add("edit-undo", tr("&Undo"), QKeySequence::Undo, editable && isUndoAvailable(), &QLineEdit::undo);
  add("edit-redo", tr("&Redo"), QKeySequence::Redo, editable && isRedoAvailable(), &QLineEdit::redo);
  menu.addSeparator();
  add("edit-cut", tr("Cu&t"), QKeySequence::Cut, editable && hasSelectedText(), &TamilLineEdit::CutTam);
  add("edit-copy", tr("&Copy"), QKeySequence::Copy, hasSelectedText(), &TamilLineEdit::CopyTam);
  add("edit-paste", tr("&Paste"), QKeySequence::Paste, editable, &TamilLineEdit::PasteTam);
  add("edit-delete", tr("Delete"), QKeySequence(), editable && hasSelectedText(), &QLineEdit::del);
  menu.addSeparator();
  add("select-all", tr("Select All"), QKeySequence::SelectAll, !text().isEmpty(), &QLineEdit::selectAll);
  // exec blocks until the menu closes; the menu and its actions are local and go with it.
  menu.exec(event->globalPos());
}

TamilTextEdit::TamilTextEdit(KeyboardSession& session, TamilDispatch dispatch, QWidget* parent)
    : QTextEdit(parent),
      input_(new TamilInput(session, this, dispatch)),
      englishFace_(QString::fromLatin1(kEnglishRunFace)) {
  setAcceptRichText(false);
  new NarrowingGuard(this);  // the box owns it
}

std::string TamilTextEdit::TamText() const {
  // toRawText keeps paragraph separators, which QStringToTam turns into '\n'.
  return QStringToTam(document()->toRawText());
}

void TamilTextEdit::SetTamText(std::string_view tamText) {
  setPlainText(TamToQString(tamText));
  input_->EndComposition();
}

void TamilTextEdit::SetEnglishRunFace(const QString& face) {
  // Unchanged for the same face; otherwise every English run in the document is refaced.
  if (face == englishFace_) return;
  englishFace_ = face;
  SetEnglishRunsFace(*document(), face);
}

ScriptText TamilTextEdit::Runs() const {
  // Runs from 0 to just before the closing separator that characterCount includes.
  return ScriptTextOf(*document(), 0, document()->characterCount() - 1, "\n");
}

void TamilTextEdit::SetRuns(const ScriptText& text) {
  // Text with no English takes the plain path; mixed text is inserted run by run with the English
  // face.
  if (!text.HasEnglish()) {
    SetTamText(text.Bytes());
    return;
  }
  clear();
  QTextCursor cursor(document());
  InsertScriptText(cursor, text, QTextCharFormat(), EnglishRunFormat(englishFace_));
  input_->EndComposition();
}

QMimeData* TamilTextEdit::createMimeDataFromSelection() const {
  const QTextCursor cursor = textCursor();
  // The copy carries script runs, not screen characters.
  const ScriptText selected = ScriptTextOf(*document(), cursor.selectionStart(), cursor.selectionEnd(), "\n");
  return ScriptTextMimeData(selected).release();  // the caller owns it
}

bool TamilTextEdit::canInsertFromMimeData(const QMimeData* source) const {
  // Only the TAM form or any plain text is accepted; insertFromMimeData chooses among them.
  return source->hasFormat(kTamMimeType) || source->hasText();
}

void TamilTextEdit::insertFromMimeData(const QMimeData* source) {
  // Ended first, since the insertion moves the caret and may replace the selection.
  input_->EndComposition();
  ScriptText text;
  int leftOut = 0;
  // Script runs are tried first. Plain text is used only when no TAM form is present, and the TAM
  // form comes last.
  if (const std::optional<ScriptText> runs = ScriptTextFromMimeData(source)) {
    text = *runs;
  } else if (!source->hasFormat(kTamMimeType) && source->hasText()) {
    // Another program's text: Tamil and English each keep their script.
    const QByteArray utf8 = source->text().toUtf8();
    text = ScriptTextFromUnicode(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())),
                                 input_->TypesEnglish() ? Script::English : Script::Tamil, leftOut);
  } else {
    const PastedTam pasted = TamFromMimeData(source);
    text = ScriptText::Tamil(pasted.tamText);
    leftOut = pasted.leftOut;
  }
  // Refused whole when the box could not lay its text out with it.
  LaidOutHeight height(*this);
  // Measures the existing document plus each run in its display form and format, before anything
  // is inserted.
  height.AddDocument(*document());
  for (const ScriptRun& run : text.Runs())
    height.Add(ByteTextToQString(run.bytes,
                                 run.script == Script::English ? ByteTextKind::English : ByteTextKind::Tam),
               run.script == Script::English ? EnglishRunFormat(englishFace_) : QTextCharFormat());
  if (!height.Fits()) {
    MessageBox::Show(this, kPasteTooTallMessage, MessageBox::Buttons::Ok, MessageBox::kTitle,
                     MessageBox::Icon::Warning);
    return;
  }
  QTextCursor cursor = textCursor();
  // Inserted at the cursor with the same formats used to measure, replacing any selection.
  InsertScriptText(cursor, text, QTextCharFormat(), EnglishRunFormat(englishFace_));
  setTextCursor(cursor);
  // Reported only after the text is in, and only when characters were lost.
  if (leftOut > 0) emit input_->pasteLeftOut(leftOut);
}

}  // namespace orunel
