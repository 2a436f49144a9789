#pragma once
// The design shared by the splash and credits screens: a borderless window filled by a picture box
// that holds the movie player. The screen plays its movie until the user clicks, presses a key or
// clicks into the movie (the player takes the focus); it never closes by itself. On closing it shows
// the main window, except in About mode.
#include <QDialog>
#include <QSize>
#include <QString>

class QFrame;

namespace orunel {

class MoviePlayer;
class Workbench;

struct MovieScreenDesign {
  const char* name;       // the window's name
  const char* movieFile;  // in the program's folder
  QSize windowTwips;
  QSize playerTwips;  // the picture box and the player inside it, both at 0, 0
};

class MovieScreen : public QDialog {
  Q_OBJECT

 public:
  MovieScreen(Workbench& workbench, QWidget* owner, const MovieScreenDesign& design);

  QFrame* Picture1;
  MoviePlayer* ShockwaveFlash1;

  // True once the screen has closed (it is deleted soon after).
  bool Closed() const { return closed_; }

 public slots:
  void done(int result) override;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Load(const QString& movieFile);
  void CloseScreen();

  Workbench& workbench_;
  bool closed_ = false;
};

}  // namespace orunel
