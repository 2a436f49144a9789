/*
 * Builds the credits screen as a MovieScreen with its name, movie file and two sizes.
 */
#include "ui/workbench/frm_dev.h"

namespace orunel {

FrmDev::FrmDev(Workbench& workbench, QWidget* owner)
    : MovieScreen(workbench, owner, {"FrmDev", kMovieFile, QSize(8205, 4965), QSize(8175, 4935)}) {}

}  // namespace orunel
