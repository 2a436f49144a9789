// Every window and dialog shows all of its texts: no label, button, check box or option button text is
// cut by its widget, no two widgets cover each other and no control covers a frame's title, in the fonts
// the program uses and with the system font half as large again.
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "morphology/case_suffix.h"
#include "quiet_post_editor_host.h"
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

class WindowFitTest : public WorkbenchTest {
 protected:
  // Shows the window and collects its faults, each page of its tabs in turn.
  void Check(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << window.objectName().toStdString();
    QApplication::processEvents();
    // The test screen (800 x 800) holds every window at the program's own font sizes.
    if (QApplication::font().pointSizeF() <= systemPointSize_) CheckOnScreen(window, faults_);
    const auto add = [&] {
      for (std::string& fault : LayoutFaults(window)) faults_.push_back(std::move(fault));
    };
    const QList<QTabWidget*> tabs = window.findChildren<QTabWidget*>();
    // A wizard's pages are frames at one place, shown one at a time.
    QList<QFrame*> pages;
    for (int page = 0;; ++page) {
      auto* frame = window.findChild<QFrame*>(QStringLiteral("FrameInt%1").arg(page));
      if (!frame) break;
      pages.push_back(frame);
    }
    if (tabs.isEmpty() && pages.isEmpty()) add();
    for (QTabWidget* tab : tabs)
      for (int page = 0; page < tab->count(); ++page) {
        tab->setCurrentIndex(page);
        add();
      }
    for (QFrame* page : pages) {
      for (QFrame* other : pages) other->setVisible(other == page);
      QApplication::processEvents();
      add();
    }
    window.hide();
  }

  // The window again after a step that shows more of it (a tip that appears with the focus).
  void CheckAfter(QWidget& window, const std::function<void()>& step) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    step();
    QApplication::processEvents();
    for (std::string& fault : LayoutFaults(window)) faults_.push_back(std::move(fault));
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
    FrmModifier modifier(
        session_->Keyboard(),
        [&caseSuffix](std::string word, std::string suffix, std::int16_t objectType) {
          return SufAlter(word, suffix, objectType, caseSuffix);
        },
        &main);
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
      Frmfind find(*session_, *EnglishPane(main).Editor(), FindCaller::E, mode, &main);
      Check(find);
    }

    FrmCMean changeMeaning(*session_, "run", &main);
    Check(changeMeaning);
    FrmNoun noun(*session_, nullptr, &main);
    Check(noun);
    // Noun Addition's plural tip shows while the plural box has the focus.
    session_->NewWordType = 2;
    FrmNoun nounAddition(*session_, nullptr, &main);
    CheckAfter(nounAddition, [&nounAddition] {
      auto* english = nounAddition.findChild<QLineEdit*>("Text1");
      english->setFocus();
      english->setText("zzqnoun");
      QTest::keyClick(english, Qt::Key_Return);
      ASSERT_TRUE(nounAddition.findChild<QWidget*>("FrameTip")->isVisible());
    });
    session_->NewWordType = 0;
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
    QuietPostEditorHost host;
    PostEditorWindow editor(*session_, keys, host);
    editor.show();
    QEvent activate(QEvent::WindowActivate);  // the first activation shows the on-screen keyboard
    QApplication::sendEvent(&editor, &activate);
    Check(editor);

    for (const std::string& fault : faults_) ADD_FAILURE() << fault;
  }

  std::vector<std::string> faults_;
  const qreal systemPointSize_ = QApplication::font().pointSizeF();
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
