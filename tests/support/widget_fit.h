#pragma once
// Whether a window shows all of its texts: a label's, button's, check box's or option button's text
// must fit inside the widget (beside its indicator), and no two visible sibling widgets may overlap.
// A frame's title must fit on the frame and no control in the frame may cover it. Each fault is one
// line naming the window, the widget and the sizes.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/common/fit_to_font.h"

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
                          std::vector<std::string>& faults) {
  if (text.isEmpty()) return;
  const QFontMetrics metrics(widget.font());
  const QRect room = widget.contentsRect();
  QSize need;
  if (wrapWidth > 0) {
    need = metrics.boundingRect(QRect(0, 0, wrapWidth, 100000), Qt::TextWordWrap, text).size();
  } else {
    const QStringList lines = ShownText(text).split(QLatin1Char('\n'));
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

inline void CheckWidget(const QWidget& widget, std::vector<std::string>& faults) {
  const QStyle* style = widget.style();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) return;
    CheckTextFits(widget, label->text(), 0, label->wordWrap() ? label->contentsRect().width() : 0, faults);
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

// Every fault of a shown window and of the widgets in it.
inline std::vector<std::string> LayoutFaults(const QWidget& window) {
  std::vector<std::string> faults;
  CheckSiblings(window, faults);
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->isWindow()) continue;
    CheckWidget(*widget, faults);
    CheckSiblings(*widget, faults);
  }
  return faults;
}

}  // namespace orunel::testing
