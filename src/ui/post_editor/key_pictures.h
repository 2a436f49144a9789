#pragma once
// The pictures of the on-screen keys, drawn here: the Backspace arrow, the Enter key face (released,
// pressed on a darker ground), and the three Typewriter glyphs of keys 10 and 11 (a vertical stroke,
// a hook, a hook with a vertical stroke), each released and pressed on a darker dotted ground.
#include <QPixmap>

#include "ui/post_editor/keyboard_panel_tables.h"

namespace orunel {

QPixmap BackspacePicture();                              // 32 x 32
QPixmap EnterPicture(bool pressed);                      // 72 x 51: Imgdown when pressed, Imgup when released
QPixmap GlyphPicture(KeyPicture picture, bool pressed);  // 26 x 20 or 28 x 20; null for None

}  // namespace orunel
