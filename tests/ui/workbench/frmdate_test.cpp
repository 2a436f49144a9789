// The date and time dialog: its nine forms of a fixed moment, accept, cancel and the close box.
#include "ui/workbench/frmdate.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "tamil/tam_literal.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

// A fixed moment keeps the entries independent of the clock; its afternoon hour exercises the
// 12-hour form.
const QDateTime kMoment(QDate(2026, 3, 7), QTime(15, 4, 9));

TEST(FrmDateTest, TheNineFormsOfAFixedMoment) {
  // Entry 0 follows the locale's short format, and QLocale::c() pins that format; entries 1 to 8
  // use fixed patterns.
  const auto entries = DateEntries(kMoment, QLocale::c());
  EXPECT_EQ(entries[0], QLocale::c().toString(kMoment, QLocale::ShortFormat));
  const QString expected[] = {"07/03/2026", "07/03/26",    "07-Mar-26", "Saturday 07, March 2026",
                              "03/07/2026", "Mar 07, '26", "15:04:09",  "03:04:09 PM"};
  // The offset i + 1 skips entry 0, which is checked above.
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(entries[i + 1], expected[i]) << i + 1;
}

TEST(FrmDateTest, TheTamilPartOfTheDayFollowsTheHour) {
  // Each pair sits at the start or end of one band: 0–3, 4–5, 6–11, 12–15, 16–18 and 19–23. The
  // result is "hh:mm", a blank, and that band's word.
  const std::pair<int, std::string> cases[] = {{0, tam({239, 180, 239, 164, 234, 164})},
                                               {3, tam({239, 180, 239, 164, 234, 164})},
                                               {4, tam({220, 238, 164, 232, 163, 172, 244})},
                                               {5, tam({220, 238, 164, 232, 163, 172, 244})},
                                               {6, tam({232, 163, 172, 244})},
                                               {11, tam({232, 163, 172, 244})},
                                               {12, tam({241, 238, 164, 242, 241, 162})},
                                               {15, tam({241, 238, 164, 242, 241, 162})},
                                               {16, tam({241, 163, 172, 244})},
                                               {18, tam({241, 163, 172, 244})},
                                               {19, tam({222, 243, 190})},
                                               {23, tam({222, 243, 190})}};
  for (const auto& [hour, word] : cases)
    EXPECT_EQ(TimeWithPartOfDay(QTime(hour, 5)), QTime(hour, 5).toString("hh:mm").toStdString() + " " + word)
        << hour;
}

// Uses WorkbenchTest's setup for dialogs that need the application running.
class FrmDateDialogTest : public WorkbenchTest {};

TEST_F(FrmDateDialogTest, AcceptCancelAndTheCloseBox) {
  // The dialog writes its result into this string, so each block below starts from what the
  // previous block left.
  std::string dateText = "before";
  {
    FrmDate dialog(dateText, nullptr, kMoment);
    EXPECT_EQ(dialog.Combo1List->count(), 9);
    EXPECT_EQ(dialog.Combo1->text(), dialog.Combo1List->item(0)->text()) << "the first entry is selected";
    EXPECT_EQ(dialog.CmdOk->text(), "&OK");
    // Choosing row 2 puts its text in Combo1, and OK copies that text out.
    dialog.Combo1List->setCurrentRow(2);
    dialog.CmdOk->click();
    EXPECT_EQ(dateText, DateEntries(kMoment)[2].toStdString());
  }
  {
    FrmDate dialog(dateText, nullptr, kMoment);
    // OK takes whatever Combo1 holds, even text that matches no list entry.
    dialog.Combo1->setText("typed text");
    dialog.CmdOk->click();
    EXPECT_EQ(dateText, "typed text");
  }
  {
    FrmDate dialog(dateText, nullptr, kMoment);
    dialog.show();
    // The close box and Esc differ: closing leaves the string untouched, while Esc sets it to
    // empty.
    dialog.close();
    EXPECT_EQ(dateText, "typed text") << "the close box leaves DateText";
  }
  {
    FrmDate dialog(dateText, nullptr, kMoment);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dateText, "");
  }
}

}  // namespace
}  // namespace orunel::testing
