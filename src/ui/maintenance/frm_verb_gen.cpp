/*
 * Walks a work list of verbs by wordid, shows each row's English forms and Tamil meaning in
 * editable boxes, and saves the edited verb with the ticked past-form candidates. The constructor
 * builds the widgets first and then loads the window. Loading opens a private dictionary
 * connection, reads the list's wordid range and steps to the record after the stored one. Every
 * navigation ends by rebuilding the three candidates from the meaning box. A successful Right or
 * Wrong saves, stores the wordid and steps on, so a later session resumes after the last saved
 * record. The last created window is kept where a model-based verb addition can find it and read
 * its boxes.
 */
#include "ui/maintenance/frm_verb_gen.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <charconv>

#include "dictionary/english_verb_forms.h"
#include "dictionary/verb_check.h"
#include "dictionary/verb_work_list.h"
#include "dictionary/word_renumbering.h"
#include "morphology/verb_generator.h"
#include "platform/sql_database.h"
#include "tamil/tamil_text.h"
#include "ui/common/fit_to_font.h"
#include "ui/common/message_box.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/developer_dictionary.h"
#include "ui/maintenance/developer_layout.h"

namespace orunel {
namespace {

using namespace developer_layout;

constexpr const char* kLastRecordSection = "LRec";
constexpr const char* kLastRecordKey = "Last record added";

// A QPointer clears itself when its window is destroyed, so Instance() returns null once the
// window has closed rather than pointing at a dead object.
QPointer<FrmVerbGen>& LastCreated() {
  static QPointer<FrmVerbGen> window;
  return window;
}

// Parses a whole-number setting or typed record number, for example "58" gives 58. Text left over
// after the digits ("58a"), an empty string or a value too large for long long gives nullopt. A
// leading '-' parses, but '+' does not.
std::optional<long long> WholeNumber(const std::string& text) {
  const std::string digits = TrimmedBlanks(text);
  long long value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || result.ec != std::errc() || result.ptr != digits.data() + digits.size())
    return std::nullopt;
  return value;
}

QString Number(long long value) {
  return QString::number(value);
}

}  // namespace

FrmVerbGen* FrmVerbGen::Instance() {
  return LastCreated().data();
}

// The boxes and buttons must exist before LoadWindow, because LoadWindow moves to a record and
// writes into them.
FrmVerbGen::FrmVerbGen(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FrmVerbGen");
  FitToFontWhenShown(*this);
  setWindowTitle(kCaption);
  resize(Tw(9600), Tw(5880));
  BuildRecordBoxes();
  BuildButtons();
  // Registered before loading, so a verb addition started during the load already finds this
  // window.
  LastCreated() = this;
  LoadWindow();
}

FrmVerbGen::~FrmVerbGen() = default;

// Five English-form rows sit 420 apart from 480, so the fifth box starts at 2160. The three
// candidate checkboxes follow from 3120.
void FrmVerbGen::BuildRecordBoxes() {
  FrameInt1 = new QFrame(this);
  FrameInt1->setObjectName("FrameInt1");
  FrameInt1->setFrameShape(QFrame::StyledPanel);
  FrameInt1->setGeometry(Tw(120), Tw(120), Tw(7200), Tw(4560));
  Label("Check the Given Form & correct it if misspelled", FrameInt1, "Label3_0", 240, 120);
  const char* captions[] = {"Present", "Past", "Past Participle", "Present Participle", "Plural"};
  for (size_t i = 0; i < TxtTense.size(); ++i) {
    const int top = 480 + 420 * static_cast<int>(i);
    Label(captions[i], FrameInt1, QStringLiteral("Label2_%1").arg(i), 240, top + 30);
    TxtTense[i] = Box(FrameInt1, QStringLiteral("TxtTense%1").arg(i), 2400, top, 3000);
    TxtTense[i]->setFont(DesignFont("Arial", 8.25));
  }
  Label("Tamil Meaning ", FrameInt1, "Label1", 240, 2640);
  TxtTMean = new TamilLineEdit(session_.Keyboard(), TamilDispatch::Plain, FrameInt1);
  TxtTMean->setObjectName("TxtTMean");
  TxtTMean->setFont(TamFont(9.75));
  TxtTMean->setGeometry(Tw(2400), Tw(2580), Tw(3000), Tw(400));
  TxtTMean->Input().EnableModeKeys(session_.Settings(), session_.AppName());
  for (size_t i = 0; i < ChktWORD.size(); ++i) {
    ChktWORD[i] = new QCheckBox(FrameInt1);
    ChktWORD[i]->setObjectName(QStringLiteral("ChktWORD%1").arg(i));
    ChktWORD[i]->setFont(TamFont(9.75));
    ChktWORD[i]->setGeometry(Tw(2400), Tw(3120 + 420 * static_cast<int>(i)), Tw(4500), Tw(400));
  }
  // Shown from the first Show Tamil on.
  ChktWORD[2]->setVisible(false);
}

void FrmVerbGen::BuildButtons() {
  Command2 = Button("&Show Tamil", this, "Command2", 7560, 240, 1815);
  CommOk = Button("&Right", this, "CommOk", 7560, 720, 1815);
  CommCancel = Button("&Wrong", this, "CommCancel", 7560, 1200, 1815);
  connect(Command2, &QPushButton::clicked, this, &FrmVerbGen::Command2_Click);
  connect(CommOk, &QPushButton::clicked, this, &FrmVerbGen::CommOk_Click);
  connect(CommCancel, &QPushButton::clicked, this, &FrmVerbGen::CommCancel_Click);

  const RecordNavigation nav =
      BuildRecordNavigation(this, 120, 4800, 4560, [this](RecordStep step) { CommNavi_Click(step); });
  Frame7 = nav.Frame7;
  CommNavi = nav.CommNavi;
  TxtRNo = nav.TxtRNo;
  // Lets eventFilter see Return and Enter in the record-number box before the line edit handles
  // them.
  TxtRNo->installEventFilter(this);

  Command1 = Button("Gen Id.", this, "Command1", 7560, 1800, 1815);
  connect(Command1, &QPushButton::clicked, this, &FrmVerbGen::Command1_Click);
}

void FrmVerbGen::LoadWindow() {
  // VerbAdd reads its source boxes from this window while VerbGenMode is 1.
  session_.VerbGenMode = 1;
  int mode = ReadKeyboardMode(session_.Settings(), session_.AppName(), kTypewriterMode);
  // Any stored mode other than Tamil99 falls back to Typewriter, so the Tamil box always has one
  // of the two layouts.
  session_.Keyboard().SetKeyboardMode(mode == kTamil99Mode ? kTamil99Mode : kTypewriterMode);
  GenDb = session_.Dict().OpenOwnConnection(&whyNotOpen_);
  // Without a connection the window stays open but empty. Loads and saves then return false at
  // their GenDb check.
  if (!GenDb) {
    MessageBox::Show(this, "The dictionary could not be opened: " + whyNotOpen_, MessageBox::Buttons::Ok,
                     MessageBox::kTitle, MessageBox::Icon::Critical);
    return;
  }
  const WordIdBounds range = WordIdRangeOf(*GenDb, "verbnew");
  MinId = range.min;
  MaxId = range.max;
  CurrentId = MinId;
  const std::string stored =
      session_.Settings().GetSetting(session_.AppName(), kLastRecordSection, kLastRecordKey, "");
  // A stored number outside the list's wordids (a damaged or hand-edited setting) starts at its head.
  const std::optional<long long> last = WholeNumber(stored);
  CurrentId = last && *last >= MinId && *last <= MaxId ? *last : MinId;
  // Next loads CurrentId + 1. A stored 57 therefore shows record 58, the one after the last saved.
  CommNavi_Click(RecordStep::Next);
}

// CurrentId changes only when the row was read. A missing wordid leaves both the boxes and the
// position as they were.
bool FrmVerbGen::LoadVerbNewRecord(long long wordid) {
  if (!GenDb) return false;
  const std::optional<VerbNewRecord> record = ReadVerbNewRecord(*GenDb, wordid);
  if (!record) return false;
  ShowRecord(*record);
  CurrentId = wordid;
  return true;
}

void FrmVerbGen::ShowRecord(const VerbNewRecord& record) {
  for (size_t i = 0; i < record.Forms.size(); ++i) TxtTense[i]->setText(BytesToQString(record.Forms[i]));
  std::string present = record.Forms[0];
  // The fifth box is not a stored form. It is derived from the present form as its third-person
  // form and left empty when there is no present form.
  TxtTense[4]->setText(present.empty() ? QString()
                                       : BytesToQString(RetETense(present, EnglishPart::ThirdPerson)));
  TxtTMean->SetTamText(record.TamilMeaning);
}

// LoadVerbNewRecord moves CurrentId itself on success. Where a wordid has no row, CurrentId is
// stepped by hand so that each click passes one gap. For example, with MinId 10 and CurrentId 12,
// Previous shows 11, and the next Previous loads 10 and shows "First Record".
void FrmVerbGen::CommNavi_Click(RecordStep step) {
  switch (step) {
    case RecordStep::First:
      LoadVerbNewRecord(MinId);
      TxtRNo->setText(Number(CurrentId));
      break;
    case RecordStep::Previous:
      if (CurrentId <= MinId) {
        CurrentId = MinId + 1;
      } else if (!LoadVerbNewRecord(CurrentId - 1)) {
        --CurrentId;
        TxtRNo->setText("Deleted");
      } else if (CurrentId <= MinId) {
        CurrentId = MinId;
        TxtRNo->setText("First Record");
      } else {
        TxtRNo->setText(Number(CurrentId));
      }
      break;
    case RecordStep::Next:
      if (CurrentId >= MaxId) {
        CurrentId = MaxId - 1;
      } else if (!LoadVerbNewRecord(CurrentId + 1)) {
        ++CurrentId;
        TxtRNo->setText("Deleted");
      } else if (CurrentId >= MaxId) {
        CurrentId = MaxId;
        TxtRNo->setText("Last Record");
      } else {
        TxtRNo->setText(Number(CurrentId));
      }
      break;
    case RecordStep::Last:
      LoadVerbNewRecord(MaxId);
      TxtRNo->setText(Number(CurrentId));
      break;
  }
  // Each step, including one that loaded nothing, rebuilds the candidates from whatever meaning
  // the box now holds.
  Command2_Click();
}

void FrmVerbGen::Command2_Click() {
  const std::string meaning = TxtTMean->TamText();
  VerbGenerator generator(session_.Dict(), flags_);
  // The three candidates differ only in the two numeric arguments and the first flag passed to
  // FirstPersonPast.
  auto past = [&](int Transitive, int SPTrans, bool first) {
    return TamToQString(FirstPersonPast(generator, meaning, Transitive, SPTrans, first));
  };
  ChktWORD[0]->setText(past(0, 0, true));
  ChktWORD[1]->setText(past(1, 0, false));
  // The third candidate is cleared on every refresh, so a tick never carries over to the next
  // verb.
  ChktWORD[2]->setChecked(false);
  ChktWORD[2]->setVisible(true);
  ChktWORD[2]->setText(past(1, 1, false));
}

ModelVerbSource FrmVerbGen::SourceForms() const {
  ModelVerbSource source;
  for (size_t i = 0; i < TxtTense.size(); ++i) source.Forms[i] = QStringToBytes(TxtTense[i]->text());
  // The present form also serves as the old-verb English key for a model addition.
  source.VerbOldEword = source.Forms[0];
  source.TamilMeaning = TxtTMean->TamText();
  return source;
}

GeneratedVerb FrmVerbGen::Entry() const {
  GeneratedVerb verb;
  const ModelVerbSource shown = SourceForms();
  verb.Forms = shown.Forms;
  verb.TamilMeaning = shown.TamilMeaning;
  for (size_t i = 0; i < ChktWORD.size(); ++i) verb.Ticks[i] = ChktWORD[i]->isChecked();
  return verb;
}

// True tells the caller to step on. A duplicate also steps on after its warning, but only a real
// save stores the resume position. A refusal keeps the window on the record so it can be
// corrected.
bool FrmVerbGen::SaveShownVerb(bool markForRecheck) {
  if (!GenDb) return false;
  const DeveloperSaveResult result = SaveGeneratedVerb(*GenDb, Entry(), markForRecheck);
  switch (result.outcome) {
    case DeveloperSaveOutcome::Saved:
      session_.Settings().SaveSetting(session_.AppName(), kLastRecordSection, kLastRecordKey,
                                      std::to_string(CurrentId));
      return true;
    case DeveloperSaveOutcome::AlreadyInWord:
      MessageBox::Show(this, kDuplicateMessage, MessageBox::Buttons::Ok, MessageBox::kTitle,
                       MessageBox::Icon::Warning);
      return true;
    case DeveloperSaveOutcome::Refused:
      MessageBox::Show(this, result.reason, MessageBox::Buttons::Ok, MessageBox::kTitle,
                       MessageBox::Icon::Warning);
      return false;
    case DeveloperSaveOutcome::Failed:
      break;
  }
  MessageBox::Show(this, "The verb could not be saved: " + result.reason, MessageBox::Buttons::Ok,
                   MessageBox::kTitle, MessageBox::Icon::Critical);
  return false;
}

void FrmVerbGen::CommOk_Click() {
  // The two buttons differ only in the recheck mark they save with.
  if (SaveShownVerb(false)) CommNavi_Click(RecordStep::Next);
}

void FrmVerbGen::CommCancel_Click() {
  if (SaveShownVerb(true)) CommNavi_Click(RecordStep::Next);
}

void FrmVerbGen::Command1_Click() {
  // Works on a separately opened developer dictionary, not on GenDb. A failed open simply returns.
  const std::unique_ptr<SqlDatabase> developer = OpenDeveloperDictionary(session_, this);
  if (!developer) return;
  const RenumberResult result = RenumberWordIds(*developer);
  switch (result.outcome) {
    case RenumberResult::Outcome::Renumbered:
      MessageBox::Show(this, "solli ok");
      return;
    // An empty word table has nothing to renumber and is not reported.
    case RenumberResult::Outcome::EmptyWordTable:
      return;
    case RenumberResult::Outcome::Refused:
    case RenumberResult::Outcome::Failed:
      break;
  }
  MessageBox::Show(this, "The wordids were not renumbered: " + result.reason, MessageBox::Buttons::Ok,
                   MessageBox::kTitle, MessageBox::Icon::Critical);
}

bool FrmVerbGen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TxtRNo && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return and Enter are consumed here, so they never reach the dialog's default button.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      TxtRNo_Enter();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// A number without a row, or text that is not a number, changes nothing. Unlike navigation, this
// does not rebuild the candidate ticks or rewrite the record box.
void FrmVerbGen::TxtRNo_Enter() {
  if (const std::optional<long long> wordid = WholeNumber(QStringToBytes(TxtRNo->text())))
    LoadVerbNewRecord(*wordid);
}

}  // namespace orunel
