#pragma once
// Finding text in a Qt text editor for the find dialog, on the English pane and on the post editor's
// Tamil text alike. Positions are the editor's document positions.
#include <QString>
#include <vector>

#include "ui/common/tam_qstring.h"

class QTextEdit;

namespace orunel {

struct TextSearchOptions {
  // Without it, the letters A-Z match in either case (and nothing else does: a TAM glyph has no case).
  bool matchCase = false;
  // Only a match with no letter of a word right before or after it.
  bool wholeWord = false;
  // What the editor's characters are, which decides what counts as a letter of a word.
  ByteTextKind kind = ByteTextKind::English;
};

// A stretch of the document that a search passes over.
struct TextSpan {
  int start = 0;
  int length = 0;
};

// The first match of what that starts at or after from and overlaps no span of skip. It is selected and
// its start returned; with no match (or an empty what) the result is -1 and the selection stays.
int FindInEditor(QTextEdit& editor, const QString& what, int from, const TextSearchOptions& options,
                 const std::vector<TextSpan>& skip = {});

// Whether a character belongs to a word of the kind of text: a whole-word match has none of them
// right before or after it.
bool IsWordCharacter(QChar ch, ByteTextKind kind);

// Whether what matches text at at, the letters A-Z in either case unless matchCase.
bool MatchesAt(const QString& text, int at, const QString& what, bool matchCase);

// Whether two texts are the same, the letters A-Z in either case unless matchCase.
bool SameText(const QString& a, const QString& b, bool matchCase);

// The editor's selected characters, as the document holds them.
QString SelectedRawText(const QTextEdit& editor);

}  // namespace orunel
