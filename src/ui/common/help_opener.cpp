/*
 * Works out the command that opens an HTML file on this desktop and starts it on the help page.
 * GetRegString answers only the HTML open-command key, by running HtmlOpenCommand. HtmlOpenCommand
 * needs xdg-open on the search path and a sign from DesktopHasHtmlProgram that it will find a
 * handler. OpenCommandLine splits that command into a program and arguments, with the file put
 * where "%1" stands. OpenHelpDocument joins these steps and hands the result to a starter:
 * StartDetached by default, or StartOpener, which later reports an opener that exits with a
 * failure. The finder, environment reader and folder lists are parameters, so callers can supply
 * their own.
 */
#include "ui/common/help_opener.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "ui/common/tam_qstring.h"

namespace orunel {

std::string FindExecutableOnPath(const std::string& name) {
  return QStandardPaths::findExecutable(QString::fromStdString(name)).toStdString();
}

std::string ReadEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

MimeFolders DesktopMimeFolders() {
  MimeFolders folders;
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
    folders.applications.emplace_back(folder.toStdString());
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
    folders.config.emplace_back(folder.toStdString());
  return folders;
}

namespace {

// The helpers and browsers xdg-open tries, in its own order, when the desktop names no program.
constexpr std::array kFallbackOpeners = {"run-mailcap", "mimeopen",  "x-www-browser",    "firefox",
                                         "iceweasel",   "seamonkey", "mozilla",          "epiphany",
                                         "konqueror",   "chromium",  "chromium-browser", "google-chrome",
                                         "www-browser", "links2",    "elinks",           "links",
                                         "lynx",        "w3m"};

// Reads the whole file and looks for "text/html" anywhere in it, not only in a MIME field. An
// unreadable file reads as empty and gives false.
bool NamesHtml(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.find("text/html") != std::string::npos;
}

bool IsMimeRecord(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  return extension == ".desktop" || extension == ".list" || extension == ".cache";
}

// A folder that is missing gives false at once. Denied subfolders are skipped, but any other error
// while advancing ends the walk, leaving the rest unsearched.
bool ApplicationsNameHtml(const std::filesystem::path& folder) {
  std::error_code error;
  for (auto entry = std::filesystem::recursive_directory_iterator(
           folder, std::filesystem::directory_options::skip_permission_denied, error);
       !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
    std::error_code unreadable;  // a broken link is passed over, not the end of the search
    if (entry->is_regular_file(unreadable) && IsMimeRecord(entry->path()) && NamesHtml(entry->path()))
      return true;
  }
  return false;
}

// Reads only the top level, and only files whose names end in mimeapps.list, so desktop-prefixed
// lists such as kde-mimeapps.list count too.
bool ConfigNamesHtml(const std::filesystem::path& folder) {
  std::error_code error;
  for (auto entry = std::filesystem::directory_iterator(folder, error);
       !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    const bool mimeApps = name.ends_with("mimeapps.list");
    std::error_code unreadable;
    if (mimeApps && entry->is_regular_file(unreadable) && NamesHtml(entry->path())) return true;
  }
  return false;
}

}  // namespace

// Stops at the first sign found. The checks run in this order: the environment, then the files on
// disk, then each fallback program looked up on the path.
bool DesktopHasHtmlProgram(const ExecutableFinder& find, const EnvironmentReader& environment,
                           const MimeFolders& folders) {
  // A desktop session opens files with its own tool, which keeps its own choices: trust it.
  if (!environment("XDG_CURRENT_DESKTOP").empty() || !environment("BROWSER").empty()) return true;
  for (const auto& folder : folders.applications)
    if (ApplicationsNameHtml(folder)) return true;
  for (const auto& folder : folders.config)
    if (ConfigNamesHtml(folder)) return true;
  for (const char* opener : kFallbackOpeners)
    if (!find(opener).empty()) return true;
  return false;
}

std::string HtmlOpenCommand(const ExecutableFinder& find, const EnvironmentReader& environment,
                            const MimeFolders& folders) {
  // Without xdg-open itself there is no command at all, whatever else the desktop offers.
  if (find("xdg-open").empty() || !DesktopHasHtmlProgram(find, environment, folders)) return {};
  // QProcess::splitCommand drops the quotes, leaving "%1" as one word that OpenCommandLine
  // replaces with the whole path, spaces included.
  return "xdg-open \"%1\"";
}

// hKey must match exactly and valueName must be empty. Each matching call runs HtmlOpenCommand
// with its defaults, so the desktop is searched again every time.
std::string GetRegString(std::uint32_t hKey, std::string_view subKey, std::string_view valueName) {
  const bool htmlCommand = hKey == kHKeyLocalMachine &&
                           QString::fromUtf8(subKey.data(), static_cast<qsizetype>(subKey.size()))
                                   .compare(QLatin1String(kHtmlOpenCommandKey), Qt::CaseInsensitive) == 0 &&
                           valueName.empty();
  return htmlCommand ? HtmlOpenCommand() : std::string();
}

std::optional<CommandLine> OpenCommandLine(const std::string& openCommand,
                                           const std::filesystem::path& file) {
  // An empty or blank command splits into no words.
  QStringList words = QProcess::splitCommand(QString::fromStdString(openCommand));
  if (words.isEmpty()) return std::nullopt;
  const QString path = QString::fromStdString(file.string());
  CommandLine command{words.takeFirst(), {}};
  bool placed = false;
  // Example: "xdg-open \"%1\"" with /p/HELPDOC.htm gives the program xdg-open and the arguments
  // [/p/HELPDOC.htm]. "viewer --page" gives [--page, /p/HELPDOC.htm].
  for (QString word : words) {
    if (word.contains(QLatin1String("%1"))) {
      word.replace(QLatin1String("%1"), path);
      placed = true;
    }
    command.arguments.append(word);
  }
  if (!placed) command.arguments.append(path);
  return command;
}

bool StartDetached(const CommandLine& command) {
  return QProcess::startDetached(command.program, command.arguments);
}

bool StartOpener(const CommandLine& command, OpenerFailed failed) {
  // Owned by the application: the opener may outlive the window that asked for it.
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProgram(command.program);
  process->setArguments(command.arguments);
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  // Using process as the context ends the connection with it. deleteLater is used because the
  // process is still inside its own signal when this runs.
  QObject::connect(process, &QProcess::finished, process,
                   [process, failed = std::move(failed)](int exitCode, QProcess::ExitStatus status) {
                     process->deleteLater();
                     if ((status != QProcess::NormalExit || exitCode != 0) && failed) failed();
                   });
  process->start();
  // A process that never started emits no finished signal, so it is deleted here rather than by
  // the handler.
  if (process->waitForStarted()) return true;
  delete process;
  return false;
}

bool OpenHelpDocument(const std::filesystem::path& programFolder,
                      const std::function<bool(const CommandLine&)>& start) {
  // An empty command yields no command line, so start is never called and the result is false.
  const std::string openCommand = GetRegString(kHKeyLocalMachine, kHtmlOpenCommandKey, "");
  const auto command = OpenCommandLine(openCommand, programFolder / kHelpDocument);
  return command && start(*command);
}

std::string HelpNotOpenedMessage(const std::filesystem::path& programFolder) {
  const QString path = QString::fromStdString((programFolder / kHelpDocument).string());
  return QStringToBytes(QStringLiteral("No program could be started to show the help file. Open it in a web "
                                       "browser: ") +
                        path);
}

}  // namespace orunel
