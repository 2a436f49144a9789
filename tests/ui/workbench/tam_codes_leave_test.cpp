// Every TAM code leaves the program as its Unicode form when it has one, through a plain text file
// and through the Unicode of an RTF file as other programs read it, and opens again as that code;
// a code with no Unicode form is left out and counted. The day, month and year signs once left as
// the Latin letters of their codes.
#include <QAction>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/tam_codes.h"
#include "support/test_folder.h"
#include "tamil/tam_literal.h"
#include "ui/common/file_dialog.h"
#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

namespace fs = std::filesystem;

class TamCodesLeaveTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    EXPECT_TRUE(MessageBox::TakeAsked().empty()) << "a message nobody expected";
    WorkbenchTest::TearDown();
  }
  static void Run(FrmtransPre& main, const char* command, const fs::path& file) {
    FileDialog::QueueAnswer({file.string(), 1});
    FindCommand(main, command)->trigger();
  }
};

// The codes of a text between its blanks.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; std::getline(in, word, ' ');)
    if (!word.empty()) words.push_back(word);
  return words;
}

TEST_F(TamCodesLeaveTest, EveryCodeWithAUnicodeFormComesBackAndTheRestAreCounted) {
  FrmtransPre& main = ShownMainWindow();
  const fs::path dir = TestTmpDir("tam-codes-leave");
  std::string codes;
  // Blanks keep each code alone; the no-break space (160) is itself a blank on the way back.
  for (int code = 33; code <= 255; ++code)
    if (code != 160) codes += std::string(1, static_cast<char>(code)) + " ";
  TamilPane(main).SetText(codes);

  main.SetStatusPanelText(1, "");
  Run(main, "MnuSaveTamil", dir / "codes.txt");
  const std::string status = main.StatusPanelText(1);
  int leftOut = 0;
  if (!status.empty()) leftOut = std::stoi(status);
  EXPECT_NE(FileBytes(dir / "codes.txt").find("\u0BF3 \u0BF4 \u0BF5"), std::string::npos)
      << "the day, month and year signs";
  Run(main, "MnuSaveTamil", dir / "codes.rtf");
  const std::string elsewhere =
      std::regex_replace(FileBytes(dir / "codes.rtf"), std::regex("\\{\\\\\\*\\\\orunetam[^}]*\\}"), "");
  std::ofstream(dir / "elsewhere.rtf", std::ios::binary) << elsewhere;

  for (const char* name : {"codes.txt", "elsewhere.rtf"}) {
    SCOPED_TRACE(name);
    EnglishPane(main).SetText("");
    Run(main, "MnuOpen", dir / name);
    const std::vector<std::string> sent = Words(codes);
    const std::vector<std::string> back = Words(EnglishPane(main).Text());
    // What came back is what was sent, in order, less the codes counted as left out.
    size_t at = 0;
    for (const std::string& code : back) {
      while (at < sent.size() && sent[at] != code) ++at;
      EXPECT_LT(at, sent.size()) << Codes(code) << " came back but was never sent";
      ++at;
    }
    EXPECT_EQ(back.size() + static_cast<size_t>(leftOut), sent.size()) << status;
    for (const int sign : {115, 116, 117, 150, 173})
      EXPECT_NE(std::find(back.begin(), back.end(), std::string(1, static_cast<char>(sign))), back.end())
          << sign;
  }
}

}  // namespace
}  // namespace orunel::testing
