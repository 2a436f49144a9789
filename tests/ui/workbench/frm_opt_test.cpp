// The preferences dialog: every option's buttons against its stored value, saving however it closes,
// its place before Translate, and the stored preferences at the start of every sentence.
#include "ui/workbench/frm_opt.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "engine/clause/user_options.h"
#include "ui/common/rich_text_box.h"
#include "ui/workbench/main_menus.h"
#include "ui/workbench/main_window_host.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

// The control group of each option, in the order of the settings keys.
constexpr const char* kGroups[] = {"OptFPer",   "OptSPer", "OptFPerP",  "OptHe",    "OptShe",
                                   "OptThey",   "OptYou",  "OptSPCmd",  "OptTense", "OptInf",
                                   "OptInfPos", "OptAmb",  "OptGerAmb", "OptCan"};

// Helpers read and write the "Options" section under "orunel" in the session's settings.
class FrmOptTest : public WorkbenchTest {
 protected:
  std::string Stored(const std::string& key) {
    // The "<absent>" default tells a key that was never written apart from a stored "0".
    return session_->Settings().GetSetting("orunel", "Options", key, "<absent>");
  }
  void Store(const std::string& key, const std::string& value) {
    session_->Settings().SaveSetting("orunel", "Options", key, value);
  }
  // Key i is "User Option " plus the name of field i; kGroups lists the control groups in the same
  // order, so one index serves both.
  static std::string OptionKey(size_t i) { return std::string("User Option ") + kUserOptionFields[i].first; }

  // Closes the modal window that opens next, and counts it.
  void CloseNextModal() {
    // A zero-delay timer runs once control reaches an event loop, here the modal dialog's own loop
    // after trigger(). If no modal is active at that moment, nothing is counted.
    QTimer::singleShot(0, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        ++modalsShown_;
        modal->close();
      }
    });
  }

  // The Tamil pane after translating text in a fresh run.
  static std::string Translate(FrmtransPre& main, const std::string& text) {
    // The Tamil pane is read right after trigger(), so the test relies on Trans finishing before
    // trigger() returns.
    EnglishPane(main).SetText(text);
    FindCommand(main, "Trans")->trigger();
    return TamilPane(main).Text();
  }

  int modalsShown_ = 0;
};

// On first use, each option's first button is checked. OptInf and OptInfPos are skipped because
// their two keys are shown together by the four OptUInf buttons. OK then writes "0" for every key
// and "1" for the ask flag.
TEST_F(FrmOptTest, FirstUseShowsTheFirstButtonsAndClosingWritesEveryKey) {
  FrmOpt dialog(*session_);
  EXPECT_EQ(dialog.windowTitle(), "User Preferance for Translation.");
  ASSERT_EQ(dialog.SSTab1->count(), 4);
  EXPECT_EQ(dialog.SSTab1->tabText(3), "Structure");
  EXPECT_TRUE(dialog.chkAskUserOPT->isChecked());
  for (const char* group : kGroups) {
    if (std::string(group) == "OptInf" || std::string(group) == "OptInfPos") continue;
    EXPECT_TRUE(dialog.Option(group, 0)->isChecked()) << group;
  }
  EXPECT_TRUE(dialog.Option("OptUInf", 0)->isChecked());
  dialog.cmdOK->click();
  EXPECT_EQ(Stored("Ask for User Option"), "1");
  for (size_t i = 0; i < kUserOptionFields.size(); ++i) EXPECT_EQ(Stored(OptionKey(i)), "0") << OptionKey(i);
}

// For each option: store "1" and expect button 1 checked; click button 0 and close, expecting "0";
// click button 1 in a new dialog and press Esc, expecting "1". The double show() must not reload
// the stored value over the click.
TEST_F(FrmOptTest, EachOptionsButtonsMapToItsStoredValueAndBack) {
  for (size_t i = 0; i < kUserOptionFields.size(); ++i) {
    if (std::string(kGroups[i]) == "OptInf" || std::string(kGroups[i]) == "OptInfPos") continue;
    SCOPED_TRACE(kGroups[i]);
    for (size_t k = 0; k < kUserOptionFields.size(); ++k) Store(OptionKey(k), "0");
    Store(OptionKey(i), "1");
    FrmOpt dialog(*session_);
    EXPECT_TRUE(dialog.Option(kGroups[i], 1)->isChecked());
    dialog.Option(kGroups[i], 0)->click();
    dialog.show();
    dialog.show();
    dialog.close();
    EXPECT_EQ(Stored(OptionKey(i)), "0");
    FrmOpt again(*session_);
    again.Option(kGroups[i], 1)->click();
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_EQ(Stored(OptionKey(i)), "1") << "Esc saves as OK does";
  }
}

// The four OptUInf buttons cover both keys as index OInf + 2*OInfPos; for example, OInf "0" and
// OInfPos "1" checks button 2.
TEST_F(FrmOptTest, TheInfinitiveChoiceMapsToItsTwoStoredKeys) {
  struct Case {
    const char* inf;
    const char* pos;
    int visible;  // -1: none of the four
  };
  for (const Case& c : {Case{"0", "0", 0}, Case{"1", "0", 1}, Case{"0", "1", 2}, Case{"1", "1", 3}}) {
    Store("User Option OInf", c.inf);
    Store("User Option OInfPos", c.pos);
    FrmOpt dialog(*session_);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dialog.Option("OptUInf", i)->isChecked(), i == c.visible) << i;
    dialog.show();
    dialog.show();
    dialog.close();
    EXPECT_EQ(Stored("User Option OInf"), c.inf);
    EXPECT_EQ(Stored("User Option OInfPos"), c.pos);
  }
  Store("User Option OInf", "0");
  Store("User Option OInfPos", "0");
  FrmOpt dialog(*session_);
  // The second Labelinf label is the example text for button 1; clicking it checks that button,
  // which saves OInf as "1".
  QLabel* purposive = dialog.findChildren<QLabel*>("Labelinf").value(1);
  ASSERT_NE(purposive, nullptr);
  QTest::mouseClick(purposive, Qt::LeftButton);
  EXPECT_TRUE(dialog.Option("OptUInf", 1)->isChecked()) << "clicking the example selects its button";
  dialog.show();
  dialog.close();
  EXPECT_EQ(Stored("User Option OInf"), "1");
}

// OTense has a third button, so "2" shows and saves as 2. OHe has none for 2, so neither button is
// checked and it saves as "0". The non-numeric ask flag also saves as "0".
TEST_F(FrmOptTest, OddStoredValues) {
  Store("User Option OTense", "2");
  Store("User Option OHe", "2");
  Store("Ask for User Option", "yes");
  FrmOpt dialog(*session_);
  EXPECT_TRUE(dialog.Option("OptTense", 2)->isChecked());
  EXPECT_FALSE(dialog.Option("OptHe", 0)->isChecked());
  EXPECT_FALSE(dialog.Option("OptHe", 1)->isChecked());
  EXPECT_FALSE(dialog.chkAskUserOPT->isChecked()) << "a value that is no number reads as 0";
  dialog.show();
  dialog.close();
  EXPECT_EQ(Stored("User Option OTense"), "2");
  EXPECT_EQ(Stored("User Option OHe"), "0");
  EXPECT_EQ(Stored("Ask for User Option"), "0");
}

TEST_F(FrmOptTest, TheMenuAndTheToolbarOpenTheDialog) {
  FrmtransPre& main = ShownMainWindow();
  for (const char* name : {"MnuOpt", "Pref"}) {
    // Queued before each trigger because the dialog runs modally and would block the loop until
    // closed.
    CloseNextModal();
    FindCommand(main, name)->trigger();
  }
  EXPECT_EQ(modalsShown_, 2);
  EXPECT_EQ(Stored("User Option OCan"), "0") << "closing saved";
}

TEST_F(FrmOptTest, TheMainWindowIsActiveAgainWhenTheDialogCloses) {
  FrmtransPre& main = ShownMainWindow();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  // The dialog is made active before it closes, so the final wait proves that activation returns
  // to the main window.
  QTimer::singleShot(0, [] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    modal->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
    modal->close();
  });
  FindCommand(main, "MnuOpt")->trigger();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
}

TEST_F(FrmOptTest, AskForUserOptionShowsTheDialogBeforeTranslate) {
  FrmtransPre& main = ShownMainWindow();
  for (const auto& [ask, shown] : {std::pair{"1", 1}, std::pair{"0", 0}}) {
    SCOPED_TRACE(ask);
    Store("Ask for User Option", ask);
    modalsShown_ = 0;
    CloseNextModal();
    Translate(main, "tree");
    // Lets a timer that found no dialog run before counting, so the "0" case really counts zero.
    QApplication::processEvents();
    EXPECT_EQ(modalsShown_, shown);
    EXPECT_FALSE(TamilPane(main).Text().empty());
  }
}

// A question-word sentence sets the infinitive option for itself; without stored preferences the
// next sentence must still start from the default.
TEST_F(FrmOptTest, EverySentenceStartsFromTheStoredPreferences) {
  FrmtransPre& main = TranslatingMainWindow();
  const std::string plain = Translate(main, "i want to eat rice");
  const std::string question = Translate(main, "where do you want to go");
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(Translate(main, "i want to eat rice"), plain) << "after a question in an earlier run";
  // The two sentences run together must match each one translated alone, so the question's
  // infinitive choice does not leak into the next sentence.
  EXPECT_EQ(Translate(main, "where do you want to go. i want to eat rice"), question + plain);
  EXPECT_EQ(Translate(main, "i want to eat rice. where do you want to go"), plain + question);
  EXPECT_EQ(main.Translation->Options().OInf, 1) << "the question's own setting stands until the next load";

  // Both fields are preset to 1 so the load has to overwrite them: the absent OInf key becomes the
  // default, and the stored OYou keeps 1.
  UserOptions options;
  options.OInf = 1;
  options.OYou = 1;
  Store("User Option OYou", "1");
  LoadUserOptionsFromStore(*session_, options);
  EXPECT_EQ(options.OInf, 0) << "an absent key gives the default";
  EXPECT_EQ(options.OYou, 1) << "a stored key gives its value";
}

}  // namespace
}  // namespace orunel::testing
