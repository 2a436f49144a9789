// The main window's Tamil pane on the clipboard: its Tamil leaves as Unicode Tamil, and a paste that
// leaves characters out says so in the status line.
#include <QClipboard>
#include <QMimeData>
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
