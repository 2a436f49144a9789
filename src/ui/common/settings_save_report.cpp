/*
 * Collects the first reason that a settings save failed during one action and shows it to the user
 * in one warning box.
 */
#include "ui/common/settings_save_report.h"

#include "platform/settings_store.h"
#include "ui/common/message_box.h"

namespace orunel {

void SettingsSaveFailure::Note(const SettingsStore& store) {
  // Once a reason is kept, later notes are ignored; an empty LastSaveError leaves the slot open
  // for a later failure.
  if (reason_.empty()) reason_ = store.LastSaveError();
}

std::string SettingsSaveMessage(const std::string& reason) {
  return reason +
         ".\nThe changed settings hold until the program is closed; check that the file "
         "can be written and that the disk has room.";
}

void ReportSettingsSaveFailure(QWidget* parent, const std::string& reason) {
  if (reason.empty()) return;
  MessageBox::Show(parent, SettingsSaveMessage(reason), MessageBox::Buttons::Ok, MessageBox::kTitle,
                   MessageBox::Icon::Warning);
}

}  // namespace orunel
