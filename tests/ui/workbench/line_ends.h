#pragma once
// The visual lines of a text box that end inside a word: a line that wraps must end at a blank.
#include <QFont>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "ui/common/tam_qstring.h"

namespace orunel::testing {

// The width of the widest word of TAM text: a narrower line must cut a word wherever it can.
inline int WidestWord(const std::string& text, const QFont& font) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& word : TamToQString(text).split(QLatin1Char(' ')))
    widest = std::max(widest, metrics.horizontalAdvance(word));
  return widest;
}

// Every wrapped line whose last character is not a blank, as "line n ends at position".
inline std::vector<std::string> LinesEndingInsideAWord(const QTextEdit& editor) {
  std::vector<std::string> faults;
  int lineNumber = 0;
  for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    const QString text = block.text();
    for (int i = 0; i + 1 < layout->lineCount(); ++i, ++lineNumber) {
      const QTextLine line = layout->lineAt(i);
      const int last = line.textStart() + line.textLength() - 1;
      if (last < 0 || text.at(last) != QLatin1Char(' '))
        faults.push_back("line " + std::to_string(lineNumber) + " ends at " + std::to_string(last));
    }
    ++lineNumber;
  }
  return faults;
}

inline int WrappedLineCount(const QTextEdit& editor) {
  int lines = 0;
  for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next())
    lines += block.layout()->lineCount();
  return lines;
}

}  // namespace orunel::testing
