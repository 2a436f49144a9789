/*
 * Builds the noun-addition window and saves words to the dictionary through a database connection
 * of its own. The same window takes adjectives and adverbs too: ApplyLayout, driven by the
 * session's NewWordType, picks a hidden word type and hides the noun fields for them. Focus and
 * keys are routed by eventFilter and HandleKey. Enter in the English box proposes a plural, and
 * Enter in the Tamil box moves on or saves. Each field that takes the focus puts its hint in the
 * hint frame, which Timer1 makes blink. Command1_Click reads the fields and builds the codes for a
 * new or a modified entry; SaveNew refuses duplicates, asks about a further meaning and writes.
 */
#include "ui/maintenance/frm_noun.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

#include "dictionary/english_verb_forms.h"
#include "dictionary/noun_records.h"
#include "dictionary/noun_save.h"
#include "platform/sql_database.h"
#include "tamil/tam_literal.h"
#include "tamil/tamil_text.h"
#include "ui/common/fit_to_font.h"
#include "ui/common/message_box.h"
#include "ui/common/session.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/maintenance_hint.h"

namespace orunel {
namespace {

// Twips round to the nearest pixel: 7 twips give 0, 8 give 1, and 855 give 862/15 = 57.
constexpr int kTwipsPerPixel = 15;
constexpr int Tw(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// The hint frame, and the plural tip below it.
constexpr int kHintWidth = 7335;
// Both sizes are shared with the plural tip, which ApplyLayout places one hint height plus a gap
// below the hint frame.
constexpr int kHintHeight = 855;

// A titled group box at twips coordinates relative to its parent.
QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  frame->setGeometry(Tw(x), Tw(y), Tw(w), Tw(h));
  return frame;
}

// Options show a Tamil caption plus an ASCII tail such as " (1)"; they take no focus, so Tab and
// Enter skip them, and they only mirror the combo boxes.
QRadioButton* MakeOption(QGroupBox* frame, const char* name, const std::string& tamCaption, const char* tail,
                         int top, const char* tip) {
  auto* option = new QRadioButton(BytesToQString(tamCaption) + QString::fromLatin1(tail), frame);
  option->setObjectName(name);
  option->setFont(TamFont(9.75));
  option->setGeometry(Tw(240), Tw(top), Tw(3600), Tw(300));
  option->setToolTip(tip);
  option->setFocusPolicy(Qt::NoFocus);
  return option;
}

// Writes the trimmed text back into the box, so the user sees what will be saved.
std::string TrimmedEnglish(QLineEdit* box) {
  std::string text = QStringToBytes(box->text());
  TrimBlanks(text);
  box->setText(BytesToQString(text));
  return text;
}

}  // namespace

FrmNoun::FrmNoun(Session& session, NewMeaningQuestion askNewMeaning, QWidget* parent)
    : QDialog(parent), session_(session), askNewMeaning_(std::move(askNewMeaning)) {
  setObjectName("FrmNoun");
  FitToFontWhenShown(*this);
  setWindowTitle("Orunel - Noun Addition");
  BuildControls();
  BuildRecordControls();

  // Loading step.
  LoadFormKeyboardMode(session_);
  // A failed open leaves NounDb null and its reason in whyNotOpen_, which SaveNew shows.
  NounDb = session_.Dict().OpenOwnConnection(&whyNotOpen_);
  // The layout is applied only once all controls exist, since it moves and hides them.
  ApplyLayout(session_.NewWordType);
  // The hint blinks from the start, one step each 750 ms.
  Timer1->start();
}

FrmNoun::~FrmNoun() = default;

// Only fills the box; no lookup or plural proposal happens until Enter is pressed in it.
void FrmNoun::SetEnglishWord(const std::string& english) {
  Text1->setText(BytesToQString(english));
}

void FrmNoun::BuildControls() {
  resize(Tw(7740), Tw(8175));
  Frame1 = MakeFrame(this, "Frame1", "English Word", 240, 120, 7335, 1815);
  Text1 = new QLineEdit(Frame1);
  Text1->setObjectName("Text1");
  Text1->setGeometry(Tw(240), Tw(360), Tw(6855), Tw(495));
  Text3 = new QLineEdit(Frame1);
  Text3->setObjectName("Text3");
  Text3->setGeometry(Tw(240), Tw(1080), Tw(6855), Tw(495));
  LblHlit0 = new QLabel("*", Frame1);
  LblHlit0->setObjectName("LblHlit0");
  LblHlit0->move(Tw(7080), Tw(960));
  LblHlit0->hide();
  KeepRoomWhenHidden(*LblHlit0);  // it blinks with the hint

  Frame4 = MakeFrame(this, "Frame4", BytesToQString(tam({238, 73, 155, 32, 245, 163, 152, 136, 172, 238})),
                     240, 1920, 7335, 1095);
  Frame4->setFont(TamFont(11.25));
  Text2 = new TamilLineEdit(session_.Keyboard(), TamilDispatch::Plain, Frame4);
  Text2->setObjectName("Text2");
  Text2->setFont(TamFont(11.25));
  Text2->setGeometry(Tw(240), Tw(360), Tw(6855), Tw(495));
  Text2->Input().EnableModeKeys(session_.Settings(), session_.AppName());

  Frame6 = MakeFrame(this, "Frame6", "Singular(1)/ Plural (2) ", 240, 3120, 2535, 3135);
  Combo1 = new QComboBox(Frame6);
  Combo1->setObjectName("Combo1");
  Combo1->addItems({"1-Singular.", "2-Plural."});
  // Index -1 leaves the number unchosen; HandleKey keeps the focus in Combo1 until a choice is
  // made.
  Combo1->setCurrentIndex(-1);
  Combo1->setGeometry(Tw(240), Tw(360), Tw(2055), Tw(315));
  Frame2 = MakeFrame(Frame6, "Frame2", "", 240, 840, 2055, 975);
  // Frame2 is disabled, so its options only show the combo's choice; Combo1_Click sets them.
  Frame2->setEnabled(false);
  Option4 = MakeOption(Frame2, "Option4", tam({229, 188, 172, 241}), " (1)", 240, "Singular");
  Option5 = MakeOption(Frame2, "Option5", tam({240, 161, 172, 241}), " (2)", 600, "Plural");
  // Singular is checked while Combo1 is still unchosen, so a save with no choice stores a
  // singular.
  Option4->setChecked(true);

  Frame9 = MakeFrame(this, "Frame9", "Gender && Other (1-4)", 3000, 3120, 4575, 3135);
  Combo2 = new QComboBox(Frame9);
  Combo2->setObjectName("Combo2");
  Combo2->addItems(
      {"1-Male", "2-Female", "3-Common Gender", "4-Non Human living being.", "5-Place or Non living being."});
  Combo2->setCurrentIndex(-1);
  Combo2->setGeometry(Tw(240), Tw(360), Tw(4095), Tw(315));
  Frame3 = MakeFrame(Frame9, "Frame3", "", 240, 840, 4095, 2055);
  Frame3->setEnabled(false);
  const std::string humanCommon = tam({224, 242, 152, 70, 172, 249, 32, 170, 240, 163, 182, 240, 163, 153});
  Option6 = MakeOption(Frame3, "Option6", tam({221, 135, 240, 163, 153}), " (&1)", 240, "Masculine");
  Option7 = MakeOption(Frame3, "Option7", tam({170, 240, 135, 240, 163, 153}), " (2)", 645, "Feminine");
  Option3 = MakeOption(Frame3, "Option3", humanCommon, "", 960, "");
  Option2 = MakeOption(
      Frame3, "Option2",
      tam({241, 81, 238, 152, 32, 220, 159, 248, 32, 241, 159, 248, 32, 224, 74, 152, 222, 249, 139}), " (3)",
      1275, "Living Non Human Object (e.g) Lion, Tiger..");
  Option1 = MakeOption(Frame3, "Option1", tam({222, 236, 139, 32, 47, 32, 224, 74, 243, 159, 248, 172, 245}),
                       " (4)", 1680, "Place or Non Living Object (e.g) Chennai, Radio...");
  Option6->setChecked(true);

  Command1 = new QPushButton("&Save", this);
  Command1->setObjectName("Command1");
  Command1->setAutoDefault(false);
  CancelButton = new QPushButton("&Cancel", this);
  CancelButton->setObjectName("CancelButton");
  CancelButton->setAutoDefault(false);
  Frame5 = MakeFrame(this, "Frame5", "Hint", 240, 6960, kHintWidth, kHintHeight);
  LblStar = new QLabel("*", Frame5);
  LblStar->setObjectName("LblStar");
  LblMsg = new QLabel(Frame5);
  LblMsg->setObjectName("LblMsg");
  LblMsg->setAlignment(Qt::AlignCenter);
  LblMsg->setGeometry(Tw(480), Tw(200), Tw(6600), Tw(600));
  // The star is placed after LblMsg has its geometry, since its x is taken from the label's.
  PlaceStar();
  // The hint blinks: the window keeps its size while it is hidden.
  KeepRoomWhenHidden(*LblMsg);
  KeepRoomWhenHidden(*LblStar);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // The hint shows for one 750 ms tick and hides for the next.
  Timer1->setInterval(750);
  connect(Timer1, &QTimer::timeout, this, &FrmNoun::Timer1_Timer);

  FrameTip = MakeFrame(this, "FrameTip",
                       "------Common Noun has  Plural Form but Proper Noun has no Plural Form-------", 240,
                       120, 5655, 855);
  // The tip stays hidden until Text3 takes the focus; ApplyLayout moves it below the hint.
  FrameTip->hide();
  auto* tip = new QLabel("Cat => Cats", FrameTip);
  tip->move(Tw(240), Tw(360));

  Frame8 = MakeFrame(this, "Frame8", "", 0, 0, 100, 100);
  // Frame8 and the WordType combo inside it are never shown; only ApplyLayout sets the type, and
  // ChosenWordClass reads its item data, 1 to 4.
  Frame8->hide();
  Frame8->setEnabled(false);
  WordType = new QComboBox(Frame8);
  WordType->setObjectName("WordType");
  const std::pair<const char*, int> types[] = {
      {"1-Noun", 1}, {"2-Adjective", 2}, {"3-Article", 3}, {"4-Adverb", 4}};
  for (const auto& [caption, data] : types) WordType->addItem(caption, data);
  WordType->setCurrentIndex(-1);

  // Any edit of the English word drops a loaded record, so in modify or delete mode the next Enter
  // looks the word up again.
  connect(Text1, &QLineEdit::textChanged, this, [this] { recordLoaded_ = false; });
  connect(Combo1, &QComboBox::currentIndexChanged, this, &FrmNoun::Combo1_Click);
  connect(Combo2, &QComboBox::currentIndexChanged, this, &FrmNoun::Combo2_Click);
  connect(Command1, &QPushButton::clicked, this, &FrmNoun::Command1_Click);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // A keyboard mode change shows the new mode's hint at once.
  connect(&Text2->Input(), &TamilInput::keyboardModeChanged, this, [this] { ShowTamilHint(); });
  // The filter gives these fields their focus hints and the key routing of HandleKey.
  for (QWidget* field : std::initializer_list<QWidget*>{Text1, Text3, Text2, Combo1, Combo2, Command1})
    field->installEventFilter(this);
  // The tab order follows the entry order, English, plural, Tamil, number, class and Save, which
  // HandleKey also follows by hand.
  setTabOrder(Text1, Text3);
  setTabOrder(Text3, Text2);
  setTabOrder(Text2, Combo1);
  setTabOrder(Combo1, Combo2);
  setTabOrder(Combo2, Command1);
}

void FrmNoun::ApplyLayout(int newWordType) {
  struct Layout {
    int wordType;
    bool nounFields;
    int frame1Height, frame4Top, buttonsTop, frame5Top, height;
    const char* caption;
  };
  // The default applies when NewWordType is none of 2, 3 and 4: no word type chosen (index -1,
  // taken as a noun) and the full noun form.
  Layout layout{-1, true, 1815, 1920, 6480, 6960, 8175, "Orunel - Noun Addition"};
  // The type index is a list position: 0 is "1-Noun", 1 "2-Adjective" and 3 "4-Adverb"; adjectives
  // and adverbs drop the number and class frames and get a window 5080 twips (339 pixels) high.
  if (newWordType == 2) layout = {0, true, 1815, 1920, 6480, 6960, 8580, "Orunel - Noun Addition"};
  if (newWordType == 3) layout = {1, false, 1095, 1220, 2980, 3540, 5080, "Orunel - Adjective Addition"};
  if (newWordType == 4) layout = {3, false, 1095, 1220, 2980, 3540, 5080, "Orunel - Adverb Addition"};
  WordType->setCurrentIndex(layout.wordType);
  ShowNounFields(layout.nounFields);
  Frame1->resize(Frame1->width(), Tw(layout.frame1Height));
  Frame4->move(Frame4->x(), Tw(layout.frame4Top));
  Command1->setGeometry(Tw(5640), Tw(layout.buttonsTop), Tw(1575), Tw(375));
  CancelButton->setGeometry(Tw(3720), Tw(layout.buttonsTop), Tw(1575), Tw(375));
  Frame5->move(Frame5->x(), Tw(layout.frame5Top));
  int height = layout.height;
  if (layout.nounFields) {
    // The plural tip shows below the hint, where it covers no field and no caption, while Text3 has
    // the focus; the window holds its room all the time, so that it keeps one size.
    constexpr int kTipGap = 60;
    // With the noun layout, tipTop = 6960 + 855 + 60 = 7875, and the window needs 7875 + 855 + 120
    // = 8850 twips, more than both 8175 and 8580, so it is Tw(8850) = 590 pixels high.
    const int tipTop = layout.frame5Top + kHintHeight + kTipGap;
    FrameTip->setGeometry(Tw(240), Tw(tipTop), Tw(kHintWidth), Tw(kHintHeight));
    KeepRoomWhenHidden(*FrameTip);
    height = std::max(height, tipTop + kHintHeight + 120);
  }
  // Only the height changes; the width stays as BuildControls set it.
  resize(width(), Tw(height));
  setWindowTitle(layout.caption);
}

void FrmNoun::ShowNounFields(bool shown) {
  Frame6->setVisible(shown);
  Frame9->setVisible(shown);
  Text3->setVisible(shown);
  // A hidden plural is cleared, so an adjective or adverb never saves a plural typed earlier.
  if (!shown) Text3->clear();
}

// The stars end where the message begins.
void FrmNoun::PlaceStar() {
  // Right-aligns the stars against the message's left edge, clamped at 0 so a long run of stars
  // never starts left of the frame.
  LblStar->adjustSize();
  LblStar->move(std::max(0, LblMsg->x() - LblStar->width()), LblMsg->y());
}

// Sets the message and Star asterisks; with FlickerBoo the timer runs, started when idle,
// otherwise it stops and the hint stays shown.
void FrmNoun::DisMsg(const QString& MsgStr, int Star, bool FlickerBoo) {
  LblMsg->setText(MsgStr);
  LblStar->setText(QString(Star, '*'));
  PlaceStar();
  if (FlickerBoo) {
    if (!Timer1->isActive()) Timer1->start();
    return;
  }
  Timer1->stop();
  LblMsg->show();
  LblStar->show();
  // hintShown_ is true, so a later blink starts by hiding.
  hintShown_ = true;
}

void FrmNoun::Timer1_Timer() {
  // Each tick toggles the hint and the stars together; LblHlit0 in the English frame shows while
  // they are hidden, so one of the two is always visible.
  hintShown_ = !hintShown_;
  LblMsg->setVisible(hintShown_);
  LblStar->setVisible(hintShown_);
  LblHlit0->setVisible(!hintShown_);
}

void FrmNoun::ClearTxt(bool ExcBoo) {
  // ExcBoo keeps the English word; the Tamil and plural boxes are always cleared.
  if (!ExcBoo) Text1->clear();
  Text2->clear();
  Text3->clear();
}

void FrmNoun::ShowTamilHint() {
  DisMsg(TamilBoxHint(session_.Keyboard().OTMode), 0, false);
}

// Number mirror.
void FrmNoun::Combo1_Click() {
  // The former index is kept so PluralCheck can restore it.
  const int previous = combo1Index_;
  combo1Index_ = Combo1->currentIndex();
  // A checked auto-exclusive radio button refuses to uncheck, so exclusivity is switched off while
  // both are cleared.
  Option4->setAutoExclusive(false);
  Option5->setAutoExclusive(false);
  Option4->setChecked(false);
  Option5->setChecked(false);
  Option4->setAutoExclusive(true);
  Option5->setAutoExclusive(true);
  // Index -1 leaves both options unchecked.
  if (combo1Index_ == 0) Option4->setChecked(true);
  if (combo1Index_ == 1) {
    Option5->setChecked(true);
    // Only a change to Plural is checked against the plural box.
    PluralCheck(previous);
  }
}

// A plural typed into Text3 and "2-Plural." chosen contradict each other: the user is told to recheck,
// and the number goes back to what it was, so that the save stores what the list then shows.
void FrmNoun::PluralCheck(int previousIndex) {
  // With no plural typed there is nothing to contradict.
  std::string plural = QStringToBytes(Text3->text());
  TrimBlanks(plural);
  if (plural.empty()) return;
  // The form's own proposal gives way to a word the user says is plural.
  if (!proposedPlural_.empty() && plural == proposedPlural_) {
    Text3->clear();
    return;
  }
  MessageBox::Show(this, "You have entered Plural form so recheck the Root word!", MessageBox::Buttons::Ok,
                   "Singular/plural Conflict", MessageBox::Icon::Critical);
  // Setting the index back runs Combo1_Click again; the restored index is not 1, so PluralCheck
  // does not run a second time.
  Combo1->setCurrentIndex(previousIndex);
  // With previous -1 that second run unchecks both options, so Singular is checked again here to
  // match the unchosen list.
  if (previousIndex < 0) Option4->setChecked(true);
  Combo1->setFocus();
}

// Class mirror.
void FrmNoun::Combo2_Click() {
  // Cleared the same way as in Combo1_Click, with exclusivity off per button.
  for (QRadioButton* option : {Option1, Option2, Option6, Option7}) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
  }
  // The combo's list position picks the option: 0 Masculine, 1 Feminine, 2 Common Gender, 3
  // non-human, 4 place or thing; -1 checks none.
  switch (Combo2->currentIndex()) {
    case 0:
      Option6->setChecked(true);
      break;
    case 1:
      Option7->setChecked(true);
      break;
    case 2:
      Option3->setChecked(true);
      break;
    case 3:
      Option2->setChecked(true);
      break;
    case 4:
      Option1->setChecked(true);
      break;
    default:
      break;
  }
}

bool FrmNoun::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // Each field sets its hint on focus; in modify mode the prompt and the clearing happen only
    // while modifyPending_ is set.
    if (watched == Text1 && editMode_ == EditMode::Add) DisMsg("Enter the Word in English");
    if (watched == Text1 && editMode_ == EditMode::Modify && modifyPending_) {
      ClearLists();
      DisMsg("Enter the English Word of the record to be modified", 1, true);
    }
    if (watched == Text1 && editMode_ == EditMode::Delete) {
      ClearLists();
      DisMsg("Enter the English Word of the record to be Deleted", 3, true);
    }
    if (watched == Text3) {
      FrameTip->show();
      DisMsg("Enter Plural Form if available", 1, true);
    }
    if (watched == Text2) ShowTamilHint();
    if (watched == Combo1) DisMsg("Select the form of word (singular/plural) using Arrow Keys");
    if (watched == Combo2) DisMsg("Select the Correct Option using Arrow Keys");
    if (watched == Command1) DisMsg("Click to Save the Word");
  }
  // The tip shows only while Text3 has the focus.
  if (event->type() == QEvent::FocusOut && watched == Text3) FrameTip->hide();
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // A key that HandleKey consumes never reaches the field.
    if (HandleKey(watched, key->key(), key->modifiers())) return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool FrmNoun::HandleKey(QObject* watched, int key, Qt::KeyboardModifiers modifiers) {
  // Forward is Enter, Return or a plain Tab, and back is Backtab or Shift+Tab; a Tab with only
  // other modifiers counts as neither.
  const bool forward =
      key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Tab && modifiers == 0);
  const bool back = key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
  if (watched == Text1) {
    if (key == Qt::Key_F4) {
      // F4 shows the number of words, 0 when there is no connection or the count fails.
      const auto count = NounDb ? CountWords() : std::nullopt;
      DisMsg("Total No. of Words : " + QString::number(count.value_or(0)));
      return true;
    }
    if (forward) Text1_Enter();
    // Both directions are consumed here; back leaves the focus where it is, since no target is
    // set.
    return forward || back;
  }
  if (watched == Text3) {
    if (forward) Text2->setFocus();
    if (back) Text1->setFocus();
    return forward || back;
  }
  if (watched == Text2) {
    if (forward) Text2_Enter();
    // Back goes to the plural box only while it is shown, that is, in the noun layout.
    if (back) (Text3->isVisible() ? static_cast<QWidget*>(Text3) : Text1)->setFocus();
    if (forward || back) {
      // Moving on shows the Tamil hint again, except after a save in Text2_Enter has closed the
      // window.
      if (isVisible()) ShowTamilHint();
      return true;
    }
    return false;
  }
  if (watched == Combo1) {
    // Combo1 keeps the focus until a number is chosen.
    if (forward && Combo1->currentIndex() >= 0) Combo2->setFocus();
    if (back) Text2->setFocus();
    return forward || back;
  }
  if (watched == Combo2) {
    // Only a plain Tab leaves Combo2 for Save, and only once a class is chosen; Enter is consumed
    // without moving.
    if (key == Qt::Key_Tab && modifiers == 0 && Combo2->currentIndex() >= 0) Command1->setFocus();
    if (back) Combo1->setFocus();
    return forward || back;
  }
  // Keys in the other watched widgets, such as Save, pass on.
  return false;
}

void FrmNoun::Text1_Enter() {
  std::string english = QStringToBytes(Text1->text());
  TrimBlanks(english);
  if (english.empty()) return;
  if (editMode_ != EditMode::Add) {
    // In modify or delete mode the first Enter loads the record; in delete mode a second Enter,
    // with the word unchanged, deletes it.
    if (!recordLoaded_) {
      GetRecord(english, false);
      DisMsg("The Corresponding data", 1, true);
    } else if (editMode_ == EditMode::Delete) {
      DeleteCurrentRecord();
    }
    return;
  }
  // A noun, or no type chosen (opened by clause analysis), takes the noun layout.
  if (ChosenWordClass() != NounWordClass::Noun) {
    ShowNounFields(false);
    Text2->setFocus();
    return;
  }
  ShowNounFields(true);
  // The proposal comes before the focus move, and selectAll lets typing replace it.
  ProposePlural(english);
  Text3->setFocus();
  Text3->selectAll();
}

// A common noun of one word gets its regular plural, which the user may change or clear, so that the
// noun is known in the plural too; a capitalised word is taken for a proper noun, which has none.
void FrmNoun::ProposePlural(const std::string& english) {
  // A plural the user typed, different from the last proposal, is kept.
  if (!QStringToBytes(Text3->text()).empty() && QStringToBytes(Text3->text()) != proposedPlural_) return;
  // english is not empty here, since Text1_Enter returns on an empty word; "post office" (a space)
  // and "Chennai" (a capital) get no proposal.
  const bool common = english.find(' ') == std::string::npos && !(english[0] >= 'A' && english[0] <= 'Z');
  // An empty proposal also clears a former proposal from the box.
  proposedPlural_ = common ? RegularPlural(english) : std::string();
  Text3->setText(BytesToQString(proposedPlural_));
}

void FrmNoun::Text2_Enter() {
  std::string tamil = Text2->TamText();
  TrimBlanks(tamil);
  if (tamil.empty()) return;
  // A noun goes on to its number and class; other types have no such fields and are saved at once
  // with both lists unchosen.
  if (ChosenWordClass() == NounWordClass::Noun) {
    Combo1->setFocus();
    return;
  }
  // Resetting the indexes runs the mirror slots, so the options show no former choice.
  Combo1->setCurrentIndex(-1);
  Combo2->setCurrentIndex(-1);
  Command1_Click();
}

std::optional<long long> FrmNoun::CountWords() {
  // Callers check NounDb first.
  return CountAllWords(*NounDb);
}

NounWordClass FrmNoun::ChosenWordClass() const {
  // No type chosen (opened by clause analysis): a noun.
  if (WordType->currentIndex() < 0) return NounWordClass::Noun;
  // The item data, 1 to 4, is the word class value.
  return static_cast<NounWordClass>(WordType->currentData().toInt());
}

void FrmNoun::Command1_Click() {
  const Fields fields = ReadFields();
  // An empty Tamil word is refused in every mode, before the mode is looked at.
  if (fields.tword.empty()) {
    MessageBox::Show(this, "Tamil word not provided");
    Text2->setFocus();
    return;
  }
  // Delete saves nothing here; it goes through Enter in the English box.
  if (editMode_ == EditMode::Delete) return;
  if (editMode_ == EditMode::Modify) {
    SaveModified(ModifiedEntry(fields));
    return;
  }
  SaveNew(NewEntry(fields));
}

FrmNoun::Fields FrmNoun::ReadFields() {
  Fields fields;
  fields.english = TrimmedEnglish(Text1);
  fields.plural = TrimmedEnglish(Text3);
  fields.tword = Text2->TamText();
  TrimBlanks(fields.tword);
  Text2->SetTamText(fields.tword);
  fields.wordClass = ChosenWordClass();
  fields.wordTypePosition = WordType->currentIndex();
  // Reads the radio buttons, which mirror the combos, so an unchosen Combo1 gives Singular.
  fields.number = Option5->isChecked() ? NounNumberChoice::Plural : NounNumberChoice::Singular;
  // None only when no class option is checked.
  fields.nounClass = Option6->isChecked()   ? NounClassChoice::Male
                     : Option7->isChecked() ? NounClassChoice::Female
                     : Option3->isChecked() ? NounClassChoice::CommonGender
                     : Option2->isChecked() ? NounClassChoice::NonHuman
                     : Option1->isChecked() ? NounClassChoice::PlaceOrThing
                                            : NounClassChoice::None;
  return fields;
}

NounEntry FrmNoun::NewEntry(const Fields& fields) const {
  // The plural flag is whether the plural box had text.
  return {fields.english, fields.plural, fields.tword,
          EntryCodes(fields.wordClass, !fields.plural.empty(), fields.number, fields.nounClass)};
}

// A modified row keeps the codes of the options; the word type's list position gives the oid.
NounEntry FrmNoun::ModifiedEntry(const Fields& fields) const {
  const NounCodes nounCodes = NounCodesFor(fields.number, fields.nounClass);
  const int position = fields.wordTypePosition;
  // With a plural the oid is 0; without one, list position 1 (Adjective) gives 2, position 3
  // (Adverb) gives 3, and any other position 0.
  const int oid = !fields.plural.empty() ? 0 : (position == 1 ? 2 : position == 3 ? 3 : 0);
  return {fields.english, fields.plural, fields.tword, {nounCodes.nid, nounCodes.evid, oid}};
}

void FrmNoun::SaveNew(const NounEntry& entry) {
  if (!NounDb) {
    MessageBox::Show(this, "The word could not be saved: " + whyNotOpen_);
    return;
  }
  const NounKey key = NounKeyFor(*NounDb, entry.english);
  // A word with no key counts as new; a failed lookup gives no value and stops the save with the
  // dictionary's reason.
  const std::optional<bool> exists =
      key.eword ? WordKeyExists(*NounDb, *key.eword) : std::optional<bool>(false);
  if (!exists) {
    MessageBox::Show(this, "The word could not be saved: " + DictionaryFailureReason(*NounDb));
    return;
  }
  // The same Tamil meaning twice is refused; a failed meaning check counts as not present.
  if (*exists && HasMeaning(*NounDb, *key.eword, entry.tword).value_or(false)) {
    MessageBox::Show(this, "'" + entry.english + "' already has this meaning.");
    Text2->setFocus();
    return;
  }
  // An existing English word gets a further sense only when the user agrees.
  if (*exists && !AskForFurtherMeaning(*key.eword, entry.tword)) return;
  // A known word gets a new sense under its key; a new word gets a new noun entry.
  const WriteResult result =
      *exists ? SaveNounSense(*NounDb, *key.eword, entry) : SaveNewNoun(*NounDb, entry);
  if (!result.ok) {
    MessageBox::Show(this, "The word could not be saved: " + result.error);
    return;
  }
  ReportSaved();
}

bool FrmNoun::AskForFurtherMeaning(const std::string& eword, const std::string& tword) {
  // Without a callback the answer is Cancel; the callback gets the word, its first stored Tamil
  // word and the new one.
  const NewMeaningAnswer answer =
      askNewMeaning_ ? askNewMeaning_(eword, FirstTword(*NounDb, eword), tword) : NewMeaningAnswer::Cancel;
  if (answer == NewMeaningAnswer::Ok) return true;
  // Cancel clears the whole form; any other refusal keeps the fields and returns to the English
  // box.
  if (answer == NewMeaningAnswer::Cancel) ClearTxt(false);
  Text1->setFocus();
  return false;
}

void FrmNoun::ReportSaved() {
  emit wordSaved();
  // Opened to add a given word type, the window closes after one save; otherwise it clears for the
  // next word.
  if (session_.NewWordType > 0) {
    accept();
    return;
  }
  ClearTxt(false);
}

}  // namespace orunel
