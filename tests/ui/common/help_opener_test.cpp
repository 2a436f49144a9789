/*
 * Checks how Help Contents finds a way to open the HTML help file on a desktop without a registry,
 * and how it starts that opener. A registry read is emulated so that only the HTML open command
 * answers. The command is chosen from the executables on PATH, the environment and the MIME
 * folders, each of which the tests can replace. The command text is then split into a program and
 * its arguments around the help file's path. The opener runs as a child process of the
 * application, which reports a failing exit through a callback.
 */
#include "ui/common/help_opener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <fstream>

namespace orunel {
namespace {

TEST(GetRegString, AnswersOnlyTheHtmlOpenCommand) {
  const std::string command = HtmlOpenCommand();
  // Only the default value (an empty value name) of the HTML open command key answers, with
  // whatever command the desktop yields.
  EXPECT_EQ(GetRegString(kHKeyLocalMachine, kHtmlOpenCommandKey, ""), command);
  EXPECT_EQ(GetRegString(kHKeyLocalMachine, "SOFTWARE\\Classes\\htmlfile\\shell\\open\\command", ""),
            command);
  EXPECT_EQ(GetRegString(kHKeyLocalMachine, kHtmlOpenCommandKey, "Other"), "");
  // A different key, whatever its letter case, answers nothing.
  EXPECT_EQ(GetRegString(kHKeyLocalMachine, "software\\CLASSES\\txtfile\\shell\\open\\command", ""), "");
  // A different root key answers nothing, even for the right path.
  EXPECT_EQ(GetRegString(0x80000001u, kHtmlOpenCommandKey, ""), "");
}

TEST(HtmlOpenCommand, IsXdgOpenWhenTheDesktopHasIt) {
  const auto inADesktopSession = [](const char* name) {
    return std::string(name) == "XDG_CURRENT_DESKTOP" ? "GNOME" : "";
  };
  // Empty MIME folders do not matter here: xdg-open together with a desktop session is enough.
  EXPECT_EQ(
      HtmlOpenCommand([](const std::string& name) { return name == "xdg-open" ? "/usr/bin/xdg-open" : ""; },
                      inADesktopSession, {}),
      "xdg-open \"%1\"");
  // Without xdg-open on PATH, no command is given at all.
  EXPECT_EQ(HtmlOpenCommand([](const std::string&) { return std::string(); }), "");
}

// xdg-open searches for seconds before it fails where nothing opens HTML; that is known up front, so
// Help Contents names the help file at once instead of waiting for the opener to fail.
TEST(HtmlOpenCommand, IsNothingWhereXdgOpenHasNoProgramForHtml) {
  // The process id keeps runs that happen at the same time from sharing folders, and the removal
  // clears what an earlier run left behind.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("orunel-html-programs-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  const auto write = [&](const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  };
  write("bare/applications/vim.desktop", "[Desktop Entry]\nMimeType=text/plain;\n");
  write("bare/config/mimeapps.list", "[Default Applications]\ntext/plain=vim.desktop\n");
  // A mimeapps.list in a deeper folder of the config folder is not read, so this bare tree still
  // offers nothing for HTML.
  write("bare/config/unrelated/mimeapps.list", "text/html=browser.desktop\n");
  // A desktop entry in a subfolder of an applications folder counts.
  write("entry/applications/sub/browser.desktop", "[Desktop Entry]\nMimeType=text/plain;text/html;\n");
  // A list whose name only ends in mimeapps.list, such as one kept per desktop, counts as well.
  write("default/config/xfce-mimeapps.list", "[Default Applications]\ntext/html=browser.desktop\n");
  const MimeFolders bare{{root / "bare/applications"}, {root / "bare/config"}};

  const auto findOnly = [](std::vector<std::string> names) -> ExecutableFinder {
    return [names](const std::string& name) {
      return std::find(names.begin(), names.end(), name) != names.end() ? "/usr/bin/" + name : std::string();
    };
  };
  const auto environmentWith = [](std::string variable, std::string value) -> EnvironmentReader {
    return [variable, value](const char* name) { return name == variable ? value : std::string(); };
  };
  struct Case {
    const char* what;
    ExecutableFinder find;
    EnvironmentReader environment;
    MimeFolders folders;
    bool opens;
  };
  const Case cases[] = {
      {"xdg-open alone, nothing for HTML", findOnly({"xdg-open"}), environmentWith("", ""), bare, false},
      {"no folders at all", findOnly({"xdg-open"}), environmentWith("", ""), {{root / "missing"}, {}}, false},
      {"a desktop entry for HTML",
       findOnly({"xdg-open"}),
       environmentWith("", ""),
       {{root / "bare/applications", root / "entry/applications"}, bare.config},
       true},
      {"a default for HTML",
       findOnly({"xdg-open"}),
       environmentWith("", ""),
       {bare.applications, {root / "default/config"}},
       true},
      {"$BROWSER", findOnly({"xdg-open"}), environmentWith("BROWSER", "w3m"), bare, true},
      {"a desktop session", findOnly({"xdg-open"}), environmentWith("XDG_CURRENT_DESKTOP", "KDE"), bare,
       true},
      {"a fallback browser", findOnly({"xdg-open", "x-www-browser"}), environmentWith("", ""), bare, true},
      {"run-mailcap", findOnly({"xdg-open", "run-mailcap"}), environmentWith("", ""), bare, true},
      {"a browser but no xdg-open", findOnly({"firefox"}), environmentWith("", ""), bare, false},
  };
  for (const Case& c : cases) {
    // Each case is judged on its own: xdg-open is required, and then any one of the sources must
    // offer something for HTML.
    EXPECT_EQ(HtmlOpenCommand(c.find, c.environment, c.folders), c.opens ? "xdg-open \"%1\"" : "") << c.what;
  }
  std::filesystem::remove_all(root);
}

TEST(OpenCommandLine, PutsTheFileWhereTheCommandSays) {
  const std::filesystem::path file = "/opt/my programs/orunel/HELPDOC.htm";
  const QString path = QStringLiteral("/opt/my programs/orunel/HELPDOC.htm");

  // The placeholder is replaced by the whole path, spaces included, and its quotes are dropped.
  auto command = OpenCommandLine("xdg-open \"%1\"", file);
  ASSERT_TRUE(command);
  EXPECT_EQ(command->program, QStringLiteral("xdg-open"));
  EXPECT_EQ(command->arguments, QStringList{path});

  // A quoted program keeps its spaces, and with no placeholder the file is added as the last
  // argument.
  command = OpenCommandLine("\"/usr/lib/a browser/run\" -nohome", file);
  ASSERT_TRUE(command);
  EXPECT_EQ(command->program, QStringLiteral("/usr/lib/a browser/run"));
  EXPECT_EQ(command->arguments, (QStringList{"-nohome", path}));

  // A file name with a quote or a semicolon stays one argument: no shell reads it.
  command = OpenCommandLine("browser --url=%1", "/tmp/a\";rm x/HELPDOC.htm");
  ASSERT_TRUE(command);
  EXPECT_EQ(command->arguments, QStringList{QStringLiteral("--url=/tmp/a\";rm x/HELPDOC.htm")});

  // A command that is empty or only blanks gives no command line.
  EXPECT_FALSE(OpenCommandLine("", file));
  EXPECT_FALSE(OpenCommandLine("   ", file));
}

TEST(OpenHelpDocument, OpensTheProgramFoldersHelpPageWhenThereIsACommand) {
  std::optional<CommandLine> started;
  const bool opened = OpenHelpDocument("/opt/orunel", [&](const CommandLine& command) {
    started = command;
    return true;
  });
  // The outcome depends on the machine running the test, so it is compared with what the real
  // desktop offers.
  const bool desktopHasCommand = !HtmlOpenCommand().empty();
  EXPECT_EQ(opened, desktopHasCommand);
  EXPECT_EQ(started.has_value(), desktopHasCommand);
  if (started) {
    EXPECT_EQ(started->arguments.last(), QStringLiteral("/opt/orunel/HELPDOC.htm"));
  }
}

// The opener's own end tells whether it showed the file: xdg-open exits with an error when it finds
// no program for it.
TEST(StartOpener, TellsWhenTheOpenerEndsWithAFailure) {
  for (const auto& [program, fails] : {std::pair{"false", true}, std::pair{"true", false}}) {
    const std::string path = FindExecutableOnPath(program);
    // GTEST_SKIP returns from the whole test, so the later checks are skipped as well.
    if (path.empty()) GTEST_SKIP() << "no " << program << " here";
    bool failed = false;
    ASSERT_TRUE(StartOpener({QString::fromStdString(path), {}}, [&] { failed = true; }));
    // The opener is found as a child QProcess of the application, and it is deleted once it ends,
    // which the QPointer sees as null.
    const QPointer<QProcess> opener = QCoreApplication::instance()->findChild<QProcess*>();
    ASSERT_FALSE(opener.isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.isNull(); }, 10000)) << program << " ended";
    EXPECT_EQ(failed, fails) << program;
  }
  // A program that cannot be started is reported at once through the return value.
  EXPECT_FALSE(StartOpener({"/nonexistent/opener", {}}, [] {}));
}

}  // namespace
}  // namespace orunel
