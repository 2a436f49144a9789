/*
 * Wraps Qt's open and save dialogs behind a pipe-separated filter string and a test answer queue.
 * Show loops: it takes a queued answer if there is one, else shows the Qt dialog. It then gives a
 * save name the chosen filter's extension and, with the overwrite flag, asks before replacing an
 * existing file, starting over on No. Only a confirmed choice updates FileName and FilterIndex.
 */
#include "ui/common/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "platform/byte_text.h"
#include "ui/common/message_box.h"
#include "ui/common/modal_script.h"

namespace orunel {
namespace {

// "Text (*.txt)|*.txt|..." -> {"Text (*.txt)", "*.txt", ...}
std::vector<std::string> FilterParts(const std::string& filter) {
  return SplitAt(filter, '|');
}

// Builds Qt's "Name (patterns)" entries joined by ";;": the description loses its own
// parenthesised part, and ';' between patterns becomes a space. A trailing odd part is ignored.
// "Text (*.txt)|*.txt" gives "Text (*.txt)".
QString QtFilter(const std::string& filter) {
  const std::vector<std::string> parts = FilterParts(filter);
  QStringList entries;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = QString::fromStdString(parts[i + 1]).replace(';', ' ');
    entries << QString::fromStdString(parts[i]).section('(', 0, 0).trimmed() + " (" + patterns + ")";
  }
  return entries.join(";;");
}

}  // namespace

AnswerQueue<FileDialog::Answer, std::string>& FileDialog::Queue() {
  static AnswerQueue<Answer, std::string> queue("FileDialog");
  return queue;
}

void FileDialog::QueueAnswer(Answer answer) {
  Queue().Push(std::move(answer));
}

std::vector<std::string> FileDialog::TakeShownTitles() {
  return Queue().TakeAsked();
}

std::string FileDialog::FilterExtension(int index) const {
  const std::vector<std::string> parts = FilterParts(Filter);
  // Entry n has its pattern at part 2n-1, so index 2 of kDocumentFilter picks "*.rtf".
  const size_t at = static_cast<size_t>(index) * 2 - 1;
  if (index < 1 || at >= parts.size()) return "";
  const std::string& pattern = parts[at];
  const size_t dot = pattern.rfind("*.");
  if (dot == std::string::npos) return "";
  const std::string extension = pattern.substr(dot + 2);
  return extension == "*" ? "" : extension;
}

std::string FileDialog::WithFilterExtension(const std::string& name, int filterIndex) const {
  const size_t slash = name.find_last_of('/');
  const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  const std::string extension = FilterExtension(filterIndex);
  // A name whose last path part already has a dot, or that ends in '/', is left as it is.
  if (base.empty() || base.find('.') != std::string::npos || extension.empty()) return name;
  return name + "." + extension;
}

bool FileDialog::ShowOpen(QWidget* parent) {
  return Show(parent, false);
}

bool FileDialog::ShowSave(QWidget* parent) {
  return Show(parent, true);
}

bool FileDialog::Show(QWidget* parent, bool save) {
  for (;;) {
    std::optional<std::string> chosen;
    int filterIndex = FilterIndex;
    if (const auto answer = Queue().Take(DialogTitle)) {
      chosen = answer->fileName;
      filterIndex = answer->filterIndex;
    } else {
      const QString title = QString::fromLocal8Bit(DialogTitle);
      const QString start = QString::fromLocal8Bit(FileName);
      const QStringList filters = QtFilter(Filter).split(";;");
      // Preselects FilterIndex's entry, with anything below 1 taken as the first.
      QString selected = filters.value(std::max(0, FilterIndex - 1));
      const ActivateUnderWhenDone activateUnder(parent);
      // The overwrite question is asked below, through the message box wrapper.
      const QString name =
          save ? QFileDialog::getSaveFileName(parent, title, start, QtFilter(Filter), &selected,
                                              QFileDialog::DontConfirmOverwrite)
               : QFileDialog::getOpenFileName(parent, title, start, QtFilter(Filter), &selected);
      if (!name.isEmpty()) chosen = name.toLocal8Bit().toStdString();
      // A selection not found in the list makes the index 0, which is raised to 1 when stored.
      filterIndex = static_cast<int>(filters.indexOf(selected)) + 1;
    }
    // A cancel, from the user or a queued answer with no name, returns with FileName and
    // FilterIndex unchanged.
    if (!chosen || chosen->empty()) return false;
    if (save) *chosen = WithFilterExtension(*chosen, filterIndex);
    if (save && (Flags & kOverwritePrompt) && QFileInfo::exists(QString::fromLocal8Bit(*chosen))) {
      const std::string question = *chosen + " already exists.\r\nDo you want to replace it?";
      if (MessageBox::Show(parent, question, MessageBox::Buttons::YesNo,
                           DialogTitle.empty() ? "Save As" : DialogTitle,
                           MessageBox::Icon::Warning) != MessageBox::Answer::Yes)
        continue;
    }
    FileName = *chosen;
    FilterIndex = std::max(1, filterIndex);
    return true;
  }
}

}  // namespace orunel
