#include "ui/common/pane_rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <algorithm>

#include "platform/byte_text.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/script_runs_qt.h"
#include "ui/common/tam_font.h"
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

// Whether a run read into a Tamil box is English: one not marked as TAM, in a face that is not a TAM
// one (files of the older form carry their Tamil in the TAM face, unmarked).
bool IsEnglishRunIn(const RichTextBox& box, const RtfFormat& format) {
  return box.TextKind() == ByteTextKind::Tam && !format.tam && !format.font.empty() &&
         QString::fromStdString(format.font).left(3).toUpper() != QLatin1String("TAM");
}

// One line of a fragment: a TAM run with its Unicode Tamil in a Unicode Tamil font, English bytes,
// or English with its characters when some have no Windows-1252 form.
void AppendLine(RtfDocument& document, const RichTextBox& box, const QString& line, RtfFormat format,
                bool tam) {
  // TAM text shows through the TAM screen codec in either kind of box.
  const std::string bytes = tam ? QStringToTam(line) : QStringToByteText(line, box.TextKind());
  if (tam) {
    format.tam = true;
    format.font = kUnicodeTamilFontFamily;
    document.AppendWithUnicode(bytes, TamToPlainUnicode(bytes), format);
  } else if (std::count(bytes.begin(), bytes.end(), '?') != line.count(QChar('?'))) {
    document.AppendWithUnicode(bytes, line.toStdString(), format);
  } else {
    document.Append(bytes, format);
  }
}

}  // namespace

// Whether a fragment holds TAM bytes: everything in a Tamil box but its English runs, and text in the
// TAM font elsewhere.
bool IsTamFragment(const RichTextBox& box, const QTextCharFormat& format, const QFont& boxFont) {
  return (box.TextKind() == ByteTextKind::Tam && !IsEnglishRun(format)) ||
         format.font().resolve(boxFont).family() == QLatin1String(kTamFontFamily);
}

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
      const bool tam = IsTamFragment(box, fragment.charFormat(), boxFont);
      QString chars = fragment.text();
      chars.replace(QChar::LineSeparator, QChar('\n'));
      const QStringList lines = chars.split(QChar('\n'));
      for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) document.Append(kLineBreak, last);
        AppendLine(document, box, lines[i], last, tam);
      }
    }
    if (block.next().isValid()) document.Append(kLineBreak, last);
  }
  return document;
}

PaneDocumentBuilder::PaneDocumentBuilder(RichTextBox& box, LoadSteps steps)
    : box_(box),
      steps_(std::move(steps)),
      document_(box.NewDocument()),
      cursor_(document_.get()),
      nextStep_(steps_.chunkBytes) {
  // One edit for the whole build: outside an edit block every insert asks where the caret now stands
  // on its line, and so lays the whole paragraph out again (with Tamil's glyph codes Qt's script and
  // direction analysis of a long paragraph took seconds at each insert).
  cursor_.beginEditBlock();
}

PaneDocumentBuilder::~PaneDocumentBuilder() = default;

bool PaneDocumentBuilder::Append(std::string_view bytes, const QTextCharFormat& format) {
  if (stopped_) return false;
  // An English run of a Tamil box holds English bytes, and Tamil in an English box TAM bytes.
  const bool tam = box_.IsTamText(format);
  size_t from = 0;
  while (from <= bytes.size()) {
    const size_t end = std::min(bytes.find('\n', from), bytes.size());
    std::string_view line = bytes.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (from > 0) cursor_.insertBlock();
    if (!line.empty()) cursor_.insertText(tam ? TamToQString(line) : BytesToQString(line), format);
    if (!Advance(static_cast<long long>(end - from + (end < bytes.size() ? 1 : 0)))) return false;
    if (end == bytes.size()) break;
    from = end + 1;
  }
  return true;
}

bool PaneDocumentBuilder::AppendCharacters(QStringView text, const QTextCharFormat& format) {
  if (stopped_) return false;
  qsizetype from = 0;
  while (from <= text.size()) {
    const qsizetype found = text.indexOf(QChar('\n'), from);
    const qsizetype end = found < 0 ? text.size() : found;
    if (from > 0) cursor_.insertBlock();
    if (end > from) cursor_.insertText(text.mid(from, end - from).toString(), format);
    if (!Advance(end - from + (end < text.size() ? 1 : 0))) return false;
    if (end == text.size()) break;
    from = end + 1;
  }
  return true;
}

bool PaneDocumentBuilder::Advance(long long done) {
  done_ += done;
  if (!steps_.advance || done_ < nextStep_) return true;
  nextStep_ = done_ + static_cast<long long>(std::max<size_t>(1, steps_.chunkBytes));
  if (steps_.advance(done_)) return true;
  stopped_ = true;
  return false;
}

void PaneDocumentBuilder::Finish() {
  cursor_.endEditBlock();
  cursor_ = QTextCursor();
  box_.ReplaceDocument(std::move(document_));
}

RtfReadResult ReadPaneRtf(std::string_view rtf, const std::function<bool(size_t)>& goOn) {
  return ReadRtf(rtf, RtfReadOptions{goOn, [](std::string_view utf8, int& leftOut) {
                                       return UnicodeToTamLeavingOut(utf8, leftOut);
                                     }});
}

bool LoadPaneDocument(RichTextBox& box, const RtfDocument& document, LoadSteps steps) {
  PaneDocumentBuilder builder(box, std::move(steps));
  const RtfFormat* last = nullptr;
  QTextCharFormat format;
  for (const RtfRun& run : document.runs) {
    // Neighbouring runs often share a format: it is made once for them.
    if (!last || !(*last == run.format)) {
      format = IsEnglishRunIn(box, run.format) ? EnglishRunFormat(QString::fromStdString(run.format.font))
                                               : QTextCharFormat();
      if (run.format.tam)
        format.setFontFamilies({QString::fromLatin1(kTamFontFamily)});
      else if (!run.format.font.empty())
        format.setFontFamilies({QString::fromStdString(run.format.font)});
      format.setFontPointSize(run.format.pointSize);
      format.setFontWeight(run.format.bold ? QFont::Bold : QFont::Normal);
      format.setFontItalic(run.format.italic);
      format.setFontUnderline(run.format.underline);
      format.setForeground(QColor::fromRgb(static_cast<QRgb>(run.format.color | 0xff000000u)));
      last = &run.format;
    }
    // Characters outside Windows-1252 go in as they are; their bytes hold '?' for them.
    const bool appended = !run.format.tam && !run.unicode.empty()
                              ? builder.AppendCharacters(QString::fromStdString(run.unicode), format)
                              : builder.Append(run.text, format);
    if (!appended) return false;
  }
  // What the last file left as the format for typing goes with it: the pane's own font comes back.
  box.Editor()->setCurrentCharFormat(QTextCharFormat());
  builder.Finish();
  return true;
}

}  // namespace orunel
