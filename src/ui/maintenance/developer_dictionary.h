#pragma once
// The developer dictionary: a dictionary file of the developer's own, named by the setting
// "Developer Dictionary" (section "Options"). While the setting is empty or names no file, the
// developer chooses the file in a file dialog and the choice is stored. The tools open no other path.
#include <QString>
#include <memory>

class QWidget;

namespace orunel {

class Session;
class SqlDatabase;

inline constexpr const char* kDeveloperDictionaryKey = "Developer Dictionary";

// A connection to the developer dictionary, or null when the developer cancelled the choice or the
// file is no dictionary (which is then said in a message box).
std::unique_ptr<SqlDatabase> OpenDeveloperDictionary(Session& session, QWidget* parent);

}  // namespace orunel
