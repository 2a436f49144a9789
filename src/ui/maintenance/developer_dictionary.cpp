/*
 * Finds, opens and checks the developer dictionary. A stored path that still names a regular file
 * is used as it is; otherwise the developer picks one in a file dialog. The file must then be a
 * regular file, open as an existing database and pass the dictionary schema check. Each failure is
 * shown in a message box and answered with null. A path from the dialog is written back to the
 * settings only after it has passed every check.
 */
#include "ui/maintenance/developer_dictionary.h"

#include <filesystem>

#include "dictionary/dictionary_schema.h"
#include "dictionary/schema_check.h"
#include "platform/regular_file.h"
#include "platform/sql_database.h"
#include "ui/common/file_dialog.h"
#include "ui/common/message_box.h"
#include "ui/common/session.h"

namespace orunel {
namespace {

std::string ChooseFile(QWidget* parent) {
  FileDialog dialog;
  dialog.DialogTitle = "Developer Dictionary";
  dialog.Filter = "Dictionary (*.dat)|*.dat|All Files (*.*)|*.*";
  return dialog.ShowOpen(parent) ? dialog.FileName : std::string();
}

void Refuse(QWidget* parent, const std::string& file, const std::string& why) {
  MessageBox::Show(parent, "The developer dictionary " + file + " cannot be used: " + why,
                   MessageBox::Buttons::Ok, MessageBox::kTitle, MessageBox::Icon::Critical);
}

}  // namespace

std::unique_ptr<SqlDatabase> OpenDeveloperDictionary(Session& session, QWidget* parent) {
  std::string file = session.Settings().GetSetting(session.AppName(), "Options", kDeveloperDictionaryKey, "");
  std::error_code ignored;
  // The error_code overload keeps a missing or unreadable path from throwing; such a path just
  // counts as not stored and leads to the dialog.
  const bool stored = !file.empty() && std::filesystem::is_regular_file(file, ignored);
  if (!stored) {
    file = ChooseFile(parent);
    // An empty name means the dialog was cancelled: null, with no message.
    if (file.empty()) return nullptr;
  }
  // A named pipe would hold the open's first read for good.
  if (const std::string kind = NotARegularFile(file); !kind.empty()) {
    Refuse(parent, file, "it is " + kind + ", not a file.");
    return nullptr;
  }
  std::string error;
  std::unique_ptr<SqlDatabase> db = SqlDatabase::Open(file, SqlDatabase::OpenMode::ExistingFile, &error);
  if (!db) {
    Refuse(parent, file, error);
    return nullptr;
  }
  if (const std::string problem = SchemaProblem(*db, DictionaryTables()); !problem.empty()) {
    Refuse(parent, file, problem);
    return nullptr;
  }
  // Only a path taken from the dialog is saved; a stored one is never rewritten here.
  if (!stored) session.Settings().SaveSetting(session.AppName(), "Options", kDeveloperDictionaryKey, file);
  return db;
}

}  // namespace orunel
