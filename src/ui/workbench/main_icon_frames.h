#pragma once
// The nine frames of the main window's animated icon: the letter a (அ) in the TAM font on a blue
// tile, with a golden arc that turns a ninth of a circle from one frame to the next.
#include <QIcon>
#include <array>

namespace orunel {

inline constexpr int kIconFrameCount = 9;

const std::array<QIcon, kIconFrameCount>& MainIconFrames();

}  // namespace orunel
