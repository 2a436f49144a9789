/*
 * Keeps a changed flag and a file name for each pane, and builds the window title from them. Edits
 * set the flag through textChanged. The Saved callback and the New, Close and Open actions clear
 * it through Mark, which also records the English document, so a later Open can be recognised by a
 * new document. MayClose walks the panes, English first, and offers each changed one to be saved.
 */
#include "ui/workbench/unsaved_text.h"

#include <QAction>
#include <QFileInfo>
#include <QTextDocument>
#include <QTextEdit>

#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/workbench/frmtrans_pre.h"
#include "ui/workbench/main_commands.h"
#include "ui/workbench/main_menus.h"

namespace orunel {

UnsavedText::UnsavedText(FrmtransPre& window, MainCommands& commands)
    : QObject(&window), window_(window), commands_(commands) {
  panes_[0].box = &window.EnglishPane();
  panes_[1].box = &window.TamilPane();
  englishDocument_ = window.EnglishPane().Editor()->document();
  for (Pane& pane : panes_)
    connect(pane.box->Editor(), &QTextEdit::textChanged, this, [this, &pane] {
      pane.changed = true;
      ShowTitle();
    });
  // The save commands report each save here; the destructor clears it so that no save reaches a
  // destroyed object.
  commands_.Files.Saved = [this](const RichTextBox& box, const std::string& fileName) {
    Mark(*Of(box).box, fileName);
  };
  // New and Close All both leave empty panes tied to no file, so both panes are marked unchanged
  // with no name.
  for (const char* name : {"MnuNew", "New", "MnuClose"})
    if (QAction* action = FindCommand(window, name))
      connect(action, &QAction::triggered, this, &UnsavedText::AfterNew);
  for (const char* name : {"MnuOpen", "Open"})
    if (QAction* action = FindCommand(window, name))
      connect(action, &QAction::triggered, this, &UnsavedText::AfterOpen);
  ShowTitle();
}

UnsavedText::~UnsavedText() {
  commands_.Files.Saved = nullptr;
}

UnsavedText::Pane& UnsavedText::Of(const RichTextBox& box) {
  // Any box other than the English pane counts as the Tamil one.
  return &box == panes_[0].box ? panes_[0] : panes_[1];
}

const UnsavedText::Pane& UnsavedText::Of(const RichTextBox& box) const {
  return &box == panes_[0].box ? panes_[0] : panes_[1];
}

bool UnsavedText::Changed(const RichTextBox& box) const {
  const Pane& pane = Of(box);
  // A pane typed into and then emptied, tied to no file, counts as unchanged; the same empty pane
  // opened from a file counts as changed.
  return pane.changed && !(pane.fileName.empty() && box.Editor()->document()->isEmpty());
}

QString UnsavedText::Title() const {
  QString title = QString::fromLatin1(MessageBox::kTitle);
  const std::string& file = panes_[0].fileName;
  if (!file.empty()) title += " - " + QFileInfo(QString::fromLocal8Bit(file)).fileName();
  if (Changed(*panes_[0].box) || Changed(*panes_[1].box)) title += QLatin1Char('*');
  return title;
}

void UnsavedText::ShowTitle() {
  const QString title = Title();
  if (window_.windowTitle() != title) window_.setWindowTitle(title);
}

void UnsavedText::Mark(RichTextBox& box, const std::string& fileName) {
  Pane& pane = Of(box);
  pane.changed = false;
  pane.fileName = fileName;
  if (&pane == &panes_[0]) englishDocument_ = box.Editor()->document();
  ShowTitle();
}

// Open shows the file by putting a new document into the English pane; a cancelled or refused Open
// leaves the old one, and the pane as it was.
void UnsavedText::AfterOpen() {
  RichTextBox& english = *panes_[0].box;
  // A new document means the Open went through, so the dialog's file name becomes the pane's name.
  if (english.Editor()->document() != englishDocument_) Mark(english, commands_.Files.CD.FileName);
}

void UnsavedText::AfterNew() {
  for (Pane& pane : panes_) Mark(*pane.box, "");
}

bool UnsavedText::MayClose() {
  for (Pane& pane : panes_)
    if (Changed(*pane.box) && !Offer(pane)) return false;
  return true;
}

bool UnsavedText::Offer(Pane& pane) {
  const bool english = &pane == &panes_[0];
  const std::string question =
      std::string("Save changes to the ") + (english ? "English" : "Tamil") + " text before closing?";
  switch (MessageBox::Show(&window_, question, MessageBox::Buttons::SaveDiscardCancel, MessageBox::kTitle,
                           MessageBox::Icon::Warning)) {
    case MessageBox::Answer::Discard:
      return true;
    case MessageBox::Answer::Save:
      // The dialog proposes the file the text came from, if any.
      if (!pane.fileName.empty()) commands_.Files.CD.FileName = pane.fileName;
      if (english)
        commands_.MnuSave_Click();
      else
        commands_.MnuSaveTamil_Click();
      // A completed save clears the flag through Saved; a cancelled or failed save leaves it set.
      return !Changed(*pane.box);
    default:
      // Cancel, or closing the message box, keeps the window open.
      return false;
  }
}

}  // namespace orunel
