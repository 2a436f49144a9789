#include "ui/common/qt_settings_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QtGlobal>

namespace orunel {
namespace {

TEST(QtSettingsStore, KeepsValuesPerApplicationAcrossInstances) {
  // A fresh configuration folder, so no value from an earlier run is found.
  QDir folder(QString(ORUNEL_TEST_TMP_DIR) + "/qt-settings-store");
  folder.removeRecursively();
  ASSERT_TRUE(folder.mkpath("."));
  qputenv("XDG_CONFIG_HOME", folder.absolutePath().toUtf8());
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

}  // namespace
}  // namespace orunel
