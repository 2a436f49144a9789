// The main window's Tamil pane on the clipboard: its Tamil leaves as Unicode Tamil, and a paste that
// leaves characters out says so in the status line.
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>

#include "tamil/tam_literal.h"
#include "ui/common/rich_text_box.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

using TamilPaneClipboardTest = WorkbenchTest;

TEST_F(TamilPaneClipboardTest, PasteThatLeavesCharactersOutSaysHowMany) {
  FrmtransPre& main = ShownMainWindow();
  auto* data = new QMimeData;  // the clipboard owns it
  data->setText(QString::fromUtf8("\u0BA8\u0BBE\u0BA9\u0BCD caf\u00E9 \u0915"));
  QGuiApplication::clipboard()->setMimeData(data);
  main.Text1->Editor()->paste();
  EXPECT_EQ(main.Text1->Text(), tam({239, 163, 161, 32, 32}));
  EXPECT_EQ(main.StatusPanelText(1), "5 pasted characters have no Tamil form and were left out");

  main.Text1->Editor()->selectAll();
  main.Text1->Editor()->copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "\u0BA8\u0BBE\u0BA9\u0BCD  ");
}

// The Tamil pane is for reading and copying: keys that would change its text do nothing, while the
// caret, selection and Copy keys work.
TEST_F(TamilPaneClipboardTest, TamilPaneTakesNoTypingButSelectsAndCopies) {
  FrmtransPre& main = ShownMainWindow();
  const std::string tamil = tam({239, 163, 161, 32, 229, 188});  // naan oru
  main.Text1->SetText(tamil);
  QTextEdit& pane = *main.Text1->Editor();
  pane.setFocus();
  main.Text1->SetSelStart(2);
  QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));

  QTest::keyClicks(&pane, "abc ");
  for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace, Qt::Key_Delete})
    QTest::keyClick(&pane, key);
  for (const char letter : {'v', 'x', 'z', 'y'}) QTest::keyClick(&pane, letter, Qt::ControlModifier);
  QTest::keyClick(&pane, Qt::Key_Insert, Qt::ShiftModifier);
  QTest::keyClick(&pane, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(main.Text1->Text(), tamil);

  QTest::keyClick(&pane, Qt::Key_End);
  EXPECT_EQ(main.Text1->SelStart(), static_cast<int>(tamil.size()));
  QTest::keyClick(&pane, Qt::Key_Home);
  QTest::keyClick(&pane, Qt::Key_Right);  // over the whole letter naa
  for (int i = 0; i < 3; ++i) QTest::keyClick(&pane, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(main.Text1->SelStart(), 2);
  EXPECT_EQ(main.Text1->SelText(), tam({161, 32, 229}));
  QTest::keyClick(&pane, 'c', Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "\u0BA9\u0BCD \u0B92");
  QTest::keyClick(&pane, 'a', Qt::ControlModifier);
  EXPECT_EQ(main.Text1->SelLength(), static_cast<int>(tamil.size()));
  EXPECT_EQ(main.Text1->Text(), tamil);
}

TEST_F(TamilPaneClipboardTest, EnglishPaneStaysPlain) {
  FrmtransPre& main = ShownMainWindow();
  QGuiApplication::clipboard()->setText(QStringLiteral("The boy reads."));
  main.rtf->Editor()->paste();
  EXPECT_EQ(main.rtf->Text(), "The boy reads.");
  EXPECT_EQ(main.rtf->TextKind(), ByteTextKind::English);
  EXPECT_EQ(main.Text1->TextKind(), ByteTextKind::Tam);
}

}  // namespace
}  // namespace orunel::testing
