#include "ui/common/help_opener.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include "ui/common/tam_qstring.h"

namespace orunel {

std::string FindExecutableOnPath(const std::string& name) {
  return QStandardPaths::findExecutable(QString::fromStdString(name)).toStdString();
}

std::string HtmlOpenCommand(const ExecutableFinder& find) {
  if (find("xdg-open").empty()) return {};
  return "xdg-open \"%1\"";
}

std::string GetRegString(std::uint32_t hKey, std::string_view subKey, std::string_view valueName) {
  const bool htmlCommand = hKey == kHKeyLocalMachine &&
                           QString::fromUtf8(subKey.data(), static_cast<qsizetype>(subKey.size()))
                                   .compare(QLatin1String(kHtmlOpenCommandKey), Qt::CaseInsensitive) == 0 &&
                           valueName.empty();
  return htmlCommand ? HtmlOpenCommand() : std::string();
}

std::optional<CommandLine> OpenCommandLine(const std::string& openCommand,
                                           const std::filesystem::path& file) {
  QStringList words = QProcess::splitCommand(QString::fromStdString(openCommand));
  if (words.isEmpty()) return std::nullopt;
  const QString path = QString::fromStdString(file.string());
  CommandLine command{words.takeFirst(), {}};
  bool placed = false;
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
  QObject::connect(process, &QProcess::finished, process,
                   [process, failed = std::move(failed)](int exitCode, QProcess::ExitStatus status) {
                     process->deleteLater();
                     if ((status != QProcess::NormalExit || exitCode != 0) && failed) failed();
                   });
  process->start();
  if (process->waitForStarted()) return true;
  delete process;
  return false;
}

bool OpenHelpDocument(const std::filesystem::path& programFolder,
                      const std::function<bool(const CommandLine&)>& start) {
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
