#pragma once
// The rich text box of the main window's panes: a Qt text editor behind the few operations the
// program uses. Text goes in and out as bytes (Windows-1252 English or TAM), line breaks as "\r\n";
// SelStart, SelLength and Find positions count characters of that text, a line break as two.
// A Tamil box copies Unicode Tamil for other programs and its bytes for itself (ui/common/tam_clipboard.h);
// English runs in it (the post editor's English) are copied as English.
#include <QColor>
#include <QFontMetricsF>
#include <QString>
#include <QTextCharFormat>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tamil/script_text.h"
#include "ui/common/tam_qstring.h"

class QTextDocument;
class QTextEdit;

namespace orunel {

class LetterCaret;
class NarrowingGuard;

class RichTextBox : public QWidget {
  Q_OBJECT

 public:
  // Find option flags.
  static constexpr int kWholeWord = 2;
  static constexpr int kMatchCase = 4;

  explicit RichTextBox(QWidget* parent = nullptr);

  // Whether the box holds English or TAM bytes (English until set); the text is kept.
  ByteTextKind TextKind() const { return kind_; }
  void SetTextKind(ByteTextKind kind);

  std::string Text() const;
  void SetText(std::string_view text);
  // The text with its runs of each script (ui/common/script_runs_qt.h), line breaks as "\r\n": a
  // Tamil box's English runs, an English box's Tamil (text in the TAM face, from a Tamil file). English
  // letters without an 8-bit form (a name the translation kept) are spelled out, not '?'.
  ScriptText ScriptRuns() const;
  // The same, with Unicode Tamil in an English run (pasted from another program: an English box keeps
  // pasted text as it is) as Tamil runs of its own: what translation leaves out.
  ScriptText ScriptRunsForTranslation() const;
  // Whether text in format is TAM: all but the English runs of a Tamil box, text in the TAM face in
  // an English one. TAM text shows through the TAM screen codec in either kind of box.
  bool IsTamText(const QTextCharFormat& format) const;
  // Replaces the text: in a Tamil box English runs show in the English run face and stay English;
  // text without English is set as SetText sets it. False, with the box as it was, when the text is
  // too tall to lay out (see LaidOutHeight).
  bool SetScriptRuns(const ScriptText& text);

  // An empty document with the box's default font and text options, to be filled away from the box
  // (nothing is laid out while it is filled) and then put in by ReplaceDocument.
  std::unique_ptr<QTextDocument> NewDocument() const;
  // Shows document in place of the box's content, with the caret at its start. The box lays it out
  // lazily, the part in view first; the old content and its undo steps go.
  void ReplaceDocument(std::unique_ptr<QTextDocument> document);

  int SelStart() const;
  // Moves the caret to start (clamped to the text) and empties the selection.
  void SetSelStart(int start);
  int SelLength() const;
  // Selects length characters from SelStart (clamped to the text).
  void SetSelLength(int length);
  std::string SelText() const;
  // Replaces the selection (or inserts at the caret) with the font and colour in force there.
  void SetSelText(std::string_view text);

  // The face of the selection's first character, or of the caret.
  std::string SelFontName() const;
  // Applies the face to the selection and to text inserted at the caret afterwards.
  void SetSelFontName(const std::string& family);
  QColor SelColor() const;
  void SetSelColor(const QColor& color);

  // Searches text from start up to end (-1: the end of the text). Returns the position of the match
  // and selects it, or -1 and leaves the selection. options: kWholeWord | kMatchCase.
  int Find(std::string_view text, int start = 0, int end = -1, int options = 0);
  // Extends the selection from the caret over the characters of chars (negate: over characters not in
  // chars, so up to the next one of them), forward or backward.
  void Span(std::string_view chars, bool forward = true, bool negate = false);

  // The width in pixels at which lines wrap; 0 wraps at the box's own width. A margin (or a box) too
  // narrow for the text to lay out within kTallestLaidOutPixels keeps the lines at the width they
  // have (ui/common/height_bound.h).
  int RightMargin() const { return rightMargin_; }
  void SetRightMargin(int pixels);
  void Refresh();

  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled) { setEnabled(enabled); }

  // The editor inside, for focus, key and mouse handling by the window that holds the box.
  QTextEdit* Editor() const { return editor_; }

 signals:
  // A paste into a Tamil box left out characters that have no TAM form.
  void pasteLeftOut(int count);
  // A paste was refused because the text would grow too tall to lay out; the box told the user.
  void pasteRefused();

 private:
  int TextLength() const;
  int ToTextPos(int docPos) const;
  int ToDocPos(int textPos) const;
  void Select(int textStart, int textLength);

  QTextEdit* editor_;
  // The user's caret moves stop between Tamil letters only.
  LetterCaret* letterCaret_;
  // The lines keep a width at which the text lays out when the box is made too narrow for it.
  NarrowingGuard* narrowingGuard_;
  ByteTextKind kind_ = ByteTextKind::English;
  int rightMargin_ = 0;
};

// The tallest text a box is given, in pixels. Qt's text layout never finishes a document much taller
// than 2^23 pixels (the window stops answering: 400,000 one-letter lines, or a few thousand words at
// 1,638 points); half of that leaves room for the estimate's errors, a larger font chosen afterwards
// and a narrower window.
inline constexpr double kTallestLaidOutPixels = 1 << 22;

// The width at which the editor wraps its lines now.
int WrapWidthOf(const QTextEdit& editor);

// How tall a box would lay text out, estimated before the text is shown, from the widths of its
// characters and the line spacing of their fonts: lines wrap between words at the box's wrap width
// (a word wider than a line is broken anywhere), and each line of a paragraph counts with the tallest
// font used in it. Measuring would lay the text out, which is what must not happen to a text that
// is too tall.
class LaidOutHeight {
 public:
  explicit LaidOutHeight(const RichTextBox& box);
  // The same for any text editor, shown in font at wrapWidth pixels (by default the editor's own font
  // and the width at which it wraps now).
  explicit LaidOutHeight(const QTextEdit& editor, std::optional<QFont> font = std::nullopt,
                         std::optional<int> wrapWidth = std::nullopt);

  // Adds characters in a format (the box's font fills what the format leaves open); '\n' and the
  // editor's paragraph and line separators end a line.
  void Add(QStringView text, const QTextCharFormat& format = {});
  // Adds a document's whole text with its formats.
  void AddDocument(const QTextDocument& document);
  // The estimated height of everything added.
  double Pixels() const;
  bool Fits() const { return Pixels() <= kTallestLaidOutPixels; }

 private:
  struct Face {
    explicit Face(const QFont& font);
    double Width(QChar ch);
    QFontMetricsF metrics;
    double lineSpacing;
    std::vector<float> widths;  // by character code, measured when first met (negative: not yet)
  };
  struct Paragraph {
    double lines = 0;  // lines filled so far
    double lineWidth = 0;
    double wordWidth = 0;
    double lineSpacing = 0;
    void EndWord(double wrapWidth);
  };
  Face& FaceOf(const QTextCharFormat& format);

  QFont boxFont_;
  double wrapWidth_;
  // A tab moves to the next multiple of this.
  double tabStop_;
  std::map<QString, Face> faces_;
  double height_ = 0;
  Paragraph paragraph_;
};

}  // namespace orunel
