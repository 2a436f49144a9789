#pragma once
// Small layout helpers shared by the developer tool windows, which were laid out in twips.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>
#include <functional>

namespace orunel::developer_layout {

// 15 twips to a pixel at 96 dots per inch.
constexpr int Tw(int twips) {
  return (twips + 7) / 15;
}

inline QLabel* Label(const QString& text, QWidget* parent, const QString& name, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(Tw(x), Tw(y));
  return label;
}

inline QLineEdit* Box(QWidget* parent, const QString& name, int x, int y, int w, int h = 315) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(Tw(x), Tw(y), Tw(w), Tw(h));
  return box;
}

inline QPushButton* Button(const QString& caption, QWidget* parent, const QString& name, int x, int y,
                           int w = 1215) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(Tw(x), Tw(y), Tw(w), Tw(375));
  button->setAutoDefault(false);
  return button;
}

// The buttons of the "Record Navigation" frame, in their order.
enum class RecordStep { First, Previous, Next, Last };

// The "Record Navigation" frame of the record tools: "| <", "<<", ">>", "> |" with the record box
// between "<<" and ">>". click gets the button's step.
struct RecordNavigation {
  QGroupBox* Frame7;
  std::array<QPushButton*, 4> CommNavi;
  QLineEdit* TxtRNo;
};

inline RecordNavigation BuildRecordNavigation(QWidget* parent, int x, int y, int w,
                                              const std::function<void(RecordStep)>& click) {
  RecordNavigation nav;
  nav.Frame7 = new QGroupBox("Record Navigation", parent);
  nav.Frame7->setObjectName("Frame7");
  nav.Frame7->setGeometry(Tw(x), Tw(y), Tw(w), Tw(900));
  const char* captions[] = {"| <", "<<", ">>", "> |"};
  const int lefts[] = {120, 600, 2880, 3360};
  for (size_t i = 0; i < nav.CommNavi.size(); ++i) {
    nav.CommNavi[i] =
        Button(captions[i], nav.Frame7, QStringLiteral("CommNavi%1").arg(i), lefts[i], 360, 420);
    const auto step = static_cast<RecordStep>(i);
    QObject::connect(nav.CommNavi[i], &QPushButton::clicked, parent, [click, step] { click(step); });
  }
  nav.TxtRNo = Box(nav.Frame7, "TxtRNo", 1080, 390, 1740);
  return nav;
}

}  // namespace orunel::developer_layout
