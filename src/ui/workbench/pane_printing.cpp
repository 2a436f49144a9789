// Print English Content and Print Tamil Content: the pane's text, or its selection, laid out page by
// page in parts the text layout can hold, under a progress window with Cancel; printed to a PDF file,
// its Tamil words carry their Unicode Tamil for readers that extract the text.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <optional>

#include "ui/common/message_box.h"
#include "ui/common/print_dialog.h"
#include "ui/common/progress_window.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tam_pdf_text.h"
#include "ui/workbench/pane_files.h"
#include "ui/workbench/print_leftovers.h"

namespace orunel {
namespace {

// The text layout keeps its coordinates in fixed point and ends at 2^25 device pixels (some 2,400 pages
// at 1,200 dpi): a taller document came out as one empty page. A part stays far below that.
constexpr qreal kTallestPart = 1 << 23;
// Parts are sized to about this many pages, so that the window answers between them.
constexpr qreal kPagesPerPart = 8;

void Report(QWidget& window, const std::string& text) {
  MessageBox::Show(&window, text, MessageBox::Buttons::Ok, MessageBox::kTitle, MessageBox::Icon::Warning);
}

qreal ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInchY() : 96;
}

// The pages as the printer has them: each page's size in device pixels, 2 cm margins as the text
// layout scales them from screen units, and where the page number stands.
struct PageGeometry {
  QSizeF size;
  qreal margin = 0;  // screen units
  QPointF numberAt;
};

PageGeometry GeometryOf(QPrinter& printer, const QFont& font) {
  PageGeometry page;
  page.size = QSizeF(printer.width(), printer.height());
  page.margin = static_cast<int>((2 / 2.54) * ScreenDpi());
  const qreal scale = printer.logicalDpiY() / ScreenDpi();
  page.numberAt = QPointF(page.size.width() - page.margin * printer.logicalDpiX() / ScreenDpi(),
                          page.size.height() - page.margin * scale + QFontMetricsF(font, &printer).ascent() +
                              5 * printer.logicalDpiY() / 72.0);
  return page;
}

// A stretch [from, to) of the source document as a document of its own, laid out on the printer's pages.
std::unique_ptr<QTextDocument> PartOf(const QTextDocument& source, int from, int to, const QFont& font,
                                      QPrinter& printer, const PageGeometry& page) {
  auto part = std::make_unique<QTextDocument>();
  part->setDefaultFont(font);
  QTextCursor selection(const_cast<QTextDocument*>(&source));
  selection.setPosition(from);
  selection.setPosition(to, QTextCursor::KeepAnchor);
  QTextCursor(part.get()).insertFragment(selection.selection());
  part->documentLayout()->setPaintDevice(&printer);
  QTextFrameFormat frame = part->rootFrame()->frameFormat();
  frame.setLeftMargin(page.margin);
  frame.setRightMargin(page.margin);
  frame.setTopMargin(page.margin);
  frame.setBottomMargin(page.margin);
  part->rootFrame()->setFrameFormat(frame);
  part->setPageSize(page.size);
  return part;
}

// The position after count paragraphs from position at, at most to.
int AfterParagraphs(const QTextDocument& source, int at, int count, int to) {
  QTextBlock block = source.findBlock(at);
  for (int k = 0; k < count && block.isValid(); ++k) block = block.next();
  return block.isValid() ? std::min(to, block.position()) : to;
}

// Where a paragraph's lines begin and end on the pages. A line that would cross a page's bottom is
// moved to the next page inside its paragraph, which the paragraph's bounding box does not show.
struct LinesExtent {
  qreal top = 0;
  qreal bottom = 0;
};

LinesExtent ExtentOf(const QTextDocument& part, const QTextBlock& block) {
  const QRectF box = part.documentLayout()->blockBoundingRect(block);
  const QTextLayout* layout = block.layout();
  if (!layout || layout->lineCount() == 0) return {box.top(), box.bottom()};
  const QTextLine last = layout->lineAt(layout->lineCount() - 1);
  return {box.top() + layout->lineAt(0).y(), std::max(box.bottom(), box.top() + last.y() + last.height())};
}

class PagePrinter {
 public:
  PagePrinter(QPrinter& printer, const PageGeometry& page) : printer_(printer), page_(page) {}

  bool Begin() { return painter_.begin(&printer_); }
  void End() { painter_.end(); }
  // Gives the print run up: a printer job is cancelled, a file is left unfinished.
  void Abort() {
    printer_.abort();
    painter_.end();
  }

  // Page index (from 0) of the part, its view ending at clipBottom in the part's coordinates.
  bool Print(const QTextDocument& part, int index, qreal clipBottom) {
    if (printed_ > 0 && !printer_.newPage()) return false;
    ++printed_;
    const qreal top = index * page_.size.height();
    const QRectF view(0, top, page_.size.width(), std::min(page_.size.height(), clipBottom - top));
    painter_.save();
    painter_.translate(0, -top);
    painter_.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    // Paper is white whatever the desktop's text colour.
    context.palette.setColor(QPalette::Text, Qt::black);
    part.documentLayout()->draw(&painter_, context);
    painter_.setClipping(false);
    painter_.setFont(part.defaultFont());
    const QString number = QString::number(printed_);
    painter_.drawText(QPointF(page_.numberAt.x() - painter_.fontMetrics().horizontalAdvance(number),
                              page_.numberAt.y() + top),
                      number);
    painter_.restore();
    return true;
  }

 private:
  QPrinter& printer_;
  const PageGeometry& page_;
  QPainter painter_;
  int printed_ = 0;
};

enum class PrintOutcome { Printed, Stopped, Failed, TooTall };

// Prints [from, to) of the source part by part. A part that is not the last ends with the page before
// its last one: the paragraph at the top of that page (or standing across it) begins the next part, so
// the pages run on as in one layout.
PrintOutcome PrintInParts(const QTextDocument& source, int from, int to, const QFont& font, QPrinter& printer,
                          ProgressWindow& progress) {
  const PageGeometry page = GeometryOf(printer, font);
  const qreal pageHeight = page.size.height();
  if (pageHeight <= 0 || 2 * pageHeight > kTallestPart) return PrintOutcome::TooTall;
  PagePrinter pages(printer, page);
  if (!pages.Begin()) return PrintOutcome::Failed;
  int paragraphs = 16;
  for (int at = from; at < to || at == from;) {
    std::unique_ptr<QTextDocument> part;
    int end = to;
    qreal height = 0;
    for (;;) {
      end = AfterParagraphs(source, at, paragraphs, to);
      // Up to the paragraph end before the next part, which begins with the next paragraph.
      part = PartOf(source, at, end < to ? end - 1 : end, font, printer, page);
      height = part->documentLayout()->documentSize().height();
      if (height > kTallestPart) {
        if (paragraphs == 1) {
          pages.Abort();
          return PrintOutcome::TooTall;
        }
        paragraphs = std::max(1, paragraphs / 2);
        continue;
      }
      // A part that goes on needs a page to leave for the next one.
      if (end < to && part->pageCount() < 2 && 2 * height < kTallestPart) {
        paragraphs *= 2;
        continue;
      }
      break;
    }
    const int count = part->pageCount();
    int printedPages = count;
    qreal clipBottom = count * pageHeight;
    int next = end;
    if (end < to) {
      const qreal lastPageTop = (count - 1) * pageHeight;
      QTextBlock block = part->begin();
      while (block.isValid() && ExtentOf(*part, block).bottom <= lastPageTop) block = block.next();
      if (block.isValid() && block != part->begin()) {
        printedPages = count - 1;
        clipBottom = std::min(lastPageTop, ExtentOf(*part, block).top);
        next = at + block.position();
      } else if (block.isValid()) {
        // One paragraph fills the part: it is printed whole, and what follows it begins a new page.
        clipBottom = ExtentOf(*part, block).bottom;
        next = block.next().isValid() ? at + block.next().position() : end;
      }
    }
    for (int index = 0; index < printedPages; ++index) {
      if (!pages.Print(*part, index, clipBottom)) return PrintOutcome::Failed;
      const long long done = at - from + static_cast<long long>(next - at) * (index + 1) / printedPages;
      if (!progress.Advance(done)) {
        pages.Abort();
        return PrintOutcome::Stopped;
      }
    }
    if (next <= at) break;  // nothing went on: never loop in place
    at = next;
    // The next part is sized from this one's height per paragraph.
    paragraphs = std::clamp(
        static_cast<int>(part->blockCount() * kPagesPerPart * pageHeight / std::max<qreal>(1, height)), 1,
        4 * std::max(paragraphs, 16));
  }
  pages.End();
  return printer.printerState() == QPrinter::Error ? PrintOutcome::Failed : PrintOutcome::Printed;
}

}  // namespace

void PaneFiles::Print(RichTextBox& pane, const std::string& title) {
  const QTextCursor selection = pane.Editor()->textCursor();
  CD.Flags = PrintDialog::kReturnDc | PrintDialog::kNoPageNums;
  if (selection.hasSelection()) CD.Flags |= PrintDialog::kSelection;
  if (!title.empty()) CD.DialogTitle = title;

  QPrinter printer(QPrinter::HighResolution);
  if (!PrintDialog::Show(&window_, printer, CD.DialogTitle, CD.Flags)) return;

  // A PDF file is written aside first and gets the text of its Tamil before it takes the chosen name.
  const QString pdfFile =
      printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
  QTemporaryFile aside(PrintFilePattern());
  if (!pdfFile.isEmpty()) {
    ClearStalePrintFiles(QDir::tempPath());
    if (!aside.open()) {
      Report(window_,
             "The printout could not be prepared: " + aside.errorString().toLocal8Bit().toStdString() + ".");
      return;
    }
    HoldPrintFile(aside);
    printer.setOutputFileName(aside.fileName());
  }

  // Pages without margins get a small one, as the text layout's own printing gives them.
  if (printer.pageLayout().margins(QPageLayout::Millimeter).isNull())
    printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);

  // The selection alone when there is one, whatever range the dialog chose.
  const QTextDocument& text = *pane.Editor()->document();
  const int from = selection.hasSelection() ? selection.selectionStart() : 0;
  const int to = selection.hasSelection() ? selection.selectionEnd() : text.characterCount() - 1;
  ProgressWindow progress(&window_, "Printing ...", std::max(1, to - from), Pacing.showProgressAfterMs);
  const PrintOutcome outcome = PrintInParts(text, from, to, pane.Editor()->font(), printer, progress);
  progress.Close();

  switch (outcome) {
    case PrintOutcome::Stopped:
      return;
    case PrintOutcome::Failed:
      Report(window_, "The printer reported an error.");
      return;
    case PrintOutcome::TooTall:
      Report(window_,
             "The text could not be printed: a paragraph is too long to lay out on the printer's pages.");
      return;
    case PrintOutcome::Printed:
      break;
  }
  if (pdfFile.isEmpty()) return;
  QFile written(aside.fileName());
  std::string reason;
  if (!written.open(QIODevice::ReadOnly) ||
      !WriteWhole(pdfFile.toLocal8Bit().toStdString(), WithTamilText(written.readAll()).toStdString(),
                  &reason))
    Report(window_,
           "The file " + pdfFile.toLocal8Bit().toStdString() + " could not be saved: " + reason + ".");
}

}  // namespace orunel
