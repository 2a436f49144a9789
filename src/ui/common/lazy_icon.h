#pragma once
// An icon painted when it is first drawn or measured, not when it is made: start-up paints only the
// pictures it shows. Once painted it is the icon paint gave, in every mode and size; paint gives a
// picture (the icon never reads as null).
#include <QIcon>
#include <functional>

namespace orunel {

QIcon LazyIcon(std::function<QIcon()> paint);

}  // namespace orunel
