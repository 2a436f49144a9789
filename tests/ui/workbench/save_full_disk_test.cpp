// File > Save on a full disk says that the disk is full, in the user's words, and keeps the old file.
#include <QAction>
#include <QFileDevice>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "support/test_folder.h"
#include "ui/common/file_dialog.h"
#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/workbench/file_write_failure.h"
#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

TEST(WriteFailureWords, AFullDiskIsSaidAsSuchAndNoReasonIsLost) {
  const std::string full = "the disk is full. Free some space on it, or save the file somewhere else";
  struct Case {
    int errorNumber;
    const char* toolkit;
    std::string words;
  };
  // ENOSPC and EDQUOT give the full-disk words whatever the toolkit said. EACCES keeps the
  // toolkit's own words. An "Unknown error" from the toolkit falls back to strerror of the error
  // number. No error number and no toolkit text give the generic words.
  const Case cases[] = {
      {ENOSPC, "Unknown error", full},
      {EDQUOT, "Disk quota exceeded", full},
      {EACCES, "Permission denied", "Permission denied"},
      {EIO, "Unknown error", std::strerror(EIO)},
      {0, "", "the file could not be written"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WriteFailureWords(c.errorNumber, c.toolkit), c.words) << c.errorNumber;
}

class SaveOnAFullDiskTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    // The injected write step is cleared, so later tests write files normally.
    SetFileWriteStepForTests(nullptr);
    WorkbenchTest::TearDown();
  }
};

TEST_F(SaveOnAFullDiskTest, SaveSaysTheDiskIsFullAndKeepsTheOldFile) {
  const auto dir = TestTmpDir("full");
  const auto file = dir / "kept.txt";
  std::ofstream(file, std::ios::binary) << "old content";
  // The write fails as on a full disk: the toolkit itself then says only "Unknown error".
  SetFileWriteStepForTests([](QFileDevice&, const std::string&) {
    errno = ENOSPC;
    return false;
  });
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("new content");
  FileDialog::QueueAnswer({file.string(), 1});
  // The first answer confirms replacing the existing file. The second dismisses the failure
  // report, which is why the report is asked[1].
  MessageBox::QueueAnswer(MessageBox::Answer::Yes);  // replace it
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  FindCommand(main, "MnuSave")->trigger();
  const auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].text,
            "The file " + file.string() +
                " could not be saved: the disk is full. Free some space on it, or save the file "
                "somewhere else.");
  // The failed write leaves the existing file's bytes as they were.
  EXPECT_EQ(FileBytes(file), "old content");
}

}  // namespace
}  // namespace orunel::testing
