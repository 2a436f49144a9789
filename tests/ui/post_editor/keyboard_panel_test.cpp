/*
 * A parameterised test checks the code and caption of each of the 47 character keys on the
 * on-screen keyboard, for every Caps and Shift combination, in Typewriter and Tamil99 modes with
 * Scroll Lock off and on. Each layout row is a space-separated token list. Tokens splits it, and
 * each token becomes either a picture kind or caption bytes that are decoded as Tamil or as plain
 * bytes, depending on Scroll Lock. The other tests click panel keys and then read the editor's
 * text, its unchanged flag and its panel state. They cover one-shot Shift, Caps releasing Shift, a
 * panel space in Tamil99, and the pictures coming back after Scroll Lock.
 */
#include <sstream>

#include "post_editor_fixture.h"
#include "tamil/tam_literal.h"
#include "ui/common/tam_qstring.h"

namespace orunel::testing {
namespace {

// The 47 keys in key order: a code, "a+b" for two codes, P1 / P3 / P5 for the Typewriter pictures of
// a vertical stroke, a hook, and a hook with a stroke.
constexpr const char* kTypewriterLower =
    "181 248 239 234 245 244 243 172 174 164 P1 253 242 247 249 232 240 163 238 241 236 162 233 "
    "237 229 224 226 170 171 220 222 44 46 231 49 50 51 52 53 54 55 56 57 48 47 61 254";
// Upper-row tokens are indexed the same way as the lower row, so key n in both rows is the same
// on-screen key.
constexpr const char* kTypewriterUpper =
    "179 193 184 178 195 189 188 228 175 166 P3 P5 167 192 194 176 191 246 182 186 180 162 235 "
    "168 230 225 227 163 197 221 223 63 95 42 250 34 35 252 37 94 251 42 40 41 255 253 33";
constexpr const char* kTamil99Lower =
    "221 223 225 228 227 247 248 249 236 237 234 235 220 222 224 162 226 232 240 241 238 239 242 "
    "229+247 230 229 245 233 244 243 44 46 246 145 49 50 51 52 53 54 55 56 57 48 45 61 92";
constexpr const char* kTamil99Upper =
    "250 251 252 253 254 255 248 249 91 93 123 125 150 173 151 231 226 232 240 34 58 59 146 "
    "115 116 117 208 209 244 47 60 62 63 126 33 64 35 36 37 94 38 42 40 41 95 43 124";
constexpr const char* kEnglishLower =
    "113 119 101 114 116 121 117 105 111 112 91 93 97 115 100 102 103 104 106 107 108 59 146 "
    "122 120 99 118 98 110 109 44 46 47 145 49 50 51 52 53 54 55 56 57 48 45 61 92";
constexpr const char* kEnglishUpper =
    "81 87 69 82 84 89 85 73 79 80 123 125 65 83 68 70 71 72 74 75 76 58 148 "
    "90 88 67 86 66 78 77 60 62 63 126 33 64 35 36 37 94 38 42 40 41 95 43 124";
constexpr const char* kCodesLower =
    "113 119 101 114 116 121 117 105 111 112 91 93 97 115 100 102 103 104 106 107 108 59 39 "
    "122 120 99 118 98 110 109 44 46 47 96 49 50 51 52 53 54 55 56 57 48 45 61 92";
constexpr const char* kCodesUpper =
    "81 87 69 82 84 89 85 73 79 80 123 125 65 83 68 70 71 72 74 75 76 58 34 "
    "90 88 67 86 66 78 77 60 62 63 126 33 64 35 36 37 94 38 42 40 41 95 43 124";

std::vector<std::string> Tokens(const char* row) {
  std::istringstream in(row);
  std::vector<std::string> tokens;
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

// Caps affects only these keys (0–9, 12–20, 23–29). Keys 10, 11, 21, 22 and 30–46 follow Shift
// alone. For example, with only Caps on, key 0 is upper and key 10 is lower.
bool IsLetter(int key) {
  return key <= 9 || (key >= 12 && key <= 20) || (key >= 23 && key <= 29);
}

// name becomes the instantiation's test-name suffix, and mode is the OTMode setting string that
// StoreMode saves before the editor is built.
struct PanelCase {
  const char* name;
  const char* mode;
  bool scrollLock;
  const char* lower;
  const char* upper;
};

class KeyTableTest : public PostEditorTest, public ::testing::WithParamInterface<PanelCase> {};

// Every key's code and caption for each Caps and Shift state: letters show upper case when Caps and
// Shift differ, the other keys their shifted form while Shift is down.
TEST_P(KeyTableTest, CodesAndCaptionsOfAll47Keys) {
  const PanelCase& c = GetParam();
  // Each pass builds a fresh editor through Shown, so Caps and Shift clicked in one pass cannot
  // leak into the next.
  for (const auto& [caps, shift] :
       {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
    // The mode and the Scroll Lock toggle are set before Shown, because the fixture has the editor
    // read them when it opens.
    StoreMode(c.mode);
    keys_.SetToggled(vk::ScrollLock, c.scrollLock);
    PostEditorWindow& editor = Shown();
    // Command2 is the panel's Caps key and Command6_0 its left Shift, so each flag is turned on by
    // a single click.
    if (caps) ClickKey(editor, "Command2");
    if (shift) ClickKey(editor, "Command6_0");
    const auto lower = Tokens(c.lower), upper = Tokens(c.upper);
    const auto codesLower = Tokens(kCodesLower), codesUpper = Tokens(kCodesUpper);
    ASSERT_EQ(lower.size(), 47u);
    ASSERT_EQ(upper.size(), 47u);
    for (int key = 0; key < 47; ++key) {
      // Letters go up when Caps and Shift differ; other keys go up only with Shift. For example,
      // with both on, key 0 shows lower case and key 34 shows upper case.
      const bool up = IsLetter(key) ? caps != shift : shift;
      const std::string& want = up ? upper[key] : lower[key];
      EXPECT_EQ(std::to_string(editor.Keyboard().KeyCodes()[key]), (up ? codesUpper : codesLower)[key])
          << key;
      const PanelKey& button = CharacterKey(editor, key);
      // P1 maps to Stroke, P3 to Hook, and any other P token to HookStroke. A picture key must
      // have empty text.
      if (want[0] == 'P') {
        const KeyPicture picture = want == "P1"   ? KeyPicture::Stroke
                                   : want == "P3" ? KeyPicture::Hook
                                                  : KeyPicture::HookStroke;
        EXPECT_EQ(button.GlyphPictureKind(), picture) << c.name << " key " << key;
        EXPECT_TRUE(button.text().isEmpty());
        continue;
      }
      std::string bytes;
      std::istringstream parts(want);
      // "229+247" gives two bytes, 229 then 247, while a single token gives one byte. The cast to
      // char keeps the value's low byte.
      for (std::string part; std::getline(parts, part, '+');) bytes += static_cast<char>(std::stoi(part));
      // With Scroll Lock on the captions are English, so the bytes are taken as they are rather
      // than through the Tamil mapping.
      const QString text = c.scrollLock ? BytesToQString(bytes) : TamToQString(bytes);
      EXPECT_EQ(button.text(), text) << c.name << " key " << key << " caps " << caps << " shift " << shift;
      EXPECT_EQ(button.GlyphPictureKind(), KeyPicture::None) << key;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, KeyTableTest,
    ::testing::Values(PanelCase{"Typewriter", "1", false, kTypewriterLower, kTypewriterUpper},
                      PanelCase{"Tamil99", "3", false, kTamil99Lower, kTamil99Upper},
                      PanelCase{"TypewriterScrollLock", "1", true, kEnglishLower, kEnglishUpper},
                      PanelCase{"Tamil99ScrollLock", "3", true, kEnglishLower, kEnglishUpper}),
    [](const auto& info) { return std::string(info.param.name); });

// Panel Shift lasts for one key. After Q is typed, Shift is off again and key 0 is back to code
// 113 and its lower caption.
TEST_F(PostEditorTest, PanelShiftAppliesToOneKeyAndCapsReleasesItFirst) {
  StoreMode("1");
  PostEditorWindow& editor = Shown();
  ClickKey(editor, "Command6_0");
  EXPECT_TRUE(editor.Keyboard().ShiftOn());
  ClickKey(editor, "Command1_0");  // Q
  EXPECT_EQ(editor.TamText(), tam({179}));
  EXPECT_FALSE(editor.Keyboard().ShiftOn());
  EXPECT_EQ(editor.Keyboard().KeyCodes()[0], 113);
  EXPECT_EQ(CharacterKey(editor, 0).text(), TamToQString(tam({181})));

  // Two Shift clicks toggle it on and off without typing anything, so the text keeps its one
  // letter.
  ClickKey(editor, "Command6_0");
  ClickKey(editor, "Command6_0");
  EXPECT_FALSE(editor.Keyboard().ShiftOn());
  EXPECT_EQ(editor.TamText(), tam({179}));

  // Clicking Caps while Shift is on releases Shift first. Key 34 stays at code 49 under Caps
  // because it is not a letter in IsLetter's sense.
  ClickKey(editor, "Command6_0");
  ClickKey(editor, "Command2");
  EXPECT_FALSE(editor.Keyboard().ShiftOn());
  EXPECT_TRUE(editor.Keyboard().CapsOn());
  EXPECT_EQ(editor.Keyboard().KeyCodes()[0], 81);
  EXPECT_EQ(editor.Keyboard().KeyCodes()[34], 49);
}

// A panel space goes in without ending the pending ka, so q afterwards still yields the sign
// (163). A typed space ends ka, and the same q then gives 221.
TEST_F(PostEditorTest, PanelSpaceLeavesATamil99ConsonantPendingWhereATypedSpaceEndsIt) {
  StoreMode("3");
  PostEditorWindow& editor = Shown();
  ClickKey(editor, "Command1_17");  // h: ka
  ClickKey(editor, "Command5");
  ClickKey(editor, "Command1_0");  // q: the aa-sign after the blank
  EXPECT_EQ(editor.TamText(), tam({232, 32, 163}));

  editor.SetTamText("");
  QTest::keyClicks(&Text1(editor), "h q");
  EXPECT_EQ(editor.TamText(), tam({232, 32, 221}));
}

TEST_F(PostEditorTest, PanelClicksAndTheUnchangedFlag) {
  StoreMode("2");  // the Keyboard menu shows Typewriter: a click composes in that layout
  PostEditorWindow& editor = Shown();
  ClickKey(editor, "Command5");
  ClickKey(editor, "Command7");
  EXPECT_TRUE(editor.TextUnchanged());
  EXPECT_EQ(editor.TamText(), " \t");
  ClickKey(editor, "Command1_15");  // f: ka
  EXPECT_FALSE(editor.TextUnchanged());
  EXPECT_EQ(session_.Keyboard().OTMode, 1);
  EXPECT_EQ(editor.TamText(), " \t" + tam({232}));
  // Command11 appends a newline. The two Command3 clicks delete the newline and then ka, and the
  // test checks that focus ends back in Text1.
  ClickKey(editor, "Command11");
  EXPECT_EQ(editor.TamText(), " \t" + tam({232}) + "\n");
  ClickKey(editor, "Command3");
  ClickKey(editor, "Command3");
  EXPECT_EQ(editor.TamText(), " \t");
  EXPECT_TRUE(Text1(editor).hasFocus());
}

// Scroll Lock on replaces key 10's picture with the "[" caption. Switching it off must restore the
// picture and the Tamil captions of neighbouring keys such as key 11.
TEST_F(PostEditorTest, ScrollLockOffAgainBringsBackTheTypewriterPictures) {
  StoreMode("1");
  PostEditorWindow& editor = Shown();
  Click(Qt::Key_ScrollLock);
  EXPECT_EQ(CharacterKey(editor, 10).GlyphPictureKind(), KeyPicture::None);
  EXPECT_EQ(CharacterKey(editor, 10).text(), "[");
  Click(Qt::Key_ScrollLock);
  EXPECT_EQ(CharacterKey(editor, 10).GlyphPictureKind(), KeyPicture::Stroke);
  EXPECT_EQ(CharacterKey(editor, 11).text(), TamToQString(tam({253})));
}

}  // namespace
}  // namespace orunel::testing
