// The bar for the start-up benchmark: the least a Qt program with the main window's parts does to
// show them (a menu, a status bar and three text panes), shown maximised like the main window.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTextEdit>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Three panes");
  QMenu* file = window.menuBar()->addMenu("&File");
  file->addAction("E&xit", &app, &QApplication::quit);
  window.statusBar()->showMessage("Ready");
  auto* panes = new QSplitter(Qt::Vertical, &window);
  for (int k = 0; k < 3; ++k) panes->addWidget(new QTextEdit(panes));
  window.setCentralWidget(panes);
  window.showMaximized();
  return QApplication::exec();
}
