#pragma once
// The temporary PDF files a print writes before the chosen file takes their content. A print killed
// half-way leaves its file behind; the next print clears such leftovers. A file in use is held under
// a lock while its print runs, so that another instance's print in progress is never taken for one.
#include <QString>

class QTemporaryFile;

namespace orunel {

// The name pattern of the temporary files in the system's temporary folder.
QString PrintFilePattern();

// Takes the lock of an open temporary print file for as long as the file stays open.
void HoldPrintFile(QTemporaryFile& file);

// Removes the temporary print files in folder that no print holds.
void ClearStalePrintFiles(const QString& folder);

}  // namespace orunel
