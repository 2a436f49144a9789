/*
 * Finds the running executable through the /proc/self/exe link. When the link cannot be read, it
 * falls back to the current folder joined with a fixed file name.
 */
#include "platform/program_folder.h"

#include <system_error>

namespace orunel {
namespace {

std::filesystem::path ExecutablePath() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path(error) / "orunel" : path;
}

}  // namespace

std::filesystem::path ProgramFolder() {
  return ExecutablePath().parent_path();
}

std::string ProgramName() {
  return ExecutablePath().filename().string();
}

}  // namespace orunel
