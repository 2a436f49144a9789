// A settings file that cannot be written: each action that saves settings tells the user once,
// naming the file, and the changed values still hold for this run; with a writable file nothing
// is said.
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "support/config_home.h"
#include "ui/common/message_box.h"
#include "ui/common/qt_settings_store.h"
#include "ui/common/tamil_text_field.h"
#include "ui/workbench/frm_opt.h"
#include "ui/workbench/workbench.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

constexpr const char* kApp = "orunel-settings-save";

struct Action {
  const char* name;
  std::function<void(Session&)> run;
  // The setting the action saved, and the value it must still read back.
  const char* key;
  const char* value;
};

const Action kActions[] = {
    {"preferences OK",
     [](Session& session) {
       FrmOpt dialog(session);
       dialog.cmdOK->click();
     },
     "Ask for User Option", "1"},
    {"keyboard mode key",
     [](Session& session) {
       TamilLineEdit box(session.Keyboard(), TamilDispatch::Plain);
       box.Input().EnableModeKeys(session.Settings(), session.AppName());
       session.Keyboard().SetKeyboardMode(kTypewriterMode);
       box.show();
       ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
       QTest::keyClick(&box, Qt::Key_F2);
       EXPECT_EQ(session.Keyboard().OTMode, kTamil99Mode);
     },
     "User Option OTMode", "3"},
};

class SettingsSaveFailureTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(RegisterTamFont(ProgramDir())); }

  // A session on a fresh configuration folder; an unwritable settings file is a folder in the
  // file's place, which no write can replace, whoever runs the test.
  std::unique_ptr<Session> MakeSession(const std::string& folderName, bool writable) {
    const auto folder = TestTmpDir(folderName);
    configHome_.emplace(folder);
    if (!writable) std::filesystem::create_directories(folder / (std::string(kApp) + ".ini"));
    return std::make_unique<Session>(std::make_unique<QtSettingsStore>(), ProgramDir(), kApp);
  }

  std::optional<ConfigHomeForScope> configHome_;
};

TEST_F(SettingsSaveFailureTest, EachSavingActionReportsAnUnwritableFileOnce) {
  for (const Action& action : kActions) {
    for (const bool writable : {false, true}) {
      SCOPED_TRACE(std::string(action.name) + (writable ? ", writable" : ", unwritable"));
      auto session =
          MakeSession(std::string(action.name) + (writable ? "-writable" : "-unwritable"), writable);
      if (!writable) MessageBox::QueueAnswer(MessageBox::Answer::Ok);  // the one report

      action.run(*session);

      const auto asked = MessageBox::TakeAsked();
      EXPECT_EQ(session->Settings().GetSetting(kApp, "Options", action.key, "<none>"), action.value);
      if (writable) {
        EXPECT_TRUE(asked.empty()) << asked.front().text;
        continue;
      }
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0].text.rfind("The settings could not be saved to ", 0), 0u) << asked[0].text;
      EXPECT_NE(asked[0].text.find(std::string(kApp) + ".ini"), std::string::npos) << asked[0].text;
      EXPECT_EQ(asked[0].buttons, MessageBox::Buttons::Ok);
    }
  }
}

// A settings file with a line the store cannot read is named in one message as the main window
// first shows, with what was done about it.
TEST_F(SettingsSaveFailureTest, ASettingsFileThatCannotBeReadIsNamedAtTheStart) {
  const auto folder = TestTmpDir("settings-unreadable-at-start");
  configHome_.emplace(folder);
  const auto file = folder / (std::string(kApp) + ".ini");
  std::ofstream(file) << "[Options\nAsk for User Option=0\n";
  Session session(std::make_unique<QtSettingsStore>(), ProgramDir(), kApp);
  {
    Workbench workbench(session);
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    workbench.ShowMainWindow();
    const auto asked = MessageBox::TakeAsked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].text.find("The settings file " + file.string() +
                                 " holds lines Orunel cannot read. "
                                 "It was kept as " +
                                 file.string() + ".unreadable"),
              std::string::npos)
        << asked[0].text;
  }
  Workbench again(session);
  again.ShowMainWindow();
  EXPECT_TRUE(MessageBox::TakeAsked().empty()) << "named once";
}

}  // namespace
}  // namespace orunel::testing
