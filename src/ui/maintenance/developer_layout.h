#pragma once
// Small layout helpers shared by the developer tool windows, which were laid out in twips.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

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

}  // namespace orunel::developer_layout
