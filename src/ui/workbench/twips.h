#pragma once
// Window places and sizes are written in twips, as the windows were designed: 1440 per inch,
// so 15 to a pixel at the standard 96 dots per inch.
namespace orunel {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Twips(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

}  // namespace orunel
