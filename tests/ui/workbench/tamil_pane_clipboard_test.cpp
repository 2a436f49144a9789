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
  TamilPane(main).Editor()->paste();
  EXPECT_EQ(TamilPane(main).Text(), tam({239, 163, 161, 32, 32}));
  EXPECT_EQ(main.StatusPanelText(1), "5 pasted characters have no Tamil form and were left out");

  TamilPane(main).Editor()->selectAll();
  TamilPane(main).Editor()->copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "\u0BA8\u0BBE\u0BA9\u0BCD  ");
}

// The Tamil pane is for reading and copying: keys that would change its text do nothing, while the
// caret, selection and Copy keys work.
TEST_F(TamilPaneClipboardTest, TamilPaneTakesNoTypingButSelectsAndCopies) {
  FrmtransPre& main = ShownMainWindow();
  const std::string tamil = tam({239, 163, 161, 32, 229, 188});  // naan oru
  TamilPane(main).SetText(tamil);
  QTextEdit& pane = *TamilPane(main).Editor();
  pane.setFocus();
  TamilPane(main).SetSelStart(2);
  QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));

  QTest::keyClicks(&pane, "abc ");
  for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace, Qt::Key_Delete})
    QTest::keyClick(&pane, key);
  for (const char letter : {'v', 'x', 'z', 'y'}) QTest::keyClick(&pane, letter, Qt::ControlModifier);
  QTest::keyClick(&pane, Qt::Key_Insert, Qt::ShiftModifier);
  QTest::keyClick(&pane, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(TamilPane(main).Text(), tamil);

  QTest::keyClick(&pane, Qt::Key_End);
  EXPECT_EQ(TamilPane(main).SelStart(), static_cast<int>(tamil.size()));
  QTest::keyClick(&pane, Qt::Key_Home);
  QTest::keyClick(&pane, Qt::Key_Right);  // over the whole letter naa
  for (int i = 0; i < 3; ++i) QTest::keyClick(&pane, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(TamilPane(main).SelStart(), 2);
  EXPECT_EQ(TamilPane(main).SelText(), tam({161, 32, 229}));
  QTest::keyClick(&pane, 'c', Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "\u0BA9\u0BCD \u0B92");
  QTest::keyClick(&pane, 'a', Qt::ControlModifier);
  EXPECT_EQ(TamilPane(main).SelLength(), static_cast<int>(tamil.size()));
  EXPECT_EQ(TamilPane(main).Text(), tamil);
}

// The clause pane shows the run's analysis: like the Tamil pane it takes no typing, Enter, deletion
// or paste, and still selects and copies.
TEST_F(TamilPaneClipboardTest, ClausePaneTakesNoTypingButSelectsAndCopies) {
  FrmtransPre& main = ShownMainWindow();
  const std::string clauses = "the boy | reads";
  main.ClausePane().SetText(clauses);
  QTextEdit& pane = *main.ClausePane().Editor();
  pane.setFocus();
  main.ClausePane().SetSelStart(3);
  QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
  QTest::keyClicks(&pane, "abc ");
  for (const auto key : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete}) QTest::keyClick(&pane, key);
  for (const char letter : {'v', 'x'}) QTest::keyClick(&pane, letter, Qt::ControlModifier);
  EXPECT_EQ(main.ClausePane().Text(), clauses);
  QTest::keyClick(&pane, 'a', Qt::ControlModifier);
  QTest::keyClick(&pane, 'c', Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), clauses);
}

TEST_F(TamilPaneClipboardTest, EnglishPaneStaysPlain) {
  FrmtransPre& main = ShownMainWindow();
  QGuiApplication::clipboard()->setText(QStringLiteral("The boy reads."));
  EnglishPane(main).Editor()->paste();
  EXPECT_EQ(EnglishPane(main).Text(), "The boy reads.");
  EXPECT_EQ(EnglishPane(main).TextKind(), ByteTextKind::English);
  EXPECT_EQ(TamilPane(main).TextKind(), ByteTextKind::Tam);
}

}  // namespace
}  // namespace orunel::testing
