/*
 * Checks that a settings store held in memory hands back the caller's default until a value is
 * saved, and keeps saved values apart by application, section and key.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>

namespace orunel {
namespace {

TEST(MemorySettingsStore, GetsDefaultsUntilSavedPerApplicationSectionAndKey) {
  MemorySettingsStore store;
  EXPECT_EQ(store.GetSetting("orunel", "Options", "User Option OTMode", "3"), "3");
  store.SaveSetting("orunel", "Options", "User Option OTMode", "1");
  EXPECT_EQ(store.GetSetting("orunel", "Options", "User Option OTMode", "3"), "1");
  // The same section and key under another application still gets its default, as does another
  // section at 659.
  EXPECT_EQ(store.GetSetting("other", "Options", "User Option OTMode", "3"), "3");
  EXPECT_EQ(store.GetSetting("orunel", "LRec", "User Option OTMode", ""), "");
}

}  // namespace
}  // namespace orunel
