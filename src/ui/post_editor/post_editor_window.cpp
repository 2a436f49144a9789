/*
 * Builds and runs the post editor window: construction makes the status bar, Text1 and the hidden
 * keyboard panel, wires the keys, then Load restores placement, keyboard mode, fonts and typing
 * script. Sizes pass between pixels and twips at 15 twips a pixel. Each resize lays Text1 and the
 * panel out again through LayOutPostEditor. Closing hands the text to the host, asks when it
 * changed, then saves the placement and emits closed.
 */
#include "ui/post_editor/post_editor_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QToolBar>
#include <charconv>
#include <cmath>
#include <optional>

#include "ui/common/keyboard_state.h"
#include "ui/common/message_box.h"
#include "ui/common/session.h"
#include "ui/common/tamil_text_field.h"
#include "ui/common/virtual_keys.h"
#include "ui/common/window_placement.h"
#include "ui/post_editor/keyboard_panel.h"
#include "ui/post_editor/post_editor_host.h"
#include "ui/post_editor/post_editor_layout.h"
#include "ui/post_editor/post_editor_status_bar.h"

namespace orunel {
namespace {

// A fixed ratio whatever the screen's scale: 11175 twips opens as 745 pixels.
constexpr int kTwipsPerPixel = 15;
constexpr const char* kPlacementSection = "Settings";
constexpr const char* kTamilFace = "TAM-Vazhan";
constexpr const char* kEnglishFace = "ARIAL";

int ToTwips(int pixels) {
  return pixels * kTwipsPerPixel;
}

int ToPixels(int twips) {
  // Rounds to the nearest pixel: 7155 twips gives 477.
  return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel)));
}

// Accepts only a string that is wholly an integer: an empty value, trailing text such as "12x" or
// an overflow gives no value.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

PostEditorWindow::PostEditorWindow(Session& session, KeyboardState& keys, PostEditorHost& host,
                                   QWidget* parent)
    : QMainWindow(parent), session_(session), keys_(keys), host_(host) {
  setObjectName("frmMain");
  resize(ToPixels(11175), ToPixels(7740));
  setMinimumWidth(ToPixels(kPostEditorMinimumWidth));
  BuildCommands();
  sbStatusBar = new PostEditorStatusBar(keys_, this);
  setStatusBar(sbStatusBar);
  client_ = new QWidget(this);
  client_->setObjectName("ClientArea");
  setCentralWidget(client_);
  Text1 = new TamilTextEdit(session_.Keyboard(), TamilDispatch::ByFont, client_);
  Text1->setObjectName("Text1");
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Frame1 = new KeyboardPanel(client_);
  Frame1->hide();
  // Load comes last because it lays Text1 out against the status bar's and the panel's sizes.
  ConnectTyping();
  ConnectKeys();
  Load();
}

PostEditorWindow::~PostEditorWindow() = default;

void PostEditorWindow::Load() {
  // The host's main window geometry stands when no stored placement reads back.
  setGeometry(host_.MainWindowGeometry());
  ReadPlacement();
  LayOutText(true);
  setWindowTitle(kCaption);
  textUnchanged_ = true;
  // The stored mode decides which key set the layouts load, which menu item is checked and the
  // status line.
  const int mode = ReadKeyboardMode(session_.Settings(), session_.AppName(), kTypewriterMode);
  session_.Keyboard().OTMode = mode;
  Action("Align Left")->setChecked(true);
  engFont_ = kEnglishFace;
  tamFont_ = kTamilFace;
  // At opening Scroll Lock counts as on when toggled or held down. The text itself is shown as it is
  // whatever the keys type.
  const bool english = keys_.GetKeyState(vk::ScrollLock) != 0;
  const bool tamil99 = mode == kTamil99Mode;
  Action("mnukeytam")->setChecked(tamil99);
  Action("mnukeytype")->setChecked(!tamil99);
  if (tamil99) {
    session_.Keyboard().Layouts.LoadTamil99Keys();
  } else {
    session_.Keyboard().Layouts.LoadTypewriterKeys();  // a stored mode 2 stays 2
  }
  sbStatusBar->SetPanelText(1, LayoutStatusLine(tamil99));
  QFont font(tamFont_);
  font.setPointSize(12);
  Text1->setFont(font);
  // Applied after Text1's font is set, since Tamil typing takes the box's own font.
  ApplyTypingScript(english);
  Frame1->SetCharacterKeyFace(curFont_);
}

// The placement the window had when it last closed, when there is one.
void PostEditorWindow::ReadPlacement() {
  SettingsStore& store = session_.Settings();
  const std::string& app = session_.AppName();
  const auto left = ParseInt(store.GetSetting(app, kPlacementSection, "MainLeft", ""));
  const auto top = ParseInt(store.GetSetting(app, kPlacementSection, "MainTop", ""));
  const auto width = ParseInt(store.GetSetting(app, kPlacementSection, "MainWidth", ""));
  const auto height = ParseInt(store.GetSetting(app, kPlacementSection, "MainHeight", ""));
  // All four values must parse and the size be positive; otherwise the host's geometry stays.
  if (!left || !top || !width || !height || *width <= 0 || *height <= 0) return;
  // Stored on another screen or scale (or damaged): fitted to the screen as it is now, so that the
  // window is neither off every screen nor larger than it.
  setGeometry(FittedToScreen(QRect(ToPixels(*left), ToPixels(*top), ToPixels(*width), ToPixels(*height))));
}

QString PostEditorWindow::LayoutStatusLine(bool tamil99) {
  return QString::fromLatin1(tamil99 ? "Tamil99 Based Keyboard" : "Tamil Typewriter Based Keyboard") +
         QStringLiteral(" - Set 'SCROLL' On for English");
}

std::string PostEditorWindow::TamText() const {
  return Text1->TamText();
}

void PostEditorWindow::SetTamText(const std::string& tamText) {
  Text1->SetTamText(tamText);
}

ScriptText PostEditorWindow::Runs() const {
  return Text1->Runs();
}

void PostEditorWindow::SetRuns(const ScriptText& text) {
  Text1->SetRuns(text);
}

void PostEditorWindow::LayOutText(bool recomputeWidth) {
  PostEditorLayoutInput in;
  // The layout works in twips on the outer frame size.
  in.windowWidth = ToTwips(frameGeometry().width());
  in.windowHeight = ToTwips(frameGeometry().height());
  in.statusBarHeight = sbStatusBar ? ToTwips(sbStatusBar->height()) : 0;
  in.toolBarHeight = tbToolBar ? ToTwips(tbToolBar->height()) : 0;
  // The panel's keys are as large as their captions need in the font in use.
  in.panelHeight = ToTwips(Frame1->height());
  in.panelWidth = ToTwips(Frame1->width());
  in.keyboardShown = keyboardShown_;
  // The last height lets a window too low for the bars keep Text1's height instead of a negative
  // one.
  in.previousText1Height = text1Height_;
  const PostEditorLayout out = LayOutPostEditor(in);
  text1Height_ = out.text1Height;
  // Text1 stands 480 twips from the top of the window's client area, under the 420-twip toolbar.
  const int top = ToPixels(kText1Top - 420);
  const int width = recomputeWidth ? ToPixels(out.text1Width) : Text1->width();
  Text1->setGeometry(0, top, width, ToPixels(out.text1Height));
  // The panel goes right under Text1, placed across by panelLeft; while hidden it is not moved.
  if (keyboardShown_) Frame1->move(ToPixels(out.panelLeft), top + ToPixels(out.text1Height));
}

void PostEditorWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Below 7155 twips the window is widened back to 477 pixels of frame, less the frame's border
  // width since resize takes the inner size, and nothing is laid out at the narrow width.
  if (ToTwips(frameGeometry().width()) < kPostEditorMinimumWidth) {
    resize(ToPixels(kPostEditorMinimumWidth) - (frameGeometry().width() - width()), height());
    return;
  }
  LayOutText(true);
}

void PostEditorWindow::closeEvent(QCloseEvent* event) {
  // Every close request hands the text back first, also one the user then cancels. A text the pane
  // refuses keeps the editor open, with the text, whatever the close request.
  if (!host_.HandBack(Runs())) {
    event->ignore();
    return;
  }
  // Only a changed text asks; any answer but Yes keeps the window open, the text already handed
  // back.
  if (!textUnchanged_ &&
      MessageBox::Show(this, kExitQuestion, MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes) {
    event->ignore();
    return;
  }
  qu();
  event->accept();
  // This ends the local event loop of RunPostEditorModal.
  emit closed();
}

void PostEditorWindow::qu() {
  host_.CloseOtherWindows(this);
  // A minimised window's geometry is not stored, so the last stored placement remains.
  if (isMinimized()) return;
  SettingsStore& store = session_.Settings();
  const std::string& app = session_.AppName();
  const QRect place = geometry();
  store.SaveSetting(app, kPlacementSection, "MainLeft", std::to_string(ToTwips(place.left())));
  store.SaveSetting(app, kPlacementSection, "MainTop", std::to_string(ToTwips(place.top())));
  store.SaveSetting(app, kPlacementSection, "MainWidth", std::to_string(ToTwips(place.width())));
  store.SaveSetting(app, kPlacementSection, "MainHeight", std::to_string(ToTwips(place.height())));
}

void PostEditorWindow::mnuFileNew_Click() {
  if (!textUnchanged_ &&
      MessageBox::Show(this, kClearQuestion, MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes)
    return;
  sbStatusBar->clearMessage();
  Text1->SetTamText("");
  QFont font = Text1->font();
  font.setPointSize(12);
  font.setFamily(kTamilFace);  // whatever the Scroll Lock state; the English face stays
  Text1->setFont(font);
  tamFont_ = kTamilFace;
  // Reapplies the script in force so the typing format follows the restored Tamil face.
  ApplyTypingScript(typesEnglish_);
  QPalette palette = Text1->palette();
  palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
  Text1->setPalette(palette);
  setWindowTitle(kCaption);
  textUnchanged_ = true;
}

void PostEditorWindow::mnuFileExit_Click() {
  close();
}

bool PostEditorWindow::event(QEvent* event) {
  // The base class handles the event first; Form_Activate runs on activation whatever it returned.
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::WindowActivate) Form_Activate();
  return handled;
}

void PostEditorWindow::Form_Activate() {
  // ActivationCount lives in the session, so Caps Lock is copied onto the panel's Caps key once
  // per program run, not once per editor.
  if (session_.ActivationCount == 0) {
    const bool capsLockOn = keys_.GetKeyState(vk::CapsLock) != 0;
    ShowKeyboard(keyboard_.TakeCapsLock(capsLockOn, CaptionSetInForce()));
    ++session_.ActivationCount;
  }
  // Per window: each new editor calls mnuhelpkey_Click on its first activation.
  if (!firstActivationDone_) {
    mnuhelpkey_Click();
    firstActivationDone_ = true;
  }
}

bool PostEditorWindow::ScrollLockOn() const {
  // Toggled only, so a held Scroll Lock that is not toggled reads as off here, unlike the opening
  // check in Load.
  return keys_.ToggledOnly(vk::ScrollLock);
}

std::optional<CaptionSet> PostEditorWindow::CaptionSetInForce() const {
  // Follows Scroll Lock and the keyboard mode; it may be empty.
  return CaptionSetFor(ScrollLockOn(), session_.Keyboard().OTMode);
}

void PostEditorWindow::ShowKeyboard(const CharacterKeys& given) {
  Frame1->ShowKeyboard(keyboard_, given);
}

QAction* PostEditorWindow::Action(const char* name) const {
  // Looks actions up by object name; a name with no action gives null.
  return findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace orunel
