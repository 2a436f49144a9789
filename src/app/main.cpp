// Orunel: English to Tamil machine-aided translation. Start-up: the TAM font from the program's
// folder, then the splash screen, which hands over to the main window.
#include <QApplication>
#include <iostream>
#include <memory>

#include "platform/program_folder.h"
#include "ui/common/qt_settings_store.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"
#include "ui/workbench/frm_splash.h"
#include "ui/workbench/workbench.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromStdString(orunel::ProgramName()));
  // The program ends when the main window closes, not when the splash (the first window) goes.
  QApplication::setQuitOnLastWindowClosed(false);

  const auto folder = orunel::ProgramFolder();
  std::string fontError;
  if (!orunel::RegisterTamFont(folder, &fontError))
    std::cerr << "Orunel: the Tamil font " << orunel::kTamFontFamily << " is not available: " << fontError
              << "\n";

  orunel::Session session(std::make_unique<orunel::QtSettingsStore>(), folder, orunel::ProgramName());
  orunel::Workbench workbench(session);
  workbench.StartUp();
  return QApplication::exec();
}
