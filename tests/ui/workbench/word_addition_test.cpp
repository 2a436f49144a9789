// Adding words while translating: the word-type chooser, the noun form and the meaning dialogs,
// answered through queued scripts, writing into a copy of the shipped dictionary.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/sql_database.h"
#include "tamil/tam_literal.h"
#include "ui/common/message_box.h"
#include "ui/common/modal_script.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/frm_noun.h"
#include "ui/workbench/frm_amb.h"
#include "ui/workbench/frm_dialog.h"
#include "ui/workbench/frm_wrd_type.h"
#include "ui/workbench/main_menus.h"
#include "ui/workbench/main_window_host.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

// A click on the option's circle: its caption may end before the middle of the button.
void ClickOption(QRadioButton* option) {
  QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// Answers the chooser: clicks the option of the type (1-7) and OK.
ModalScript::Script PickType(int type) {
  return [type](QDialog& dialog) {
    auto& chooser = dynamic_cast<FrmWrdType&>(dialog);
    ClickOption(chooser.OptType[static_cast<size_t>(type - 1)]);
    QTest::mouseClick(chooser.OKButton, Qt::LeftButton);
  };
}

// Fills the noun form's Tamil box, picks the class, and saves.
ModalScript::Script FillNoun(std::string tword, int classIndex) {
  return [tword, classIndex](QDialog& dialog) {
    auto& noun = dynamic_cast<FrmNoun&>(dialog);
    noun.Text2->SetTamText(tword);
    if (classIndex >= 0) noun.Combo2->setCurrentIndex(classIndex);
    QTest::mouseClick(noun.Command1, Qt::LeftButton);
  };
}

class WordAdditionTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    MessageBox::Reset();
    ModalScript::Reset();
    ASSERT_TRUE(RegisterTamFont(ProgramDir()));
    folder_ = TestTmpDir("program");
    std::filesystem::copy_file(ProgramDir() / "dict.dat", folder_ / "dict.dat");
    MakeWorkbench(folder_);
  }
  void TearDown() override {
    WorkbenchTest::TearDown();
    MessageBox::Reset();
    ModalScript::Reset();
  }
  std::unique_ptr<SqlDatabase> Db() {
    return SqlDatabase::Open(folder_ / "dict.dat", SqlDatabase::OpenMode::ExistingFile);
  }

  std::filesystem::path folder_;
};

TEST_F(WordAdditionTest, UnknownNounsAreAddedDuringTranslationAndTheSentenceTranslates) {
  {
    auto db = Db();
    ASSERT_TRUE(db);
    ASSERT_TRUE(
        db->Execute("DELETE FROM word WHERE eword IN ('astronaut', 'sandwich', 'astronauts', 'sandwiches')"));
  }
  const std::string astronaut = tam({224, 242, 152, 170, 238});
  const std::string sandwich = tam({222, 236, 139, 238});
  FrmtransPre& main = TranslatingMainWindow();
  for (int i = 0; i < 6; ++i) MessageBox::QueueAnswer(MessageBox::Answer::Ok);  // notices; "No" to Yes/No
  ModalScript::Queue(PickType(2));
  ModalScript::Queue(FillNoun(astronaut, -1));
  ModalScript::Queue(PickType(2));
  ModalScript::Queue(FillNoun(sandwich, 4));
  // Without the full stop: a word that ends the text before a full stop is held as an abbreviation
  // by the translator, without a question.
  main.rtf->SetText("The astronaut ate a sandwich");
  FindCommand(main, "Trans")->trigger();

  std::string asked;
  for (const auto& question : MessageBox::TakeAsked()) asked += question.text + " | ";
  EXPECT_EQ(ModalScript::Pending(), 0) << "both words were asked about: " << asked;
  const std::string tamil = main.Text1->Text();
  EXPECT_NE(tamil.find(astronaut), std::string::npos) << tamil;
  EXPECT_NE(tamil.find(tam({222, 236, 139})), std::string::npos) << tamil;
  auto db = Db();
  EXPECT_EQ(db->Scalar("SELECT nid || ',' || evid FROM word WHERE eword = 'astronaut'").AsText(), "5,0");
  EXPECT_EQ(db->Scalar("SELECT nid || ',' || evid FROM word WHERE eword = 'sandwich'").AsText(), "8,2");

  // Again: nothing is asked, the same Tamil comes out.
  MessageBox::Reset();
  ModalScript::Reset();
  FindCommand(main, "Trans")->trigger();
  EXPECT_TRUE(MessageBox::TakeAsked().empty());
  EXPECT_EQ(main.Text1->Text(), tamil);
}

}  // namespace
}  // namespace orunel::testing
