#include "ui/common/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace orunel {

QRect FittedToRoom(const QRect& wanted, const QRect& room) {
  // Sides in 64 bits: a stored width near the int range must not wrap when added to a position.
  const QRect area = room.isEmpty() ? QRect(0, 0, kMaxWindowSide, kMaxWindowSide) : room;
  const int width = static_cast<int>(std::clamp<long long>(wanted.width(), 1, area.width()));
  const int height = static_cast<int>(std::clamp<long long>(wanted.height(), 1, area.height()));
  const int left = static_cast<int>(
      std::clamp<long long>(wanted.x(), area.x(), static_cast<long long>(area.x()) + area.width() - width));
  const int top = static_cast<int>(
      std::clamp<long long>(wanted.y(), area.y(), static_cast<long long>(area.y()) + area.height() - height));
  return {left, top, width, height};
}

QRect FittedToScreen(const QRect& wanted) {
  const QPoint centre(static_cast<int>((static_cast<long long>(wanted.x()) * 2 + wanted.width()) / 2),
                      static_cast<int>((static_cast<long long>(wanted.y()) * 2 + wanted.height()) / 2));
  const QScreen* screen = QGuiApplication::screenAt(centre);
  if (!screen) screen = QGuiApplication::primaryScreen();
  return FittedToRoom(wanted, screen ? screen->availableGeometry() : QRect());
}

}  // namespace orunel
