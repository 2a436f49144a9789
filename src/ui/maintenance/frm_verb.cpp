/*
 * Runs a four-page verb wizard inside one dialog, with four frames stacked in the same rectangle
 * and only CurrentPage shown by ShowPage. Next runs CheckPage for the current page and then that
 * page's step: page 0 refuses known or misspelled verbs and fills page 1's boxes; page 1 passes
 * the present form to page 2; page 2 builds page 3's candidates with VerbGenerator; page 3 saves.
 * DisMsg writes the hint line, and Timer1 makes it blink for errors. eventFilter turns Enter in
 * the Tamil box into Next and shows a hint for each box that takes the focus.
 */
#include "ui/maintenance/frm_verb.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <utility>

#include "dictionary/dictionary_writer.h"
#include "dictionary/english_verb_forms.h"
#include "dictionary/english_verb_proposal.h"
#include "dictionary/verb_list.h"
#include "dictionary/verb_save.h"
#include "morphology/verb_generator.h"
#include "platform/sql_database.h"
#include "tamil/letter_codes.h"
#include "tamil/tam_literal.h"
#include "tamil/tamil_text.h"
#include "ui/common/fit_to_font.h"
#include "ui/common/message_box.h"
#include "ui/common/modal_script.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/verb_add_model.h"

namespace orunel {
namespace {

// The window was laid out in twips: 15 to a pixel at 96 dots per inch.
constexpr int Tw(int twips) {
  // Rounded to the nearest pixel: Tw(7875) = 7882 / 15 = 525.
  return (twips + 7) / 15;
}

// All four page frames share this one rectangle, in twips.
constexpr int kFrameLeft = 120, kFrameTop = 120, kFrameWidth = 7635, kFrameHeight = 3735;
// Each tick toggles the hint, so one full on-and-off cycle takes 1.5 seconds.
constexpr int kHintBlinkMs = 750;
// Compared with the letter code of the Tamil root's last letter; a match adds a third candidate in
// BuildCandidates.
constexpr const char* kRaPulliCode = "T1200";

// A function-local static, shared by every wizard and empty until SetShownHook sets it.
std::function<void(FrmVerb&)>& ShownHook() {
  static std::function<void(FrmVerb&)> hook;
  return hook;
}

std::string Bytes(const QLineEdit* box) {
  return QStringToBytes(box->text());
}

bool BlankText(const QLineEdit* box) {
  return TrimmedBlanks(Bytes(box)).empty();
}

QLabel* MakeLabel(const QString& text, QWidget* parent, const char* name, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(Tw(x), Tw(y));
  return label;
}

QLineEdit* MakeEnglishBox(QWidget* parent, const QString& name, int x, int y, int w) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setFont(DesignFont("Arial", 8.25));
  box->setGeometry(Tw(x), Tw(y), Tw(w), Tw(315));
  return box;
}

QPushButton* MakeButton(const QString& caption, QWidget* parent, const char* name, int x, int y) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(Tw(x), Tw(y), Tw(1215), Tw(375));
  // Only Next is pressed by Enter (see BuildButtonsAndHint), whichever button last had the focus.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

void FrmVerb::SetShownHook(std::function<void(FrmVerb&)> hook) {
  // A deferred call already queued by showEvent reads the hook again when it runs, so it sees this
  // replacement.
  ShownHook() = std::move(hook);
}

FrmVerb::FrmVerb(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("FrmVerb");
  FitToFontWhenShown(*this);
  setWindowTitle(kCaption);
  setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);
  resize(Tw(7875), Tw(5820));
  // Each frame gets the same geometry; ShowPage keeps exactly one of them visible.
  for (size_t i = 0; i < FrameInt.size(); ++i) {
    FrameInt[i] = new QFrame(this);
    FrameInt[i]->setObjectName(QStringLiteral("FrameInt%1").arg(i));
    FrameInt[i]->setFrameShape(QFrame::StyledPanel);
    FrameInt[i]->setGeometry(Tw(kFrameLeft), Tw(kFrameTop), Tw(kFrameWidth), Tw(kFrameHeight));
    KeepRoomWhenHidden(*FrameInt[i]);  // one page at a time, in one window size
  }
  // The pages and buttons must exist before LoadWindow, whose ShowPage call sets CommBack,
  // CommExit and CommNext and the frames' visibility.
  BuildPage0();
  BuildPage1();
  BuildPage2();
  BuildPage3();
  BuildButtonsAndHint();
  LoadWindow();
}

void FrmVerb::BuildPage0() {
  QFrame* page = FrameInt[0];
  QLabel* heading = MakeLabel("Verb Addition", page, "Label3_1", 240, 120);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  MakeLabel("Enter the Verb", page, "Label1", 240, 600);
  TxtEword = MakeEnglishBox(page, "TxtEword", 1800, 570, 3000);
  auto* Frame2 = new QGroupBox("Tense of the Given Verb", page);
  Frame2->setObjectName("Frame2");
  Frame2->setGeometry(Tw(240), Tw(1080), Tw(7000), Tw(2400));
  const char* captions[] = {"(&1) Present Tense (Write)", "(&2) Past Tense (Wrote)",
                            "(&3) Past Participle (Written)", "(&4) Present Particple (Writing)"};
  for (size_t i = 0; i < OptTense.size(); ++i) {
    OptTense[i] = new QRadioButton(captions[i], Frame2);
    OptTense[i]->setObjectName(QStringLiteral("OptTense%1").arg(i));
    // Buttons sit 480 twips apart, with tops at 360, 840, 1320 and 1800.
    OptTense[i]->setGeometry(Tw(360), Tw(360 + 480 * static_cast<int>(i)), Tw(5000), Tw(375));
  }
  // Present is the default; page 0's check fails whenever another tense is chosen.
  OptTense[0]->setChecked(true);
  TxtEword->installEventFilter(this);
}

void FrmVerb::BuildPage1() {
  QFrame* page = FrameInt[1];
  MakeLabel("Check the Given Form & correct it if misspelled", page, "Label3_0", 240, 120);
  const char* captions[] = {"Present", "Past", "Past Participle", "Present Participle", "Plural"};
  for (size_t i = 0; i < TxtTense.size(); ++i) {
    // Rows are 540 twips apart from 600, so the five tops run 600 to 2760; each label sits 30
    // twips lower than its box.
    const int top = 600 + 540 * static_cast<int>(i);
    MakeLabel(captions[i], page, QStringLiteral("Label2_%1").arg(i).toUtf8().constData(), 480, top + 30);
    TxtTense[i] = MakeEnglishBox(page, QStringLiteral("TxtTense%1").arg(i), 2880, top, 3000);
    TxtTense[i]->installEventFilter(this);
  }
}

void FrmVerb::BuildPage2() {
  QFrame* page = FrameInt[2];
  MakeLabel("Enter the Tamil Meaning of the Given Word", page, "Label3_2", 240, 120);
  LblEword = MakeLabel("", page, "LblEword", 720, 720);
  LblEword->setMinimumWidth(Tw(4000));
  TxtTMean = new TamilLineEdit(session_.Keyboard(), TamilDispatch::Plain, page);
  TxtTMean->setObjectName("TxtTMean");
  TxtTMean->setFont(TamFont(11.25));
  TxtTMean->setGeometry(Tw(720), Tw(1200), Tw(4500), Tw(450));
  TxtTMean->installEventFilter(this);
  TxtTMean->Input().EnableModeKeys(session_.Settings(), session_.AppName());
  // Enter is taken in eventFilter, before the box; whatever another key did, the box's hint follows.
  connect(&TxtTMean->Input(), &TamilInput::keyDown, this, [this](QKeyEvent*) { ShowTamilHint(); });
  connect(&TxtTMean->Input(), &TamilInput::keyboardModeChanged, this, [this] { ShowTamilHint(); });

  // The example line: join => the Tamil root for join, the two captions on one line (one row, one
  // height, each centred in it) whatever their fonts.
  QLabel* join = MakeLabel("join =>", page, "Label4_0", 720, 2000);
  QLabel* example = MakeLabel(BytesToQString(tam({171, 234, 152})), page, "Label4_1", 1800, 2000);
  QFont exampleFont = TamFont(9.75);
  exampleFont.setBold(true);
  example->setFont(exampleFont);
  const int rowHeight = std::max(join->sizeHint().height(), example->sizeHint().height());
  for (QLabel* label : {join, example}) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->resize(label->sizeHint().width(), rowHeight);
  }
}

void FrmVerb::BuildPage3() {
  QFrame* page = FrameInt[3];
  MakeLabel("Tick the Correct word words", page, "Label3_3", 240, 120);
  for (size_t i = 0; i < ChktWORD.size(); ++i) {
    ChktWORD[i] = new QCheckBox(page);
    ChktWORD[i]->setObjectName(QStringLiteral("ChktWORD%1").arg(i));
    ChktWORD[i]->setFont(TamFont(12));
    ChktWORD[i]->setGeometry(Tw(720), Tw(600 + 600 * static_cast<int>(i)), Tw(5000), Tw(480));
    // Only the first two boxes show at first; BuildCandidates shows the third and fourth when they
    // are built.
    ChktWORD[i]->setVisible(i < 2);
    const int index = static_cast<int>(i);
    // index is captured by value, so each box reports its own position.
    connect(ChktWORD[i], &QCheckBox::clicked, this, [this, index] { ChktWORD_Click(index); });
  }
}

void FrmVerb::BuildButtonsAndHint() {
  CommBack = MakeButton("&Back", this, "CommBack", 3480, 3960);
  CommNext = MakeButton("&Next", this, "CommNext", 4800, 3960);
  CommExit = MakeButton("E&xit", this, "CommExit", 6120, 3960);
  connect(CommBack, &QPushButton::clicked, this, &FrmVerb::CommBack_Click);
  connect(CommNext, &QPushButton::clicked, this, &FrmVerb::CommNext_Click);
  // Enter in an English box goes on to the next page, as in any wizard (it did nothing). The Tamil
  // box takes its own Enter as Next.
  CommNext->setDefault(true);
  connect(CommExit, &QPushButton::clicked, this, &FrmVerb::CommExit_Click);

  // The developer's batch import; only with the developer tools on.
  Command1 = MakeButton("Load", this, "Command1", 120, 3960);
  connect(Command1, &QPushButton::clicked, this, &FrmVerb::Command1_Click);
  const std::string tools =
      session_.Settings().GetSetting(session_.AppName(), "Options", "Developer Tools", "0");
  // The setting is read once, when the window is built; both developer buttons follow this one
  // reading.
  Command1->setVisible(tools == "1");
  CommModel = MakeButton("&Model", this, "CommModel", 1440, 3960);
  connect(CommModel, &QPushButton::clicked, this, &FrmVerb::CommModel_Click);
  CommModel->setVisible(tools == "1");

  Frame5 = new QGroupBox("Hints", this);
  Frame5->setObjectName("Frame5");
  Frame5->setGeometry(Tw(120), Tw(4440), Tw(7635), Tw(1200));
  LblMsg = new QLabel(Frame5);
  LblMsg->setObjectName("LblMsg");
  LblMsg->setFont(QFont("MS Sans Serif", 10));
  LblMsg->setAlignment(Qt::AlignCenter);
  // The hint's lines centred in the frame, in one place whatever their length, so that the window
  // keeps its size from hint to hint.
  LblMsg->setGeometry(Tw(480), Tw(300), Tw(7635 - 2 * 480), Tw(780));
  LblStar = new QLabel(Frame5);
  LblStar->setObjectName("LblStar");
  LblStar->setFont(QFont("MS Sans Serif", 13));
  PlaceStar();
  // The hint blinks: the window keeps its size while it is hidden.
  KeepRoomWhenHidden(*LblMsg);
  KeepRoomWhenHidden(*LblStar);

  Timer1.setParent(this);
  Timer1.setObjectName("Timer1");
  Timer1.setInterval(kHintBlinkMs);
  connect(&Timer1, &QTimer::timeout, this, &FrmVerb::Timer1_Timer);
}

void FrmVerb::LoadWindow() {
  // Reset to 0, which by VerbAdd's contract makes it take the verb from this wizard's boxes.
  session_.VerbGenMode = 0;
  Dictionary& dictionary = session_.Dict();
  // The dictionary is opened only if it is not already open.
  if (dictionary.DictOpened == 0) dictionary.OpenDictionary();
  CommBack->setEnabled(false);
  int page = 0;
  // InPlace shows page 0 without moving the focus or selecting the verb.
  ShowPage(page, Direction::InPlace);
  // A mode never stored, or one without a composer, is the program's default: Tamil Typewriter, which
  // the hint then names.
  int mode = ReadKeyboardMode(session_.Settings(), session_.AppName(), kTypewriterMode);
  // Any stored mode other than Tamil 99 becomes Typewriter.
  if (mode != kTamil99Mode) mode = kTypewriterMode;
  session_.Keyboard().SetKeyboardMode(mode);
}

void FrmVerb::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The hook is checked at show time and again when the deferred call runs, since it may have been
  // cleared in between; the zero-delay call runs once the modal loop processes events.
  if (ShownHook())
    QTimer::singleShot(0, this, [this] {
      if (ShownHook()) ShownHook()(*this);
    });
}

void FrmVerb::keyPressEvent(QKeyEvent* event) {
  // Esc presses Exit, which on pages 1 to 3 is Cancel.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    CommExit->click();
    return;
  }
  // Next, the default button, takes Enter in the English boxes.
  QDialog::keyPressEvent(event);
}

// Enter in the Tamil box is Next, and that one Enter ends there. Left to the box it would reach the
// dialog after Next had moved the focus to page 3, and press the default button, Save by then: the
// verb was stored with forms nobody ticked.
bool FrmVerb::TamilBoxEnter(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  // Composition is ended first, before CommNext_Click reads the box's TamText.
  TxtTMean->Input().EndComposition();
  CommNext_Click();
  ShowTamilHint();
  return true;
}

bool FrmVerb::eventFilter(QObject* watched, QEvent* event) {
  // The Tamil box's Enter is taken before any other handling and never reaches the box or the
  // dialog.
  if (watched == TxtTMean && TamilBoxEnter(event)) return true;
  if (event->type() == QEvent::FocusIn) {
    const QString hint = FocusHint(watched);
    // A box with no hint, such as a check box, leaves the current message in place; the focus
    // event itself is not consumed.
    if (!hint.isEmpty()) DisMsg(hint);
  }
  return QDialog::eventFilter(watched, event);
}

QString FrmVerb::FocusHint(QObject* box) const {
  if (box == TxtEword) return "Enter the Verb";
  if (box == TxtTMean) return KeyboardModeHint(session_.Keyboard().OTMode);
  const char* hints[] = {"Present Form", "Past Form", "Past Participle Form", "Present Participle Form",
                         "Plural Form"};
  for (size_t i = 0; i < TxtTense.size(); ++i)
    if (box == TxtTense[i]) return hints[i];
  return {};
}

void FrmVerb::ShowTamilHint() {
  DisMsg(KeyboardModeHint(session_.Keyboard().OTMode));
}

// The stars end where the message begins.
void FrmVerb::PlaceStar() {
  LblStar->adjustSize();
  LblStar->move(std::max(1, LblMsg->x() - LblStar->width()), LblMsg->y());
}

void FrmVerb::DisMsg(const QString& MsgStr, int Star, bool FlickerBoo) {
  LblMsg->setText(MsgStr);
  // A negative Star gives no asterisks.
  LblStar->setText(QString(Star > 0 ? Star : 0, '*'));
  PlaceStar();
  // A blinking hint only starts the timer, so visibility stays as it is until the first tick. A
  // steady hint stops the timer, shows both labels and sets HintShown, so the next blink begins by
  // hiding them.
  if (FlickerBoo) {
    Timer1.start();
    return;
  }
  Timer1.stop();
  LblMsg->setVisible(true);
  LblStar->setVisible(true);
  HintShown = true;
}

void FrmVerb::Timer1_Timer() {
  // Starting from shown, the hint hides at 750 ms and shows again at 1500 ms.
  HintShown = !HintShown;
  LblMsg->setVisible(HintShown);
  LblStar->setVisible(HintShown);
}

void FrmVerb::ShowPage(int& page, Direction direction) {
  // page is moved within 0..kLastPage and written back to the caller as well as to CurrentPage;
  // Back on page 0 leaves it at 0.
  if (direction == Direction::Back && page > 0) --page;
  if (direction == Direction::Forward && page < kLastPage) ++page;
  CommBack->setEnabled(page > 0);
  // CommExit_Click tells Cancel from Exit by this caption.
  CommExit->setText(page > 0 ? "&Cancel" : "E&xit");
  CommNext->setText(page == kLastPage ? "&Save" : "&Next");
  for (size_t i = 0; i < FrameInt.size(); ++i) FrameInt[i]->setVisible(static_cast<int>(i) == page);
  CurrentPage = page;
  switch (page) {
    case 0:
      if (direction != Direction::InPlace) {
        TxtEword->setFocus();
        TxtEword->setSelection(0, static_cast<int>(TrimmedBlanks(Bytes(TxtEword)).size()));
      }
      break;
    case 1:
      (direction == Direction::Forward ? TxtTense[0] : TxtTense[3])->setFocus();
      break;
    case 2:
      TxtTMean->setFocus();
      break;
    default:
      break;
  }
}

// Returns "ok" or the message to show; callers compare the result with "ok".
QString FrmVerb::CheckPage(int page) {
  switch (page) {
    case 0: {
      QString msg = "ok";
      if (BlankText(TxtEword)) {
        TxtEword->setFocus();
        msg = "Please Enter the Verb you want to add";
      }
      // This message replaces the blank-verb one. NextFromPage0 takes it as the sign to put the
      // verb into its tense's box.
      if (!OptTense[0]->isChecked())
        msg = "Please Enter the Present Tense Form of the word - " + TxtEword->text();
      return msg;
    }
    case 1:
      // The first blank box takes the focus; spelling is checked only once all five are filled.
      for (QLineEdit* box : TxtTense) {
        if (BlankText(box)) {
          box->setFocus();
          return "Enter all forms";
        }
      }
      for (QLineEdit* box : TxtTense) {
        if (!IsEnglishVerbSpelling(TrimmedBlanks(Bytes(box)))) {
          box->setFocus();
          return kEnglishFormsMessage;
        }
      }
      return "ok";
    case 2: {
      std::string meaning = TxtTMean->TamText();
      return TamilLen(meaning, -1) > 0 ? "ok" : "Enter the Tamil Meaning";
    }
    default:
      // A verb saved with no class ticked has no past form: the user is asked to tick one.
      for (const QCheckBox* box : ChktWORD)
        if (box->isChecked()) return "ok";
      return kTickMessage;
  }
}

void FrmVerb::CommBack_Click() {
  ShowPage(CurrentPage, Direction::Back);
}

void FrmVerb::CommExit_Click() {
  if (CommExit->text() == "&Cancel") {
    // Cancel from any page returns to page 0: page 1 moved Back gives 0. The boxes keep what was
    // typed.
    int page = 1;
    ShowPage(page, Direction::Back);
    return;
  }
  close();
}

void FrmVerb::CommNext_Click() {
  const QString msg = CheckPage(CurrentPage);
  switch (CurrentPage) {
    case 0:
      NextFromPage0(msg);
      return;
    case 1:
      if (msg != "ok") return DisMsg(msg, 0, true);
      // Page 2 shows the present form as the word being given a meaning.
      LblEword->setText(TxtTense[0]->text());
      ShowPage(CurrentPage, Direction::Forward);
      return;
    case 2:
      if (msg != "ok") return DisMsg(msg, 0, true);
      ShowPage(CurrentPage, Direction::Forward);
      // Focus moves to the first box before the candidates are built, so it is set even when only
      // that box shows.
      ChktWORD[0]->setFocus();
      BuildCandidates();
      return;
    default:
      if (msg != "ok") {
        DisMsg(msg, 0, true);
        MessageBox::Show(this, QStringToBytes(msg), MessageBox::Buttons::Ok, MessageBox::kTitle,
                         MessageBox::Icon::Warning);
        ChktWORD[0]->setFocus();
        return;
      }
      SaveVerbFromBoxes();
      return;
  }
}

void FrmVerb::NextFromPage0(const QString& msg) {
  // A verb the dictionary holds is refused here, not after four pages at Save.
  const std::string verb = TrimmedBlanks(Bytes(TxtEword));
  // The dictionary check runs before the spelling check and whatever the tense, whenever the verb
  // is not blank.
  if (!verb.empty() && DictionaryHoldsVerb(session_.Dict(), verb)) {
    MessageBox::Show(this, "'" + verb + "' is already a verb in the dictionary", MessageBox::Buttons::Ok,
                     MessageBox::kTitle, MessageBox::Icon::Critical);
    TxtEword->setFocus();
    return;
  }
  // Whatever tense it was typed in, a verb with a digit or another sign is no English verb.
  if (!verb.empty() && !IsEnglishVerbSpelling(verb)) {
    DisMsg(kEnglishLettersMessage, 0, true);
    MessageBox::Show(this, kEnglishLettersMessage, MessageBox::Buttons::Ok, MessageBox::kTitle,
                     MessageBox::Icon::Critical);
    TxtEword->setFocus();
    return;
  }
  // "ok" means a non-blank verb typed in the present tense. The proposal starts from the current
  // boxes and overwrites them only when ProposeEnglishForms returns true.
  if (msg == "ok") {
    EnglishVerbForms forms;
    for (size_t i = 0; i < forms.size(); ++i) forms[i] = Bytes(TxtTense[i]);
    if (ProposeEnglishForms(session_.Dict(), Bytes(TxtEword), forms))
      for (size_t i = 0; i < forms.size(); ++i) TxtTense[i]->setText(BytesToQString(forms[i]));
    ShowPage(CurrentPage, Direction::Forward);
    return;
  }
  DisMsg(msg, 0, true);
  // A present-tense verb that still failed was blank: the user is told and stays on page 0.
  if (OptTense[0]->isChecked()) {
    MessageBox::Show(this, QStringToBytes(msg), MessageBox::Buttons::Ok, MessageBox::kTitle,
                     MessageBox::Icon::Critical);
    return;
  }
  // The verb was typed in another tense: it goes into that tense's box, and the user types the rest.
  TxtTense[0]->clear();
  TxtTense[4]->clear();
  for (size_t i = 1; i <= 3; ++i)
    TxtTense[i]->setText(OptTense[i]->isChecked() ? TxtEword->text() : QString());
  ShowPage(CurrentPage, Direction::Forward);
}

void FrmVerb::BuildCandidates() {
  const std::string M = TxtTMean->TamText();
  VerbGenerator generator(session_.Dict(), flags_);
  auto past = [&](int Transitive, int SPTrans, bool first) {
    return FirstPersonPast(generator, M, Transitive, SPTrans, first);
  };
  auto show = [&](size_t i, const std::string& form) {
    ChktWORD[i]->setText(BytesToQString(form));
    ChktWORD[i]->setVisible(true);
  };
  // Boxes 1 to 3 are unchecked and hidden; box 0 stays visible and keeps its check.
  for (size_t i = 1; i < ChktWORD.size(); ++i) {
    ChktWORD[i]->setChecked(false);
    ChktWORD[i]->setVisible(false);
  }

  // A later candidate is shown only when it differs from every one before it, so duplicate forms
  // never appear twice.
  const std::string W = past(0, 0, true);
  ChktWORD[0]->setText(BytesToQString(W));
  const std::string S = past(1, 0, false);
  if (S != W) show(1, S);

  std::string copy = M;
  const std::string last = TamilRight(copy, 1);
  std::string SS;
  // The third candidate is built only when the root's last letter has the code kRaPulliCode.
  if (LetterToCode(last) == kRaPulliCode) {
    SS = past(1, 1, false);
    if (SS != W && SS != S) show(2, SS);
  }
  // The fourth is built only when the root's last letter has the vowel index kVowelU.
  if (GetVowelIdx(last) == kVowelU) {
    const std::string WS = past(0, 1, false);
    if (WS != W && WS != S && WS != SS) show(3, WS);
  }
}

void FrmVerb::ChktWORD_Click(int index) {
  // (1) and (2) are both strong forms: only one of them can be right.
  if (index <= 0 || ChktWORD[2]->isHidden() || !ChktWORD[static_cast<size_t>(index)]->isChecked()) return;
  if (index == 1) ChktWORD[2]->setChecked(false);
  if (index == 2) ChktWORD[1]->setChecked(false);
}

VerbEntry FrmVerb::Entry() const {
  VerbEntry entry;
  for (size_t i = 0; i < entry.Forms.size(); ++i) entry.Forms[i] = Bytes(TxtTense[i]);
  entry.TamilRoot = TxtTMean->TamText();
  // Ticks keep ChktWORD's order; the boxes BuildCandidates hid were unchecked there, so they read
  // false.
  for (size_t i = 0; i < ChktWORD.size(); ++i) entry.Ticks[i] = ChktWORD[i]->isChecked();
  return entry;
}

ModelVerbSource FrmVerb::SourceForms() const {
  ModelVerbSource source;
  for (size_t i = 0; i < source.Forms.size(); ++i) source.Forms[i] = Bytes(TxtTense[i]);
  source.VerbOldEword = Bytes(TxtEword);
  source.TamilMeaning = TxtTMean->TamText();
  return source;
}

void FrmVerb::ShowVerb(const std::string& englishWord) {
  TxtEword->setText(BytesToQString(englishWord));
}

void FrmVerb::SaveVerbFromBoxes() {
  DictionaryWriter writer(session_.Dict());
  const WriteResult result = SaveVerb(writer, Entry());
  if (!result.ok) {
    // Nothing was written: the wizard stays on its last page with everything the user typed.
    MessageBox::Show(this, "The verb could not be saved: " + result.error, MessageBox::Buttons::Ok,
                     MessageBox::kTitle, MessageBox::Icon::Critical);
    return;
  }
  saved_ = true;
  emit verbSaved();
  // The wizard closes itself only when NewWordType is 1; otherwise it stays open with saved_
  // already true.
  if (session_.NewWordType == 1) accept();
}

void FrmVerb::Command1_Click() {
  // The verb list connection lives only as long as this call.
  const std::unique_ptr<SqlDatabase> VisDb = session_.Dict().OpenVerbList();
  if (!VisDb) {
    MessageBox::Show(this, "The verb list verbvis.mdb could not be opened.", MessageBox::Buttons::Ok,
                     MessageBox::kTitle, MessageBox::Icon::Critical);
    return;
  }
  // The record number comes from the settings; this wizard does not advance it.
  const long long VisRecordNo = NextVerbListRecordNo(session_.Settings(), session_.AppName());
  const std::optional<long long> total = VerbListCount(*VisDb);
  const std::optional<VerbListRecord> record = ReadVerbListRecord(*VisDb, VisRecordNo);
  if (!total || !record) {
    MessageBox::Show(this, "Record " + std::to_string(VisRecordNo) + " is not in the verb list.",
                     MessageBox::Buttons::Ok, MessageBox::kTitle, MessageBox::Icon::Critical);
    return;
  }
  setWindowTitle(
      BytesToQString(record->Forms[0] + " - " + std::to_string(VisRecordNo) + "/" + std::to_string(*total)));
  TxtEword->setText(BytesToQString(record->Forms[0]));
  for (size_t i = 0; i < TxtTense.size(); ++i) TxtTense[i]->setText(BytesToQString(record->Forms[i]));
  TxtTMean->SetTamText(record->TamilMeaning);
  // Counted on page 2 without showing it: Next checks the meaning and shows the candidates.
  CurrentPage = 2;
  CommNext_Click();
}

void FrmVerb::CommModel_Click() {
  AskAndAddVerbFromModel(session_, this, this);
}

bool FrmVerb::VerbAdd(const std::string& modelType, double Pattern, const std::string& Pre) {
  // The wizard is passed twice, once as the parent window and once as the wizard the addition
  // reads.
  return orunel::VerbAdd(session_, this, this, modelType, Pattern, Pre);
}

bool ShowFrmVerb(Session& session, QWidget* parent, const std::string& englishWord) {
  // Held until the function returns, after the modal loop has ended.
  const ActivateUnderWhenDone activateUnder(parent);
  FrmVerb wizard(session, parent);
  wizard.ShowVerb(englishWord);
  wizard.exec();
  // Stays true once any save succeeded, even if the wizard was later cancelled.
  return wizard.Saved();
}

}  // namespace orunel
