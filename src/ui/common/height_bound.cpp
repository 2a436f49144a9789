#include "ui/common/height_bound.h"

#include <QFontMetricsF>
#include <QResizeEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <QVector>
#include <algorithm>

#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"

namespace orunel {
namespace {

// No line is taller than the tallest font the text uses, and no paragraph has more lines than
// characters: below that, nothing need be measured.
bool ShortOfTheBound(const QTextDocument& document, const QFont& font) {
  double tallest = QFontMetricsF(font).lineSpacing();
  for (const QTextFormat& format : document.allFormats())
    if (format.isCharFormat())
      tallest = std::max(tallest, QFontMetricsF(format.toCharFormat().font().resolve(font)).lineSpacing());
  // A character of another face (a fallback for a letter the font lacks) may be taller still.
  return 2.0 * tallest * document.characterCount() <= kTallestLaidOutPixels;
}

}  // namespace

bool TextFitsLaidOut(const QTextEdit& editor, const QFont& font, int wrapWidth) {
  const QTextDocument& document = *editor.document();
  if (ShortOfTheBound(document, font)) return true;
  LaidOutHeight height(editor, font, wrapWidth);
  height.AddDocument(document);
  return height.Fits();
}

bool SetFontWithinBound(QTextEdit& editor, const QFont& font, QWidget* parent) {
  if (!TextFitsLaidOut(editor, font, WrapWidthOf(editor))) {
    MessageBox::Show(parent,
                     "The text is too long for the pane to lay out in that font. The font was not changed.",
                     MessageBox::Buttons::Ok, MessageBox::kTitle, MessageBox::Icon::Warning);
    return false;
  }
  editor.setFont(font);
  return true;
}

NarrowingGuard::NarrowingGuard(QTextEdit* editor) : QObject(editor), editor_(editor) {
  editor->installEventFilter(this);
}

// Seen before the editor lays its text out again at the new size.
bool NarrowingGuard::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::Resize) return false;
  const auto* resize = static_cast<QResizeEvent*>(event);
  if (!holding_ && editor_->lineWrapMode() != QTextEdit::WidgetWidth) return false;
  if (!resize->oldSize().isValid()) return false;
  // The width the viewport will have: the box's frame and scroll bar stay as they are.
  const int growth = resize->size().width() - resize->oldSize().width();
  const int coming = editor_->viewport()->width() + growth;
  if (holding_) {
    if (coming < editor_->lineWrapColumnOrWidth()) return false;
    holding_ = false;
    editor_->setLineWrapMode(QTextEdit::WidgetWidth);
    return false;
  }
  if (growth >= 0 || TextFitsLaidOut(*editor_, editor_->font(), coming)) return false;
  holding_ = true;
  const int held = std::max(editor_->viewport()->width(), 1);
  editor_->setLineWrapMode(QTextEdit::FixedPixelWidth);
  editor_->setLineWrapColumnOrWidth(held);
  return false;
}

}  // namespace orunel
