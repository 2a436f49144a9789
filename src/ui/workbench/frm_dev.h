#pragma once
// FrmDev: the credits screen, opened by Help > Credits and by the post editor's About.
#include "ui/workbench/movie_screen.h"

namespace orunel {

class FrmDev : public MovieScreen {
  Q_OBJECT

 public:
  static constexpr const char* kMovieFile = "finalscreen1.swf";
  FrmDev(Workbench& workbench, QWidget* owner);
};

}  // namespace orunel
