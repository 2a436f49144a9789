// FrmNoun's record side: modes, navigation by wordid, the row loader, modify and delete.
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "dictionary/noun_records.h"
#include "platform/sql_database.h"
#include "ui/common/message_box.h"
#include "ui/common/session.h"
#include "ui/common/tam_qstring.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/frm_noun.h"

namespace orunel {
namespace {

// Converts a twips measure to pixels by dividing by 15 and rounding to the nearest value for
// non-negative input; for example, 3000 gives 3007/15 = 200 and 375 gives 382/15 = 25.
constexpr int Tw(int twips) {
  return (twips + 7) / 15;
}

QString Decimal(long long value) {
  return QString::number(value);
}

// A wordid typed as a number; a number that is no whole wordid matches no row.
std::optional<long long> TypedWordId(const std::string& text) {
  bool number = false;
  const double id = QString::fromStdString(text).toDouble(&number);
  // Whole numbers written with a decimal point are accepted, so "12.0" gives 12, while "12.5",
  // non-numbers and magnitudes above 1e15 give nullopt; the bound keeps the cast to long long in
  // range.
  if (!number || id != std::floor(id) || std::abs(id) > 1e15) return std::nullopt;
  return static_cast<long long>(id);
}

}  // namespace

void FrmNoun::BuildRecordControls() {
  Frame10 = new QGroupBox(this);
  Frame10->setObjectName("Frame10");
  Frame10->setGeometry(Tw(3000), Tw(3720), Tw(3975), Tw(2175));
  const std::pair<QPushButton**, const char*> modes[] = {
      {&CommAdd, "New Record"}, {&CommMod, "Modify"}, {&CommDel, "Delete"}};
  // Positions are in twips: the three buttons sit at tops 360, 960 and 1560.
  int top = 360;
  for (const auto& [button, caption] : modes) {
    *button = new QPushButton(caption, Frame10);
    (*button)->setGeometry(Tw(240), Tw(top), Tw(3495), Tw(375));
    top += 600;
  }
  CommAdd->setObjectName("CommAdd");
  CommMod->setObjectName("CommMod");
  CommDel->setObjectName("CommDel");
  connect(CommAdd, &QPushButton::clicked, this, &FrmNoun::CommAdd_Click);
  connect(CommMod, &QPushButton::clicked, this, &FrmNoun::CommMod_Click);
  connect(CommDel, &QPushButton::clicked, this, &FrmNoun::CommDel_Click);

  Frame7 = new QGroupBox("Record Navigation", this);
  Frame7->setObjectName("Frame7");
  Frame7->setGeometry(Tw(3000), Tw(5280), Tw(3975), Tw(975));
  const char* captions[] = {"| <", "<<", ">>", "> |"};
  const int lefts[] = {120, 840, 2400, 3120};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QPushButton(captions[i], Frame7);
    button->setObjectName(QString("CommNavi%1").arg(i));
    button->setGeometry(Tw(lefts[i]), Tw(360), Tw(735), Tw(375));
    // The lambda captures i by value, so each button passes its own index (0 first, 1 previous, 2
    // next, 3 last).
    connect(button, &QPushButton::clicked, this, [this, i] { CommNavi_Click(i); });
    CommNavi[static_cast<size_t>(i)] = button;
  }
  TxtRNo = new QLineEdit(Frame7);
  TxtRNo->setObjectName("TxtRNo");
  TxtRNo->setGeometry(Tw(1560), Tw(360), Tw(855), Tw(375));
  // Any edit of the row number drops recordLoaded_, so the next Enter in TxtRNo looks up the typed
  // id instead of switching to modify.
  connect(TxtRNo, &QLineEdit::textChanged, this, [this] { recordLoaded_ = false; });
  connect(TxtRNo, &QLineEdit::returnPressed, this, &FrmNoun::TxtRNo_Enter);
  // Both frames start hidden and disabled, so these controls are reached only by code that shows
  // them.
  for (QGroupBox* frame : {Frame10, Frame7}) {
    frame->hide();
    frame->setEnabled(false);
  }
}

void FrmNoun::ClearLists() {
  Combo1->setCurrentIndex(-1);
  Combo2->setCurrentIndex(-1);
  WordType->setCurrentIndex(-1);
}

void FrmNoun::CommAdd_Click() {
  ClearTxt(false);
  Text1->setFocus();
  editMode_ = EditMode::Add;
}

// Of the three mode buttons, only this one sets modifyPending_. All three clear every box,
// including the English word.
void FrmNoun::CommMod_Click() {
  ClearTxt(false);
  modifyPending_ = true;
  editMode_ = EditMode::Modify;
  Text1->setFocus();
}

void FrmNoun::CommDel_Click() {
  ClearTxt(false);
  Text1->setFocus();
  editMode_ = EditMode::Delete;
}

bool FrmNoun::GetRecord(const std::string& RecordKey, bool ById) {
  // ClearTxt(true) keeps Text1, which is the key for a lookup by English word. A lookup by id
  // clears Text1 below and refills it from the row.
  ClearTxt(true);
  ClearLists();
  std::optional<WordRecordRow> record;
  if (NounDb) {
    if (ById) {
      Text1->clear();
      if (const auto id = TypedWordId(RecordKey)) record = WordRecordById(*NounDb, *id);
    } else {
      record = WordRecordByEword(*NounDb, RecordKey);
    }
  }
  // A missing connection, a key that is no whole wordid, or an absent row all end here, and
  // currentWordId_ keeps its old value.
  if (!record) {
    DisMsg("No Corresponding Record", 1, true);
    return false;
  }
  if (ById) Text1->setText(BytesToQString(record->row.eword));
  currentWordId_ = record->wordid;
  ShowRecord(record->row);
  DisMsg("", 0, false);
  recordLoaded_ = true;
  return true;
}

// Shows a row: its texts, its word type, and for a noun its number and class.
void FrmNoun::ShowRecord(const MeaningRow& row) {
  Text2->SetTamText(row.tword);
  Text3->setText(BytesToQString(row.altword));

  int position = 0;
  // The word-type position is set only when vid, nid, evid and pid are all zero. It maps oid 0 to
  // 2, oid 2 to 1, oid 3 to 3, and anything else to 0.
  if (row.vid == 0 && row.nid == 0 && row.evid == 0 && row.pid == 0)
    position = row.oid == 0 ? 2 : row.oid == 2 ? 1 : row.oid == 3 ? 3 : 0;
  WordType->setCurrentIndex(position);

  // Only nid 5 to 8 set the combos; any other nid leaves them as ClearLists left them. For
  // example, nid 7 with evid 1 gives number 2, nounClass 3 and classIndex 3, so Combo1 gets index
  // 1 and Combo2 gets index 3.
  int number = 0, nounClass = 0;
  if (row.nid == 5) number = 1, nounClass = 1;
  if (row.nid == 6) number = 1, nounClass = 2;
  if (row.nid == 7) number = row.evid > 0 ? 2 : 1, nounClass = 3;
  if (row.nid == 8) number = 1, nounClass = 3;
  if (number > 0) {
    int classIndex = row.evid == 2 ? 4 : row.evid == 1 ? 3 : 2;
    if (number == 1 && nounClass == 1) classIndex = 0;
    if (number == 1 && nounClass == 2) classIndex = 1;
    Combo1->setCurrentIndex(number - 1);
    Combo2->setCurrentIndex(classIndex);
  }
}

void FrmNoun::CommNavi_Click(int Index) {
  modifyPending_ = false;
  WordIdRange range;
  if (NounDb)
    if (const auto ids = WordIds(*NounDb)) range = *ids;
  // With no rows, both bounds are 0, so first and last ask for wordid 0.
  if (range.count == 0) range.lowest = range.highest = 0;
  switch (Index) {
    case 0:
      GetRecord(Decimal(range.lowest).toStdString(), true);
      TxtRNo->setText(Decimal(currentWordId_));
      break;
    case 1:
      // On a failed load the id still steps down and "Deleted" is shown, so pressing again moves
      // past a gap. At the lowest id, the else branch sets lowest+1, so the next press reloads the
      // lowest row.
      if (currentWordId_ > range.lowest) {
        if (!GetRecord(Decimal(currentWordId_ - 1).toStdString(), true)) {
          TxtRNo->setText("Deleted");
          currentWordId_ -= 1;
        } else {
          TxtRNo->setText(Decimal(currentWordId_));
          if (currentWordId_ <= range.lowest) {
            currentWordId_ = range.lowest;
            TxtRNo->setText("First Record");
          }
        }
      } else {
        currentWordId_ = range.lowest + 1;
      }
      break;
    case 2:
      // This mirrors the previous case: a gap shows "Deleted" and still steps up, and at the
      // highest id the next press reloads it.
      if (currentWordId_ < range.highest) {
        if (!GetRecord(Decimal(currentWordId_ + 1).toStdString(), true)) {
          TxtRNo->setText("Deleted");
          currentWordId_ += 1;
        } else {
          TxtRNo->setText(Decimal(currentWordId_));
          if (currentWordId_ >= range.highest) {
            currentWordId_ = range.highest;
            TxtRNo->setText("Last Record");
          }
        }
      } else {
        currentWordId_ = range.highest - 1;
      }
      break;
    case 3:
      GetRecord(Decimal(range.highest).toStdString(), true);
      TxtRNo->setText(Decimal(currentWordId_));
      break;
    default:
      break;
  }
  // Every navigation leaves the form in Modify mode, even when no row was loaded.
  editMode_ = EditMode::Modify;
  Text1->setFocus();
}

void FrmNoun::TxtRNo_Enter() {
  // Enter on an unchanged row number does not reload the row; it only switches to modify.
  if (recordLoaded_) {
    modifyPending_ = false;
    editMode_ = EditMode::Modify;
    Text1->setFocus();
    return;
  }
  GetRecord(QStringToBytes(TxtRNo->text()), true);
}

void FrmNoun::DeleteCurrentRecord() {
  const auto answer =
      MessageBox::Show(this, "Are You Sure to Delete the Current Record", MessageBox::Buttons::OkCancel,
                       MessageBox::kTitle, MessageBox::Icon::Critical);
  // Cancel writes nothing, but the boxes are still cleared below. Without a connection, the reason
  // the open failed is reported.
  if (answer == MessageBox::Answer::Ok) {
    const WriteResult result =
        NounDb ? DeleteWordRecord(*NounDb, currentWordId_) : WriteResult::Failed(whyNotOpen_);
    if (!result.ok) MessageBox::Show(this, "The record could not be deleted: " + result.error);
  }
  ClearTxt(false);
  Text1->setFocus();
}

void FrmNoun::SaveModified(const NounEntry& entry) {
  const WriteResult result =
      NounDb ? UpdateNounRecord(*NounDb, currentWordId_, entry) : WriteResult::Failed(whyNotOpen_);
  if (!result.ok) {
    MessageBox::Show(this, "The record could not be saved: " + result.error);
    return;
  }
  emit wordSaved();
  ClearTxt(false);
  // After a successful update, this loads the row at currentWordId_ - 1. It clears modifyPending_
  // and leaves the form in Modify mode.
  CommNavi_Click(1);
}

}  // namespace orunel
