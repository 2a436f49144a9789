#pragma once
// The main window's file, edit, utility and help commands: New and Close All, Open, Save, Print, the
// English pane's edit commands and font sizes, the right-click menu, Preferences and Help Contents.
// Each command is the triggered slot of its menu item and toolbar button.
#include <QObject>
#include <QPointer>
#include <functional>

#include "ui/common/help_opener.h"
#include "ui/workbench/pane_files.h"

class QAction;
class QMenu;

namespace orunel {

class FrmtransPre;
class RichTextBox;
class Session;

class MainCommands : public QObject {
  Q_OBJECT

 public:
  MainCommands(FrmtransPre& window, Session& session);

  PaneFiles Files;
  // Starts the program that shows the help page, and tells when it ends without having shown it;
  // tests replace it.
  std::function<bool(const CommandLine&, OpenerFailed)> StartHelpViewer = StartOpener;

  void MnuNew_Click();
  void MnuOpen_Click();
  void MnuSave_Click();
  void MnuSaveTamil_Click();
  void PEng_Click();
  void pTamil_Click();
  void FontSize_Click(int points);
  void MnuOpt_Click();
  void MnuContents_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Connect(const char* name, void (MainCommands::*command)());
  void StopTranslation();
  // Right-click in the English pane: Add Word and Change Meaning follow the selection.
  void rtf_RightClick(const QPoint& globalPos);
  void UpdateAddWord();

  FrmtransPre& window_;
  Session& session_;
  // Kept apart from the window: the pane sends events and signals while the window is taken down.
  QPointer<RichTextBox> english_;
  QPointer<QWidget> englishViewport_;
  QPointer<QAction> addWord_;
  QPointer<QAction> changeMeaning_;
  QPointer<QMenu> editMenu_;
  // Set by a right-click on a non-blank selection, cleared by one on a blank selection.
  bool rightClickEnabled_ = false;
};

// A selection the right-click menu counts as blank: exactly one line break, or only blanks.
bool IsBlankSelection(const std::string& selected);

}  // namespace orunel
