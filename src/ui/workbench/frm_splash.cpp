/*
 * Builds the splash screen as a movie screen playing kMovieFile.
 */
#include "ui/workbench/frm_splash.h"

namespace orunel {

FrmSplash::FrmSplash(Workbench& workbench, QWidget* owner)
    : MovieScreen(workbench, owner, {"FrmSplash", kMovieFile, QSize(8295, 4815), QSize(8295, 4815)}) {}

}  // namespace orunel
