#pragma once
#include <filesystem>

namespace orunel {

// The folder of the running executable: dict.dat, the fonts and the movies lie there.
std::filesystem::path ProgramFolder();
// The executable's file name without folder (the settings store's application name).
std::string ProgramName();

}  // namespace orunel
