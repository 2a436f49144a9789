/*
 * Moves text between Qt text documents and ScriptText runs of Tamil and English bytes. An English
 * run is marked by a boolean user property in its character format, which EnglishRunFormat sets
 * and IsEnglishRun reads. ScriptTextOf reads a range back to bytes: Tamil goes through the TAM
 * codec, and English is read with letters that lack a Windows-1252 form spelled out.
 * InsertScriptText does the reverse, starting one paragraph per line break. The clipboard
 * functions carry the same runs in three forms, and only the program's own form is read back.
 */
#include "ui/common/script_runs_qt.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <vector>

#include "platform/spelled_letters.h"
#include "ui/common/tam_clipboard.h"
#include "ui/common/tam_qstring.h"

namespace orunel {
namespace {

// The id lies above QTextFormat::UserProperty, so it cannot clash with Qt's own format properties;
// a format holding it as true is an English run.
constexpr int kEnglishRunProperty = QTextFormat::UserProperty + 0x5C;

// The fragment's characters that lie between from and to, with line separators as '\n'.
QString CharactersWithin(const QTextFragment& fragment, int from, int to) {
  // The fragment is clipped to from..to. Example: a fragment at 10 of length 5 with from 12 and to
  // 20 gives start 12, end 15, and the 3 characters from offset 2.
  const int start = std::max(fragment.position(), from);
  const int end = std::min(fragment.position() + fragment.length(), to);
  if (start >= end) return {};
  QString chars = fragment.text().mid(start - fragment.position(), end - start);
  chars.replace(QChar::LineSeparator, QChar('\n'));
  return chars;
}

std::string WithLineBreak(const std::string& bytes, std::string_view lineBreak) {
  if (lineBreak == "\n") return bytes;
  std::string out;
  for (char c : bytes) {
    if (c == '\n')
      out += lineBreak;
    else
      out += c;
  }
  return out;
}

// English characters with those that have no Windows-1252 form spelled out.
std::string SpelledBytes(QString chars) {
  // Paragraph separators are treated like line separators, so both come out as '\n' for
  // WithLineBreak to rewrite.
  chars.replace(QChar::ParagraphSeparator, QChar('\n'));
  return Utf8ToSpelledBytes(chars.toStdString());
}

}  // namespace

QTextCharFormat EnglishRunFormat(const QString& face) {
  QTextCharFormat format;
  format.setFontFamilies({face});
  format.setProperty(kEnglishRunProperty, true);
  return format;
}

bool IsEnglishRun(const QTextCharFormat& format) {
  return format.boolProperty(kEnglishRunProperty);
}

void SetEnglishRunsFace(QTextDocument& document, const QString& face) {
  struct Span {
    int position;
    int length;
  };
  // Spans are gathered first and merged afterwards, so the iteration never runs over fragments
  // that the merges below split or join. Merging changes only the font family, which leaves the
  // marking property in place.
  std::vector<Span> english;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().isValid() && IsEnglishRun(it.fragment().charFormat()))
        english.push_back({it.fragment().position(), it.fragment().length()});
  QTextCharFormat format;
  format.setFontFamilies({face});
  for (const Span& span : english) {
    QTextCursor cursor(&document);
    cursor.setPosition(span.position);
    cursor.setPosition(span.position + span.length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
  }
}

ScriptText ScriptTextOf(const QTextDocument& document, int from, int to, std::string_view lineBreak,
                        const std::function<bool(const QTextCharFormat&)>& isEnglish) {
  ScriptText text;
  for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to;
       block = block.next()) {
    // The first block may begin before from; a break goes only between blocks that both lie in the
    // range, so a range inside one paragraph has no break at all.
    if (block.position() > from) {
      // The paragraph end before this block goes in the script of the text before it.
      const bool english = !text.Empty() && text.Runs().back().script == Script::English;
      // When nothing has been read yet, a break counts as Tamil.
      text.Append(lineBreak, english ? Script::English : Script::Tamil);
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const QString chars = CharactersWithin(fragment, from, to);
      if (chars.isEmpty()) continue;
      const bool english = isEnglish(fragment.charFormat());
      // Tamil reads back as its bytes from the TAM screen characters (and Windows-1252 ones).
      const std::string bytes = english ? SpelledBytes(chars) : QStringToTam(chars);
      text.Append(WithLineBreak(bytes, lineBreak), english ? Script::English : Script::Tamil);
    }
  }
  return text;
}

QString EnglishRunCharacters(std::string_view bytes) {
  // Without spelled letters the bytes map straight to their Windows-1252 characters, which skips
  // the UTF-8 round trip.
  if (!HoldsSpelledLetter(bytes)) return BytesToQString(bytes);
  const std::string utf8 = SpelledBytesToUtf8(bytes);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void InsertScriptText(QTextCursor& cursor, const ScriptText& text, const QTextCharFormat& tamilFormat,
                      const QTextCharFormat& englishFormat) {
  for (const ScriptRun& run : text.Runs()) {
    const bool english = run.script == Script::English;
    const QTextCharFormat& format = english ? englishFormat : tamilFormat;
    std::string line;
    const auto flush = [&] {
      cursor.insertText(english ? EnglishRunCharacters(line) : TamToQString(line), format);
      line.clear();
    };
    for (size_t i = 0; i < run.bytes.size(); ++i) {
      const char c = run.bytes[i];
      if (c != '\r' && c != '\n') {
        line += c;
        continue;
      }
      // A "\r\n" pair counts as one break; a lone '\r' or '\n' also counts as one.
      if (c == '\r' && i + 1 < run.bytes.size() && run.bytes[i + 1] == '\n') ++i;
      flush();
      // The new paragraph keeps the current block's format and continues in the run's character
      // format.
      cursor.insertBlock(cursor.blockFormat(), format);
    }
    flush();
  }
}

std::unique_ptr<QMimeData> ScriptTextMimeData(const ScriptText& text) {
  std::unique_ptr<QMimeData> data = TamMimeData(text.Bytes());
  const std::string unicode = text.ToUnicode();
  // This replaces the plain text that TamMimeData set from the bytes, so other programs get
  // English as typed and not as TAM.
  data->setText(QString::fromUtf8(unicode.data(), static_cast<qsizetype>(unicode.size())));
  const std::string form = text.Serialized();
  data->setData(kScriptTextMimeType, QByteArray(form.data(), static_cast<qsizetype>(form.size())));
  return data;
}

std::optional<ScriptText> ScriptTextFromMimeData(const QMimeData* data) {
  // Data without the program's own type gives nothing, even when it holds TAM bytes or plain text.
  if (data == nullptr || !data->hasFormat(kScriptTextMimeType)) return std::nullopt;
  const QByteArray form = data->data(kScriptTextMimeType);
  return ScriptText::FromSerialized(std::string_view(form.constData(), static_cast<size_t>(form.size())));
}

}  // namespace orunel
