/*
 * Lists the dictionary rows that can be transferred, shows one at a time in three boxes, and moves
 * the shown row through TransferUserRow. The constructor opens its own connection, reads the rows
 * and shows the first. Back and on only step an index within the list read. After each successful
 * transfer the list is read again, so the display follows the database.
 */
#include "ui/maintenance/frmtransfer.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/sql_database.h"
#include "ui/common/fit_to_font.h"
#include "ui/common/message_box.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/maintenance/developer_layout.h"

namespace orunel {

using namespace developer_layout;

Frmtransfer::Frmtransfer(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("Frmtransfer");
  FitToFontWhenShown(*this);
  setWindowTitle(kCaption);
  resize(Tw(6000), Tw(2900));
  for (size_t i = 0; i < Text1.size(); ++i)
    Text1[i] = Box(this, QStringLiteral("Text1_%1").arg(i), 240, 240 + 480 * static_cast<int>(i), 3600, 375);
  Text1[1]->setFont(TamFont(8.25));
  Command3 = Button("<&<", this, "Command3", 240, 1800, 900);
  Command2 = Button("&>>", this, "Command2", 1260, 1800, 900);
  Command4 = Button("&Transfer", this, "Command4", 4080, 720, 1575);
  Command1 = Button("connect", this, "Command1", 4080, 1800, 1575);
  connect(Command2, &QPushButton::clicked, this, &Frmtransfer::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Frmtransfer::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &Frmtransfer::Command4_Click);

  // On failure the constructor returns before reading rows, so rows_ stays empty and shown_ stays
  // -1. Transfer then does nothing.
  db_ = session_.Dict().OpenOwnConnection(&whyNotOpen_);
  if (!db_) {
    MessageBox::Show(this, "The dictionary could not be opened: " + whyNotOpen_, MessageBox::Buttons::Ok,
                     MessageBox::kTitle, MessageBox::Icon::Critical);
    return;
  }
  ReadRows();
  // Transfer moves the row shown, so a row is shown from the start.
  ShowRow(0);
}

Frmtransfer::~Frmtransfer() = default;

void Frmtransfer::ReadRows() {
  rows_ = db_ ? TransferableUserRows(*db_) : std::vector<UserRow>{};
}

void Frmtransfer::ShowRow(int index) {
  if (rows_.empty()) {
    shown_ = -1;
    for (QLineEdit* box : Text1) box->clear();
    return;
  }
  // Clamping keeps stepping at the ends in place. With 3 rows, index -1 shows row 0 and index 3
  // shows row 2.
  shown_ = std::clamp(index, 0, static_cast<int>(rows_.size()) - 1);
  const UserRow& row = rows_[static_cast<size_t>(shown_)];
  Text1[0]->setText(BytesToQString(row.eword));
  Text1[1]->setText(TamToQString(row.tword));
  Text1[2]->setText(BytesToQString(row.nid));
}

void Frmtransfer::Command2_Click() {
  if (!rows_.empty()) ShowRow(shown_ + 1);
}

void Frmtransfer::Command3_Click() {
  if (!rows_.empty()) ShowRow(shown_ - 1);
}

void Frmtransfer::Command4_Click() {
  // shown_ is -1 exactly when there are no rows, so the index below is always in range.
  if (!db_ || shown_ < 0) return;
  const WriteResult result = TransferUserRow(*db_, rows_[static_cast<size_t>(shown_)].rowid);
  if (!result.ok) {
    MessageBox::Show(this, "The word was not transferred: " + result.error, MessageBox::Buttons::Ok,
                     MessageBox::kTitle, MessageBox::Icon::Critical);
    return;
  }
  // The moved row is gone from the list: the row now in its place is the one shown.
  ReadRows();
  // If the last row was moved, the clamp shows the new last row. If no rows remain, ShowRow clears
  // the boxes and sets shown_ to -1.
  ShowRow(shown_);
}

}  // namespace orunel
