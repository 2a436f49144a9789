/*
 * Builds the translation-preferences dialog: four tabs of radio-button groups, an ask-every-time
 * check box and OK, with a rotated banner along the left edge. Every group is registered by name
 * in groups_. LoadOptions and SaveOptions match each name to a stored setting in section Options
 * by its position in kGroupNames and kUserOptionFields. The structure tab shows one combined
 * infinitive choice: its index is built from two hidden groups on load and split back into them on
 * save. Loading happens once in the constructor, and saving happens once in done, whichever way
 * the dialog closes.
 */
#include "ui/workbench/frm_opt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdlib>

#include "engine/clause/numeric_text.h"
#include "engine/clause/user_options.h"
#include "tamil/tam_literal.h"
#include "ui/common/fit_to_font.h"
#include "ui/common/modal_script.h"
#include "ui/common/rotated_banner.h"
#include "ui/common/session.h"
#include "ui/common/settings_save_report.h"
#include "ui/common/tam_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/workbench/twips.h"

namespace orunel {
namespace {

constexpr const char* kSection = "Options";
constexpr const char* kAskKey = "Ask for User Option";
constexpr double kCaptionPointSize = 9.75;
constexpr double kExamplePointSize = 12;
constexpr int kBannerWidthTwips = 375;

const std::string kProductNameTam = tam({229, 188, 170, 239, 153});

// The option groups in the order of the settings keys.
constexpr std::array<const char*, 14> kGroupNames = {
    "OptFPer",  "OptSPer",  "OptFPerP", "OptHe",     "OptShe", "OptThey",   "OptYou",
    "OptSPCmd", "OptTense", "OptInf",   "OptInfPos", "OptAmb", "OptGerAmb", "OptCan"};

const std::string kMasculine = tam({221, 135, 240, 163, 153});
const std::string kFeminine = tam({170, 240, 135, 240, 163, 153});

// The infinitive examples: the -a infinitive and the purposive form, before and after the indirect
// object; the red word is the infinitive of examples 0 and 1.
const std::array<std::string, 4> kInfinitiveExamples = {
    tam({239, 163, 161, 32,  77, 172, 247, 242, 163, 236, 32,  243, 163, 252,
         163, 77,  236, 139, 32, 170, 234, 163, 161, 171, 249, 161, 46}),
    tam({239, 163, 161, 32, 77,  172, 247, 242, 163, 180, 245, 238, 159, 176, 32, 243,
         163, 252, 163, 77, 236, 139, 32,  170, 234, 163, 161, 171, 249, 161, 46}),
    tam({239, 163, 161, 32,  243, 163, 252, 163, 77,  236, 139, 32,  77, 172,
         247, 242, 163, 236, 32,  170, 234, 163, 161, 171, 249, 161, 46}),
    tam({239, 163, 161, 32,  243, 163, 252, 163, 77,  236, 139, 32,  77,  172, 247, 242,
         163, 180, 245, 238, 159, 176, 32,  170, 234, 163, 161, 171, 249, 161, 46})};
const std::array<std::string, 2> kInfinitiveWords = {tam({77, 172, 247, 242, 163, 236}),
                                                     tam({77, 172, 247, 242, 163, 180, 245, 238, 159, 176})};
// Only its width is used, to place the red word just after the start of the sentence.
const std::string kInfinitivePrefix = tam({239, 163, 161, 32});

// A stored value as the dialog reads it: a number, or 0.
int StoredIndex(const std::string& text) {
  // Text that IsNumericText rejects reads as 0, which selects a group's first button. Otherwise
  // the base-10 value is used as it is, even when it falls outside a group's range.
  if (!IsNumericText(text)) return 0;
  return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

QGroupBox* AddFrame(QWidget* parent, const QString& caption, int x, int y, int w, int h) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setGeometry(Twips(x), Twips(y), Twips(w), Twips(h));
  return frame;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, int x, int y,
                 int w, int h) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  label->setGeometry(Twips(x), Twips(y), Twips(w), Twips(h));
  return label;
}

}  // namespace

FrmOpt::FrmOpt(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("frmOpt");
  FitToFontWhenShown(*this);
  setWindowTitle("User Preferance for Translation.");
  // Only the minimize and maximize buttons go; the close box stays, and closing through it still
  // saves in done.
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  resize(Twips(6375), Twips(3720));

  picBorder = new RotatedBanner(this);
  picBorder->setObjectName("picBorder");
  QPalette colours = picBorder->palette();
  colours.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  colours.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
  picBorder->setPalette(colours);
  QFont bannerFont = TamFont(14.25);
  bannerFont.setBold(true);
  picBorder->setFont(bannerFont);

  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  SSTab1->setGeometry(Twips(360), 0, Twips(6015), Twips(3135));
  // The tab order fixes the index each Build function uses below: 0 General, 1 Second Person, 2
  // Tense, 3 Structure.
  for (const char* caption : {"General", "Second Person", "Tense", "Structure"}) {
    auto* tab = new QWidget;
    SSTab1->addTab(tab, caption);
  }
  BuildGeneralTab(*SSTab1->widget(0));
  BuildSecondPersonTab(*SSTab1->widget(1));
  BuildTenseTab(*SSTab1->widget(2));
  BuildStructureTab(*SSTab1->widget(3));

  chkAskUserOPT = new QCheckBox("&Ask User Options for Every Translation.", this);
  chkAskUserOPT->setObjectName("chkAskUserOPT");
  chkAskUserOPT->move(Twips(600), Twips(3240));
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setGeometry(Twips(4920), Twips(3240), Twips(1215), Twips(375));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

  // LoadOptions has to run after every tab is built, because it finds each group by name. A group
  // not yet built would be found empty and would keep no value.
  LoadOptions();
  picBorder->RotateTamText(kProductNameTam);
  picBorder->setGeometry(0, 0, Twips(kBannerWidthTwips), height());
}

void FrmOpt::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  picBorder->setGeometry(0, 0, Twips(kBannerWidthTwips), height());
}

FrmOpt::Group& FrmOpt::AddGroup(const std::string& name) {
  groups_.push_back({name, {}});
  return groups_.back();
}

QRadioButton* FrmOpt::AddButton(Group& group, QWidget* parent, const QString& caption, bool tamil, int x,
                                int y, int w) {
  auto* button = new QRadioButton(caption, parent);
  // Buttons are named after their group, an underscore and their index; for example, OptHe_1 is
  // the second button of OptHe.
  button->setObjectName(QString::fromStdString(group.name + "_" + std::to_string(group.buttons.size())));
  if (tamil) button->setFont(TamFont(kCaptionPointSize));
  button->setGeometry(Twips(x), Twips(y), Twips(w), Twips(285));
  // Each group is its own set of choices, also where two groups share a frame.
  if (group.buttons.empty()) {
    // The first button creates a QButtonGroup on its parent, named after the group. Later buttons
    // look it up among the parent's direct children only, so all of a group's buttons must share
    // one parent to be grouped.
    auto* set = new QButtonGroup(parent);
    set->setObjectName(QString::fromStdString(group.name));
  }
  if (auto* set =
          parent->findChild<QButtonGroup*>(QString::fromStdString(group.name), Qt::FindDirectChildrenOnly))
    set->addButton(button);
  group.buttons.push_back(button);
  return button;
}

void FrmOpt::BuildGeneralTab(QWidget& tab) {
  struct Pair {
    const char* group;
    const char* caption;
    QString first;
    QString second;
    bool tamil;
  };
  const Pair left[] = {{"OptFPer", "First Person - Singular ( I )", BytesToQString(kMasculine),
                        BytesToQString(kFeminine), true},
                       {"OptSPer", "Second Person - Singular ( YOU )", BytesToQString(kMasculine),
                        BytesToQString(kFeminine), true},
                       {"OptFPerP", "First Person - Plural ( We )", BytesToQString(tam({239, 163, 139})),
                        BytesToQString(tam({239, 163, 131, 232, 156})), true},
                       {"OptAmb", "Ambigue", "System", "User", false}};
  const Pair right[] = {
      {"OptYou", "You", BytesToQString(tam({99})), BytesToQString(tam({99, 131, 232, 156})), true},
      {"OptHe", "He", BytesToQString(tam({220, 245, 161})), BytesToQString(tam({220, 245, 152})), true},
      {"OptShe", "She", BytesToQString(tam({220, 245, 156})), BytesToQString(tam({220, 245, 152})), true},
      {"OptThey", "They", BytesToQString(tam({220, 172, 245})),
       BytesToQString(tam({220, 245, 152, 232, 156})), true}};
  int column = 0;
  for (const auto* pairs : {left, right}) {
    // Each side has exactly four entries. A frame sits at x = 120 + column * 2835 and y = 60 + row
    // * 690, so column 1, row 2 is at 2955, 1440.
    for (int row = 0; row < 4; ++row) {
      const Pair& pair = pairs[row];
      QGroupBox* frame = AddFrame(&tab, pair.caption, 120 + column * 2835, 60 + row * 690, 2655, 615);
      Group& group = AddGroup(pair.group);
      // Button 0 carries the first caption and button 1 the second, and that index is the value
      // stored for the group.
      AddButton(group, frame, pair.first, pair.tamil, 120, 270);
      AddButton(group, frame, pair.second, pair.tamil, 1320, 270);
    }
    ++column;
  }
  Option("OptFPer", 0)->setToolTip("Confirm the First Person Singular weather Masculine or Femine");
}

void FrmOpt::BuildSecondPersonTab(QWidget& tab) {
  QFont tahoma("Tahoma", 12);
  QLabel* label = AddLabel(&tab, "Label1",
                           "The Nature of sentence in 'Simple Present' addressing Second person will be an "
                           "imperative / Assertive.",
                           tahoma, 240, 240, 5415, 1095);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  Group& group = AddGroup("OptSPCmd");
  AddButton(group, &tab, BytesToQString(tam({234, 163, 138, 72, 180})), true, 1200, 1560, 3000);
  AddButton(group, &tab, BytesToQString(tam({234, 163, 138, 72, 180, 65, 248, 163, 140})), true, 1200, 1980,
            3000);
}

void FrmOpt::BuildTenseTab(QWidget& tab) {
  AddLabel(&tab, "Label2", "if period of act is not available then Consider the period (Tense) as",
           QFont("Tahoma", 9), 120, 120, 5775, 255);
  Group& tense = AddGroup("OptTense");
  AddButton(tense, &tab, "Present Tense.", false, 240, 480, 1935);
  AddButton(tense, &tab, "Past Tense.", false, 240, 840, 1935);
  AddButton(tense, &tab, "Use the Tense of Previous Sentence.", false, 240, 1200, 3600);
  const std::string examples[] = {tam({170, 245, 134, 180, 65, 171, 248, 161}),
                                  tam({170, 245, 134, 174, 171, 249, 161})};
  for (int row = 0; row < 2; ++row) {
    // The two example rows are 360 apart, which puts them level with the Present and Past buttons
    // at 480 and 840.
    AddLabel(&tab, "Label3", "Cut =>", font(), 2280, 510 + row * 360, 615, 255);
    AddLabel(&tab, "Label4", BytesToQString(examples[row]), TamFont(kCaptionPointSize), 2940, 480 + row * 360,
             2295, 285);
  }
  QGroupBox* frame = AddFrame(&tab, "Noun / Verb / Gerund -  Ambigue", 240, 1680, 2655, 615);
  Group& gerund = AddGroup("OptGerAmb");
  AddButton(gerund, frame, "System", false, 120, 270);
  AddButton(gerund, frame, "User", false, 1320, 270);
}

void FrmOpt::BuildStructureTab(QWidget& tab) {
  QGroupBox* infinity = AddFrame(&tab, "Infinity", 120, 60, 5775, 1335);
  const QFont example = TamFont(kExamplePointSize);
  // OptUInf is never saved itself; its four buttons stand for the pairs of OptInf and OptInfPos.
  Group& visible = AddGroup("OptUInf");
  for (int i = 0; i < 4; ++i) {
    // Rows alternate by i % 2, so the hidden buttons 2 and 3 take the places of 0 and 1.
    const int y = 300 + (i % 2) * 480;
    QRadioButton* button = AddButton(visible, infinity, "", false, 120, y, 300);
    QLabel* sentence =
        AddLabel(infinity, "Labelinf", BytesToQString(kInfinitiveExamples[static_cast<size_t>(i)]), example,
                 480, y - 30, 5175, 375);
    SelectOnClick(sentence, button);
    // Buttons 2 and 3 are hidden but stay in the group, so a stored OptInfPos of 1 still loads and
    // is saved back unchanged.
    if (i >= 2) {
      button->hide();
      sentence->hide();
      continue;
    }
    // The infinitive again in red, over its place in the sentence (a part of the sentence's label).
    QLabel* word = AddLabel(sentence, "Labelinfm", BytesToQString(kInfinitiveWords[static_cast<size_t>(i)]),
                            example, 0, 0, 2400, 375);
    word->adjustSize();
    // The red word starts where the prefix ends in the example font, so it lies over the same word
    // in the sentence beneath it.
    word->setGeometry(QFontMetrics(example).horizontalAdvance(BytesToQString(kInfinitivePrefix)), 0,
                      word->width(), sentence->height());
    QPalette red = word->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    word->setPalette(red);
    // The word label sits on top of the sentence and takes the click itself, so it is linked to
    // the same button.
    SelectOnClick(word, button);
  }
  // The stored form of the infinitive choice, kept out of sight.
  QGroupBox* inf = AddFrame(&tab, "", 0, 0, 10, 10);
  inf->hide();
  Group& infGroup = AddGroup("OptInf");
  AddButton(infGroup, inf, BytesToQString(tam({240, 174, 130, 232})), true, 0, 0);
  AddButton(infGroup, inf, BytesToQString(tam({240, 174, 138, 240, 238, 159, 176})), true, 0, 0);
  QGroupBox* pos = AddFrame(&tab, "", 0, 0, 10, 10);
  pos->hide();
  Group& posGroup = AddGroup("OptInfPos");
  AddButton(posGroup, pos, "", false, 0, 0);
  AddButton(posGroup, pos, "", false, 0, 0);

  QGroupBox* can = AddFrame(&tab, "Role of 'Can' - eg:- You can sing a song ", 120, 1440, 5775, 1215);
  Group& canGroup = AddGroup("OptCan");
  const std::string canExamples[] = {
      tam({224, 161, 249, 163, 153, 32,  229, 188, 32,  240, 163, 236,
           172, 244, 138, 32,  240, 163, 236, 186, 174, 187, 139, 46}),
      tam({99, 32, 229, 188, 32, 240, 163, 236, 172, 244, 138, 32, 240, 163, 180, 245, 163, 140, 46})};
  for (int i = 0; i < 2; ++i) {
    QRadioButton* button = AddButton(canGroup, can, "", false, 120, 300 + i * 420, 300);
    QLabel* sentence =
        AddLabel(can, "LabelCan", BytesToQString(canExamples[i]), example, 480, 270 + i * 420, 5175, 375);
    SelectOnClick(sentence, button);
  }
}

void FrmOpt::SelectOnClick(QLabel* label, QRadioButton* button) {
  // The button is stored as a dynamic property on the label, and eventFilter reads it back on a
  // mouse press.
  label->setProperty("selects", QVariant::fromValue(static_cast<QObject*>(button)));
  label->installEventFilter(this);
}

bool FrmOpt::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    // An object without the property yields null and falls through to the base filter. A press on
    // a linked label checks its button and is consumed.
    if (auto* button = qobject_cast<QRadioButton*>(watched->property("selects").value<QObject*>())) {
      button->setChecked(true);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

const FrmOpt::Group& FrmOpt::Find(const std::string& name) const {
  for (const Group& group : groups_)
    if (group.name == name) return group;
  // An unknown name returns one shared empty group, so Select does nothing, Selected gives -1 and
  // Option gives nullptr.
  static const Group none;
  return none;
}

QRadioButton* FrmOpt::Option(const std::string& group, int index) const {
  const Group& found = Find(group);
  if (index < 0 || static_cast<size_t>(index) >= found.buttons.size()) return nullptr;
  return found.buttons[static_cast<size_t>(index)];
}

// Returns the index of the first checked button, or -1 when none is checked, which is the case
// after an out-of-range stored value.
int FrmOpt::Selected(const Group& group) {
  for (size_t i = 0; i < group.buttons.size(); ++i)
    if (group.buttons[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

void FrmOpt::Select(const Group& group, int index) {
  if (index < 0 || static_cast<size_t>(index) >= group.buttons.size()) return;  // selects nothing
  group.buttons[static_cast<size_t>(index)]->setChecked(true);
}

void FrmOpt::LoadOptions() {
  SettingsStore& store = session_.Settings();
  const std::string app = session_.AppName();
  // A missing ask setting defaults to "1", so the box starts checked; any stored value other than
  // 1 leaves it unchecked.
  chkAskUserOPT->setChecked(StoredIndex(store.GetSetting(app, kSection, kAskKey, "1")) == 1);
  for (size_t i = 0; i < kUserOptionFields.size(); ++i) {
    const std::string key = std::string("User Option ") + kUserOptionFields[i].first;
    // Group i reads the key "User Option " plus field name i, with a default of "0"; a stored "1",
    // for example, checks the group's second button.
    Select(Find(kGroupNames[i]), StoredIndex(store.GetSetting(app, kSection, key, "0")));
  }
  const int inf = Selected(Find("OptInf"));
  const int pos = Selected(Find("OptInfPos"));
  // The combined index is inf + 2 * pos. OptInf 1 with OptInfPos 0 checks visible button 1, while
  // any OptInfPos of 1 checks a hidden button.
  if (inf >= 0 && pos >= 0) Select(Find("OptUInf"), inf + 2 * pos);
}

void FrmOpt::SaveOptions() {
  // The visible choice is split back before the loop writes the two hidden groups: index 1 gives
  // OptInfPos 0 and OptInf 1, and index 3 gives 1 and 1. With nothing checked, the hidden groups
  // keep what was loaded.
  const int visible = Selected(Find("OptUInf"));
  if (visible >= 0) {
    Select(Find("OptInfPos"), visible / 2);
    Select(Find("OptInf"), visible % 2);
  }
  SettingsStore& store = session_.Settings();
  const std::string app = session_.AppName();
  // Note is called with the store after each write, and ReportSettingsSaveFailure runs once, with
  // the collected Reason, after all the writes.
  SettingsSaveFailure failure;
  store.SaveSetting(app, kSection, kAskKey, chkAskUserOPT->isChecked() ? "1" : "0");
  failure.Note(store);
  for (size_t i = 0; i < kUserOptionFields.size(); ++i) {
    const int index = Selected(Find(kGroupNames[i]));
    store.SaveSetting(app, kSection, std::string("User Option ") + kUserOptionFields[i].first,
                      std::to_string(index < 0 ? 0 : index));
    failure.Note(store);
  }
  ReportSettingsSaveFailure(this, failure.Reason());
}

// Every way of closing ends here (OK and Enter accept, Esc and the close box reject): save once.
void FrmOpt::done(int result) {
  // saved_ makes any later call to done skip the save.
  if (!saved_) {
    saved_ = true;
    SaveOptions();
  }
  QDialog::done(result);
}

void ShowFrmOpt(Session& session, QWidget* parent) {
  // Declared before the dialog, so it is destroyed after the dialog, once exec has returned.
  const ActivateUnderWhenDone activateUnder(parent);
  FrmOpt dialog(session, parent);
  dialog.exec();
}

}  // namespace orunel
