#include "ui/common/height_bound.h"

#include <QFontMetricsF>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QVector>
#include <algorithm>
#include <cmath>

#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"

namespace orunel {

// No line is taller than the tallest font the text uses, and no paragraph has more lines than
// characters: below that, nothing need be measured.
bool ShortOfTheBound(const QTextDocument& document, const QFont& font, qsizetype extraCharacters) {
  double tallest = QFontMetricsF(font).lineSpacing();
  for (const QTextFormat& format : document.allFormats())
    if (format.isCharFormat())
      tallest = std::max(tallest, QFontMetricsF(format.toCharFormat().font().resolve(font)).lineSpacing());
  // A character of another face (a fallback for a letter the font lacks) may be taller still.
  return 2.0 * tallest * static_cast<double>(document.characterCount() + extraCharacters) <=
         kTallestLaidOutPixels;
}

namespace {

// A font's size in points, or 0 where it is given in pixels.
double PointsOf(const QFont& font) {
  return std::max(0.0, font.pointSizeF());
}

// Letters that stand for ordinary text when two fonts' widths are compared.
constexpr QStringView kWidthSample =
    u"the quick brown fox jumps over the lazy dog THE QUICK BROWN FOX 0123456789";

}  // namespace

std::optional<double> LeastHeightFromLines(const QTextEdit& editor, const QFont& font, int wrapWidth) {
  const QTextDocument& document = *editor.document();
  // Letters in sizes of their own keep them whatever the box's font: the box's scale does not apply.
  for (const QTextFormat& format : document.allFormats())
    if (format.isCharFormat() &&
        (format.hasProperty(QTextFormat::FontPointSize) || format.hasProperty(QTextFormat::FontPixelSize)))
      return std::nullopt;
  // How much wider and taller the text grows from the box's font to font, taken low: the smaller of
  // the size ratio and the sample's measured ratio (a narrower face counts too).
  const QFontMetricsF now(editor.font());
  const QFontMetricsF coming(font);
  const double sampleNow = now.horizontalAdvance(kWidthSample.toString());
  if (sampleNow <= 0 || now.lineSpacing() <= 0) return std::nullopt;
  double wider = coming.horizontalAdvance(kWidthSample.toString()) / sampleNow;
  double taller = coming.lineSpacing() / now.lineSpacing();
  if (PointsOf(editor.font()) > 0 && PointsOf(font) > 0) {
    const double sizes = PointsOf(font) / PointsOf(editor.font());
    wider = std::min(wider, sizes);
    taller = std::min(taller, sizes);
  }
  const double wrap = std::max(16.0, wrapWidth - 2 * document.documentMargin());
  double least = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0) return std::nullopt;  // not laid out yet
    double width = 0;
    double height = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      width += line.naturalTextWidth();
      height += line.height();
    }
    // Tab stops keep their places whatever the font: a paragraph with a tab counts one line.
    const bool tabbed = block.text().contains(QChar('\t'));
    const double lines = tabbed ? 1.0 : std::max(1.0, std::ceil(width * wider / wrap));
    least += lines * (height / layout->lineCount()) * taller;
  }
  return least;
}

bool TextFitsLaidOut(const QTextEdit& editor, const QFont& font, int wrapWidth) {
  const QTextDocument& document = *editor.document();
  if (ShortOfTheBound(document, font)) return true;
  // A text plainly too tall is refused from the lines the box has already laid out, without reading
  // the whole text again (seconds for some megabytes). The margin keeps the answer the measured
  // estimate's, whose line spacing and word breaks differ a little from the box's own.
  if (const std::optional<double> least = LeastHeightFromLines(editor, font, wrapWidth);
      least && *least > 1.1 * kTallestLaidOutPixels)
    return false;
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
