// Every window and dialog shows all of its texts: no label, button, check box or option button text is
// cut by its widget, no two widgets cover each other and no control covers a frame's title, in the fonts
// the program uses and with the system font half as large again.
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <memory>

#include "support/widget_fit.h"
#include "ui/common/file_dialog.h"
#include "ui/common/frm_find.h"
#include "ui/common/keyboard_state.h"
#include "ui/common/rich_text_box.h"
#include "ui/maintenance/addverb.h"
#include "ui/maintenance/frm_cmean.h"
#include "ui/maintenance/frm_debug.h"
#include "ui/maintenance/frm_noun.h"
#include "ui/maintenance/frm_phrase.h"
#include "ui/maintenance/frm_verb.h"
#include "ui/maintenance/frm_verb_gen.h"
#include "ui/maintenance/frmtransfer.h"
#include "ui/maintenance/verb_add_model.h"
#include "ui/post_editor/post_editor_host.h"
#include "ui/post_editor/post_editor_window.h"
#include "ui/workbench/frm_amb.h"
#include "ui/workbench/frm_dialog.h"
#include "ui/workbench/frm_modifier.h"
#include "ui/workbench/frm_opt.h"
#include "ui/workbench/frm_spell.h"
#include "ui/workbench/frm_wrd_type.h"
#include "ui/workbench/frmdate.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

class QuietHost final : public PostEditorHost {
 public:
  QRect MainWindowGeometry() const override { return {10, 20, 800, 560}; }
  void HandBack(const std::string&) override {}
  void CloseOtherWindows(QWidget*) override {}
  void ShowCredits(QWidget*) override {}
};

class WindowFitTest : public WorkbenchTest {
 protected:
  // Shows the window and collects its faults, each page of its tabs in turn.
  void Check(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << window.objectName().toStdString();
    QApplication::processEvents();
    const auto add = [&] {
      for (std::string& fault : LayoutFaults(window)) faults_.push_back(std::move(fault));
    };
    const QList<QTabWidget*> tabs = window.findChildren<QTabWidget*>();
    if (tabs.isEmpty()) add();
    for (QTabWidget* tab : tabs)
      for (int page = 0; page < tab->count(); ++page) {
        tab->setCurrentIndex(page);
        add();
      }
    window.hide();
  }

  // Every window and dialog of the program, each checked as it first shows.
  void CheckEveryWindow() {
    FrmtransPre& main = ShownMainWindow();
    Check(main);

    FrmOpt options(*session_, &main);
    Check(options);
    FrmSpell spell(*session_, &main);
    Check(spell);
    FrmWrdType wordType(&main);
    Check(wordType);
    std::string dateText;
    FrmDate date(dateText, &main);
    Check(date);
    int caseSuffix = 0;
    FrmModifier modifier(session_->Keyboard(), caseSuffix, &main);
    Check(modifier);
    const std::filesystem::path dictionary = session_->Dict().DictionaryFile();
    FrmAmb newMeaning("fly", "", "", dictionary, &main);
    Check(newMeaning);
    MeaningExchange exchange;
    exchange.AmbWord = "fly";
    exchange.AmbRecord.eword = "fly";
    FrmDialog meanings(exchange, dictionary, &main);
    Check(meanings);
    for (const FindMode mode : {FindMode::Find, FindMode::FindReplace}) {
      Frmfind find(*session_, *main.rtf->Editor(), FindCaller::E, mode, &main);
      Check(find);
    }

    FrmCMean changeMeaning(*session_, "run", &main);
    Check(changeMeaning);
    FrmNoun noun(*session_, nullptr, &main);
    Check(noun);
    FrmPhrase phrase(*session_, &main);
    Check(phrase);
    FrmVerb verb(*session_, &main);
    Check(verb);
    FrmVerbGen verbClasses(*session_, &main);
    Check(verbClasses);
    FrmVerbAddModel verbFromModel(*session_, &main);
    Check(verbFromModel);
    addverb verbForms(*session_, &main);
    Check(verbForms);
    FileDialog::QueueAnswer({dictionary.string(), 1});  // the past-form check asks for its dictionary
    FrmDebug pastForms(*session_, &main);
    Check(pastForms);
    Frmtransfer transfer(*session_, &main);
    Check(transfer);

    KeyboardState keys;
    QuietHost host;
    PostEditorWindow editor(*session_, keys, host);
    editor.show();
    QEvent activate(QEvent::WindowActivate);  // the first activation shows the on-screen keyboard
    QApplication::sendEvent(&editor, &activate);
    Check(editor);

    for (const std::string& fault : faults_) ADD_FAILURE() << fault;
  }

  std::vector<std::string> faults_;
};

TEST_F(WindowFitTest, EveryWindowShowsAllOfItsTexts) {
  CheckEveryWindow();
}

// A larger system font reaches every English caption; the Tamil ones keep their own sizes.
TEST_F(WindowFitTest, EveryWindowShowsAllOfItsTextsInALargerFont) {
  const QFont systemFont = QApplication::font();
  QFont larger = systemFont;
  larger.setPointSizeF(systemFont.pointSizeF() * 1.5);
  QApplication::setFont(larger);
  CheckEveryWindow();
  QApplication::setFont(systemFont);
}

}  // namespace
}  // namespace orunel::testing
