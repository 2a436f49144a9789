#pragma once
// The movie player of the splash and credits screens. It plays Orunel movie scripts: a JSON file
// ("format": "orunel-movie/1") that names a stage size, a length, the point the loop returns to, a
// background and a list of items (English text, Tamil text drawn in the TAM font, rings, rectangles),
// each with key frames for opacity, offset, scale and rotation. The player offers what the screens need of
// it: set the movie, start it, turn off its own menu, and tell when it took the focus.
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace orunel {

struct Movie;

class MoviePlayer : public QWidget {
  Q_OBJECT

 public:
  explicit MoviePlayer(QWidget* parent = nullptr);
  ~MoviePlayer() override;

  // Loads the movie file; on failure the player stays blank and LastError says why.
  bool SetMovie(const QString& path);
  bool HasMovie() const { return movie_ != nullptr; }
  const QString& LastError() const { return lastError_; }

  // Plays from the start; the movie loops until the player is stopped or destroyed.
  void Play();
  void Stop();
  bool Playing() const { return frameTimer_.isActive(); }
  // Milliseconds into the movie's loop.
  int Position() const;
  // Draws this moment of the movie from now on (tests and still pictures).
  void Seek(int milliseconds);

  // The player's own context menu (Play, Rewind); on by default.
  void SetMenuEnabled(bool enabled) { menuEnabled_ = enabled; }
  bool MenuEnabled() const { return menuEnabled_; }

 signals:
  // The player received the input focus, for instance because the user clicked the movie.
  void FocusTaken();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  std::unique_ptr<Movie> movie_;
  QString lastError_;
  QTimer frameTimer_;
  QElapsedTimer clock_;
  int startOffset_ = 0;
  bool menuEnabled_ = true;
};

}  // namespace orunel
