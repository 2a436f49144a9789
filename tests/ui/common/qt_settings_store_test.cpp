#include "ui/common/qt_settings_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/config_home.h"
#include "support/test_folder.h"

namespace orunel {
namespace {

using testing::ConfigHomeForScope;

TEST(QtSettingsStore, KeepsValuesPerApplicationAcrossInstances) {
  // A fresh configuration folder, so no value from an earlier run is found.
  const ConfigHomeForScope configHome(testing::TestTmpDir("qt-settings-store"));
  const std::string app = "orunel-settings-test";
  {
    QtSettingsStore store;
    EXPECT_EQ(store.GetSetting(app, "Options", "User Option OTMode", "none"), "none");
    store.SaveSetting(app, "Options", "User Option OTMode", "3");
    store.SaveSetting(app, "LRec", "Last record added", "42");
  }
  QtSettingsStore reopened;
  EXPECT_EQ(reopened.GetSetting(app, "Options", "User Option OTMode", "none"), "3");
  EXPECT_EQ(reopened.GetSetting(app, "LRec", "Last record added", ""), "42");
  EXPECT_EQ(reopened.GetSetting(app + "-other", "Options", "User Option OTMode", "none"), "none");
  reopened.SaveSetting(app, "Options", "User Option OTMode", "1");
  EXPECT_EQ(reopened.GetSetting(app, "Options", "User Option OTMode", "none"), "1");
}

TEST(QtSettingsStore, AFailedSaveIsReported) {
  const auto folder = testing::TestTmpDir("qt-settings-store-unwritable");
  const ConfigHomeForScope configHome(folder);
  const std::string app = "orunel-settings-unwritable";
  // A folder where the file should be: no write can succeed, whoever runs the test.
  std::filesystem::create_directories(folder / (app + ".ini"));
  QtSettingsStore store;
  store.SaveSetting(app, "Options", "User Option OTense", "1");
  EXPECT_NE(store.LastSaveError().find("could not be saved"), std::string::npos) << store.LastSaveError();
  EXPECT_NE(store.LastSaveError().find(app + ".ini"), std::string::npos) << store.LastSaveError();
  EXPECT_NE(store.LastSaveError().find(": Is a directory"), std::string::npos) << "and why";

  const ConfigHomeForScope writable(testing::TestTmpDir("qt-settings-store-writable"));
  QtSettingsStore good;
  good.SaveSetting(app, "Options", "User Option OTense", "1");
  EXPECT_EQ(good.LastSaveError(), "");
}

// A folder the user may not write: the message says so, in the system's words.
TEST(QtSettingsStore, AFailedSaveSaysWhy) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const auto folder = testing::TestTmpDir("qt-settings-store-read-only");
  const ConfigHomeForScope configHome(folder);
  std::filesystem::permissions(folder,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  QtSettingsStore store;
  store.SaveSetting("orunel-read-only", "Options", "User Option OTense", "1");
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  EXPECT_NE(store.LastSaveError().find(": Permission denied"), std::string::npos) << store.LastSaveError();
}

TEST(QtSettingsStore, ALineItCannotReadDoesNotMakeASaveFail) {
  const auto folder = testing::TestTmpDir("qt-settings-store-bad-line");
  const ConfigHomeForScope configHome(folder);
  const std::string app = "orunel-settings-bad-line";
  std::ofstream(folder / (app + ".ini")) << "[Options]\nthis line has no equals sign\nUser Option OTense=2\n";
  {
    QtSettingsStore store;
    store.SaveSetting(app, "Options", "User Option OTMode", "3");
    EXPECT_EQ(store.LastSaveError(), "");
  }
  QtSettingsStore reopened;
  EXPECT_EQ(reopened.GetSetting(app, "Options", "User Option OTMode", "none"), "3");
  EXPECT_EQ(reopened.GetSetting(app, "Options", "User Option OTense", "none"), "2");
}

// Files of this process may grow to a few bytes only until the end of the scope, as on a full disk
// (whoever runs the test): a longer write stops short.
class FullDiskForScope {
 public:
  FullDiskForScope() : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDiskForScope() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FullDiskForScope(const FullDiskForScope&) = delete;
  FullDiskForScope& operator=(const FullDiskForScope&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int);
};

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A section line with no closing bracket: the toolkit's store keeps that format error for good, and
// it used to hide every failed write after it. The file is kept aside for the user, what could be
// read of it is used, and each save reports its own outcome.
TEST(QtSettingsStore, AFileWithALineItCannotReadIsKeptAndNamedOnce) {
  const auto folder = testing::TestTmpDir("qt-settings-store-open-section");
  const ConfigHomeForScope configHome(folder);
  const std::string app = "orunel-settings-open-section";
  const std::string written = "[Options\nUser Option OTense=2\n";
  std::ofstream(folder / (app + ".ini")) << written;
  QtSettingsStore store;
  EXPECT_EQ(store.GetSetting(app, "Options", "User Option OTense", "none"), "2");
  const std::string note = store.TakeOpeningNote(app);
  EXPECT_NE(note.find((folder / (app + ".ini")).string() + " holds lines Orunel cannot read"),
            std::string::npos)
      << note;
  EXPECT_NE(note.find("It was kept as " + (folder / (app + ".ini.unreadable")).string()), std::string::npos)
      << note;
  EXPECT_EQ(store.TakeOpeningNote(app), "") << "said once";
  EXPECT_EQ(Bytes(folder / (app + ".ini.unreadable")), written);
  store.SaveSetting(app, "Options", "User Option OTMode", "3");
  EXPECT_EQ(store.LastSaveError(), "");
  QtSettingsStore reopened;
  EXPECT_EQ(reopened.GetSetting(app, "Options", "User Option OTMode", "none"), "3");
  EXPECT_EQ(reopened.GetSetting(app, "Options", "User Option OTense", "none"), "2");
  EXPECT_EQ(reopened.TakeOpeningNote(app), "");
}

// The same line on a full disk: the save says it was not made and why, and the file is kept.
TEST(QtSettingsStore, ALineItCannotReadDoesNotHideAFullDisk) {
  const auto folder = testing::TestTmpDir("qt-settings-store-open-section-full-disk");
  const ConfigHomeForScope configHome(folder);
  const std::string app = "orunel-settings-open-section-full-disk";
  const std::string written = "[Options\nUser Option OTense=2\n";
  std::ofstream(folder / (app + ".ini")) << written;
  QtSettingsStore store;
  {
    const FullDiskForScope fullDisk;
    EXPECT_EQ(store.GetSetting(app, "Options", "User Option OTense", "none"), "2");
    store.SaveSetting(app, "Options", "User Option OTMode", "3");
  }
  EXPECT_NE(store.LastSaveError().find("could not be saved to " + (folder / (app + ".ini")).string() +
                                       ": the disk is full"),
            std::string::npos)
      << store.LastSaveError();
  EXPECT_EQ(store.GetSetting(app, "Options", "User Option OTMode", "none"), "3") << "held until closed";
  EXPECT_NE(store.TakeOpeningNote(app).find("It was kept as"), std::string::npos);
  EXPECT_EQ(Bytes(folder / (app + ".ini.unreadable")), written);
}

// The same line in a folder the user may not write: the save says it was not made and why.
TEST(QtSettingsStore, ALineItCannotReadDoesNotHideAFailedSave) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const auto folder = testing::TestTmpDir("qt-settings-store-open-section-read-only");
  const ConfigHomeForScope configHome(folder);
  const std::string app = "orunel-settings-open-section-read-only";
  std::ofstream(folder / (app + ".ini")) << "[Options\nUser Option OTense=2\n";
  std::filesystem::permissions(folder,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  QtSettingsStore store;
  EXPECT_EQ(store.GetSetting(app, "Options", "User Option OTense", "none"), "2");
  EXPECT_NE(store.TakeOpeningNote(app).find("could not be renamed: Permission denied"), std::string::npos);
  store.SaveSetting(app, "Options", "User Option OTMode", "3");
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  EXPECT_NE(store.LastSaveError().find("could not be saved to " + (folder / (app + ".ini")).string()),
            std::string::npos)
      << store.LastSaveError();
  EXPECT_NE(store.LastSaveError().find("Permission denied"), std::string::npos) << store.LastSaveError();
  EXPECT_EQ(store.GetSetting(app, "Options", "User Option OTMode", "none"), "3") << "held until closed";
  EXPECT_EQ(Bytes(folder / (app + ".ini")), "[Options\nUser Option OTense=2\n") << "left as it was";
}

// A save that fails and the next one that succeeds each report their own outcome, and the value the
// first could not write goes into the file with the second.
TEST(QtSettingsStore, EverySaveReportsItsOwnOutcome) {
  const auto folder = testing::TestTmpDir("qt-settings-store-fail-then-save");
  const ConfigHomeForScope configHome(folder);
  const std::string app = "orunel-settings-fail-then-save";
  QtSettingsStore store;
  store.SaveSetting(app, "Options", "User Option OTense", "1");
  ASSERT_EQ(store.LastSaveError(), "");
  {
    const FullDiskForScope fullDisk;
    store.SaveSetting(app, "Options", "User Option OTMode", "3");
  }
  EXPECT_NE(store.LastSaveError().find(": the disk is full"), std::string::npos) << store.LastSaveError();
  store.SaveSetting(app, "Options", "User Option OTense", "2");
  EXPECT_EQ(store.LastSaveError(), "");
  QtSettingsStore reopened;
  EXPECT_EQ(reopened.GetSetting(app, "Options", "User Option OTMode", "none"), "3");
  EXPECT_EQ(reopened.GetSetting(app, "Options", "User Option OTense", "none"), "2");
}

// A named pipe in the file's place is never opened (it would block the read for good); a file the
// user may not read is left alone. Both are named at the start, defaults are used, and saves say
// they were not made.
TEST(QtSettingsStore, ASettingsFileThatCannotBeReadIsNamedAndLeftAlone) {
  const auto folder = testing::TestTmpDir("qt-settings-store-unreadable");
  const ConfigHomeForScope configHome(folder);
  const std::string pipeApp = "orunel-settings-pipe";
  const auto pipe = folder / (pipeApp + ".ini");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string lockedApp = "orunel-settings-locked";
  const auto locked = folder / (lockedApp + ".ini");
  std::ofstream(locked) << "[Options]\nUser Option OTense=2\n";
  std::filesystem::permissions(locked, std::filesystem::perms::owner_write);
  struct Case {
    std::string app;
    std::filesystem::path file;
    std::string note;
  };
  std::vector<Case> cases{{pipeApp, pipe, " is a named pipe, not a file. Orunel uses its default settings"}};
  if (geteuid() != 0)
    cases.push_back(
        {lockedApp, locked, " could not be read (Permission denied). Orunel uses its default settings"});
  for (const Case& c : cases) {
    QtSettingsStore store;
    EXPECT_EQ(store.GetSetting(c.app, "Options", "User Option OTense", "none"), "none") << c.app;
    EXPECT_NE(store.TakeOpeningNote(c.app).find(c.file.string() + c.note), std::string::npos) << c.app;
    store.SaveSetting(c.app, "Options", "User Option OTense", "1");
    EXPECT_NE(store.LastSaveError().find("could not be saved to " + c.file.string()), std::string::npos)
        << store.LastSaveError();
    EXPECT_EQ(store.GetSetting(c.app, "Options", "User Option OTense", "none"), "1") << "held until closed";
  }
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
  EXPECT_EQ(Bytes(locked), "[Options]\nUser Option OTense=2\n");
}

}  // namespace
}  // namespace orunel
