#include "ui/common/pane_rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>

#include "platform/byte_text.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tam_qstring.h"

namespace orunel {
namespace {

RtfFormat RunFormat(const QTextCharFormat& format, const QFont& boxFont) {
  const QFont font = format.font().resolve(boxFont);
  RtfFormat run;
  run.font = font.family().toStdString();
  run.pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : boxFont.pointSizeF();
  run.bold = font.bold();
  run.italic = font.italic();
  run.underline = font.underline();
  if (format.hasProperty(QTextFormat::ForegroundBrush))
    run.color = static_cast<std::uint32_t>(format.foreground().color().rgb()) & 0xffffffu;
  return run;
}

}  // namespace

RtfDocument PaneDocument(const RichTextBox& box) {
  RtfDocument document;
  const QFont boxFont = box.Editor()->font();
  const QTextDocument* text = box.Editor()->document();
  for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
    RtfFormat last = RunFormat(block.charFormat(), boxFont);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      last = RunFormat(fragment.charFormat(), boxFont);
      QString chars = fragment.text();
      chars.replace(QChar::LineSeparator, QChar('\n'));
      std::string bytes;
      for (QChar ch : chars)
        bytes += ch == '\n' ? std::string(kLineBreak) : QStringToByteText(QString(ch), box.TextKind());
      document.Append(bytes, last);
    }
    if (block.next().isValid()) document.Append(kLineBreak, last);
  }
  return document;
}

void LoadPaneDocument(RichTextBox& box, const RtfDocument& document) {
  QTextEdit* editor = box.Editor();
  editor->clear();
  QTextCursor cursor(editor->document());
  // One edit block: the document is laid out once at its end, not again after every run.
  cursor.beginEditBlock();
  for (const RtfRun& run : document.runs) {
    QTextCharFormat format;
    if (!run.format.font.empty()) format.setFontFamilies({QString::fromStdString(run.format.font)});
    format.setFontPointSize(run.format.pointSize);
    format.setFontWeight(run.format.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.format.italic);
    format.setFontUnderline(run.format.underline);
    format.setForeground(QColor::fromRgb(static_cast<QRgb>(run.format.color | 0xff000000u)));
    // Line breaks become paragraphs; the text between them goes in as bytes through the codec.
    const std::vector<std::string> lines = SplitAt(run.text, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
      std::string line = lines[i];
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (i > 0) cursor.insertBlock();
      cursor.insertText(ByteTextToQString(line, box.TextKind()), format);
    }
  }
  cursor.endEditBlock();
  editor->moveCursor(QTextCursor::Start);
}

}  // namespace orunel
