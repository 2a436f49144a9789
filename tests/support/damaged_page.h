#pragma once
// Damages one page of a closed database file behind SQLite's back, as a disk fault does, keeping
// the file's size and its time of last change: the file looks like the version checked before.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sql_database.h"
#include "support/fixture_dictionary.h"

namespace orunel::testing {

// A word table of many rows, so that its data and index fill pages of their own.
inline std::string ManyWords() {
  std::string rows = kWordHeader;
  for (int k = 0; k < 2000; ++k)
    rows += "word" + std::to_string(k) + "\tபையன்\t0\t5\t0\t0\t0\t0\twords" + std::to_string(k) + "\t" +
            std::to_string(k + 10) + "\n";
  return rows;
}

// Overwrites the root page of the index (a lookup through it then finds a damaged page).
inline void DamageIndexRoot(const std::filesystem::path& file, const std::string& index) {
  long long root = 0;
  long long pageSize = 0;
  {
    auto db = SqlDatabase::Open(file, SqlDatabase::OpenMode::ReadOnly);
    ASSERT_TRUE(db);
    root =
        db->Scalar("SELECT rootpage FROM sqlite_master WHERE type = 'index' AND name = ?", {index}).AsInt();
    pageSize = db->Scalar("PRAGMA page_size").AsInt();
  }
  ASSERT_GT(root, 1) << index;
  struct stat before {};
  ASSERT_EQ(stat(file.c_str(), &before), 0);
  {
    std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
    bytes.seekp(static_cast<std::streamoff>((root - 1) * pageSize));
    bytes << std::string(static_cast<size_t>(pageSize), '\x5a');
    ASSERT_TRUE(bytes.good());
  }
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  ASSERT_EQ(std::filesystem::file_size(file), static_cast<std::uintmax_t>(before.st_size));
}

}  // namespace orunel::testing
