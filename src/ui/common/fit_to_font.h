#pragma once
// The windows are placed by hand in twips, as they were designed for one font. In another font, or a
// larger one, a caption can need more room than its control has. FitToFont keeps every place and
// the order of the controls but lets each control grow to what its text needs in the font it uses:
// where a control grows by d, every edge at or past its far edge moves on by d, so controls that were
// apart stay apart, columns and rows stay aligned, and the frames and the window grow to hold them.
//
// Every fit starts again from the design (the places the window gave its controls before it was first
// fitted), never from the places an earlier fit left: fitting twice, at every opening, on every page
// change or focus change, gives the same window for the same texts. A place the window itself gives a
// control later (a star moved beside its hint) is read as a change of the design by as much.
#include <QFont>
#include <QRect>
#include <QSize>

class QGroupBox;
class QWidget;

namespace orunel {

// Fits the window's hand-placed controls (and those of its frames and tab pages) to their texts, and
// the window to them. Controls placed by a layout are left to it. Nothing is smaller than designed.
// A hidden control neither needs room nor pushes the others (a store of values that is never shown);
// it moves along with what is around it.
void FitToFont(QWidget& window);

// The control keeps its room while hidden, so that the window keeps one size whether it shows or not: a
// wizard's pages shown one at a time, a blinking hint, a tip that comes with the focus.
void KeepRoomWhenHidden(QWidget& control);

// Fits the window each time it is shown (its texts or fonts may have changed meanwhile).
void FitToFontWhenShown(QWidget& window);

// An English control's font as the design names it (family and size in points), but never smaller than
// the system font: the design's small sizes stood beside a small system font, and on a desktop set to a
// larger font they would read smaller than every caption.
QFont DesignFont(const QString& family, qreal designPointSize);

// The size the control's own text needs in its font (its current size for a control without text).
QSize TextNeed(const QWidget& control);

// Where the frame draws its title (and check box), in the frame's coordinates; empty without one.
QRect GroupBoxTitleRect(const QGroupBox& frame);

}  // namespace orunel
