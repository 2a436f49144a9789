#include "ui/common/help_opener.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QTest>

namespace orunel {
namespace {

TEST(GetRegString, AnswersOnlyTheHtmlOpenCommand) {
  const std::string command = HtmlOpenCommand();
  EXPECT_EQ(GetRegString(kHKeyLocalMachine, kHtmlOpenCommandKey, ""), command);
  EXPECT_EQ(GetRegString(kHKeyLocalMachine, "SOFTWARE\\Classes\\htmlfile\\shell\\open\\command", ""),
            command);
  EXPECT_EQ(GetRegString(kHKeyLocalMachine, kHtmlOpenCommandKey, "Other"), "");
  EXPECT_EQ(GetRegString(kHKeyLocalMachine, "software\\CLASSES\\txtfile\\shell\\open\\command", ""), "");
  EXPECT_EQ(GetRegString(0x80000001u, kHtmlOpenCommandKey, ""), "");
}

TEST(HtmlOpenCommand, IsXdgOpenWhenTheDesktopHasIt) {
  EXPECT_EQ(
      HtmlOpenCommand([](const std::string& name) { return name == "xdg-open" ? "/usr/bin/xdg-open" : ""; }),
      "xdg-open \"%1\"");
  EXPECT_EQ(HtmlOpenCommand([](const std::string&) { return std::string(); }), "");
}

TEST(OpenCommandLine, PutsTheFileWhereTheCommandSays) {
  const std::filesystem::path file = "/opt/my programs/orunel/HELPDOC.htm";
  const QString path = QStringLiteral("/opt/my programs/orunel/HELPDOC.htm");

  auto command = OpenCommandLine("xdg-open \"%1\"", file);
  ASSERT_TRUE(command);
  EXPECT_EQ(command->program, QStringLiteral("xdg-open"));
  EXPECT_EQ(command->arguments, QStringList{path});

  command = OpenCommandLine("\"/usr/lib/a browser/run\" -nohome", file);
  ASSERT_TRUE(command);
  EXPECT_EQ(command->program, QStringLiteral("/usr/lib/a browser/run"));
  EXPECT_EQ(command->arguments, (QStringList{"-nohome", path}));

  // A file name with a quote or a semicolon stays one argument: no shell reads it.
  command = OpenCommandLine("browser --url=%1", "/tmp/a\";rm x/HELPDOC.htm");
  ASSERT_TRUE(command);
  EXPECT_EQ(command->arguments, QStringList{QStringLiteral("--url=/tmp/a\";rm x/HELPDOC.htm")});

  EXPECT_FALSE(OpenCommandLine("", file));
  EXPECT_FALSE(OpenCommandLine("   ", file));
}

TEST(OpenHelpDocument, OpensTheProgramFoldersHelpPageWhenThereIsACommand) {
  std::optional<CommandLine> started;
  const bool opened = OpenHelpDocument("/opt/orunel", [&](const CommandLine& command) {
    started = command;
    return true;
  });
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
    if (path.empty()) GTEST_SKIP() << "no " << program << " here";
    bool failed = false;
    ASSERT_TRUE(StartOpener({QString::fromStdString(path), {}}, [&] { failed = true; }));
    const QPointer<QProcess> opener = QCoreApplication::instance()->findChild<QProcess*>();
    ASSERT_FALSE(opener.isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.isNull(); }, 10000)) << program << " ended";
    EXPECT_EQ(failed, fails) << program;
  }
  EXPECT_FALSE(StartOpener({"/nonexistent/opener", {}}, [] {}));
}

}  // namespace
}  // namespace orunel
