#pragma once
// FrmSplash: the splash screen the program starts with; also the main window's About box.
#include "ui/workbench/movie_screen.h"

namespace orunel {

class FrmSplash : public MovieScreen {
  Q_OBJECT

 public:
  static constexpr const char* kMovieFile = "splash.swf";
  FrmSplash(Workbench& workbench, QWidget* owner);
};

}  // namespace orunel
