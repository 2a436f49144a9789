// Every input that once crashed or hung a fuzz target is replayed through the same entry point.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fuzz_entry_points.h"

namespace orunel {
namespace {

TEST(FuzzRegressions, EveryKeptInputRunsThroughItsEntryPoint) {
  const std::map<std::string, std::function<void(const uint8_t*, size_t)>> entries{
      {"tamil_text", fuzz::TamilText},
      {"dictionary_source", fuzz::DictionarySource},
      {"translate", fuzz::Translate},
      {"composers", fuzz::Composers},
      {"rtf", fuzz::Rtf},
      {"text_file", fuzz::TextFile}};
  const auto root = std::filesystem::path(ORUNEL_TEST_SOURCE_DIR) / "fuzz";
  for (const auto& [name, entry] : entries) {
    int replayed = 0;
    for (const char* kind : {"regressions", "corpus"}) {
      const auto folder = root / kind / name;
      if (!std::filesystem::is_directory(folder)) continue;
      for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().filename() == ".keep") continue;
        std::ifstream in(file.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
        SCOPED_TRACE(file.path().string());
        entry(bytes.data(), bytes.size());
        ++replayed;
      }
    }
    // Every target starts from seeds of its own; a folder name spelt wrongly would replay nothing.
    EXPECT_GT(replayed, 0) << name;
  }
}

}  // namespace
}  // namespace orunel
