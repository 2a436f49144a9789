#pragma once
// Why writing a file failed, in the user's words, and the one step that writes a saved file's
// bytes (a test puts a failing one in its place, as a full disk fails).
#include <functional>
#include <string>

class QFileDevice;

namespace orunel {

// errorNumber: errno as the failing step left it (0 when unknown); toolkitWords: what the toolkit
// said, which is "Unknown error" when it lost the reason. A full disk or a used-up disk quota is
// said as such; otherwise the toolkit's words, or the system's where the toolkit has none.
std::string WriteFailureWords(int errorNumber, const std::string& toolkitWords);

// Writes all the bytes into the open file; false when not all were written (errno says why).
bool WriteFileBytes(QFileDevice& file, const std::string& bytes);

// Test use: WriteFileBytes runs step instead until it is called again with nullptr.
using FileWriteStep = std::function<bool(QFileDevice& file, const std::string& bytes)>;
void SetFileWriteStepForTests(FileWriteStep step);

}  // namespace orunel
