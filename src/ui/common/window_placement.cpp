#include "ui/common/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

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

namespace {

// One side of the room: start and length in device-independent pixels. The device pixels behind them
// are only known to within the rounding, so the side keeps to the device pixels that are surely there.
std::pair<int, int> WholePixelSide(int start, int length, qreal ratio) {
  const auto device = [ratio](int logical) { return std::lround(logical * ratio); };
  // Qt rounds device pixels to the nearest device-independent one.
  const long long firstDevice = static_cast<long long>(std::ceil((start + 0.5) * ratio)) - 1;
  const long long startDevice = static_cast<long long>(std::ceil((start - 0.5) * ratio));
  const long long endDevice = startDevice + static_cast<long long>(std::ceil((length - 0.5) * ratio));
  int first = start;
  while (device(first) < firstDevice) ++first;
  int size = std::max(0, length - (first - start));
  while (size > 0 && device(first) + device(size) > endDevice) --size;
  return {first, size};
}

}  // namespace

QRect WholePixelRoom(const QRect& available, qreal ratio) {
  if (ratio <= 0 || available.isEmpty() || std::floor(ratio) == ratio) return available;
  const auto [left, width] = WholePixelSide(available.x(), available.width(), ratio);
  const auto [top, height] = WholePixelSide(available.y(), available.height(), ratio);
  return {left, top, width, height};
}

QRect ScreenRoom(const QScreen& screen) {
  return WholePixelRoom(screen.availableGeometry(), screen.devicePixelRatio());
}

QRect FittedToScreen(const QRect& wanted) {
  const QPoint centre(static_cast<int>((static_cast<long long>(wanted.x()) * 2 + wanted.width()) / 2),
                      static_cast<int>((static_cast<long long>(wanted.y()) * 2 + wanted.height()) / 2));
  const QScreen* screen = QGuiApplication::screenAt(centre);
  if (!screen) screen = QGuiApplication::primaryScreen();
  return FittedToRoom(wanted, screen ? ScreenRoom(*screen) : QRect());
}

}  // namespace orunel
