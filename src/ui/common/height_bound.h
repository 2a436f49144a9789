#pragma once
// One bound for every way a text box can grow taller: the text it holds, laid out in the font and at
// the width it is about to take, must stay within kTallestLaidOutPixels (ui/common/rich_text_box.h).
// Open, paste and the post editor's hand-back check the text they add; a font change, a narrower
// box and the post editor's commands check the text already there with what they change.
#include <QFont>
#include <QObject>
#include <optional>

class QTextDocument;
class QTextEdit;
class QWidget;

namespace orunel {

// What a refused paste says.
inline constexpr const char* kPasteTooTallMessage =
    "The pasted text would make the text too long for the pane to lay out. Nothing was pasted.";

// True when the document, with extraCharacters more in the formats it uses, cannot come near the
// bound in font (no paragraph has more lines than characters): nothing need be measured.
bool ShortOfTheBound(const QTextDocument& document, const QFont& font, qsizetype extraCharacters = 0);

// Whether the editor's text lays out within the bound in font, wrapping at wrapWidth pixels. Cheap
// for a text too short to come near the bound, and for one plainly too tall (LeastHeightFromLines).
bool TextFitsLaidOut(const QTextEdit& editor, const QFont& font, int wrapWidth);

// At least how tall the editor's text lays out in font at wrapWidth, judged from the lines the editor
// has laid out already: no line can hold more than the wrap width of the text's widths, scaled from
// the editor's font to font (a paragraph with a tab counts one line). Nothing when the editor has not laid
// its text out whole yet or the text sizes its own letters (then only measuring can tell).
std::optional<double> LeastHeightFromLines(const QTextEdit& editor, const QFont& font, int wrapWidth);

// Gives the editor font when its text still lays out within the bound in it; otherwise says so over
// parent and keeps the font it has. True when the font was given.
bool SetFontWithinBound(QTextEdit& editor, const QFont& font, QWidget* parent);

// Keeps a box that wraps at its own width from wrapping narrower than its text allows: when the box
// is made narrower than the width at which its text still lays out within the bound, its lines keep
// the last width that did (the box scrolls sideways), until the box is wide enough again.
class NarrowingGuard final : public QObject {
 public:
  explicit NarrowingGuard(QTextEdit* editor);
  // Whether the lines are held at a width of their own.
  bool Holding() const { return holding_; }
  // The program sets a wrap width of its own: the guard lets go.
  void Release() { holding_ = false; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTextEdit* editor_;
  bool holding_ = false;
};

}  // namespace orunel
