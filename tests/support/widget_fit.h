#pragma once
// Whether a window shows all of its texts: a label's, button's, check box's or option button's text
// must fit inside the widget (beside its indicator), and no two visible sibling widgets may overlap.
// A frame's title must fit on the frame and no control in the frame may cover it. Every control shows
// whole inside its container, no caption touches the control beside it, and a window lies on its
// screen. Each fault is one line naming the window, the widget and the sizes.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "ui/common/fit_to_font.h"
#include "ui/common/tam_font.h"

namespace orunel::testing {

inline std::string WidgetName(const QWidget& widget) {
  const QString name = widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                                     : widget.objectName();
  return widget.window()->objectName().toStdString() + "/" + name.toStdString();
}

// The text as drawn: a mnemonic "&" is not shown, "&&" shows one.
inline QString ShownText(QString text) {
  text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QChar(1), QLatin1Char('&'));
  return text;
}

// The width and height the widget's text needs, and the room it has.
inline void CheckTextFits(const QWidget& widget, const QString& text, int indicator, int wrapWidth,
                          std::vector<std::string>& faults, bool mnemonic = true) {
  if (text.isEmpty()) return;
  const QFontMetrics metrics(widget.font());
  const QRect room = widget.contentsRect();
  QSize need;
  if (wrapWidth > 0) {
    need = metrics.boundingRect(QRect(0, 0, wrapWidth, 100000), Qt::TextWordWrap, text).size();
  } else {
    const QStringList lines = (mnemonic ? ShownText(text) : text).split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    need = QSize(width + indicator,
                 metrics.height() + (static_cast<int>(lines.size()) - 1) * metrics.lineSpacing());
  }
  if (need.width() > room.width() || need.height() > room.height())
    faults.push_back(WidgetName(widget) + " \"" + ShownText(text).toStdString() + "\" needs " +
                     std::to_string(need.width()) + "x" + std::to_string(need.height()) + ", has " +
                     std::to_string(room.width()) + "x" + std::to_string(room.height()));
}

// An English text box given a font of its own keeps up with the system font: a box set for the design's
// small font would read smaller than every caption once the system font is larger.
inline void CheckBoxFontSize(const QWidget& widget, std::vector<std::string>& faults) {
  if (!qobject_cast<const QLineEdit*>(&widget) || !widget.testAttribute(Qt::WA_SetFont)) return;
  if (widget.font().family().startsWith(QLatin1String(kTamFontFamily))) return;
  const qreal system = QApplication::font().pointSizeF();
  if (widget.font().pointSizeF() < system * 0.9)
    faults.push_back(WidgetName(widget) + " keeps a " + std::to_string(widget.font().pointSizeF()) +
                     " pt font beside the system's " + std::to_string(system) + " pt");
}

inline void CheckWidget(const QWidget& widget, std::vector<std::string>& faults) {
  CheckBoxFontSize(widget, faults);
  const QStyle* style = widget.style();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) return;
    // A label without a buddy shows every "&" as it stands.
    CheckTextFits(widget, label->text(), 0, label->wordWrap() ? label->contentsRect().width() : 0, faults,
                  label->buddy() != nullptr);
  } else if (qobject_cast<const QCheckBox*>(&widget)) {
    const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &widget) +
                          style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &widget);
    CheckTextFits(widget, static_cast<const QAbstractButton&>(widget).text(), indicator, 0, faults);
  } else if (qobject_cast<const QRadioButton*>(&widget)) {
    const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &widget) +
                          style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &widget);
    CheckTextFits(widget, static_cast<const QAbstractButton&>(widget).text(), indicator, 0, faults);
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    if (button->icon().isNull()) CheckTextFits(widget, button->text(), 0, 0, faults);
  } else if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
    const QRect title = GroupBoxTitleRect(*frame);
    if (!title.isEmpty() && !frame->rect().contains(title))
      faults.push_back(WidgetName(widget) + " title \"" + ShownText(frame->title()).toStdString() +
                       "\" needs " + std::to_string(title.right() + 1) + " wide, has " +
                       std::to_string(frame->width()));
  }
}

// Visible children of parent placed by hand that overlap. Qt's composite widgets (tabs, scroll areas,
// combo and spin boxes, a main window's bars) place their own parts.
inline void CheckSiblings(const QWidget& parent, std::vector<std::string>& faults) {
  for (const char* composite :
       {"QAbstractScrollArea", "QTabWidget", "QComboBox", "QAbstractSpinBox", "QMainWindow", "QStatusBar",
        "QToolBar", "QMenuBar", "QTabBar", "QDialogButtonBox"})
    if (parent.inherits(composite)) return;
  std::vector<const QWidget*> shown;
  for (const QObject* child : parent.children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget && !widget->isWindow() && widget->isVisible() && !widget->geometry().isEmpty())
      shown.push_back(widget);
  }
  if (const auto* frame = qobject_cast<const QGroupBox*>(&parent)) {
    const QRect title = GroupBoxTitleRect(*frame);
    for (const QWidget* widget : shown)
      if (!title.isEmpty() && widget->geometry().intersects(title))
        faults.push_back(WidgetName(*widget) + " covers the title of " + WidgetName(parent));
  }
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      if (shown[i]->geometry().intersects(shown[j]->geometry()))
        faults.push_back(WidgetName(*shown[i]) + " overlaps " + WidgetName(*shown[j]));
}

inline std::string RectText(const QRect& rect) {
  return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + std::to_string(rect.width()) +
         "x" + std::to_string(rect.height());
}

inline bool PlacesItsOwnParts(const QWidget& widget) {
  for (const char* composite : {"QAbstractScrollArea", "QTabWidget", "QComboBox", "QAbstractSpinBox",
                                "QMainWindow", "QStatusBar", "QToolBar", "QMenuBar", "QTabBar",
                                "QDialogButtonBox", "QLineEdit", "QAbstractButton", "QStackedWidget"})
    if (widget.inherits(composite)) return true;
  return widget.layout() != nullptr;
}

// Where a container shows its controls: inside a frame's border and below its title; inside a framed
// panel's frame; else the whole container.
inline QRect VisibleArea(const QWidget& container) {
  if (const auto* frame = qobject_cast<const QGroupBox*>(&container)) {
    QRect area = frame->rect().adjusted(1, 1, -1, -1);
    const QRect title = GroupBoxTitleRect(*frame);
    if (!title.isEmpty()) area.setTop(std::max(area.top(), title.bottom() + 1));
    return area;
  }
  if (const auto* frame = qobject_cast<const QFrame*>(&container);
      frame && frame->frameShape() != QFrame::NoFrame && !qobject_cast<const QLabel*>(frame))
    return frame->contentsRect();
  return container.rect();
}

// A control placed by hand must show whole: not past its container's edge, and not cut by the border
// or the title of a frame.
inline void CheckInsideContainer(const QWidget& widget, std::vector<std::string>& faults) {
  const QWidget* container = widget.parentWidget();
  if (!container || widget.isWindow() || PlacesItsOwnParts(*container)) return;
  const QRect area = VisibleArea(*container);
  if (!area.contains(widget.geometry()))
    faults.push_back(WidgetName(widget) + " at " + RectText(widget.geometry()) + " is cut by " +
                     WidgetName(*container) + ", which shows " + RectText(area));
}

// A caption and a control side by side on one row with no room between them read as one: a caption
// must not touch the box it names.
inline void CheckNoTouching(const QWidget& parent, std::vector<std::string>& faults) {
  if (PlacesItsOwnParts(parent)) return;
  std::vector<const QWidget*> shown;
  for (const QObject* child : parent.children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget && !widget->isWindow() && widget->isVisible() && !widget->geometry().isEmpty())
      shown.push_back(widget);
  }
  for (const QWidget* label : shown) {
    if (!qobject_cast<const QLabel*>(label)) continue;
    for (const QWidget* other : shown) {
      if (qobject_cast<const QLabel*>(other)) continue;  // a hint's stars run on into its text
      const QRect a = label->geometry();
      const QRect b = other->geometry();
      const bool sameRow = a.top() <= b.bottom() && b.top() <= a.bottom();
      if (other != label && sameRow && a.right() + 1 == b.left())
        faults.push_back(WidgetName(*label) + " touches " + WidgetName(*other));
    }
  }
}

// A window must lie on its screen.
inline void CheckOnScreen(const QWidget& window, std::vector<std::string>& faults) {
  const QScreen* screen = window.screen();
  if (!screen || !window.isWindow()) return;
  const QRect available = screen->availableGeometry();
  if (!available.contains(window.frameGeometry()))
    faults.push_back(WidgetName(window) + " at " + RectText(window.frameGeometry()) +
                     " is larger than the screen's " + RectText(available));
}

// Every fault of a shown window and of the widgets in it.
inline std::vector<std::string> LayoutFaults(const QWidget& window) {
  std::vector<std::string> faults;
  CheckSiblings(window, faults);
  CheckNoTouching(window, faults);
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->isWindow()) continue;
    CheckWidget(*widget, faults);
    CheckSiblings(*widget, faults);
    CheckNoTouching(*widget, faults);
    CheckInsideContainer(*widget, faults);
  }
  return faults;
}

}  // namespace orunel::testing
