#include "ui/common/fit_to_font.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <vector>

namespace orunel {
namespace {

// The text as drawn: a mnemonic "&" is not shown, "&&" shows one.
QString ShownText(QString text) {
  text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QChar(1), QLatin1Char('&'));
  return text;
}

// Width and height of text set on one or more lines.
QSize LinesSize(const QFontMetrics& metrics, const QString& text) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  return {width, metrics.height() + (static_cast<int>(lines.size()) - 1) * metrics.lineSpacing()};
}

// A label marks an access key only for its buddy; without one it shows every "&" as it stands.
QString LabelShownText(const QLabel& label) {
  return label.buddy() ? ShownText(label.text()) : label.text();
}

// The size a label needs when it is given the width and height of its design.
QSize LabelNeed(const QLabel& label, QSize design) {
  if (label.text().isEmpty() || label.textFormat() == Qt::RichText || Qt::mightBeRichText(label.text()))
    return design;
  const QFontMetrics metrics(label.font());
  const QSize chrome = label.size() - label.contentsRect().size();
  if (label.wordWrap()) {
    const int width = design.width() - chrome.width();
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, std::max(1, width), 100000), Qt::TextWordWrap,
                                               LabelShownText(label));
    return QSize(design.width(), wrapped.height() + chrome.height());
  }
  return LinesSize(metrics, LabelShownText(label)) + chrome;
}

QSize ButtonNeed(const QAbstractButton& button, QSize design) {
  if (button.text().isEmpty() || !button.icon().isNull()) return design;
  const QStyle* style = button.style();
  const QFontMetrics metrics(button.font());
  const QSize text = LinesSize(metrics, ShownText(button.text()));
  if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button)) {
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    const int indicator =
        style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr,
                           &button) +
        style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                           nullptr, &button);
    const int indicatorHeight = style->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, &button);
    return {std::max(button.sizeHint().width(), text.width() + indicator),
            std::max(text.height(), indicatorHeight)};
  }
  const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
  const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
  return {text.width() + 2 * (frame + margin), text.height() + 2 * frame};
}

// Widgets that place their own parts: their children are not placed by hand.
bool PlacesItsOwnParts(const QWidget& widget) {
  for (const char* composite :
       {"QAbstractScrollArea", "QComboBox", "QAbstractSpinBox", "QMainWindow", "QStatusBar", "QToolBar",
        "QMenuBar", "QTabBar", "QDialogButtonBox", "QLineEdit", "QAbstractButton", "QStackedWidget"})
    if (widget.inherits(composite)) return true;
  return widget.layout() != nullptr;
}

// What the fit remembers on each control and on the window.
constexpr const char* kDesignPlace = "fitDesignPlace";
constexpr const char* kFittedPlace = "fitFittedPlace";
constexpr const char* kDesignSize = "fitDesignSize";
constexpr const char* kFittedSize = "fitFittedSize";
constexpr const char* kKeepsRoom = "fitKeepsRoom";

QRect DesignPlace(const QWidget& control) {
  const QVariant design = control.property(kDesignPlace);
  return design.isValid() ? design.toRect() : control.geometry();
}

// A shown control takes part in the fit; a hidden one only when it keeps its room.
bool TakesPart(const QWidget& control) {
  return !control.isHidden() || control.property(kKeepsRoom).toBool();
}

// Every hand-placed control of the container, and of its frames and tab pages, in the order the fit
// reaches them. A label's own children (a word drawn over its sentence) are the label's.
void ForEachPlacedControl(QWidget& container, const std::function<void(QWidget&)>& visit) {
  for (QObject* child : container.children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || control->isWindow()) continue;
    visit(*control);
    if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
      for (int i = 0; i < tabs->count(); ++i)
        if (QWidget* page = tabs->widget(i); page && !PlacesItsOwnParts(*page))
          ForEachPlacedControl(*page, visit);
    } else if (!PlacesItsOwnParts(*control) && !qobject_cast<QLabel*>(control)) {
      ForEachPlacedControl(*control, visit);
    }
  }
}

// The design as the window has it now. A control seen for the first time is where the design put
// it. One the window has moved since the last fit moved in the design by as much: the window placed
// it beside controls as they were fitted, and they were moved by the fit as it was. One the window
// has resized has the size it was given, which is what its text needs.
void UpdateDesignPlace(QWidget& control) {
  const QVariant design = control.property(kDesignPlace);
  const QVariant fitted = control.property(kFittedPlace);
  const QRect now = control.geometry();
  if (!design.isValid() || !fitted.isValid()) {
    control.setProperty(kDesignPlace, now);
    return;
  }
  const QRect was = fitted.toRect();
  if (now == was) return;
  QRect place = design.toRect();
  place.moveTopLeft(place.topLeft() + (now.topLeft() - was.topLeft()));
  if (now.size() != was.size()) place.setSize(now.size());
  control.setProperty(kDesignPlace, place);
}

// The window's design size; a size the window or the user has given it since the last fit changes
// the design by as much.
QSize UpdateDesignSize(QWidget& window) {
  const QVariant design = window.property(kDesignSize);
  const QVariant fitted = window.property(kFittedSize);
  QSize size = window.size();
  if (design.isValid() && fitted.isValid()) size = design.toSize() + (window.size() - fitted.toSize());
  window.setProperty(kDesignSize, size);
  return size;
}

// One control along one axis: where it starts and ends, and the length it needs. A hidden control
// that keeps no room is moved along but pushes nothing.
struct Span {
  int start = 0;
  int end = 0;
  int need = 0;
  bool pushes = true;
};

// Gives every span at least the length it needs: where a span must grow by d, every start and end at or
// past its end moves on by d, and so does the container's extent.
void Spread(std::vector<Span>& spans, int& extent) {
  std::vector<size_t> order(spans.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return spans[a].end < spans[b].end; });
  for (const size_t i : order) {
    if (!spans[i].pushes) continue;
    const int grow = spans[i].need - (spans[i].end - spans[i].start);
    if (grow <= 0) continue;
    const int at = spans[i].end;
    for (Span& span : spans) {
      if (span.start >= at) span.start += grow;
      if (span.end >= at) span.end += grow;
    }
    if (extent >= at) extent += grow;
  }
}

QSize FitChildren(QWidget& container, QSize extent);

// The room kept between a control and the next one it was pushed apart from: a caption that touched
// its box would read as part of it.
constexpr int kGap = 3;

// Where the design let two controls overlap a little, the first ends a little before the second
// begins, and then needs only what its text (or, without text, its designed size) needs: so it pushes
// the second on rather than covering it. Controls at the same place (pages shown in turn) and controls
// that take no part are left as they are.
void SeparateOverlaps(const std::vector<QWidget*>& controls, const std::vector<QRect>& places,
                      const std::vector<QSize>& needs, std::vector<Span>& across, std::vector<Span>& down) {
  for (size_t a = 0; a < controls.size(); ++a)
    for (size_t b = 0; b < controls.size(); ++b) {
      if (a == b || !TakesPart(*controls[a]) || !TakesPart(*controls[b])) continue;
      if (places[a] == places[b] || !places[a].intersects(places[b])) continue;
      const int overlapAcross =
          std::min(across[a].end, across[b].end) - std::max(across[a].start, across[b].start);
      const int overlapDown = std::min(down[a].end, down[b].end) - std::max(down[a].start, down[b].start);
      // Apart along the axis they overlap less on, else along the other.
      const bool acrossFirst = overlapAcross <= overlapDown;
      for (const bool alongAcross : {acrossFirst, !acrossFirst}) {
        std::vector<Span>& axis = alongAcross ? across : down;
        if (axis[a].start >= axis[b].start || axis[a].end >= axis[b].end || axis[a].end <= axis[b].start)
          continue;
        axis[a].end = std::max(axis[a].start, axis[b].start - kGap);
        axis[a].need = alongAcross ? needs[a].width() : needs[a].height();
        break;
      }
    }
}

// The size the widget needs when given its design size: its text's, or for a frame or a page what its
// fitted controls need.
QSize Need(QWidget& widget, QSize design) {
  if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
    // The tab bar and border around a page take the same room at any size.
    const auto* stack = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const QSize chrome = stack ? tabs->size() - stack->contentsRect().size() : QSize(0, 0);
    const QSize page = design - chrome;
    QSize grow(0, 0);
    for (int i = 0; i < tabs->count(); ++i)
      if (QWidget* content = tabs->widget(i); content && !PlacesItsOwnParts(*content))
        grow = grow.expandedTo(FitChildren(*content, page) - page);
    return design + grow;
  }
  if (!PlacesItsOwnParts(widget) && !qobject_cast<QLabel*>(&widget)) return FitChildren(widget, design);
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return LabelNeed(*label, design);
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return ButtonNeed(*button, design);
  // A box that shows one line of text needs the height of that line; its width is the design's.
  if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
      qobject_cast<const QAbstractSpinBox*>(&widget))
    return {design.width(), widget.minimumSizeHint().height()};
  return design;
}

// How far in from its far edges (right, bottom) the container shows its controls: a frame's border.
QSize FarInset(const QWidget& container) {
  if (qobject_cast<const QGroupBox*>(&container)) return {1, 1};
  const auto* frame = qobject_cast<const QFrame*>(&container);
  if (!frame || frame->frameShape() == QFrame::NoFrame || qobject_cast<const QLabel*>(frame)) return {0, 0};
  const QMargins margins = frame->contentsMargins();
  return {margins.right(), margins.bottom()};
}

// A control the design let run past the container's far edge ends at the edge when what it shows needs
// no more room than that; one that needs more keeps its length, and the container grows to hold it.
void KeepInside(std::vector<Span>& spans, const std::vector<int>& needs, int edge) {
  for (size_t i = 0; i < spans.size(); ++i) {
    if (spans[i].end <= edge || spans[i].start >= edge) continue;
    if (needs[i] <= edge - spans[i].start) {
      spans[i].end = edge;
      spans[i].need = needs[i];
    }
  }
}

// The far end of the controls that take part (spans past the controls, such as a frame's title, count
// too).
int FarthestEnd(const std::vector<Span>& spans, const std::vector<QWidget*>& controls) {
  int end = 0;
  for (size_t i = 0; i < spans.size(); ++i)
    if (i >= controls.size() || TakesPart(*controls[i])) end = std::max(end, spans[i].end);
  return end;
}

// Places the container's hand-placed controls so that each has the room it needs, starting from their
// design places, and returns the size the container needs (given its design extent) to hold them as
// the design did.
QSize FitChildren(QWidget& container, QSize extent) {
  std::vector<QWidget*> controls;
  for (QObject* child : container.children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
      controls.push_back(widget);
  if (controls.empty()) return extent;

  std::vector<Span> across;
  std::vector<Span> down;
  std::vector<QRect> places;
  std::vector<QSize> needs;
  for (QWidget* control : controls) {
    const QRect place = DesignPlace(*control);
    const bool part = TakesPart(*control);
    const QSize need = part ? Need(*control, place.size()) : place.size();
    places.push_back(place);
    needs.push_back(need);
    across.push_back(
        {place.left(), place.left() + place.width(), std::max(need.width(), place.width()), part});
    down.push_back(
        {place.top(), place.top() + place.height(), std::max(need.height(), place.height()), part});
  }
  SeparateOverlaps(controls, places, needs, across, down);
  const QSize inset = FarInset(container);
  {
    std::vector<int> widths;
    std::vector<int> heights;
    for (const QSize& need : needs) {
      widths.push_back(need.width());
      heights.push_back(need.height());
    }
    KeepInside(across, widths, extent.width() - inset.width());
    KeepInside(down, heights, extent.height() - inset.height());
  }
  // A frame's title needs the room its text takes, and its controls start below it.
  if (auto* frame = qobject_cast<QGroupBox*>(&container)) {
    const QRect title = GroupBoxTitleRect(*frame);
    if (!title.isEmpty()) {
      int firstTop = extent.height();
      for (const Span& span : down) firstTop = std::min(firstTop, span.start);
      const int room = std::max(0, extent.width() - 2 * title.left());
      across.push_back({title.left(), title.left() + room, title.width()});
      down.push_back({0, std::max(0, firstTop), title.bottom() + 1});
    }
  }
  int width = extent.width();
  Spread(across, width);
  width = std::max(width, FarthestEnd(across, controls) + inset.width());
  // Wrapped text needs its height at the new width.
  for (size_t i = 0; i < controls.size(); ++i)
    if (auto* label = qobject_cast<QLabel*>(controls[i]); label && label->wordWrap() && down[i].pushes)
      down[i].need =
          std::max(down[i].need,
                   LabelNeed(*label, QSize(across[i].end - across[i].start, places[i].height())).height());
  int height = extent.height();
  Spread(down, height);
  height = std::max(height, FarthestEnd(down, controls) + inset.height());
  for (size_t i = 0; i < controls.size(); ++i) {
    const QRect fitted(across[i].start, down[i].start, across[i].end - across[i].start,
                       down[i].end - down[i].start);
    if (controls[i]->geometry() != fitted) controls[i]->setGeometry(fitted);
  }
  return {width, height};
}

}  // namespace

QFont DesignFont(const QString& family, qreal designPointSize) {
  QFont font(family);
  font.setPointSizeF(std::max(designPointSize, QApplication::font().pointSizeF()));
  return font;
}

QSize TextNeed(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return LabelNeed(*label, control.size());
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
    return ButtonNeed(*button, control.size());
  return control.size();
}

QRect GroupBoxTitleRect(const QGroupBox& frame) {
  if (frame.title().isEmpty() && !frame.isCheckable()) return {};
  QStyleOptionGroupBox option;
  option.initFrom(&frame);
  option.text = frame.title();
  option.lineWidth = 1;
  option.midLineWidth = 0;
  option.textAlignment = Qt::Alignment(frame.alignment());
  option.subControls = QStyle::SC_GroupBoxFrame;
  if (!frame.title().isEmpty()) option.subControls |= QStyle::SC_GroupBoxLabel;
  if (frame.isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
  option.features = frame.isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
  const QStyle* style = frame.style();
  QRect title;
  if (!frame.title().isEmpty())
    title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
  if (frame.isCheckable())
    title |= style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, &frame);
  return title;
}

void FitToFont(QWidget& window) {
  if (window.layout()) return;
  ForEachPlacedControl(window, UpdateDesignPlace);
  const QSize size = FitChildren(window, UpdateDesignSize(window));
  ForEachPlacedControl(window,
                       [](QWidget& control) { control.setProperty(kFittedPlace, control.geometry()); });
  if (size != window.size()) {
    if (window.minimumSize() == window.maximumSize())
      window.setFixedSize(size);
    else
      window.resize(size);
  }
  window.setProperty(kFittedSize, window.size());
}

void KeepRoomWhenHidden(QWidget& control) {
  control.setProperty(kKeepsRoom, true);
}

namespace {

// Fits the window as it shows, and again when a control's text changes while it is shown (the control
// then asks its parent for a new layout).
class FitWhenShown final : public QObject {
 public:
  explicit FitWhenShown(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == &window_) {
      for (QWidget* part : window_.findChildren<QWidget*>())
        if (!part->isWindow() && !PlacesItsOwnParts(*part)) part->installEventFilter(this);
      FitToFont(window_);
    } else if (event->type() == QEvent::LayoutRequest && window_.isVisible()) {
      FitToFont(window_);
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void FitToFontWhenShown(QWidget& window) {
  new FitWhenShown(window);  // owned by the window
}

}  // namespace orunel
