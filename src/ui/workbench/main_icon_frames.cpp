/*
 * Paints the main window's animated icon: kIconFrameCount frames, each a rounded blue tile with a
 * yellow arc that turns further with each frame and a Tamil-font character in the centre.
 * MainIconFrames builds the array once; each frame's 16, 32 and 48 pixel pixmaps are drawn lazily
 * through LazyIcon.
 */
#include "ui/workbench/main_icon_frames.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "tamil/tam_literal.h"
#include "ui/common/lazy_icon.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"

namespace orunel {
namespace {

QPixmap DrawFrame(int frame, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel offset keeps the antialiased edge inside the pixmap.
  const QRectF tile(0.5, 0.5, size - 1.0, size - 1.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x1d, 0x4e, 0x89));
  painter.drawRoundedRect(tile, size / 6.0, size / 6.0);

  const double inset = size * 0.14;
  const QRectF ring = tile.adjusted(inset, inset, -inset, -inset);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0xf4, 0xc4, 0x30), std::max(1.5, size / 11.0), Qt::SolidLine, Qt::RoundCap));
  // Each frame moves the arc's start back by 360/kIconFrameCount degrees, by integer division;
  // with 9 frames that is 40, so frame 2 starts at 10 degrees.
  const int start = 90 - frame * (360 / kIconFrameCount);
  // Qt takes angles in sixteenths of a degree; the arc sweeps 200 degrees.
  painter.drawArc(ring, start * 16, 200 * 16);

  QFont font = TamFont(12);
  font.setPixelSize(static_cast<int>(size * 0.5));
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(tile, Qt::AlignCenter, TamToQString(tam({220})));
  return pixmap;
}

// Each frame is painted when first shown: the window shows the first at once, the others one by one.
std::array<QIcon, kIconFrameCount> DrawFrames() {
  std::array<QIcon, kIconFrameCount> frames;
  for (int frame = 0; frame < kIconFrameCount; ++frame) {
    frames[static_cast<size_t>(frame)] = LazyIcon([frame] {
      QIcon icon;
      for (int size : {16, 32, 48}) icon.addPixmap(DrawFrame(frame, size));
      return icon;
    });
  }
  return frames;
}

}  // namespace

const std::array<QIcon, kIconFrameCount>& MainIconFrames() {
  // A function-local static is built on the first call only, and its initialisation is
  // thread-safe.
  static const std::array<QIcon, kIconFrameCount> frames = DrawFrames();
  return frames;
}

}  // namespace orunel
