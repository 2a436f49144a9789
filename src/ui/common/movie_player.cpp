/*
 * Reads a JSON movie script into a Movie of items with key frames, and paints the frame for the
 * current time on every repaint. ReadMovie checks the file's size and format string, reads stage,
 * timing and background with defaults, and hands each item to ReadItem and its keys to ReadKeys;
 * any failure leaves an error message and no movie. The time is the QElapsedTimer plus
 * startOffset_, folded into the loop by Position. The frame timer only asks for repaints, and
 * paintEvent scales the stage into the widget and draws each item at the pose PoseAt interpolates.
 */
#include "ui/common/movie_player.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "tamil/unicode_tamil.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"

namespace orunel {

namespace {

constexpr const char* kFormat = "orunel-movie/1";
// 40 ms between repaints, 25 a second.
constexpr int kFrameMs = 40;
// Files over 1 MiB are refused before they are read.
constexpr qint64 kMaxMovieBytes = 1 << 20;

// The animated properties of an item at one moment.
struct Pose {
  // At 0 or below the item is skipped; above 1 it is painted as 1.
  double opacity = 1;
  double dx = 0;
  double dy = 0;
  double scale = 1;
  // Degrees, applied about the item's position.
  double rotate = 0;
};

struct Key {
  // Milliseconds from the start of the movie.
  int t = 0;
  Pose pose;
};

enum class ItemKind { Text, Tamil, Ring, Rect };

struct Item {
  ItemKind kind = ItemKind::Text;
  QString text;  // for Tamil: the TAM bytes as the font's characters
  QString family;
  double size = 16;
  bool bold = false;
  QColor color = Qt::white;
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  double radius = 0;
  double lineWidth = 2;
  // The ring's sweep in degrees, from Qt's zero angle at three o'clock, running counterclockwise.
  double arc = 360;
  // Moves between keys at a steady rate instead of eased.
  bool linear = false;
  std::vector<Key> keys;
};

// Slow at both ends and even in the middle: 0 gives 0, 0.25 gives 0.15625, 0.5 gives 0.5, 1 gives
// 1.
double Ease(double f) {
  return f * f * (3 - 2 * f);
}

// Before the first key the first pose holds and after the last key the last one. Between two keys
// each field is mixed: keys at 0 and 1000 with opacity 0 and 1 give 0.25 at t 250 when linear, and
// 0.15625 when eased.
Pose PoseAt(const std::vector<Key>& keys, int t, bool linear) {
  if (keys.empty()) return {};
  if (t <= keys.front().t) return keys.front().pose;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (t > b.t) continue;
    const double along = b.t == a.t ? 1.0 : static_cast<double>(t - a.t) / (b.t - a.t);
    const double f = linear ? along : Ease(along);
    const auto mix = [f](double from, double to) { return from + (to - from) * f; };
    return {mix(a.pose.opacity, b.pose.opacity), mix(a.pose.dx, b.pose.dx), mix(a.pose.dy, b.pose.dy),
            mix(a.pose.scale, b.pose.scale), mix(a.pose.rotate, b.pose.rotate)};
  }
  return keys.back().pose;
}

}  // namespace

struct Movie {
  // The same stage size ReadMovie takes when the file names none.
  QSizeF stage{553, 321};
  int duration = 1000;
  bool loop = true;
  int loopFrom = 0;  // after the first run the movie repeats from here: an opening that plays once
  // The ends of the stage's vertical gradient; bottom also fills the widget outside the stage.
  QColor top = Qt::black;
  QColor bottom = Qt::black;
  std::vector<Item> items;
};

namespace {

bool ReadKeys(const QJsonArray& array, std::vector<Key>& keys, QString& error) {
  Pose pose;  // a key leaves out what stays as the key before set it
  for (const QJsonValue& value : array) {
    const QJsonObject key = value.toObject();
    // Only t is required; any other field left out carries over from the key before in the file.
    if (!key.contains("t")) {
      error = "a key frame without its time t";
      return false;
    }
    pose.opacity = key.value("opacity").toDouble(pose.opacity);
    pose.dx = key.value("dx").toDouble(pose.dx);
    pose.dy = key.value("dy").toDouble(pose.dy);
    pose.scale = key.value("scale").toDouble(pose.scale);
    pose.rotate = key.value("rotate").toDouble(pose.rotate);
    keys.push_back({key.value("t").toInt(), pose});
  }
  // Sorted after the carry-over, so fields carry over in file order, not time order; keys with the
  // same t keep their file order.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.t < b.t; });
  return true;
}

// Every field is read whatever the kind, so an item carries values its kind never draws.
bool ReadItem(const QJsonObject& object, Item& item, QString& error) {
  const QString type = object.value("type").toString();
  if (type == "text") {
    item.kind = ItemKind::Text;
    item.text = object.value("text").toString();
  } else if (type == "tamil") {
    item.kind = ItemKind::Tamil;
    std::string why;
    // Tamil is given in Unicode and turned into TAM; text the TAM code cannot hold rejects the
    // whole movie.
    const auto tamText = UnicodeToTam(object.value("text").toString().toStdString(), &why);
    if (!tamText) {
      error = "Tamil text that the TAM code cannot hold: " + QString::fromStdString(why);
      return false;
    }
    item.text = TamToQString(*tamText);
  } else if (type == "ring") {
    item.kind = ItemKind::Ring;
  } else if (type == "rect") {
    item.kind = ItemKind::Rect;
  } else {
    error = "unknown item type \"" + type + "\"";
    return false;
  }
  // Defaults: a Sans Serif font, white, no offset or size, a 2-pixel line and a full 360-degree
  // ring.
  item.family = object.value("font").toString("Sans Serif");
  item.size = object.value("size").toDouble(item.size);
  item.bold = object.value("bold").toBool(false);
  item.color = QColor(object.value("color").toString("#ffffff"));
  item.x = object.value("x").toDouble();
  item.y = object.value("y").toDouble();
  item.w = object.value("w").toDouble();
  item.h = object.value("h").toDouble();
  item.radius = object.value("r").toDouble();
  item.lineWidth = object.value("width").toDouble(item.lineWidth);
  item.arc = object.value("arc").toDouble(item.arc);
  item.linear = object.value("linear").toBool(false);
  return ReadKeys(object.value("keys").toArray(), item.keys, error);
}

std::unique_ptr<Movie> ReadMovie(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = path + ": " + file.errorString();
    return nullptr;
  }
  // Checked after opening and before reading the contents.
  if (file.size() > kMaxMovieBytes) {
    error = path + ": too large for a movie script";
    return nullptr;
  }
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
  const QJsonObject root = document.object();
  // A parse failure or a document without the format string is refused; the parser's message is
  // added only when parsing failed.
  if (document.isNull() || root.value("format").toString() != kFormat) {
    error = path + ": not an " + kFormat + " movie" +
            (document.isNull() ? " (" + parseError.errorString() + ")" : QString());
    return nullptr;
  }
  auto movie = std::make_unique<Movie>();
  movie->stage = QSizeF(root.value("width").toDouble(553), root.value("height").toDouble(321));
  // At least 1 ms, and loop_from is clamped into 0 to duration - 1, so the loop period in Position
  // is never zero: a duration of 1000 with loop_from 5000 gives 999.
  movie->duration = std::max(1, root.value("duration").toInt(1000));
  movie->loop = root.value("loop").toBool(true);
  movie->loopFrom = std::clamp(root.value("loop_from").toInt(0), 0, movie->duration - 1);
  const QJsonArray background = root.value("background").toArray();
  movie->top = QColor(background.at(0).toString("#000000"));
  // One colour serves both ends; with none, the background is black.
  movie->bottom = QColor(background.at(background.size() > 1 ? 1 : 0).toString("#000000"));
  // An empty stage, with a width or height of zero or below, is refused; scaling to it would
  // divide by zero.
  if (movie->stage.isEmpty()) {
    error = path + ": the stage has no size";
    return nullptr;
  }
  for (const QJsonValue& value : root.value("items").toArray()) {
    Item item;
    QString why;
    if (!ReadItem(value.toObject(), item, why)) {
      error = path + ": " + why;
      return nullptr;
    }
    movie->items.push_back(std::move(item));
  }
  return movie;
}

// The painter is moved to the item's position plus its offset, then rotated and scaled about that
// point, so each shape is drawn centred on x and y.
void PaintItem(QPainter& painter, const Item& item, const Pose& pose) {
  if (pose.opacity <= 0) return;
  painter.save();
  painter.setOpacity(std::min(pose.opacity, 1.0));
  painter.translate(item.x + pose.dx, item.y + pose.dy);
  painter.rotate(pose.rotate);
  painter.scale(pose.scale, pose.scale);
  switch (item.kind) {
    case ItemKind::Text:
    case ItemKind::Tamil: {
      QFont font = item.kind == ItemKind::Tamil ? TamFont(12) : QFont(item.family);
      // The pixel size, at least 1, overrides the point size TamFont was made with.
      font.setPixelSize(std::max(1, static_cast<int>(item.size)));
      font.setBold(item.bold);
      painter.setFont(font);
      painter.setPen(item.color);
      const QRectF box = QFontMetricsF(font).boundingRect(item.text);
      // The text box is widened by 4 pixels on each side so that the glyphs' edges are not
      // clipped.
      painter.drawText(QRectF(-box.width() / 2 - 4, -box.height() / 2, box.width() + 8, box.height()),
                       Qt::AlignCenter, item.text);
      break;
    }
    case ItemKind::Ring:
      painter.setPen(QPen(item.color, item.lineWidth, Qt::SolidLine, Qt::RoundCap));
      painter.setBrush(Qt::NoBrush);
      painter.drawArc(QRectF(-item.radius, -item.radius, 2 * item.radius, 2 * item.radius), 0,
                      static_cast<int>(item.arc * 16));
      break;
    case ItemKind::Rect:
      painter.setPen(Qt::NoPen);
      painter.setBrush(item.color);
      painter.drawRoundedRect(QRectF(-item.w / 2, -item.h / 2, item.w, item.h), item.radius, item.radius);
      break;
  }
  painter.restore();
}

}  // namespace

MoviePlayer::MoviePlayer(QWidget* parent) : QWidget(parent) {
  // A click on the movie gives the player the focus, as the screens expect; tabbing never does.
  setFocusPolicy(Qt::ClickFocus);
  // paintEvent fills every pixel itself, so Qt need not clear the widget first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  frameTimer_.setInterval(kFrameMs);
  // Each tick only schedules a repaint; the frame drawn comes from the clock, not from a count of
  // ticks.
  connect(&frameTimer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

MoviePlayer::~MoviePlayer() = default;

// On failure movie_ is null and the next paint is a blank fill in the window colour.
bool MoviePlayer::SetMovie(const QString& path) {
  lastError_.clear();
  movie_ = ReadMovie(path, lastError_);
  startOffset_ = 0;
  update();
  return movie_ != nullptr;
}

// Restarts from 0 each time; without a movie the timer stays off, so Playing stays false.
void MoviePlayer::Play() {
  startOffset_ = 0;
  clock_.start();
  if (movie_) frameTimer_.start();
  update();
}

void MoviePlayer::Stop() {
  // Read before the timer stops, because Position counts the clock only while playing; the frozen
  // time stays in startOffset_ for later paints.
  startOffset_ = Position();
  frameTimer_.stop();
}

// Past the end, a looping movie repeats the stretch from loopFrom to duration. With duration 1000
// and loopFrom 200 the period is 800: elapsed 1500 gives 200 + 500 = 700, and elapsed 2400 gives
// 200 + 600 = 800. A movie that does not loop holds at its duration.
int MoviePlayer::Position() const {
  if (!movie_) return 0;
  const qint64 elapsed = startOffset_ + (Playing() && clock_.isValid() ? clock_.elapsed() : 0);
  if (elapsed < movie_->duration || !movie_->loop)
    return static_cast<int>(std::min<qint64>(elapsed, movie_->duration));
  const int period = movie_->duration - movie_->loopFrom;
  return movie_->loopFrom + static_cast<int>((elapsed - movie_->duration) % period);
}

void MoviePlayer::Seek(int milliseconds) {
  // A negative time is taken as 0; if playing, the clock counts from now, on top of the new
  // offset.
  startOffset_ = std::max(0, milliseconds);
  if (clock_.isValid()) clock_.restart();
  update();
}

void MoviePlayer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The whole widget first gets the bottom colour, so the margins beside a scaled stage match the
  // gradient's foot.
  painter.fillRect(rect(), movie_ ? movie_->bottom : palette().color(QPalette::Window));
  if (!movie_) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // One scale for both axes keeps the stage's shape. A 1106 by 400 widget and a 553 by 321 stage
  // give min(2, 1.246) = 1.246, and the stage is centred across the width.
  const double scale = std::min(width() / movie_->stage.width(), height() / movie_->stage.height());
  painter.translate((width() - movie_->stage.width() * scale) / 2,
                    (height() - movie_->stage.height() * scale) / 2);
  painter.scale(scale, scale);
  const QRectF stage(QPointF(0, 0), movie_->stage);
  // Items that reach past the stage are cut off at its edge.
  painter.setClipRect(stage);
  QLinearGradient gradient(stage.topLeft(), stage.bottomLeft());
  gradient.setColorAt(0, movie_->top);
  gradient.setColorAt(1, movie_->bottom);
  painter.fillRect(stage, gradient);
  const int t = Position();
  // Items are drawn in file order, so later ones lie on top.
  for (const Item& item : movie_->items) PaintItem(painter, item, PoseAt(item.keys, t, item.linear));
}

void MoviePlayer::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  emit FocusTaken();
}

void MoviePlayer::contextMenuEvent(QContextMenuEvent* event) {
  // Accepted when the menu is off, so the event does not pass on to the parent.
  if (!menuEnabled_) {
    event->accept();
    return;
  }
  QMenu menu(this);
  menu.addAction("Play", this, &MoviePlayer::Play)->setEnabled(movie_ != nullptr);
  menu.addAction("Rewind", this, [this] { Seek(0); });
  menu.exec(event->globalPos());
}

}  // namespace orunel
