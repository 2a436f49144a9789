/*
 * Maps TAM bytes to screen characters and back: ASCII stays as is, and high bytes shift into the
 * Private Use Area.
 */
#include "platform/tam_screen_codec.h"

#include "platform/cp1252_codec.h"

namespace orunel {

char32_t TamByteToScreen(unsigned char byte) {
  if (byte < 0x80) return byte;
  return kTamScreenBase + byte;
}

std::optional<unsigned char> ScreenToTamByte(char32_t ch) {
  if (ch >= kTamScreenBase + 0x80 && ch <= kTamScreenBase + 0xFF)
    return static_cast<unsigned char>(ch - kTamScreenBase);
  return UnicodeToCp1252(ch);
}

}  // namespace orunel
