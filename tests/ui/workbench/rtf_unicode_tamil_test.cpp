// RTF whose Tamil is Unicode (\uN), as other word processors write it, opens as the same Tamil as a
// plain text file of that Tamil, and the next save keeps it.
#include <QAction>
#include <QTextCursor>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <regex>

#include "support/test_folder.h"
#include "tamil/unicode_tamil.h"
#include "ui/common/file_dialog.h"
#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tam_font.h"
#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

namespace fs = std::filesystem;

class RtfUnicodeTamilTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    dir_ = TestTmpDir("rtf-tamil");
  }
  void TearDown() override {
    EXPECT_TRUE(MessageBox::TakeAsked().empty()) << "a message nobody expected";
    WorkbenchTest::TearDown();
  }
  void OpenFile(FrmtransPre& main, const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    FileDialog::QueueAnswer({path.string(), 1});
    FindCommand(main, "MnuOpen")->trigger();
  }
  std::string TamFamilyAt(FrmtransPre& main, int position) {
    QTextEdit* pane = EnglishPane(main).Editor();
    QTextCursor cursor(pane->document());
    cursor.setPosition(position);
    return cursor.charFormat().font().resolve(pane->font()).family().toStdString();
  }

  fs::path dir_;
};

// நான் ஒரு பெரிய கௌரவம் as another word processor writes it: each letter as \uN with a fallback of
// \uc1 or \uc2 characters, an emoji as its two UTF-16 halves.
const char kOtherWordProcessor[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil Latha;}}\r\n"
    "\\uc1\\pard\\f0\\fs24 Hello \\f1\\u2984?\\u3006?\\u2985?\\u3021? \\u2962?\\u2992?\\u3009?"
    " {\\uc2\\u2986\\'3f\\'3f\\u3014\\'3f\\'3f\\u2992\\'3f\\'3f\\u3007\\'3f\\'3f\\u2991\\'3f\\'3f}"
    " \\u2965?\\u3020?\\u2992?\\u2997?\\u2990?\\u3021?\\f0  \\u-10179?\\u-8704? end\\par\r\n}";

const char kSameTamil[] = "நான் ஒரு பெரிய கௌரவம்";

TEST_F(RtfUnicodeTamilTest, UnicodeTamilOpensAsTamilAndTheNextSaveKeepsIt) {
  FrmtransPre& main = ShownMainWindow();
  int leftOut = 0;
  const std::string tamil = UnicodeToTamLeavingOut(kSameTamil, leftOut);
  ASSERT_EQ(leftOut, 0);
  // The pane keeps the emoji itself (it showed "?"); translation reads each of its UTF-16 halves as '?'.
  const std::string expected = "Hello " + tamil + " ?? end\r\n";

  OpenFile(main, dir_ / "other.rtf", kOtherWordProcessor);
  EXPECT_EQ(EnglishPane(main).Text(), expected);
  EXPECT_EQ(TamFamilyAt(main, 8), kTamFontFamily) << "the Tamil shows in the Tamil font";
  EXPECT_EQ(main.StatusPanelText(1),
            "1 character of the file has no 8-bit form (the pane keeps them, and translation keeps them as "
            "they are)")
      << "the emoji is one character";

  // Saved and opened again; and opened again after another program dropped our TAM destinations.
  FileDialog::QueueAnswer({(dir_ / "saved.rtf").string(), 1});
  FindCommand(main, "MnuSave")->trigger();
  const std::string saved = FileBytes(dir_ / "saved.rtf");
  EXPECT_NE(saved.find("\\orunetam"), std::string::npos) << saved;
  EnglishPane(main).SetText("");
  OpenFile(main, dir_ / "again.rtf", saved);
  EXPECT_EQ(EnglishPane(main).Text(), expected);
  const std::string withoutDestinations =
      std::regex_replace(saved, std::regex("\\{\\\\\\*\\\\orunetam[^}]*\\}"), "");
  ASSERT_EQ(withoutDestinations.find("orunetam"), std::string::npos);
  EnglishPane(main).SetText("");
  OpenFile(main, dir_ / "elsewhere.rtf", withoutDestinations);
  EXPECT_EQ(EnglishPane(main).Text(), expected);
}

}  // namespace
}  // namespace orunel::testing
