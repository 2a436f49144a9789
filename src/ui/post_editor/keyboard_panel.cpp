/*
 * Builds the keyboard panel's keys from the twip tables and redraws their captions and looks from
 * the on-screen keyboard's value. The constructor creates one PanelKey per character key at its
 * computed place. It creates one more per control-key table entry, binding each to its member by
 * object name. It then gives Backspace and Enter their pictures and Space its own face.
 * ShowKeyboard and ShowCaption later repaint only the captions a step hands over, and
 * ShowEnterPressed keeps enterPressed_ in step with Enter's picture.
 */
#include "ui/post_editor/keyboard_panel.h"

#include <string>

#include "ui/common/fit_to_font.h"
#include "ui/common/tam_qstring.h"
#include "ui/post_editor/key_pictures.h"

namespace orunel {
namespace {

// Twips to pixels at 15 twips a pixel, rounded to the nearest: adding 7 rounds up from a remainder
// of 8. For example, 22 twips gives 1 px and 23 twips gives 2 px; the panel's 8310 x 2430 becomes
// 554 x 162.
constexpr int Px(int twips) {
  return (twips + 7) / 15;
}

// Each side is converted on its own, so neighbours still touch. A key at 210 twips starts at 14 px
// and is 35 px wide; the next, at 735 twips, starts at 49 px.
QRect PixelRect(const TwipsRect& place) {
  return {Px(place.left), Px(place.top), Px(place.width), Px(place.height)};
}

// Every key caption is 9.75 pt bold; only the face differs.
QFont KeyFont(const QString& face) {
  QFont font(face);
  font.setPointSizeF(9.75);
  font.setBold(true);
  return font;
}

}  // namespace

KeyboardPanel::KeyboardPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("Frame1");
  FitToFontWhenShown(*this);
  setFrameStyle(QFrame::NoFrame);
  resize(Px(kPanelWidth), Px(kPanelHeight));
  for (int key = 0; key < kCharacterKeyCount; ++key) {
    // The backslash key uses the standard style, on which the pressed colour does not show.
    auto* button = new PanelKey(QString(), key != 46, this);
    // The caption starts empty; ShowCaption fills it once the keyboard's value is known.
    button->setObjectName(QStringLiteral("Command1_%1").arg(key));
    button->setFont(KeyFont(QStringLiteral("TAM-Vazhan")));
    button->setGeometry(PixelRect(CharacterKeyPlace(key)));
    // The panel is the Qt parent and so owns the widget; Command1 only keeps the pointer.
    Command1[key] = button;
  }
  // Each of the eleven table names matches exactly one member, so every control-key pointer is set
  // before the pictures and font below use them.
  for (const ControlKeyPlace& place : ControlKeyPlaces()) {
    PanelKey* key = AddControlKey(place);
    const std::string name = place.name;
    if (name == "Command2") Command2 = key;
    if (name == "Command3") Command3 = key;
    if (name == "Command5") Command5 = key;
    if (name == "Command7") Command7 = key;
    if (name == "Command11") Command11 = key;
    if (name == "Command4_0") Command4[0] = key;
    if (name == "Command4_1") Command4[1] = key;
    if (name == "Command6_0") Command6[0] = key;
    if (name == "Command6_1") Command6[1] = key;
    if (name == "Command8_0") Command8[0] = key;
    if (name == "Command8_1") Command8[1] = key;
  }
  Command3->SetPicture(BackspacePicture());
  Command11->SetPicture(EnterPicture(false));
  // Space gets its own face; SetCharacterKeyFace changes only Command1 keys, so Space keeps Arial.
  Command5->setFont(KeyFont(QStringLiteral("Arial")));
}

PanelKey* KeyboardPanel::AddControlKey(const ControlKeyPlace& place) {
  const std::string name = place.name;
  // Tab and the Alt keys use the standard style too.
  const bool colourShows = name != "Command7" && name.rfind("Command8", 0) != 0;
  auto* key = new PanelKey(QString::fromLatin1(place.caption), colourShows, this);
  key->setObjectName(QString::fromLatin1(place.name));
  key->setGeometry(PixelRect(place.place));
  return key;
}

// Only keys set in given are recaptioned, and a key for which CaptionShown returns nothing keeps
// its old caption. The Caps look and both Shift looks are redrawn on every call.
void KeyboardPanel::ShowKeyboard(const OnScreenKeyboard& keyboard, const CharacterKeys& given) {
  for (int key = 0; key < kCharacterKeyCount; ++key) {
    if (!given.test(key)) continue;
    if (const std::optional<ShownCaption> shown = keyboard.CaptionShown(key))
      ShowCaption(key, shown->caption, shown->set);
  }
  Command2->SetLooksPressed(keyboard.CapsOn());
  for (PanelKey* key : Command6) key->SetLooksPressed(keyboard.ShiftOn());
}

void KeyboardPanel::ShowCaption(int key, const KeyCaption& caption, CaptionSet set) {
  // An index outside the character keys is ignored.
  if (key < 0 || key >= kCharacterKeyCount) return;
  PanelKey* button = Command1[key];
  // A picture wins over the codes: the text is cleared so nothing shows behind it.
  if (caption.picture != KeyPicture::None) {
    button->setText(QString());
    button->SetGlyphPicture(caption.picture, false);
    return;
  }
  // The picture must go first, because paintEvent draws a non-null picture instead of the text.
  button->SetGlyphPicture(KeyPicture::None, false);
  std::string bytes;
  // A code of zero or less adds no byte, so a caption has zero, one or two bytes.
  if (caption.code > 0) bytes += static_cast<char>(caption.code);
  if (caption.code2 > 0) bytes += static_cast<char>(caption.code2);
  // English captions are read as plain bytes; every other set goes through the TAM conversion.
  const QString text = set == CaptionSet::English ? BytesToQString(bytes) : TamToQString(bytes);
  button->setText(text);
}

void KeyboardPanel::SetCharacterKeyFace(const QString& face) {
  for (PanelKey* key : Command1) {
    // Copying the key's font and changing only the family keeps the 9.75 pt size and the bold
    // weight.
    QFont font = key->font();
    font.setFamily(face);
    key->setFont(font);
  }
}

void KeyboardPanel::ShowEnterPressed(bool pressed) {
  enterPressed_ = pressed;
  Command11->SetPicture(EnterPicture(pressed));
}

}  // namespace orunel
