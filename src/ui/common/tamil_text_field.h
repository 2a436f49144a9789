#pragma once
// The Tamil text field: a Qt text box whose typed characters go through the keystroke composer of the
// keyboard mode in force. Every window with a Tamil box places a TamilLineEdit or a TamilTextEdit and
// configures how it dispatches; the composition state lives in the program's KeyboardSession and in
// the field's host state (shared by the boxes of one window where the window says so).
//
// The composition ends whenever the caret may have moved or a glyph was deleted: Backspace and every
// other control character, Insert, Delete, Home, End, Page Up/Down and the arrow keys, a mouse press in
// the box, an English character typed into it, typing moving to another field (or the field going
// away), and a mode switch.
#include <QLineEdit>
#include <QObject>
#include <QTextCharFormat>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings_store.h"
#include "tamil/composer_field.h"
#include "tamil/keyboard_session.h"
#include "tamil/script_text.h"

class QKeyEvent;

namespace orunel {

class LetterCaret;

// How typed characters reach the composer.
enum class TamilDispatch {
  Plain,     // dictionary forms: to the composer of OTMode; with another mode into the box unchanged
  ByFont,    // post editor: the composer when the box's font name begins with "TAM", else as typed
  ByScript,  // find dialog: the composer in Tamil script (font "TAM-Vazhan"), as typed in English ("Arial")
};

enum class TamilScript { English, Tamil };

// "Current Mode: ..." hint of the dictionary forms, with its second line.
QString KeyboardModeHint(int OTMode);

// The composer side of one text box. Created by the field widgets below; hosts reach it through
// Input() for configuration and signals.
class TamilInput : public QObject, public ComposerField {
  Q_OBJECT

 public:
  TamilInput(KeyboardSession& session, QLineEdit* box, TamilDispatch dispatch);
  TamilInput(KeyboardSession& session, QTextEdit* box, TamilDispatch dispatch);
  ~TamilInput() override;

  KeyboardSession& Session() { return session_; }
  TamilDispatch Dispatch() const { return dispatch_; }
  void SetDispatch(TamilDispatch dispatch) { dispatch_ = dispatch; }

  // The script of each key for ByScript dispatch (the find dialog: English when opened from the
  // translation window or Scroll Lock is on). Without a chooser the script is Tamil.
  void SetScriptChooser(std::function<TamilScript()> chooser) { scriptChooser_ = std::move(chooser); }
  // ByScript: the script of the next key or paste, with the box's font set to it (Tamil otherwise).
  TamilScript ChooseScript();
  // ByScript in English script: the box shows English as its Windows-1252 characters, and copies and
  // pastes plain text.
  bool ShowsEnglish() const;

  // ByFont in a multi-line box: the format typed text takes, whatever the text at the caret has (the
  // post editor's script runs); its face, else the box's, says whether keys go to the composer.
  void SetTypingFormat(const QTextCharFormat& format) { typingFormat_ = format; }
  // Whether typed text goes in as English: ByFont with a face not beginning with "TAM", or ShowsEnglish.
  bool TypesEnglish() const;

  // F2 switches to Tamil99, F3 to Tamil Typewriter; the mode is saved as "User Option OTMode" under
  // appName and keyboardModeChanged is emitted (the dictionary forms show KeyboardModeHint).
  void EnableModeKeys(SettingsStore& store, std::string appName);
  // The keys that switch to Tamil99 and to Tamil Typewriter (F2 and F3 unless set), for a window that
  // gives F2 another job.
  void SetModeKeys(int tamil99Key, int typewriterKey);

  // Makes this box use the other box's host state (the find dialog's two boxes).
  void ShareHostStateWith(const TamilInput& other) { host_ = other.host_; }
  HostComposerState& Host() { return *host_; }

  // A character handed over as if typed (the post editor's on-screen keys): 32 or more goes to the
  // dispatch; Backspace (8), Tab (9) and Enter (13) are delivered to the box as keystrokes, so they end
  // the composition as typed ones do.
  void TypeCharacter(int code);
  // Ends the composition in progress (the shared state and this box's host state).
  void EndComposition();

  // ComposerField: the box's selection, counted in characters (one per glyph).
  int SelStart() const override;
  void SetSelStart(int position) override;
  void SetSelLength(int length) override;
  void ReplaceSelection(std::string_view tamText) override;
  void SendBackspace() override;

 signals:
  // Every key pressed in the box and released there, before the field handles it.
  void keyDown(QKeyEvent* event);
  void keyUp(QKeyEvent* event);
  // Every character the box receives from the keyboard (control characters included), as the byte
  // of its Windows-1252 character, before it is composed.
  void keyCharacter(int code);
  void keyboardModeChanged(int OTMode);
  // A paste left out characters that have no TAM form.
  void pasteLeftOut(int count);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Box;
  class LineBox;
  class TextBox;

  TamilInput(KeyboardSession& session, std::unique_ptr<Box> box, TamilDispatch dispatch);
  bool HandleKeyPress(QKeyEvent* event);
  bool HandleModeKey(int qtKey);
  void HandleCharacter(int code);
  void Compose(int code);
  void InsertAsTyped(int code);
  void SendKey(int qtKey, const QString& text);
  QFont TypingFont() const;

  KeyboardSession& session_;
  std::unique_ptr<Box> box_;
  TamilDispatch dispatch_;
  std::shared_ptr<HostComposerState> host_;
  QWidget* widget_;       // the box
  QWidget* mouseTarget_;  // where its mouse presses arrive (a QTextEdit's viewport)
  // The user's caret moves stop between Tamil letters only; the composer's selections are its own.
  LetterCaret* letterCaret_ = nullptr;
  std::function<TamilScript()> scriptChooser_;
  std::optional<QTextCharFormat> typingFormat_;
  SettingsStore* modeStore_ = nullptr;
  std::string modeAppName_;
  int tamil99Key_ = Qt::Key_F2;
  int typewriterKey_ = Qt::Key_F3;
};

// Single-line Tamil box (the dictionary forms, the find dialog). Copy, Cut and Paste (keys and context
// menu) go through the program's Tamil clipboard forms (ui/common/tam_clipboard.h); a pasted line
// break becomes a blank.
class TamilLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  TamilLineEdit(KeyboardSession& session, TamilDispatch dispatch, QWidget* parent = nullptr);

  TamilInput& Input() { return *input_; }
  // The text as TAM bytes.
  std::string TamText() const;
  void SetTamText(std::string_view tamText);

  void CopyTam() const;
  void CutTam();
  void PasteTam();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  TamilInput* input_;
};

// Multi-line Tamil box (the post editor).
class TamilTextEdit : public QTextEdit {
  Q_OBJECT

 public:
  TamilTextEdit(KeyboardSession& session, TamilDispatch dispatch, QWidget* parent = nullptr);

  TamilInput& Input() { return *input_; }
  // The text as TAM bytes; paragraphs are separated by "\n".
  std::string TamText() const;
  void SetTamText(std::string_view tamText);
  // The text with its English runs (script_runs_qt.h); paragraphs are separated by "\n".
  ScriptText Runs() const;
  void SetRuns(const ScriptText& text);
  // The face of the English runs, those there and those still to come (SetRuns, a paste).
  void SetEnglishRunFace(const QString& face);

 protected:
  // Copy, Cut, Paste and drag and drop through the program's Tamil clipboard forms, with the runs;
  // plain text pasted while the box types English comes in as English.
  QMimeData* createMimeDataFromSelection() const override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  TamilInput* input_;
  QString englishFace_;
};

}  // namespace orunel
