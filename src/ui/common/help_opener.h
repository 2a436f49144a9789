#pragma once
// Help Contents: the help page "HELPDOC.htm" from the program folder, opened with the desktop's
// program for HTML files. GetRegString answers the one registry value the program reads, the command
// that opens HTML files, from what this desktop offers.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orunel {

inline constexpr std::uint32_t kHKeyLocalMachine = 0x80000002u;
inline constexpr const char* kHtmlOpenCommandKey = "software\\CLASSES\\htmlfile\\shell\\open\\command";
inline constexpr const char* kHelpDocument = "HELPDOC.htm";

// The path of a program found on the search path, or "" when there is none.
using ExecutableFinder = std::function<std::string(const std::string& name)>;
std::string FindExecutableOnPath(const std::string& name);

// An environment variable's value, "" when it is not set.
using EnvironmentReader = std::function<std::string(const char* name)>;
std::string ReadEnvironment(const char* name);

// Where the desktop records which programs open which kinds of file: the folders of desktop entries
// (searched with their subfolders) and the configuration folders that hold mimeapps.list.
struct MimeFolders {
  std::vector<std::filesystem::path> applications;
  std::vector<std::filesystem::path> config;
};
MimeFolders DesktopMimeFolders();

// Whether xdg-open would find a program for an HTML file: a desktop session of its own, $BROWSER, a
// desktop entry or default naming text/html, or one of the helpers and browsers it falls back on.
// Read up front, without running xdg-open, which takes seconds to search before it fails.
bool DesktopHasHtmlProgram(const ExecutableFinder& find, const EnvironmentReader& environment,
                           const MimeFolders& folders);

// The command that opens an HTML file here, with "%1" standing for the file: xdg-open when present
// and it has a program for HTML files; "" when the desktop has none.
std::string HtmlOpenCommand(const ExecutableFinder& find = FindExecutableOnPath,
                            const EnvironmentReader& environment = ReadEnvironment,
                            const MimeFolders& folders = DesktopMimeFolders());

// The string value valueName ("" for the key's default value) of subKey under hKey. Only the HTML open
// command under HKEY_LOCAL_MACHINE exists (key names compare without regard to case); every other key
// or value, and a missing command, give "".
std::string GetRegString(std::uint32_t hKey, std::string_view subKey, std::string_view valueName);

struct CommandLine {
  QString program;
  QStringList arguments;
};

// The program and arguments that open a file with an open command: the command's own words, with
// every "%1" (quoted or not) standing for the file, or the file after them when the command has none.
// No shell sees the file name. Nothing for an empty command.
std::optional<CommandLine> OpenCommandLine(const std::string& openCommand, const std::filesystem::path& file);

// Starts the program without waiting for it; false when it could not be started.
bool StartDetached(const CommandLine& command);

// Called when an opener that started ends without having shown the file (an exit code other than 0,
// or a crash): the desktop's opener starts even where it then finds no program for the file.
using OpenerFailed = std::function<void()>;

// Starts the opener without waiting for it; false when it could not be started. When it ends with a
// failure, failed runs (from the event loop).
bool StartOpener(const CommandLine& command, OpenerFailed failed);

// Opens HELPDOC.htm of the program folder with the HTML open command. Nothing is started when there is
// no such command or it cannot be started; the result says whether a program was started.
bool OpenHelpDocument(const std::filesystem::path& programFolder,
                      const std::function<bool(const CommandLine&)>& start = StartDetached);

// What Help Contents says when no program could be started for the help file: where the file is, so
// that the user can open it by hand.
std::string HelpNotOpenedMessage(const std::filesystem::path& programFolder);

}  // namespace orunel
