#include "ui/common/qt_settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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

}  // namespace
}  // namespace orunel
