#pragma once
// A verb wizard on a small dictionary of its own, in a fresh Session; message boxes answered by the
// wrapper's queue.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>

#include "dictionary_compiler.h"
#include "platform/settings_store.h"
#include "support/find_widget.h"
#include "support/fixture_dictionary.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/message_box.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/frm_verb.h"

namespace orunel::testing {

inline std::string Tam(const char* unicode) {
  return UnicodeToTam(unicode).value_or("");
}

class FrmVerbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(RegisterTamFont(ORUNEL_TEST_PROGRAM_DIR));
    dictionary_ = std::make_unique<FixtureDictionary>(
        "frm-verb", std::map<std::string, std::string>{
                        {"word", std::string(kWordHeader) + "boy\tபையன்\t0\t5\t0\t0\t0\t0\tboys\t7\n"},
                        {"verb", "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n"}});
    MakeSession();
  }

  void TearDown() override {
    wizard_.reset();
    FrmVerb::SetShownHook(nullptr);
  }

  void MakeSession() {
    wizard_.reset();
    session_ = std::make_unique<Session>(std::make_unique<MemorySettingsStore>(), ProgramFolder(), "orunel");
  }

  std::filesystem::path ProgramFolder() const { return dictionary_->folder() / "program"; }

  // A new wizard, shown and active, as the Verb Addition command opens it.
  FrmVerb& Open() {
    session_->NewWordType = 1;
    wizard_ = std::make_unique<FrmVerb>(*session_);
    wizard_->show();
    wizard_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(wizard_.get()));
    return *wizard_;
  }

  // Page 0 to page 3 with the forms of walk (as proposed) and the root typed in.
  void ToCandidates(const std::string& root, const QString& verb = "walk") {
    FrmVerb& w = *wizard_;
    Find<QLineEdit>(w, "TxtEword")->setText(verb);
    QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
    Find<TamilLineEdit>(w, "TxtTMean")->SetTamText(root);
    QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
    ASSERT_EQ(w.Page(), 3);
  }

  std::string Setting(const std::string& section, const std::string& key) {
    return session_->Settings().GetSetting("orunel", section, key, "<none>");
  }

  // Waits for the hint line's blink to show (or hide) it.
  static bool WaitForBlink(const FrmVerb& w, bool shown) {
    return QTest::qWaitFor([&] { return Find<QLabel>(w, "LblMsg")->isVisible() == shown; }, 5000);
  }

  static QString Visible(const FrmVerb& w) {
    QString shown;
    for (size_t i = 0; i < 4; ++i)
      shown += !Find<QCheckBox>(w, "ChktWORD", i)->isHidden() ? QString::number(i) : "";
    return shown;
  }

  std::unique_ptr<FixtureDictionary> dictionary_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<FrmVerb> wizard_;
};

}  // namespace orunel::testing
