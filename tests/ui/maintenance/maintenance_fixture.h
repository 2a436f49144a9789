/*
 * Gives each maintenance test a fixture dictionary named "forms" whose word table starts with
 * three rows (light, and run twice), then a Session on a MemorySettingsStore over the fixture's
 * program folder. MakeSession can be called again after the file is changed, so that a new session
 * reads it. Db opens a separate connection to the dictionary file each time, and Query reads one
 * value as text through such a connection. BreakDictionary overwrites the file with text that is
 * not a database.
 */
#pragma once
// A fresh session on a small fixture dictionary for the dictionary forms.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/sql_database.h"
#include "support/fixture_dictionary.h"
#include "ui/common/message_box.h"
#include "ui/common/session.h"

namespace orunel::testing {

class MaintenanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture_ = std::make_unique<FixtureDictionary>(
        "forms", std::map<std::string, std::string>{
                     {"word", std::string(kWordHeader) + "light\t{232 163}\t0\t8\t2\t0\t0\t0\t \t1233\n"
                                                         "run\t \t1\t0\t0\t0\t0\t0\t \t1234\n"
                                                         "run\t{170 163}\t1\t0\t0\t0\t0\t0\t \t1234\n"}});
    MakeSession();
  }

  void MakeSession() {
    session_ = std::make_unique<Session>(std::make_unique<MemorySettingsStore>(),
                                         fixture_->folder() / "program", "orunel");
  }
  std::unique_ptr<SqlDatabase> Db() {
    return SqlDatabase::Open(fixture_->dictionary().DictionaryFile(), SqlDatabase::OpenMode::ExistingFile);
  }
  // The connection from Db lives only until the end of this statement, so each Query opens the
  // file anew.
  std::string Query(const std::string& sql) { return Db()->Scalar(sql).AsText(); }
  // Replaces dict.dat by a file that is no database.
  void BreakDictionary() {
    std::ofstream(fixture_->dictionary().DictionaryFile(), std::ios::binary | std::ios::trunc)
        << "not a database";
  }

  std::unique_ptr<FixtureDictionary> fixture_;
  std::unique_ptr<Session> session_;
};

}  // namespace orunel::testing
