#include "ui/workbench/movie_screen.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "ui/common/movie_player.h"
#include "ui/common/session.h"
#include "ui/workbench/twips.h"
#include "ui/workbench/workbench.h"

namespace orunel {

MovieScreen::MovieScreen(Workbench& workbench, QWidget* owner, const MovieScreenDesign& design)
    : QDialog(owner, Qt::Tool | Qt::FramelessWindowHint), workbench_(workbench) {
  setObjectName(design.name);
  setFixedSize(Twips(design.windowTwips.width()), Twips(design.windowTwips.height()));
  const QSize player(Twips(design.playerTwips.width()), Twips(design.playerTwips.height()));
  Picture1 = new QFrame(this);
  Picture1->setObjectName("Picture1");
  Picture1->setGeometry(QRect(QPoint(0, 0), player));
  ShockwaveFlash1 = new MoviePlayer(Picture1);
  ShockwaveFlash1->setObjectName("ShockwaveFlash1");
  ShockwaveFlash1->setGeometry(QRect(QPoint(0, 0), player));
  connect(ShockwaveFlash1, &MoviePlayer::FocusTaken, this, &MovieScreen::CloseScreen);
  // Keys reach the window itself: nothing inside takes the focus until the movie is clicked.
  setFocusPolicy(Qt::StrongFocus);
  Load(QString::fromStdString((workbench.GetSession().ProgramFolder() / design.movieFile).string()));
}

void MovieScreen::Load(const QString& movieFile) {
  // A movie that cannot be read leaves the screen blank; it still closes on a click or a key.
  ShockwaveFlash1->SetMovie(movieFile);
  ShockwaveFlash1->Play();
  ShockwaveFlash1->SetMenuEnabled(false);
}

void MovieScreen::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const QWidget* owner = parentWidget();
  const QRect area = owner && owner->isVisible() ? owner->frameGeometry()
                     : screen()                  ? screen()->availableGeometry()
                                                 : QRect();
  if (area.isValid()) move(area.center() - rect().center());
  activateWindow();
  setFocus(Qt::ActiveWindowFocusReason);
}

bool MovieScreen::event(QEvent* event) {
  // Every key belongs to the screen (key preview): none may run a shortcut of the window that owns it.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  return QDialog::event(event);
}

void MovieScreen::keyPressEvent(QKeyEvent* event) {
  event->accept();
  CloseScreen();
}

void MovieScreen::mousePressEvent(QMouseEvent* event) {
  event->accept();
  CloseScreen();
}

void MovieScreen::CloseScreen() {
  if (!closed_) done(QDialog::Accepted);
}

void MovieScreen::done(int result) {
  if (closed_) return;
  closed_ = true;
  ShockwaveFlash1->Stop();
  QDialog::done(result);
  // Each showing plays its movie from the start: the screen goes, and the next showing makes a new one.
  deleteLater();
  if (!workbench_.GetSession().AboutMode) workbench_.ShowMainWindow();
  workbench_.ActivateMainWindow();
}

}  // namespace orunel
