#include "ui/workbench/main_commands.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextCharFormat>
#include <QTextEdit>

#include "ui/common/height_bound.h"
#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/session.h"
#include "ui/workbench/frm_opt.h"
#include "ui/workbench/frmtrans_pre.h"
#include "ui/workbench/main_menus.h"
#include "ui/workbench/main_window_host.h"

namespace orunel {

bool IsBlankSelection(const std::string& selected) {
  if (selected == "\r\n") return true;
  return selected.find_first_not_of(' ') == std::string::npos;
}

MainCommands::MainCommands(FrmtransPre& window, Session& session)
    : QObject(&window), Files(window), window_(window), session_(session) {
  setObjectName("MainCommands");
  Files.DefaultFont = window_.EnglishPane().Editor()->font().family().toStdString();
  Files.Status = [this](const std::string& text) { window_.SetTextStatus(text); };
  Connect("MnuNew", &MainCommands::MnuNew_Click);
  Connect("New", &MainCommands::MnuNew_Click);
  Connect("MnuClose", &MainCommands::MnuNew_Click);
  Connect("MnuOpen", &MainCommands::MnuOpen_Click);
  Connect("Open", &MainCommands::MnuOpen_Click);
  Connect("MnuSave", &MainCommands::MnuSave_Click);
  Connect("Save", &MainCommands::MnuSave_Click);
  Connect("MnuSaveTamil", &MainCommands::MnuSaveTamil_Click);
  Connect("SaveT", &MainCommands::MnuSaveTamil_Click);
  Connect("PEng", &MainCommands::PEng_Click);
  Connect("ep", &MainCommands::PEng_Click);
  Connect("pTamil", &MainCommands::pTamil_Click);
  Connect("tp", &MainCommands::pTamil_Click);
  Connect("MnuOpt", &MainCommands::MnuOpt_Click);
  Connect("Pref", &MainCommands::MnuOpt_Click);
  Connect("MnuContents", &MainCommands::MnuContents_Click);
  // The face of the Print button does nothing; only its menu prints.
  if (QAction* print = FindCommand(window_, "Print")) print->setEnabled(true);

  english_ = &window_.EnglishPane();
  englishViewport_ = window_.EnglishPane().Editor()->viewport();
  addWord_ = FindCommand(window_, "mnueditadd");
  changeMeaning_ = FindCommand(window_, "MnuCMean");
  editMenu_ = window_.findChild<QMenu*>("mnuedit");
  QTextEdit* english = window_.EnglishPane().Editor();
  const std::pair<const char*, void (QTextEdit::*)()> edits[] = {
      {"mnueditundo", &QTextEdit::undo}, {"mnueditcut", &QTextEdit::cut}, {"Cut", &QTextEdit::cut},
      {"mnueditcopy", &QTextEdit::copy}, {"Copy", &QTextEdit::copy},      {"mnueditpaste", &QTextEdit::paste},
      {"Paste", &QTextEdit::paste}};
  // The edit commands always act on the English pane, whichever pane has the focus.
  for (const auto& [name, edit] : edits) {
    if (QAction* action = FindCommand(window_, name)) {
      action->setEnabled(true);
      connect(action, &QAction::triggered, english, edit);
    }
  }

  const std::pair<const char*, int> sizes[] = {{"size1", 12}, {"size2", 14}, {"size3", 16}, {"size4", 18}};
  for (const auto& [name, points] : sizes) {
    if (QAction* action = FindCommand(window_, name)) {
      action->setEnabled(true);
      connect(action, &QAction::triggered, this, [this, points = points] { FontSize_Click(points); });
    }
  }
  if (QAction* sizeMenu = FindCommand(window_, "mnueditfont")) sizeMenu->setEnabled(true);

  // The pane's own context menu gives way to the Edit menu.
  english->setContextMenuPolicy(Qt::PreventContextMenu);
  english->viewport()->installEventFilter(this);
  connect(english, &QTextEdit::selectionChanged, this, &MainCommands::UpdateAddWord);
}

void MainCommands::Connect(const char* name, void (MainCommands::*command)()) {
  QAction* action = FindCommand(window_, name);
  if (!action) return;
  action->setEnabled(true);
  connect(action, &QAction::triggered, this, [this, command] {
    // What Open or a paste said of the text belongs to them: the next command's messages replace it.
    window_.EndTextStatus();
    (this->*command)();
  });
}

void MainCommands::StopTranslation() {
  // A command that replaces what a running translation works on stops it first; the run ends at its
  // next check, right after this command returns to it.
  if (window_.Translation && window_.Translation->Engine().Running())
    window_.Translation->Engine().RequestStop();
}

void MainCommands::MnuNew_Click() {
  StopTranslation();
  // An opened file's fonts leave with its text: both panes type in their own fonts again.
  for (RichTextBox* pane : {&window_.EnglishPane(), &window_.TamilPane()}) {
    pane->Editor()->setCurrentCharFormat(QTextCharFormat());
    pane->SetText("");
    Files.ForgetFile(*pane);
  }
}

void MainCommands::MnuOpen_Click() {
  StopTranslation();
  Files.Open(window_.EnglishPane());
}

void MainCommands::MnuSave_Click() {
  Files.Save(window_.EnglishPane(), "Save English Content");
}

void MainCommands::MnuSaveTamil_Click() {
  Files.Save(window_.TamilPane(), "Save Tamil Content");
}

void MainCommands::PEng_Click() {
  Files.Print(window_.EnglishPane(), "Print English Content");
}

void MainCommands::pTamil_Click() {
  // Its own title, not whatever the last file or print dialog had.
  Files.Print(window_.TamilPane(), "Print Tamil Content");
}

void MainCommands::FontSize_Click(int points) {
  QFont font = window_.EnglishPane().Editor()->font();
  font.setPointSize(points);
  SetFontWithinBound(*window_.EnglishPane().Editor(), font, &window_);
}

void MainCommands::MnuOpt_Click() {
  ShowFrmOpt(session_, &window_);
}

void MainCommands::MnuContents_Click() {
  const std::filesystem::path folder = session_.ProgramFolder();
  const auto notShown = [window = QPointer<QWidget>(&window_), folder] {
    if (!window) return;
    MessageBox::Show(window, HelpNotOpenedMessage(folder), MessageBox::Buttons::Ok, MessageBox::kTitle,
                     MessageBox::Icon::Information);
  };
  const auto start = [this, &notShown](const CommandLine& command) {
    return StartHelpViewer(command, notShown);
  };
  if (OpenHelpDocument(folder, start)) return;
  notShown();
}

bool MainCommands::eventFilter(QObject* watched, QEvent* event) {
  if (watched == englishViewport_ && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton && mouse->buttons() == Qt::RightButton)
      rtf_RightClick(mouse->globalPosition().toPoint());
  }
  return QObject::eventFilter(watched, event);
}

void MainCommands::rtf_RightClick(const QPoint& globalPos) {
  if (!english_) return;
  rightClickEnabled_ = !IsBlankSelection(english_->SelText());
  UpdateAddWord();
  if (rightClickEnabled_ && editMenu_) editMenu_->popup(globalPos);
}

// Add Word and Change Meaning work on the selection they find: each is on only while a right-click
// enabled it and the selection is still not blank.
void MainCommands::UpdateAddWord() {
  if (!english_) return;
  const bool enabled = rightClickEnabled_ && !IsBlankSelection(english_->SelText());
  if (addWord_) addWord_->setEnabled(enabled);
  if (changeMeaning_) changeMeaning_->setEnabled(enabled);
}

}  // namespace orunel
