#pragma once
// The developer tools on a small dictionary of their own, in a fresh Session with the developer tools
// on; message boxes and file dialogs answered through the wrappers' queues.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/settings_store.h"
#include "platform/sql_database.h"
#include "support/find_widget.h"
#include "support/fixture_dictionary.h"
#include "support/word_rows.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/file_dialog.h"
#include "ui/common/message_box.h"
#include "ui/common/modal_script.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"

namespace orunel::testing {

inline std::string TamOf(const char* unicode) {
  return UnicodeToTam(unicode).value_or("");
}

class DeveloperToolsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(RegisterTamFont(ORUNEL_TEST_PROGRAM_DIR)); }
  void TearDown() override {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The program's dict.dat from these tables, and a fresh session on its folder.
  void Build(const std::map<std::string, std::string>& tables) {
    fixture_ = std::make_unique<FixtureDictionary>("program", tables);
    session_ = std::make_unique<Session>(std::make_unique<MemorySettingsStore>(),
                                         fixture_->folder() / "program", "orunel");
    session_->Settings().SaveSetting("orunel", "Options", "Developer Tools", "1");
  }
  // A developer dictionary beside it, from these tables.
  std::filesystem::path BuildDeveloperDictionary(const std::map<std::string, std::string>& tables) {
    developer_ = std::make_unique<FixtureDictionary>("developer", tables);
    return developer_->dictionary().DictionaryFile();
  }

  std::unique_ptr<SqlDatabase> OpenDb(const std::filesystem::path& file) {
    return SqlDatabase::Open(file, SqlDatabase::OpenMode::ExistingFile);
  }
  long long Count(const std::filesystem::path& file, const std::string& sql, const SqlParams& params = {}) {
    return OpenDb(file)->Scalar(sql, params).AsInt();
  }
  std::filesystem::path ProgramDictionary() const { return fixture_->dictionary().DictionaryFile(); }
  std::string Setting(const std::string& section, const std::string& key) {
    return session_->Settings().GetSetting("orunel", section, key, "<none>");
  }
  static std::vector<std::string> AskedTexts() {
    std::vector<std::string> texts;
    for (const MessageBox::Asked& asked : MessageBox::TakeAsked()) texts.push_back(asked.text);
    return texts;
  }

  std::unique_ptr<FixtureDictionary> fixture_;
  std::unique_ptr<FixtureDictionary> developer_;
  std::unique_ptr<Session> session_;
};

}  // namespace orunel::testing
