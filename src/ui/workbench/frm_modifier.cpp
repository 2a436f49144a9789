/*
 * Lays out a fixed-position tool dialog of Tamil text fields and wires three actions. OK parses T3
 * as a 16-bit object type and writes the join of T1 and T2 into T4. F2 in T1 and Enter in t5 run
 * GetLastSeer and write the result into t5 and T4. Those two keys reach their handlers only
 * through the dialog's event filter on T1 and t5. UseKeyboardModeSetting is a separate call after
 * construction that sets the shared keyboard mode, the F3/F4 switch and the tooltips.
 * ShowFrmModifier keeps a single modeless instance behind a QPointer.
 */
#include "ui/workbench/frm_modifier.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "morphology/suffix_join.h"
#include "tamil/keyboard_session.h"
#include "tamil/tam_literal.h"
#include "tamil/tamil_text.h"
#include "ui/common/fit_to_font.h"
#include "ui/common/rotated_banner.h"
#include "ui/common/tam_font.h"
#include "ui/common/tamil_text_field.h"
#include "ui/workbench/twips.h"

namespace orunel {
namespace {

// The program's name in Tamil: o ru nde l.
const std::string kProductNameTam = tam({229, 188, 170, 239, 153});

constexpr double kFieldPointSize = 9.75;
constexpr double kBannerPointSize = 14.25;
constexpr int kBannerWidthTwips = 375;

// T3's objecttype: an integer that fits 16 bits, blanks around it allowed; nothing otherwise.
std::optional<std::int16_t> SixteenBitValue(std::string text) {
  // For example, " +12 " is trimmed and loses its plus sign, giving 12, and "-5" gives -5. "40000"
  // is out of range and "12a" leaves characters unread, so both give nothing.
  TrimBlanks(text);
  if (!text.empty() && text.front() == '+') text.erase(0, 1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

// Each field is a plain-dispatch TamilLineEdit that shares the dialog's keyboard session, placed
// through Twips.
TamilLineEdit* MakeField(KeyboardSession& keyboard, QWidget* parent, const char* name, int x, int y, int w,
                         int h) {
  auto* field = new TamilLineEdit(keyboard, TamilDispatch::Plain, parent);
  field->setObjectName(name);
  field->setFont(TamFont(kFieldPointSize));
  field->setGeometry(Twips(x), Twips(y), Twips(w), Twips(h));
  return field;
}

}  // namespace

FrmModifier::FrmModifier(KeyboardSession& keyboard, CaseSuffixJoin join, QWidget* parent)
    : QDialog(parent), keyboard_(keyboard), join_(std::move(join)) {
  setObjectName("FrmModifier");
  FitToFontWhenShown(*this);
  setWindowTitle("Suf Modifier");
  resize(Twips(5460), Twips(3195));

  picBorder = new RotatedBanner(this);
  picBorder->setObjectName("picBorder");
  picBorder->SetTextColour(QColor(224, 224, 224));
  QFont bannerFont = TamFont(kBannerPointSize);
  bannerFont.setBold(true);
  picBorder->setFont(bannerFont);

  T1 = MakeField(keyboard, this, "T1", 600, 360, 1935, 375);
  Label1 = new QLabel("+", this);
  Label1->setObjectName("Label1");
  Label1->move(Twips(2580), Twips(397));
  T2 = MakeField(keyboard, this, "T2", 2760, 360, 1935, 375);
  T3 = MakeField(keyboard, this, "T3", 4680, 360, 615, 375);
  // T3 starts at 1, so OK works without an object type being typed.
  T3->SetTamText("1");
  T4 = MakeField(keyboard, this, "T4", 600, 1080, 4695, 495);
  Command1 = new QPushButton("Ok", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(Twips(2160), Twips(1920), Twips(1335), Twips(375));
  Command1->setDefault(true);
  t5 = MakeField(keyboard, this, "t5", 1800, 2640, 1935, 375);

  connect(Command1, &QPushButton::clicked, this, &FrmModifier::Command1_Click);
  // Only T1 and t5 are filtered; the other fields take their keys normally.
  T1->installEventFilter(this);
  t5->installEventFilter(this);

  // Window load: the program's name down the banner.
  picBorder->RotateTamText(kProductNameTam);
  // Sized after the resize above, so the banner spans the dialog's full height; resizeEvent keeps
  // it that way afterwards.
  picBorder->setGeometry(0, 0, Twips(kBannerWidthTwips), height());
}

void FrmModifier::UseKeyboardModeSetting(SettingsStore& store, const std::string& appName) {
  const int mode =
      ReadKeyboardMode(store, appName, kTypewriterMode) == kTamil99Mode ? kTamil99Mode : kTypewriterMode;
  keyboard_.SetKeyboardMode(mode);
  // Every field gets the same switch keys and reports mode changes to ShowKeyboardMode, so a
  // switch made in any field updates all five tooltips.
  for (TamilLineEdit* field : {T1, T2, T3, T4, t5}) {
    field->Input().EnableModeKeys(store, appName);
    field->Input().SetModeKeys(Qt::Key_F4, Qt::Key_F3);
    connect(&field->Input(), &TamilInput::keyboardModeChanged, this, &FrmModifier::ShowKeyboardMode);
  }
  ShowKeyboardMode(mode);
}

void FrmModifier::ShowKeyboardMode(int OTMode) {
  const QString tip = OTMode == kTamil99Mode
                          ? QStringLiteral("Typing Tamil99 | F3: Typewriter, F4: Tamil99")
                          : QStringLiteral("Typing Typewriter | F3: Typewriter, F4: Tamil99");
  for (TamilLineEdit* field : {T1, T2, T3, T4, t5}) field->setToolTip(tip);
  // Only T1 adds the F2 hint, since only T1 handles F2.
  T1->setToolTip(tip + QStringLiteral("\nF2: the last prosodic unit into the field below"));
}

void FrmModifier::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  picBorder->setGeometry(0, 0, Twips(kBannerWidthTwips), height());
}

bool FrmModifier::eventFilter(QObject* watched, QEvent* event) {
  // Anything other than a key press goes to the base filter unchanged.
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched == T1 && key == Qt::Key_F2) {
    T1_F2();
    return true;
  }
  if (watched == t5 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
    // Enter here shows the unit; it does not also press the default button.
    t5_Enter();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void FrmModifier::Command1_Click() {
  const std::optional<std::int16_t> objecttype = SixteenBitValue(T3->TamText());
  // An object type that does not parse leaves T4 as it was, with no message.
  if (!objecttype) return;
  T4->SetTamText(join_(T1->TamText(), T2->TamText(), *objecttype));
}

void FrmModifier::T1_F2() {
  std::string word = T1->TamText();
  t5->SetTamText(GetLastSeer(word));
}

void FrmModifier::t5_Enter() {
  std::string word = t5->TamText();
  T4->SetTamText(GetLastSeer(word));
}

FrmModifier* ShowFrmModifier(QPointer<FrmModifier>& instance, KeyboardSession& keyboard, CaseSuffixJoin join,
                             QWidget* parent) {
  // The QPointer becomes null once the closed window is deleted, so the next call builds a fresh
  // window. While the window lives, the join passed in a later call is dropped and the first one
  // stays in use.
  if (!instance) {
    instance = new FrmModifier(keyboard, std::move(join), parent);
    instance->setAttribute(Qt::WA_DeleteOnClose);
  }
  instance->show();
  instance->raise();
  instance->activateWindow();
  return instance;
}

}  // namespace orunel
