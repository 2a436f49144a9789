/*
 * Draws the key pictures as QPixmaps, each painted fresh with antialiasing and a dark ink on its
 * own background. The pressed variants use a darker fill, and the glyph keys also get a dotted
 * inner border. Backspace is drawn on a transparent background, so it takes the colour of whatever
 * button shows it.
 */
#include "ui/post_editor/key_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace orunel {
namespace {

const QColor kInk(0x20, 0x20, 0x20);

QPixmap Blank(int width, int height, const QColor& ground) {
  QPixmap pixmap(width, height);
  pixmap.fill(ground);
  return pixmap;
}

void DrawDots(QPainter& painter, const QSize& size) {
  painter.setPen(QPen(kInk, 1, Qt::DotLine));
  // The rect is inset by one pixel and is 3 pixels smaller than the pixmap. For a 26 by 20 glyph
  // that is (1,1) to (24,18), so the dotted border stays fully inside.
  painter.drawRect(QRect(QPoint(1, 1), size - QSize(3, 3)));
}

}  // namespace

QPixmap BackspacePicture() {
  // The shaft runs from x 7 to 27 at mid-height. The two head strokes meet it at its left end.
  QPixmap pixmap = Blank(32, 32, Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawLine(QPointF(7, 16), QPointF(27, 16));
  painter.drawLine(QPointF(7, 16), QPointF(14, 9));
  painter.drawLine(QPointF(7, 16), QPointF(14, 23));
  return pixmap;
}

QPixmap EnterPicture(bool pressed) {
  QPixmap pixmap = Blank(72, 51, pressed ? QColor(0x90, 0x90, 0x90) : QColor(0xd4, 0xd0, 0xc8));
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font("Arial");
  font.setPixelSize(13);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(kInk);
  painter.drawText(QRect(0, 4, 72, 20), Qt::AlignCenter, QStringLiteral("Enter"));
  // The return arrow: down from the right, then left to the point.
  painter.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawLine(QPointF(54, 26), QPointF(54, 38));
  painter.drawLine(QPointF(54, 38), QPointF(20, 38));
  painter.drawLine(QPointF(20, 38), QPointF(26, 32));
  painter.drawLine(QPointF(20, 38), QPointF(26, 44));
  return pixmap;
}

QPixmap GlyphPicture(KeyPicture picture, bool pressed) {
  // None yields a null pixmap, so the caller gets no picture to draw.
  if (picture == KeyPicture::None) return {};
  // Hook shapes get two extra pixels of width; a plain stroke and a hook with a stroke use 26.
  const int width = picture == KeyPicture::Hook ? 28 : 26;
  QPixmap pixmap = Blank(width, 20, pressed ? QColor(0x90, 0x90, 0x90) : QColor(0xd4, 0xd0, 0xc8));
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  if (pressed) DrawDots(painter, pixmap.size());
  painter.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  if (picture == KeyPicture::Stroke) {
    // A vertical bar centred in the 26-pixel width.
    painter.drawLine(QPointF(13, 4), QPointF(13, 16));
    return pixmap;
  }
  // The hook: a loop opening to the right, as the u-sign forms are drawn.
  QPainterPath hook;
  hook.moveTo(8, 5);
  hook.cubicTo(4, 9, 5, 16, 11, 16);
  hook.cubicTo(17, 16, 19, 10, 15, 8);
  painter.drawPath(hook);
  // The added stroke sits at x 20, to the right of the hook, which ends near x 19.
  if (picture == KeyPicture::HookStroke) painter.drawLine(QPointF(20, 4), QPointF(20, 16));
  return pixmap;
}

}  // namespace orunel
