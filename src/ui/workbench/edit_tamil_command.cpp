#include "ui/workbench/edit_tamil_command.h"

#include <QAction>

#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/session.h"
#include "ui/common/window_order.h"
#include "ui/post_editor/post_editor_host.h"
#include "ui/post_editor/post_editor_modal.h"
#include "ui/post_editor/post_editor_window.h"
#include "ui/workbench/frmtrans_pre.h"
#include "ui/workbench/main_menus.h"
#include "ui/workbench/workbench.h"

namespace orunel {
namespace {

// The pane's line breaks are CR LF; the editor's paragraphs are separated by LF.
std::string WithNewlines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i] == '\r' ? '\n' : text[i];
  }
  return out;
}

// The main window as the post editor sees it.
class MainWindowEditorHost final : public PostEditorHost {
 public:
  MainWindowEditorHost(FrmtransPre& window, Workbench& workbench) : window_(window), workbench_(workbench) {}

  QRect MainWindowGeometry() const override { return window_.geometry(); }

  bool HandBack(const ScriptText& text) override {
    // The text as the pane has it stays untouched: the pane keeps its formats, and is not changed.
    if (text == window_.TamilPane().ScriptRuns().Mapped(WithNewlines)) return true;
    if (window_.TamilPane().SetScriptRuns(text)) return true;
    MessageBox::Show(&window_,
                     "The edited text is too long for the Tamil pane to lay out; the pane keeps its text "
                     "and the editor stays open with yours.",
                     MessageBox::Buttons::Ok, MessageBox::kTitle, MessageBox::Icon::Warning);
    return false;
  }

  void CloseOtherWindows(QWidget* editor) override {
    for (QWidget* other : OpenWindowsNewestFirst())
      if (other != editor && other != &window_) other->close();  // one that refuses stays
  }

  void ShowCredits(QWidget* editor) override { workbench_.CreditsModal(editor); }

 private:
  FrmtransPre& window_;
  Workbench& workbench_;
};

}  // namespace

void EditTamilText(FrmtransPre& window, Session& session, Workbench& workbench) {
  window.hide();
  MainWindowEditorHost host(window, workbench);
  {
    PostEditorWindow editor(session, session.LockKeys(), host);
    editor.SetRuns(window.TamilPane().ScriptRuns().Mapped(WithNewlines));
    RunPostEditorModal(editor);
  }
  window.show();
}

void ConnectEditTamilCommand(FrmtransPre& window, Session& session, Workbench& workbench) {
  TrackWindowOrder();  // the editor closes the other windows newest first
  for (const char* name : {"EdTamil", "ETamil"}) {
    QAction* action = FindCommand(window, name);
    if (!action) continue;
    action->setEnabled(true);
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, &session, &workbench] { EditTamilText(window, session, workbench); });
  }
}

}  // namespace orunel
