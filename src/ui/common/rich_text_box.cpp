#include "ui/common/rich_text_box.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "platform/byte_text.h"
#include "platform/tam_screen_codec.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/height_bound.h"
#include "ui/common/letter_caret.h"
#include "ui/common/message_box.h"
#include "ui/common/script_runs_qt.h"
#include "ui/common/tam_clipboard.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"

namespace orunel {
namespace {

bool IsLineBreak(QChar ch) {
  return ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator;
}

// The editor's text with nothing converted: toPlainText() would turn byte 160 into a blank.
QString RawText(const QTextEdit* editor) {
  return editor->document()->toRawText();
}

// "\r\n" and a lone "\r" become the editor's line break.
QString ForEditor(std::string_view bytes, ByteTextKind kind) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r') {
      text.push_back('\n');
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      text.push_back(bytes[i]);
    }
  }
  return ByteTextToQString(text, kind);
}

// Tamil that a file brought into an English box shows through the TAM screen codec too, so that its
// words do not break at line ends; it reads back as its TAM bytes.
bool IsTamScreenCharacter(QChar ch) {
  return ch.unicode() >= kTamScreenBase + 0x80 && ch.unicode() <= kTamScreenBase + 0xFF;
}

std::string FromEditor(const QString& raw, ByteTextKind kind) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(raw.size()));
  for (QChar ch : raw) {
    if (IsLineBreak(ch))
      bytes += kLineBreak;
    else if (IsTamScreenCharacter(ch))
      bytes += static_cast<char>(ch.unicode() - kTamScreenBase);
    else
      bytes += QStringToByteText(QString(ch), kind);
  }
  return bytes;
}

// The selection from..to of an English box for other programs: its English as it stands and its
// Tamil (the text in a TAM format) as Unicode Tamil; holdsTamil tells whether there was any.
QString PlainTextWithTamil(const QTextDocument& document, int from, int to,
                           const std::function<bool(const QTextCharFormat&)>& isTam, bool& holdsTamil) {
  QString text;
  holdsTamil = false;
  for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to;
       block = block.next()) {
    if (block.position() > from) text += QLatin1Char('\n');
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const int start = std::max(fragment.position(), from);
      const int end = std::min(fragment.position() + fragment.length(), to);
      if (start >= end) continue;
      QString chars = fragment.text().mid(start - fragment.position(), end - start);
      chars.replace(QChar::LineSeparator, QLatin1Char('\n'));
      if (!isTam(fragment.charFormat())) {
        text += chars;
        continue;
      }
      holdsTamil = true;
      const std::string unicode = TamToPlainUnicode(QStringToTam(chars));
      text += QString::fromUtf8(unicode.data(), static_cast<qsizetype>(unicode.size()));
    }
  }
  return text;
}

// Letters, digits and every non-ASCII byte (TAM glyphs, accented letters) belong to words.
bool IsWordByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 128 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         c == '_';
}

bool MatchesAt(const std::string& text, size_t at, std::string_view what, bool matchCase) {
  for (size_t i = 0; i < what.size(); ++i) {
    const char a = text[at + i];
    const char b = what[i];
    if (matchCase ? a != b : LowerAscii(a) != LowerAscii(b)) return false;
  }
  return true;
}

// The format Tamil text takes where the format at hand may be an English run's.
QTextCharFormat TamilFormat(const QTextCharFormat& atHand) {
  return IsEnglishRun(atHand) ? QTextCharFormat() : atHand;
}

// Inserts TAM text in the format at the cursor, or as Tamil where that is an English run's.
void InsertTam(QTextCursor& cursor, const QString& text) {
  if (IsEnglishRun(cursor.charFormat()))
    cursor.insertText(text, TamilFormat(cursor.charFormat()));
  else
    cursor.insertText(text);
}

// The editor of a box: a Tamil box copies and pastes Tamil through the program's clipboard forms;
// an English box pastes plain text.
class ByteTextEditor final : public QTextEdit {
 public:
  ByteTextEditor(QWidget* parent, const ByteTextKind& kind, std::function<void(int)> leftOut,
                 std::function<bool(const QTextCharFormat&)> isTam)
      : QTextEdit(parent), kind_(kind), reportLeftOut_(std::move(leftOut)), isTam_(std::move(isTam)) {}

 protected:
  QMimeData* createMimeDataFromSelection() const override {
    const QTextCursor cursor = textCursor();
    if (kind_ != ByteTextKind::Tam) {
      // Tamil among the English goes out as plain Unicode text: the editor's own forms would carry
      // the glyph codes.
      bool holdsTamil = false;
      const QString text =
          PlainTextWithTamil(*document(), cursor.selectionStart(), cursor.selectionEnd(), isTam_, holdsTamil);
      if (!holdsTamil) return QTextEdit::createMimeDataFromSelection();
      auto data = std::make_unique<QMimeData>();
      data->setText(text);
      return data.release();  // the caller owns it
    }
    const ScriptText selected =
        ScriptTextOf(*document(), cursor.selectionStart(), cursor.selectionEnd(), "\n");
    return ScriptTextMimeData(selected).release();  // the caller owns it
  }

  bool canInsertFromMimeData(const QMimeData* source) const override {
    if (kind_ != ByteTextKind::Tam) return QTextEdit::canInsertFromMimeData(source);
    return source->hasFormat(kTamMimeType) || source->hasText();
  }

  void insertFromMimeData(const QMimeData* source) override {
    if (kind_ != ByteTextKind::Tam) {
      if (source->hasText() && !Holds(source->text(), {})) return;
      QTextEdit::insertFromMimeData(source);
      return;
    }
    QTextCursor cursor = textCursor();
    if (const std::optional<ScriptText> runs = ScriptTextFromMimeData(source); runs && runs->HasEnglish()) {
      if (!Holds(ByteTextToQString(runs->Bytes(), kind_), TamilFormat(currentCharFormat()))) return;
      InsertScriptText(cursor, *runs, TamilFormat(currentCharFormat()), EnglishRunFormat());
      setTextCursor(cursor);
      return;
    }
    const PastedTam pasted = TamFromMimeData(source);
    const QString tamil = TamToQString(pasted.tamText);
    if (!Holds(tamil, TamilFormat(currentCharFormat()))) return;
    InsertTam(cursor, tamil);
    setTextCursor(cursor);
    if (pasted.leftOut > 0 && reportLeftOut_) reportLeftOut_(pasted.leftOut);
  }

 private:
  // Whether the box can lay its text out with the pasted text added; when not, says so and tells the
  // box.
  bool Holds(const QString& pasted, const QTextCharFormat& format) {
    auto* box = static_cast<RichTextBox*>(parentWidget());
    LaidOutHeight height(*box);
    height.AddDocument(*document());
    height.Add(pasted, format);
    if (height.Fits()) return true;
    MessageBox::Show(this, kPasteTooTallMessage, MessageBox::Buttons::Ok, MessageBox::kTitle,
                     MessageBox::Icon::Warning);
    emit box->pasteRefused();
    return false;
  }

  const ByteTextKind& kind_;
  std::function<void(int)> reportLeftOut_;
  std::function<bool(const QTextCharFormat&)> isTam_;
};

// Keeps the layout of the paragraph that holds the caret between paints. Qt frees a paragraph's
// shaped text after each layout and paint, so each blink of the caret (every half second while the
// box has the focus) took the whole paragraph apart again to find and draw the caret's line: in a
// pane of one long paragraph that cost several per cent of a CPU while nothing happened. Only the
// caret's paragraph keeps its layout; the one it leaves lets its layout go.
class CaretParagraphLayout final : public QObject {
 public:
  explicit CaretParagraphLayout(QTextEdit* editor) : QObject(editor), editor_(editor) {
    connect(editor, &QTextEdit::cursorPositionChanged, this, &CaretParagraphLayout::Keep);
    connect(editor, &QTextEdit::textChanged, this, &CaretParagraphLayout::Keep);
    editor->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) Keep();
    return false;
  }

 private:
  // Also after each change of the text: a paragraph that was put in anew has a layout of its own.
  void Keep() {
    QTextDocument* document = editor_->document();
    const int number = editor_->textCursor().blockNumber();
    if (kept_ && (kept_ != document || keptNumber_ != number))
      SetKept(kept_->findBlockByNumber(keptNumber_), false);
    kept_ = document;
    keptNumber_ = number;
    SetKept(document->findBlockByNumber(number), true);
  }

  static void SetKept(const QTextBlock& block, bool kept) {
    if (block.isValid() && block.layout()) block.layout()->setCacheEnabled(kept);
  }

  QTextEdit* editor_;
  // The document and paragraph whose layout is kept; the document may have gone since.
  QPointer<QTextDocument> kept_;
  int keptNumber_ = -1;
};

}  // namespace

RichTextBox::RichTextBox(QWidget* parent)
    : QWidget(parent),
      editor_(new ByteTextEditor(
          this, kind_, [this](int leftOut) { emit pasteLeftOut(leftOut); },
          [this](const QTextCharFormat& format) { return IsTamText(format); })),
      letterCaret_(
          new LetterCaret(editor_, [this](const QTextCharFormat& format) { return IsTamText(format); })) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(editor_);
  // Pasted text arrives plain: foreign fonts would hide which face draws TAM bytes.
  editor_->setAcceptRichText(false);
  setFocusProxy(editor_);
  new CaretParagraphLayout(editor_);              // the editor owns it
  narrowingGuard_ = new NarrowingGuard(editor_);  // the editor owns it
}

void RichTextBox::SetTextKind(ByteTextKind kind) {
  if (kind == kind_) return;
  const std::string text = Text();
  kind_ = kind;
  SetText(text);
}

std::unique_ptr<QTextDocument> RichTextBox::NewDocument() const {
  const QTextDocument* shown = editor_->document();
  auto document = std::make_unique<QTextDocument>();
  // Filled run by run, it would keep every step for undo.
  document->setUndoRedoEnabled(false);
  document->setDefaultFont(shown->defaultFont());
  document->setDefaultTextOption(shown->defaultTextOption());
  document->setDocumentMargin(shown->documentMargin());
  document->setIndentWidth(shown->indentWidth());
  document->setDefaultStyleSheet(shown->defaultStyleSheet());
  return document;
}

void RichTextBox::ReplaceDocument(std::unique_ptr<QTextDocument> document) {
  // The editor deletes the document it made itself; one put in here is the box's to delete.
  const QPointer<QTextDocument> old = editor_->document();
  const bool undo = old->isUndoRedoEnabled();
  document->setParent(editor_);
  document->setUndoRedoEnabled(undo);
  document->setModified(false);
  editor_->setDocument(document.release());
  if (old && old->parent() == editor_) delete old.data();
  editor_->moveCursor(QTextCursor::Start);
}

int RichTextBox::TextLength() const {
  const QString raw = RawText(editor_);
  const auto breaks = std::count_if(raw.begin(), raw.end(), IsLineBreak);
  return static_cast<int>(raw.size() + breaks);
}

int RichTextBox::ToTextPos(int docPos) const {
  const QString raw = RawText(editor_);
  const int end = std::clamp(docPos, 0, static_cast<int>(raw.size()));
  return end + static_cast<int>(std::count_if(raw.begin(), raw.begin() + end, IsLineBreak));
}

int RichTextBox::ToDocPos(int textPos) const {
  const QString raw = RawText(editor_);
  int at = 0;
  for (int i = 0; i < raw.size(); ++i) {
    if (at >= textPos) return i;
    at += IsLineBreak(raw[i]) ? 2 : 1;
  }
  return static_cast<int>(raw.size());
}

bool RichTextBox::IsTamText(const QTextCharFormat& format) const {
  if (kind_ == ByteTextKind::Tam) return !IsEnglishRun(format);
  // Tamil that a file brought into an English box keeps the TAM face.
  const QStringList families = format.fontFamilies().toStringList();
  return !families.isEmpty() && families.first() == QLatin1String(kTamFontFamily);
}

void RichTextBox::Select(int textStart, int textLength) {
  const LetterCaret::Hold programs(letterCaret_);
  const int total = TextLength();
  const int start = std::clamp(textStart, 0, total);
  const int end = std::clamp(start + std::max(textLength, 0), start, total);
  QTextCursor cursor = editor_->textCursor();
  cursor.setPosition(ToDocPos(start));
  cursor.setPosition(ToDocPos(end), QTextCursor::KeepAnchor);
  editor_->setTextCursor(cursor);
}

std::string RichTextBox::Text() const {
  return FromEditor(RawText(editor_), kind_);
}

void RichTextBox::SetText(std::string_view text) {
  // Bytes set in a Tamil box are TAM text, even where the caret stood in an English run; bytes set in
  // an English box are English, even where the caret stood in Tamil that a file brought.
  if (IsEnglishRun(editor_->currentCharFormat()))
    editor_->setCurrentCharFormat(TamilFormat(editor_->currentCharFormat()));
  if (kind_ == ByteTextKind::English && IsTamText(editor_->currentCharFormat()))
    editor_->setCurrentCharFormat(QTextCharFormat());
  editor_->setPlainText(ForEditor(text, kind_));
}

ScriptText RichTextBox::ScriptRuns() const {
  return ScriptTextOf(*editor_->document(), 0, editor_->document()->characterCount() - 1, kLineBreak,
                      [this](const QTextCharFormat& format) { return !IsTamText(format); });
}

// English letters without an 8-bit form go to the translator spelled out, never as '?'.
ScriptText RichTextBox::ScriptRunsForTranslation() const {
  const QTextDocument& document = *editor_->document();
  const QString raw = document.toRawText();
  const auto isEnglish = [this](const QTextCharFormat& format) { return !IsTamText(format); };
  const int end = document.characterCount() - 1;
  if (!std::any_of(raw.begin(), raw.end(), [](QChar ch) { return IsUnicodeTamil(ch.unicode()); }))
    return ScriptTextOf(document, 0, end, kLineBreak, isEnglish);
  // Stretches of Unicode Tamil (pasted from another program) are Tamil runs between the rest.
  ScriptText text;
  int at = 0;
  while (at < end) {
    const bool tamil = IsUnicodeTamil(raw[at].unicode());
    int next = at;
    while (next < end && IsUnicodeTamil(raw[next].unicode()) == tamil) ++next;
    if (tamil) {
      int leftOut = 0;
      text.Append(UnicodeToTamLeavingOut(raw.mid(at, next - at).toStdString(), leftOut), Script::Tamil);
    } else {
      text.Append(ScriptTextOf(document, at, next, kLineBreak, isEnglish));
    }
    at = next;
  }
  return text;
}

bool RichTextBox::SetScriptRuns(const ScriptText& text) {
  LaidOutHeight height(*this);
  for (const ScriptRun& run : text.Runs())
    height.Add(run.script == Script::English ? EnglishRunCharacters(run.bytes) : ForEditor(run.bytes, kind_),
               run.script == Script::English ? EnglishRunFormat() : QTextCharFormat());
  if (!height.Fits()) return false;
  if (kind_ != ByteTextKind::Tam || !text.HasEnglish()) {
    SetText(text.Bytes());
    return true;
  }
  // As SetText: the text takes the format for typing that the box has, the English runs their own.
  const QTextCharFormat tamil = TamilFormat(editor_->currentCharFormat());
  editor_->setPlainText(QString());
  QTextCursor cursor(editor_->document());
  cursor.beginEditBlock();
  InsertScriptText(cursor, text, tamil, EnglishRunFormat());
  cursor.endEditBlock();
  editor_->moveCursor(QTextCursor::Start);
  return true;
}

int RichTextBox::SelStart() const {
  return ToTextPos(editor_->textCursor().selectionStart());
}

void RichTextBox::SetSelStart(int start) {
  Select(start, 0);
}

int RichTextBox::SelLength() const {
  const QTextCursor cursor = editor_->textCursor();
  return ToTextPos(cursor.selectionEnd()) - ToTextPos(cursor.selectionStart());
}

void RichTextBox::SetSelLength(int length) {
  Select(SelStart(), length);
}

std::string RichTextBox::SelText() const {
  const QTextCursor cursor = editor_->textCursor();
  const QString raw = RawText(editor_);
  return FromEditor(raw.mid(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()), kind_);
}

void RichTextBox::SetSelText(std::string_view text) {
  QTextCursor cursor = editor_->textCursor();
  InsertTam(cursor, ForEditor(text, kind_));
  editor_->setTextCursor(cursor);
}

std::string RichTextBox::SelFontName() const {
  const QStringList families = editor_->textCursor().charFormat().fontFamilies().toStringList();
  return QStringToBytes(families.isEmpty() ? editor_->document()->defaultFont().family() : families.first());
}

void RichTextBox::SetSelFontName(const std::string& family) {
  QTextCharFormat format;
  format.setFontFamilies(QStringList{BytesToQString(family)});
  editor_->mergeCurrentCharFormat(format);
}

QColor RichTextBox::SelColor() const {
  const QTextCharFormat format = editor_->textCursor().charFormat();
  return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                          : editor_->palette().color(QPalette::Text);
}

void RichTextBox::SetSelColor(const QColor& color) {
  QTextCharFormat format;
  format.setForeground(color);
  editor_->mergeCurrentCharFormat(format);
}

int RichTextBox::Find(std::string_view what, int start, int end, int options) {
  const std::string text = Text();
  const int total = static_cast<int>(text.size());
  const int stop = (end < 0 || end > total) ? total : end;
  if (what.empty() || start < 0 || start > stop) return -1;
  const bool matchCase = (options & kMatchCase) != 0;
  const bool wholeWord = (options & kWholeWord) != 0;
  for (int at = start; at + static_cast<int>(what.size()) <= stop; ++at) {
    const auto pos = static_cast<size_t>(at);
    if (!MatchesAt(text, pos, what, matchCase)) continue;
    if (wholeWord) {
      const size_t after = pos + what.size();
      if (pos > 0 && IsWordByte(text[pos - 1])) continue;
      if (after < text.size() && IsWordByte(text[after])) continue;
    }
    Select(at, static_cast<int>(what.size()));
    return at;
  }
  return -1;
}

void RichTextBox::Span(std::string_view chars, bool forward, bool negate) {
  const std::string text = Text();
  const auto inSpan = [&](char c) { return (chars.find(c) != std::string_view::npos) != negate; };
  const int start = SelStart();
  const int end = start + SelLength();
  if (forward) {
    int stop = start;
    while (stop < static_cast<int>(text.size()) && inSpan(text[static_cast<size_t>(stop)])) ++stop;
    Select(start, stop - start);
  } else {
    int first = end;
    while (first > 0 && inSpan(text[static_cast<size_t>(first - 1)])) --first;
    Select(first, end - first);
  }
}

void RichTextBox::SetRightMargin(int pixels) {
  narrowingGuard_->Release();
  rightMargin_ = std::max(pixels, 0);
  if (rightMargin_ == 0) {
    editor_->setLineWrapMode(QTextEdit::WidgetWidth);
    return;
  }
  // A margin too narrow for the text to lay out within the bound: the lines keep the width they have,
  // and the box scrolls sideways, until the margin is wide enough again.
  int wrap = rightMargin_;
  const bool narrower =
      editor_->lineWrapMode() == QTextEdit::FixedPixelWidth && wrap < editor_->lineWrapColumnOrWidth();
  if (narrower && !TextFitsLaidOut(*editor_, editor_->font(), wrap)) wrap = editor_->lineWrapColumnOrWidth();
  editor_->setLineWrapMode(QTextEdit::FixedPixelWidth);
  editor_->setLineWrapColumnOrWidth(wrap);
}

void RichTextBox::Refresh() {
  editor_->viewport()->repaint();
}

LaidOutHeight::Face::Face(const QFont& font)
    : metrics(font), lineSpacing(std::max(1.0, metrics.lineSpacing())), widths(0x10000, -1.0f) {}

double LaidOutHeight::Face::Width(QChar ch) {
  float& width = widths[ch.unicode()];
  if (width < 0) {
    // Half of a character beyond 16 bits: its width is not known from one half, so the widest.
    width = ch.isSurrogate() ? static_cast<float>(metrics.maxWidth())
                             : static_cast<float>(metrics.horizontalAdvance(ch));
  }
  return width;
}

void LaidOutHeight::Paragraph::EndWord(double wrapWidth) {
  if (wordWidth <= 0) return;
  if (lineWidth > 0 && lineWidth + wordWidth > wrapWidth) {
    ++lines;
    lineWidth = 0;
  }
  if (wordWidth > wrapWidth) {
    lines += std::floor(wordWidth / wrapWidth);
    lineWidth = std::fmod(wordWidth, wrapWidth);
  } else {
    lineWidth += wordWidth;
  }
  wordWidth = 0;
}

LaidOutHeight::LaidOutHeight(const RichTextBox& box) : LaidOutHeight(*box.Editor()) {}

LaidOutHeight::LaidOutHeight(const QTextEdit& editor, std::optional<QFont> font, std::optional<int> wrapWidth)
    : boxFont_(font ? *font : editor.font()) {
  const int wrap = wrapWidth ? *wrapWidth : WrapWidthOf(editor);
  // Lines are laid out inside the document's margins; a box too small to have a width yet counts as
  // a narrow one, which only makes the estimate taller.
  wrapWidth_ = std::max(16.0, wrap - 2 * editor.document()->documentMargin());
  const double tabStop = editor.document()->defaultTextOption().tabStopDistance();
  tabStop_ = tabStop > 0 ? tabStop : 80;
}

int WrapWidthOf(const QTextEdit& editor) {
  return editor.lineWrapMode() == QTextEdit::FixedPixelWidth ? editor.lineWrapColumnOrWidth()
                                                             : editor.viewport()->width();
}

LaidOutHeight::Face& LaidOutHeight::FaceOf(const QTextCharFormat& format) {
  const QFont font = format.font().resolve(boxFont_);
  const QString key = font.key();
  auto it = faces_.find(key);
  if (it == faces_.end()) it = faces_.emplace(key, Face(font)).first;
  return it->second;
}

void LaidOutHeight::Add(QStringView text, const QTextCharFormat& format) {
  Face& face = FaceOf(format);
  paragraph_.lineSpacing = std::max(paragraph_.lineSpacing, face.lineSpacing);
  for (const QChar ch : text) {
    if (ch == QChar('\n') || ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator) {
      paragraph_.EndWord(wrapWidth_);
      height_ += (paragraph_.lines + 1) * paragraph_.lineSpacing;
      paragraph_ = Paragraph{};
      paragraph_.lineSpacing = face.lineSpacing;
    } else if (ch == QChar(' ')) {
      paragraph_.EndWord(wrapWidth_);
      paragraph_.lineWidth += face.Width(ch);
    } else if (ch == QChar('\t')) {
      // A tab reaches the next tab stop, on this line or at the start of the next.
      paragraph_.EndWord(wrapWidth_);
      const double stop = (std::floor(paragraph_.lineWidth / tabStop_) + 1) * tabStop_;
      if (stop > wrapWidth_) {
        ++paragraph_.lines;
        paragraph_.lineWidth = std::min(tabStop_, wrapWidth_);
      } else {
        paragraph_.lineWidth = stop;
      }
    } else {
      paragraph_.wordWidth += face.Width(ch);
    }
  }
}

void LaidOutHeight::AddDocument(const QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block != document.begin()) Add(u"\n");
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().isValid()) Add(it.fragment().text(), it.fragment().charFormat());
  }
}

double LaidOutHeight::Pixels() const {
  Paragraph last = paragraph_;
  last.EndWord(wrapWidth_);
  const double spacing = last.lineSpacing > 0 ? last.lineSpacing : QFontMetricsF(boxFont_).lineSpacing();
  return height_ + (last.lines + 1) * spacing;
}

}  // namespace orunel
