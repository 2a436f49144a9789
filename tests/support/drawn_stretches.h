#pragma once
// What a text box draws, stretch by stretch: for tests of which face shows which text.
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <utility>
#include <vector>

namespace orunel::testing {

// Each stretch of the box as it is drawn: its characters and the face that draws them.
inline std::vector<std::pair<QString, QString>> DrawnStretches(const QTextEdit& box) {
  std::vector<std::pair<QString, QString>> stretches;
  for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      stretches.emplace_back(it.fragment().text(),
                             it.fragment().charFormat().font().resolve(box.font()).family());
  return stretches;
}

}  // namespace orunel::testing
