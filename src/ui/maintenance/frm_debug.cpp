/*
 * Drives the developers' verb check window over the developer dictionary. The constructor builds
 * the controls, opens the dictionary and reads the wordid range of `verb`. CommRechk_Click
 * switches between fresh check and recheck, and the navigation buttons, Right, Wrong and Enter in
 * the record box all move through ShowVerbRecord. That method turns a position into a wordid,
 * through RecheckList in recheck, reads the verb and hands it to ShowCheckedVerb, which prints the
 * English and Tamil words and the past forms. CurrentPos changes when a verb was shown, and also
 * where the navigation steps past a missing one.
 */
#include "ui/maintenance/frm_debug.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <charconv>

#include "dictionary/verb_check.h"
#include "morphology/verb_generator.h"
#include "platform/sql_database.h"
#include "tamil/tamil_text.h"
#include "ui/common/fit_to_font.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/maintenance/developer_dictionary.h"
#include "ui/maintenance/developer_layout.h"

namespace orunel {
namespace {

using namespace developer_layout;

// A blank label in the Tamil font at the given point size, placed in twips.
QLabel* TamLabel(QWidget* parent, const char* name, double points, int x, int y) {
  QLabel* label = Label("", parent, name, x, y);
  label->setFont(TamFont(points));
  return label;
}

// Sizes the label to its new text; placing Label3 relies on Label1's width being current.
void SetSized(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

}  // namespace

FrmDebug::FrmDebug(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FrmDebug");
  FitToFontWhenShown(*this);
  setWindowTitle(kCaption);
  resize(Tw(7800), Tw(4200));
  BuildWindow();
  db_ = OpenDeveloperDictionary(session_, this);
  // Without a dictionary the bounds stay 0 and nothing is read later, since each path to the
  // database checks db_ first.
  if (!db_) return;
  const WordIdBounds range = WordIdRangeOf(*db_, "verb");
  MaxWordId = range.max;
  MinWordId = range.min;
  // Fresh check starts at the lowest wordid, but nothing is shown until a button is pressed.
  CurrentPos = MinWordId;
}

FrmDebug::~FrmDebug() = default;

void FrmDebug::BuildWindow() {
  Label1 = Label("", this, "Label1", 240, 240);
  Label1->setFont(QFont("MS Sans Serif", 12));
  Label3 = TamLabel(this, "Label3", 11.25, 2400, 240);
  Label2 = TamLabel(this, "Label2", 12, 480, 840);
  Label4 = TamLabel(this, "Label4", 12, 480, 1320);
  Label5 = TamLabel(this, "Label5", 12, 480, 1800);

  const RecordNavigation nav =
      BuildRecordNavigation(this, 240, 2400, 4200, [this](RecordStep step) { CommNavi_Click(step); });
  Frame7 = nav.Frame7;
  CommNavi = nav.CommNavi;
  TxtRNo = nav.TxtRNo;
  // The filter takes Enter in the record box as a jump to the typed position.
  TxtRNo->installEventFilter(this);

  CommOk = Button("&Right", this, "CommOk", 4680, 2520);
  CommCancel = Button("&Wrong", this, "CommCancel", 4680, 2940);
  connect(CommOk, &QPushButton::clicked, this, &FrmDebug::CommOk_Click);
  connect(CommCancel, &QPushButton::clicked, this, &FrmDebug::CommCancel_Click);
  CommRechk[0] = Button("Recheck", this, "CommRechk0", 240, 3480);
  CommRechk[1] = Button("Fresh Check", this, "CommRechk1", 1560, 3480);
  connect(CommRechk[0], &QPushButton::clicked, this, [this] { CommRechk_Click(CheckMode::Recheck); });
  connect(CommRechk[1], &QPushButton::clicked, this, [this] { CommRechk_Click(CheckMode::Fresh); });
}

void FrmDebug::LoadRecheckList() {
  // The list is read again on each call, so verbs marked Wrong since the last recheck are
  // included.
  RecheckList = db_ ? RecheckWordIds(*db_) : std::vector<long long>{};
}

long long FrmDebug::Low() const {
  return Mode == CheckMode::Recheck ? 0 : MinWordId;
}

long long FrmDebug::High() const {
  // In recheck High is the last list index: with 5 verbs it is 4, with none -1, a case
  // CommNavi_Click returns on before using it.
  return Mode == CheckMode::Recheck ? static_cast<long long>(RecheckList.size()) - 1 : MaxWordId;
}

void FrmDebug::ShowCheckedVerb(const CheckedVerb& verb, long long wordid) {
  if (verb.eword) {
    std::string line = TrimmedBlanks(*verb.eword) + " => ";
    // In recheck the line starts with the English wordid the record gives, or else the wordid that
    // was looked up, e.g. "42. walk => ".
    if (Mode == CheckMode::Recheck) line = std::to_string(verb.englishWordid.value_or(wordid)) + ". " + line;
    SetSized(Label1, BytesToQString(line));
  }
  // Label3 moves only after Label1 was resized, to start Tw(100) = 7 pixels right of the English
  // text's end; when eword is absent, Label1 keeps its former text and width.
  Label3->move(Label1->x() + Label1->width() + Tw(100), Label3->y());
  SetSized(Label3, TamToQString(TrimmedBlanks(verb.tword)));
  // Clears the two lower labels, which fresh check does not fill, so forms from a recheck never
  // linger.
  SetSized(Label4, "");
  SetSized(Label5, "");

  VerbGenerator generator(session_.Dict(), flags_);
  auto past = [&](int Transitive, int SPTrans) {
    return TamToQString(FirstPersonPast(generator, verb.tword, Transitive, SPTrans));
  };
  // Recheck shows the first-person past of the root in all three classes, (0,0), (1,0) and (1,1)
  // as Transitive and SPTrans; fresh check shows only the class FreshCheckClass derives from the
  // stored format and transitivity.
  if (Mode == CheckMode::Recheck) {
    SetSized(Label2, past(0, 0));
    SetSized(Label4, past(1, 0));
    SetSized(Label5, past(1, 1));
  } else {
    const CheckClass chosen = FreshCheckClass(verb.NoOfformat, verb.Intrans, verb.trans);
    SetSized(Label2, past(chosen.Transitive, chosen.SPTrans));
  }
}

bool FrmDebug::ShowVerbRecord(long long position) {
  if (!db_) return false;
  // CurrentPos later gets this position, not the wordid, so in recheck it stays a list index.
  const long long kept = position;
  long long wordid = position;
  if (Mode == CheckMode::Recheck) {
    // A position outside the list names no verb.
    if (position < 0 || position >= static_cast<long long>(RecheckList.size())) return false;
    wordid = RecheckList[static_cast<size_t>(position)];
  }
  const std::optional<CheckedVerb> verb = ReadCheckedVerb(*db_, wordid);
  // A wordid with no verb row, such as a gap in the range, returns false and leaves CurrentPos as
  // it was.
  if (!verb) return false;

  ShowCheckedVerb(*verb, wordid);
  CurrentPos = kept;
  return true;
}

void FrmDebug::CommNavi_Click(RecordStep step) {
  // An empty recheck list has nothing to step through.
  if (!db_ || (Mode == CheckMode::Recheck && RecheckList.empty())) return;
  switch (step) {
    case RecordStep::First:
      ShowVerbRecord(Low());
      TxtRNo->setText(QString::number(CurrentPos));
      return;
    case RecordStep::Previous:
      if (CurrentPos <= Low()) {
        CurrentPos = Low() + 1;
      } else if (!ShowVerbRecord(CurrentPos - 1)) {
        // When the previous position has no verb, the box says "Deleted" and CurrentPos still
        // moves, so the next click goes one further: at 10 with wordid 9 missing, CurrentPos
        // becomes 9 and the next Previous tries 8.
        TxtRNo->setText("Deleted");
        --CurrentPos;
      } else {
        TxtRNo->setText(QString::number(CurrentPos));
        // ShowVerbRecord has just set CurrentPos, so reaching Low here means the first record is
        // shown.
        if (CurrentPos <= Low()) {
          CurrentPos = Low();
          TxtRNo->setText("First Record");
        }
      }
      return;
    case RecordStep::Next:
      if (CurrentPos >= High()) {
        CurrentPos = High() - 1;
      } else if (!ShowVerbRecord(CurrentPos + 1)) {
        // Steps past a missing record upwards, the same way Previous does downwards.
        TxtRNo->setText("Deleted");
        ++CurrentPos;
      } else {
        TxtRNo->setText(QString::number(CurrentPos));
        if (CurrentPos >= High()) {
          CurrentPos = High();
          TxtRNo->setText("Last Record");
        }
      }
      return;
    case RecordStep::Last:
      ShowVerbRecord(High());
      TxtRNo->setText(QString::number(CurrentPos));
      return;
  }
}

void FrmDebug::CommOk_Click() {
  CommNavi_Click(RecordStep::Next);
}

void FrmDebug::CommCancel_Click() {
  // Wrong marks a verb only in fresh check, where CurrentPos is a wordid; in recheck it only moves
  // on, like Right.
  if (db_ && Mode == CheckMode::Fresh) MarkForRecheck(*db_, CurrentPos);
  CommNavi_Click(RecordStep::Next);
}

void FrmDebug::CommRechk_Click(CheckMode mode) {
  Mode = mode;
  if (mode == CheckMode::Recheck) {
    LoadRecheckList();
    // The position is 0 before the read; the box is set to "0" only when that first verb could be
    // read, so with an empty list it keeps its text.
    CurrentPos = 0;
    // The recheck starts on the first verb of the list.
    if (ShowVerbRecord(0)) TxtRNo->setText("0");
    return;
  }
  // Switching to fresh check rewinds to the lowest wordid without showing it.
  CurrentPos = MinWordId;
}

bool FrmDebug::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TxtRNo && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      const std::string text = TrimmedBlanks(QStringToBytes(TxtRNo->text()));
      long long position = 0;
      // The whole trimmed text must be an integer: " 12 " jumps to 12, while "12a" or an empty box
      // is ignored.
      const auto parsed = std::from_chars(text.data(), text.data() + text.size(), position);
      if (!text.empty() && parsed.ec == std::errc() && parsed.ptr == text.data() + text.size())
        ShowVerbRecord(position);
      // Enter is consumed whether or not it parsed, so it never reaches the dialog's buttons.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace orunel
