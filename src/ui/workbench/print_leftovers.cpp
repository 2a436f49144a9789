#include "ui/workbench/print_leftovers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace orunel {

QString PrintFilePattern() {
  return QDir::tempPath() + "/orunel-print-XXXXXX.pdf";
}

void HoldPrintFile(QTemporaryFile& file) {
  // The lock goes with the file's descriptor, when the file is closed or the process ends however.
  if (file.handle() >= 0) flock(file.handle(), LOCK_SH | LOCK_NB);
}

void ClearStalePrintFiles(const QString& folder) {
  const QStringList names = QDir(folder).entryList({"orunel-print-??????.pdf"}, QDir::Files | QDir::Hidden);
  for (const QString& name : names) {
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
    const int descriptor = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) continue;
    // No print holds it: a print that ended without removing it.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) unlink(path.constData());
    close(descriptor);
  }
}

}  // namespace orunel
