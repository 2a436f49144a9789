#pragma once
// The banner strip at the left edge of a dialog: one caption turned by 90 degrees, reading from the
// bottom upwards, in the face of the banner's own font. Grey strip, light grey text by default.
#include <QColor>
#include <QString>
#include <QWidget>
#include <string_view>

namespace orunel {

// The caption's pixel height for a font size in points on a screen with the given twips per pixel
// (1440 / dots per inch): size x 20 / twips per pixel, halves rounded to the even neighbour.
int RotatedFontPixelHeight(double pointSize, double twipsPerPixelY);

class RotatedBanner : public QWidget {
  Q_OBJECT

 public:
  explicit RotatedBanner(QWidget* parent = nullptr);

  // Draws text on the banner (TAM text goes through RotateTamText).
  void RotateText(const QString& text);
  void RotateTamText(std::string_view tamText);
  // The text on the banner's grey ground.
  void SetTextColour(const QColor& colour);
  const QString& Text() const { return text_; }

  // The font the caption is drawn in: the banner font's face at the height above, regular weight.
  QFont CaptionFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

}  // namespace orunel
