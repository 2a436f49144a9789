/*
 * Draws one on-screen key by hand. The ground colour comes from the look flag, the bevel from the
 * button's real down state, and then comes a picture or the caption. The setters only store state
 * and ask for a repaint. SetGlyphPicture and SetPicture both write picture_, so the later call
 * decides what shows.
 */
#include "ui/post_editor/panel_key.h"

#include <QPainter>

#include "ui/post_editor/key_pictures.h"

namespace orunel {

PanelKey::PanelKey(const QString& caption, bool colourShows, QWidget* parent)
    : QAbstractButton(parent), colourShows_(colourShows) {
  setText(caption);
  setFocusPolicy(Qt::NoFocus);  // the focus stays in the text box
}

void PanelKey::SetLooksPressed(bool pressed) {
  // An unchanged look skips the repaint.
  if (looksPressed_ == pressed) return;
  looksPressed_ = pressed;
  update();
}

void PanelKey::SetGlyphPicture(KeyPicture picture, bool pressed) {
  glyph_ = picture;
  glyphPressed_ = pressed;
  picture_ = GlyphPicture(picture, pressed);
  update();
}

void PanelKey::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void PanelKey::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Pressed: the colour of the application workspace; released: the button face.
  const bool darker = colourShows_ && looksPressed_;
  painter.fillRect(rect(), palette().color(darker ? QPalette::Mid : QPalette::Button));
  // The bevel follows the mouse press, not the look flag: light on the top and left edges when up,
  // dark there and light on the bottom and right while held.
  const bool sunken = isDown();
  painter.setPen(palette().color(sunken ? QPalette::Dark : QPalette::Light));
  painter.drawLine(rect().topLeft(), rect().topRight());
  painter.drawLine(rect().topLeft(), rect().bottomLeft());
  painter.setPen(palette().color(sunken ? QPalette::Light : QPalette::Shadow));
  painter.drawLine(rect().bottomLeft(), rect().bottomRight());
  painter.drawLine(rect().topRight(), rect().bottomRight());
  if (!picture_.isNull()) {
    // A picture that fits inside the key less 2 px each side is drawn as it is; a larger one
    // shrinks, keeping its ratio. The 72 x 51 Enter picture in the 57 x 50 px Enter key must fit
    // 53 x 46, so it comes out at about 53 x 38.
    const QPixmap scaled =
        picture_.size().boundedTo(size() - QSize(4, 4)) == picture_.size()
            ? picture_
            : picture_.scaled(size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
    // A picture hides the caption text.
    return;
  }
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.setFont(font());
  painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace orunel
