#include "ui/workbench/frmtrans_pre.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTextEdit>
#include <QTime>
#include <QToolBar>
#include <cmath>

#include "ui/common/keyboard_state.h"
#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/session.h"
#include "ui/common/steady_carets.h"
#include "ui/common/tam_clipboard.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/common/virtual_keys.h"
#include "ui/common/window_placement.h"
#include "ui/maintenance/frm_verb.h"
#include "ui/workbench/developer_commands.h"
#include "ui/workbench/edit_tamil_command.h"
#include "ui/workbench/find_spell_commands.h"
#include "ui/workbench/main_commands.h"
#include "ui/workbench/main_icon_frames.h"
#include "ui/workbench/main_menus.h"
#include "ui/workbench/main_window_host.h"
#include "ui/workbench/reading_keys.h"
#include "ui/workbench/status_clock.h"
#include "ui/workbench/toolbar_icons.h"
#include "ui/workbench/twips.h"
#include "ui/workbench/unsaved_text.h"
#include "ui/workbench/word_commands.h"
#include "ui/workbench/workbench.h"

namespace orunel {
namespace {

constexpr int kMinimumWidthTwips = 7155;
constexpr int kPaneWidthAllowanceTwips = 125;
constexpr int kRightMarginAllowanceTwips = 250;
constexpr int kIconIntervalMs = 200;
constexpr int kWindowManagerGraceMs = 400;

// The clock shows minutes: it is updated just after each minute begins.
int MsToNextMinute() {
  const QTime now = QTime::currentTime();
  return (60 - now.second()) * 1000 - now.msec() + 50;
}

QLabel* AddPanel(QStatusBar& bar, const char* name, int widthTwips, bool permanent) {
  auto* panel = new QLabel(&bar);
  panel->setObjectName(name);
  panel->setMinimumWidth(Twips(widthTwips));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  if (permanent) {
    panel->setAlignment(Qt::AlignCenter);
    bar.addPermanentWidget(panel);
  } else {
    bar.addWidget(panel, std::string_view(name) == "Panel1" ? 1 : 0);
  }
  return panel;
}

}  // namespace

FrmtransPre::FrmtransPre(Session& session, Workbench& workbench) : session_(session), workbench_(workbench) {
  setObjectName("FrmtransPre");
  setAttribute(Qt::WA_DeleteOnClose);
  // Keys are meant for the text: a toolbar button given the focus hands it to the English pane.
  Toolbar1 = BuildMainMenus(*this, [this] {
    if (rtf) rtf->setFocus(Qt::OtherFocusReason);
  });
  ApplyToolbarIcons(*Toolbar1, session_.ProgramFolder());
  BuildPanes();
  BuildStatusBar();
  connect(Text1, &RichTextBox::pasteLeftOut, this,
          [this](int leftOut) { SetTextStatus(LeftOutStatusText(leftOut)); });
  connect(rtf->Editor(), &QTextEdit::textChanged, this, &FrmtransPre::EndTextStatus);
  connect(Text1->Editor(), &QTextEdit::textChanged, this, &FrmtransPre::EndTextStatus);
  Translation = std::make_unique<MainWindowHost>(*this, session_);
  EnableOwnCommands();
  ConnectWordCommands(*this, session_);
  ConnectFindAndSpellCommands(*this, session_);
  ConnectDeveloperCommands(*this, session_);
  ConnectEditTamilCommand(*this, session_, workbench_);
  Commands = new MainCommands(*this, session_);
  Unsaved = std::make_unique<UnsavedText>(*this, *Commands);
  setGeometry(Twips(495), Twips(840), Twips(8685), Twips(5670));

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setObjectName("CommAbort");
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &FrmtransPre::CommAbort_Click);

  setWindowIcon(MainIconFrames()[0]);
  Timer1.setParent(this);  // found by its name, like the window's other controls
  Timer1.setObjectName("Timer1");
  Timer1.setInterval(kIconIntervalMs);
  connect(&Timer1, &QTimer::timeout, this, &FrmtransPre::Timer1_Timer);
  Timer1.start();
  clockTimer_.setSingleShot(true);
  connect(&clockTimer_, &QTimer::timeout, this, &FrmtransPre::UpdateClock);
  UpdateClock();
  // The keyboard tells when Num Lock changes; nothing is polled.
  KeyboardState& keys = session_.LockKeys();
  ShowNumLock(keys.GetKeyState(vk::NumLock) % 2 != 0);
  numLockListener_ = keys.AddLockListener([this](int key, bool on) {
    if (key == vk::NumLock) ShowNumLock(on);
  });

  LoadWindow();
}

FrmtransPre::~FrmtransPre() {
  session_.LockKeys().RemoveLockListener(numLockListener_);
}

void FrmtransPre::BuildPanes() {
  paneArea_ = new QWidget(this);
  paneArea_->setObjectName("PaneArea");
  setCentralWidget(paneArea_);
  paneArea_->installEventFilter(this);

  rtf = new RichTextBox(paneArea_);
  rtf->setObjectName("rtf");
  QFont english("MS Sans Serif");
  english.setStyleHint(QFont::SansSerif);
  english.setPointSize(12);
  rtf->setFont(english);
  rtf->setGeometry(0, 0, Twips(8655), Twips(2295));

  Text1 = new RichTextBox(paneArea_);
  Text1->setObjectName("Text1");
  Text1->setFont(TamFont(kTamilPointSize));
  Text1->SetTextKind(ByteTextKind::Tam);
  Text1->Editor()->installEventFilter(new ReadingKeys(Text1));
  Text1->Editor()->setTabChangesFocus(true);
  Text1->setGeometry(0, Twips(2640 - 360), Twips(8655), Twips(2175));

  rtf2 = new RichTextBox(paneArea_);
  rtf2->setObjectName("rtf2");
  rtf2->setGeometry(0, Twips(4800 - 360), Twips(8655), Twips(495));
  // The clause pane shows the run's analysis: read and copied, never typed into, as the Tamil pane.
  rtf2->Editor()->installEventFilter(new ReadingKeys(rtf2));
  rtf2->Editor()->setTabChangesFocus(true);
  setTabOrder(rtf, Text1);
  setTabOrder(Text1, rtf2);
}

void FrmtransPre::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("StatusBar1");
  bar->setSizeGripEnabled(true);
  panels_[0] = AddPanel(*bar, "Panel1", 3825, false);
  panels_[1] = AddPanel(*bar, "Panel2", 1650, false);
  panels_[2] = AddPanel(*bar, "Panel3", 1440, true);
  panels_[3] = AddPanel(*bar, "Panel4", 1440, true);
}

void FrmtransPre::EnableOwnCommands() {
  // The commands this window carries so far; the others stay disabled until they exist.
  if (QAction* exit = FindCommand(*this, "MnuExit")) {
    exit->setEnabled(true);
    connect(exit, &QAction::triggered, this, &QWidget::close);
  }
  if (QAction* credits = FindCommand(*this, "MnuDevinfo")) {
    credits->setEnabled(true);
    connect(credits, &QAction::triggered, this, [this] { workbench_.Credits(this); });
  }
  for (const char* name : {"MnuTrans", "Trans"}) {
    if (QAction* translate = FindCommand(*this, name)) {
      translate->setEnabled(true);
      connect(translate, &QAction::triggered, this, &FrmtransPre::MnuTrans_Click);
    }
  }
  if (QAction* modifier = FindCommand(*this, "ChkMod")) {
    modifier->setEnabled(true);
    connect(modifier, &QAction::triggered, this, [this] {
      workbench_.Modifier(this, [this](std::string word, std::string suffix, std::int16_t objectType) {
        return Translation->JoinCaseSuffix(std::move(word), std::move(suffix), objectType);
      });
    });
  }
  // Verb Addition: the verb wizard with empty boxes, NewWordType 1 while it is open.
  for (const char* name : {"MnuVerb", "VAdd"}) {
    if (QAction* verb = FindCommand(*this, name)) {
      verb->setEnabled(true);
      connect(verb, &QAction::triggered, this, [this] {
        session_.NewWordType = 1;
        ShowFrmVerb(session_, this, "");
        session_.NewWordType = 0;
      });
    }
  }
  if (QAction* about = FindCommand(*this, "Mnuabout")) {
    about->setEnabled(true);
    connect(about, &QAction::triggered, this, [this] { workbench_.About(this); });
  }
}

void FrmtransPre::LoadWindow() {
  Dictionary& dictionary = session_.Dict();
  if (dictionary.DictOpened == 0) dictionary.OpenDictionary();
  std::string problems;
  // Every lookup would find nothing without a dictionary; say so instead of failing silently.
  if (dictionary.DictOpened == 0)
    problems = "The dictionary could not be opened (" + dictionary.LastOpenError() + ")";
  if (!TamFontLoaded())
    problems += std::string(problems.empty() ? "" : "; ") + "the Tamil font " + kTamFontFamily +
                " could not be loaded";
  if (!problems.empty()) SetStatusPanelText(1, problems);
}

void FrmtransPre::ShowMaximised() {
  showMaximized();
  QTimer::singleShot(kWindowManagerGraceMs, this, [this] {
    const QScreen* where = screen();
    if (!where || !isMaximized()) return;
    const QRect room = ScreenRoom(*where);
    const QRect frame = frameGeometry();
    if (frame.width() < room.width() * 9 / 10 || frame.height() < room.height() * 9 / 10) setGeometry(room);
  });
}

std::string FrmtransPre::StatusPanelText(int panel) const {
  if (panel < 1 || panel > 4) return "";
  return QStringToBytes(panels_[panel - 1]->text());
}

void FrmtransPre::SetStatusPanelText(int panel, const std::string& text) {
  if (panel < 1 || panel > 4) return;
  if (panel == 1) textStatus_ = false;
  panels_[panel - 1]->setText(BytesToQString(text));
}

void FrmtransPre::SetTextStatus(const std::string& text) {
  SetStatusPanelText(1, text);
  textStatus_ = true;
}

void FrmtransPre::EndTextStatus() {
  if (!textStatus_) return;
  SetStatusPanelText(1, "");
}

void FrmtransPre::SetProgressRange(int min, int max) {
  ProgressBar1.Min = min;
  ProgressBar1.Max = max;
}

void FrmtransPre::SetProgressValue(int value) {
  ProgressBar1.Value = value;
}

void FrmtransPre::UpdateClock() {
  panels_[2]->setText(ClockText(QLocale::system(), QTime::currentTime()));
  clockTimer_.start(MsToNextMinute());
}

void FrmtransPre::ShowNumLock(bool on) {
  panels_[3]->setText(on ? "NUM" : "");
}

// Lock keys that reach the window: where the platform cannot tell the keyboard's state, the window's
// presses are what the Num Lock panel follows.
void FrmtransPre::keyPressEvent(QKeyEvent* event) {
  const int key = VirtualKeyFromQtKey(event->key());
  if (key == vk::NumLock || key == vk::CapsLock || key == vk::ScrollLock)
    session_.LockKeys().KeyPressed(key, event->isAutoRepeat());
  QMainWindow::keyPressEvent(event);
}

void FrmtransPre::keyReleaseEvent(QKeyEvent* event) {
  const int key = VirtualKeyFromQtKey(event->key());
  if (key == vk::NumLock || key == vk::CapsLock || key == vk::ScrollLock)
    session_.LockKeys().KeyReleased(key);
  QMainWindow::keyReleaseEvent(event);
}

void FrmtransPre::Timer1_Timer() {
  // A hidden window (the post editor is open) shows no icon anywhere; the frames run on all the same.
  if (isVisible()) setWindowIcon(MainIconFrames()[static_cast<size_t>(iconFrame_)]);
  iconFrame_ = (iconFrame_ + 1) % kIconFrameCount;
}

void FrmtransPre::CommAbort_Click() {
  abortRequested_ = true;
}

void FrmtransPre::MnuTrans_Click() {
  // Without a dictionary every word of every sentence would be reported missing: say it once.
  if (!Translation->Engine().Running() && !session_.Dict().EnsureOpen()) {
    const std::string why =
        "No dictionary is open, so nothing can be translated (" + session_.Dict().LastOpenError() + ")";
    SetStatusPanelText(1, why);
    MessageBox::Show(this, why);
    return;
  }
  bool ran = false;
  {
    // The panes' carets keep still while the run works between events.
    const SteadyCarets steady;
    ran = Translation->Engine().TranslateCommand();
  }
  Translation->FlushPaneUpdates();
  if (const std::string note = Translation->TakeSkippedTamilNote(); ran && !note.empty())
    SetStatusPanelText(1, StatusPanelText(1) + note);
  // What the run said of itself belongs to it: the next command or change of the text ends it, as it
  // ends what Open said ("Translation completed" stood through New, Open, Save and typing).
  if (ran && !Translation->Engine().Running()) textStatus_ = true;
  if (closeAfterRun_ && !Translation->Engine().Running()) close();
}

void FrmtransPre::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Too narrow springs back; a minimised or maximised window keeps the width it has.
  const bool sized = windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
  if (!sized && width() < Twips(kMinimumWidthTwips)) resize(Twips(kMinimumWidthTwips), height());
  LayOutPanes();
}

bool FrmtransPre::eventFilter(QObject* watched, QEvent* event) {
  if (watched == paneArea_ && event->type() == QEvent::Resize) LayOutPanes();
  return QMainWindow::eventFilter(watched, event);
}

void FrmtransPre::LayOutPanes() {
  const int paneWidth = std::max(1, frameGeometry().width() - Twips(kPaneWidthAllowanceTwips));
  // The English and Tamil panes share what the clause pane leaves of the room between the toolbar and
  // the status bar. (The design set 700 twips aside for title bar, borders and menu bar; here the room
  // is measured.) Without room they keep their heights.
  const int room = statusBar()->y() - (Toolbar1->geometry().bottom() + 1);
  const double h = std::floor((room - rtf2->height()) / 2.0);
  const int paneHeight = h > 0 ? static_cast<int>(h) : rtf->height();
  const int tamilHeight = h > 0 ? static_cast<int>(h) : Text1->height();
  rtf->setGeometry(0, 0, paneWidth, paneHeight);
  Text1->setGeometry(0, rtf->y() + rtf->height(), paneWidth, tamilHeight);
  rtf2->setGeometry(0, Text1->y() + Text1->height(), paneWidth, rtf2->height());
  const int margin = rtf->width() - Twips(kRightMarginAllowanceTwips);
  for (RichTextBox* pane : {rtf, Text1, rtf2}) pane->SetRightMargin(margin);
}

void FrmtransPre::closeEvent(QCloseEvent* event) {
  // A translation between two sentences stops first; the window closes when its run has ended.
  if (Translation && Translation->Engine().Running()) {
    Translation->Engine().RequestStop();
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  // Changed text is offered to be saved first: Cancel, or a save that did not happen, keeps the window.
  if (!ending_ && Unsaved && !Unsaved->MayClose()) {
    closeAfterRun_ = false;
    event->ignore();
    return;
  }
  event->accept();
  if (ending_) return;
  ending_ = true;
  // Whatever runs ends with the window: a translation between two sentences stops at its next check.
  abortRequested_ = true;
  Timer1.stop();
  if (workbench_.EndProgram) workbench_.EndProgram();
}

}  // namespace orunel
