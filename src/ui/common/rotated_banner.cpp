/*
 * Paints one caption, turned a quarter turn, on a grey strip so that it reads from bottom to top.
 * RotateText and RotateTamText store the text and ask for a repaint. paintEvent then builds the
 * caption font from the widget's font through RotatedFontPixelHeight and TwipsPerPixelY, and
 * places the text a fixed margin in twips above the bottom edge, so both size and margin scale
 * with the screen's dpi.
 */
#include "ui/common/rotated_banner.h"

#include <QPainter>
#include <cfenv>
#include <cmath>

#include "ui/common/tam_qstring.h"

namespace orunel {
namespace {

constexpr double kTwipsPerInch = 1440.0;
// The caption starts 100 twips above the bottom edge.
constexpr double kBottomMarginTwips = 100.0;

double TwipsPerPixelY(const QWidget& widget) {
  const int dpi = widget.logicalDpiY();
  // At 96 dpi this gives 15 twips per pixel, and a widget that reports no positive dpi gets the
  // same 15.
  return dpi > 0 ? kTwipsPerInch / dpi : 15.0;
}

}  // namespace

int RotatedFontPixelHeight(double pointSize, double twipsPerPixelY) {
  if (!(twipsPerPixelY > 0.0)) return 0;
  // nearbyint follows the current rounding mode, so the mode is set to nearest (halves go to the
  // even neighbour) and the caller's mode is put back afterwards. Example: 6.5 points at 20 twips
  // per pixel is 130 / 20 = 6.5, which rounds to 6.
  const int previous = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double height = std::nearbyint(pointSize * 20.0 / twipsPerPixelY);
  std::fesetround(previous);
  return static_cast<int>(height);
}

RotatedBanner::RotatedBanner(QWidget* parent) : QWidget(parent) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(128, 128, 128));
  colours.setColor(QPalette::WindowText, QColor(192, 192, 192));
  setPalette(colours);
  // Without this the Window colour set above would not be painted behind the caption.
  setAutoFillBackground(true);
}

void RotatedBanner::SetTextColour(const QColor& colour) {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, colour);
  setPalette(colours);
}

void RotatedBanner::RotateText(const QString& text) {
  text_ = text;
  update();
}

void RotatedBanner::RotateTamText(std::string_view tamText) {
  RotateText(TamToQString(tamText));
}

QFont RotatedBanner::CaptionFont() const {
  QFont caption(font().family());
  const int pixels = RotatedFontPixelHeight(font().pointSizeF(), TwipsPerPixelY(*this));
  // pointSizeF is -1 for a font sized in pixels, so the height comes out at or below zero and the
  // caption keeps a new QFont's default size.
  if (pixels > 0) caption.setPixelSize(pixels);
  caption.setWeight(QFont::Normal);
  return caption;
}

void RotatedBanner::paintEvent(QPaintEvent*) {
  if (text_.isEmpty()) return;
  QPainter painter(this);
  const QFont caption = CaptionFont();
  painter.setFont(caption);
  painter.setPen(palette().color(QPalette::WindowText));
  // At 15 twips per pixel the 100-twip margin is 6.67, rounded to 7 pixels.
  const int bottomMargin = static_cast<int>(std::lround(kBottomMarginTwips / TwipsPerPixelY(*this)));
  // Turned a quarter to the left about the starting point: the text runs upwards from there, the
  // top of its letters towards the left edge.
  painter.translate(0, height() - bottomMargin);
  painter.rotate(-90);
  // The baseline sits one ascent away from the rotated axis, so the tops of the letters begin at
  // the left edge rather than past it.
  painter.drawText(QPointF(0, QFontMetricsF(caption).ascent()), text_);
}

}  // namespace orunel
