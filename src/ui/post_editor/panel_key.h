#pragma once
// One key of the on-screen keyboard. It shows pressed or released by its ground colour (keys of the
// standard style keep the released colour whatever their look), with a caption in its own font or a
// picture. The look is a flag that the key handlers set and test.
#include <QAbstractButton>
#include <QPixmap>

#include "ui/post_editor/keyboard_panel_tables.h"

namespace orunel {

class PanelKey : public QAbstractButton {
  Q_OBJECT

 public:
  PanelKey(const QString& caption, bool colourShows, QWidget* parent);

  bool LooksPressed() const { return looksPressed_; }
  void SetLooksPressed(bool pressed);
  bool ColourShows() const { return colourShows_; }

  // A Typewriter glyph picture (None takes it off), in its released or pressed version.
  void SetGlyphPicture(KeyPicture picture, bool pressed);
  KeyPicture GlyphPictureKind() const { return glyph_; }
  bool GlyphPicturePressed() const { return glyphPressed_; }
  // A fixed picture (Backspace, Enter).
  void SetPicture(const QPixmap& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;
  QSize sizeHint() const override { return size(); }

 private:
  bool looksPressed_ = false;
  bool colourShows_;
  KeyPicture glyph_ = KeyPicture::None;
  bool glyphPressed_ = false;
  QPixmap picture_;
};

}  // namespace orunel
