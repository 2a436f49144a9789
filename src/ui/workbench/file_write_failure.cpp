/*
 * Turns a failed write's errno and toolkit message into one sentence for the user. Every
 * saved-file write also goes through a step that a test can replace to make writes fail.
 */
#include "ui/workbench/file_write_failure.h"

#include <QFileDevice>
#include <cerrno>
#include <cstring>

namespace orunel {
namespace {

// Empty until a test sets it; from then on it replaces every write.
FileWriteStep& TestStep() {
  static FileWriteStep step;
  return step;
}

}  // namespace

std::string WriteFailureWords(int errorNumber, const std::string& toolkitWords) {
  // The checks run in order. ENOSPC gives the full-disk words even when the toolkit has words of
  // its own. Toolkit words of "Unknown error" with a nonzero errno give the system's text for that
  // errno.
  if (errorNumber == ENOSPC || errorNumber == EDQUOT)
    return "the disk is full. Free some space on it, or save the file somewhere else";
  if (!toolkitWords.empty() && toolkitWords != "Unknown error") return toolkitWords;
  if (errorNumber != 0) return std::strerror(errorNumber);
  return "the file could not be written";
}

bool WriteFileBytes(QFileDevice& file, const std::string& bytes) {
  if (TestStep()) return TestStep()(file, bytes);
  return file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

void SetFileWriteStepForTests(FileWriteStep step) {
  TestStep() = std::move(step);
}

}  // namespace orunel
