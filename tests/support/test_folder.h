#pragma once
// A fresh, empty folder for the running test, under the build's test-tmp folder. ctest runs the
// tests in parallel processes, so the folder lies under the test's own name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace orunel::testing {

// Empties the folder when an earlier run left it behind, and creates it.
inline std::filesystem::path TestTmpDir(const std::string& name) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string owner = test ? std::string(test->test_suite_name()) + "." + test->name() : "no-test";
  const auto dir = std::filesystem::path(ORUNEL_TEST_TMP_DIR) / owner / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The file's bytes as they stand ("" when it cannot be read).
inline std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace orunel::testing
