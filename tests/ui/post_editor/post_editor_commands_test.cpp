/*
 * Tests of the post editor's commands, driven through named actions, keys and the fixture's queued
 * dialog answers. They check that the menu and toolbar format toggles stay in step and use theme
 * icons, and that alignment presses exactly one button. They check that layout commands rewrite
 * the setting and status text only on a change, and that find commands emit findRequested. Other
 * tests cover the font dialog repeating until the face fits the script, and Caps Lock reaching the
 * panel only at the run's first activation. The rest cover credits and help, HexINT's reversed hex
 * digits, and the refusal of a font or paste that would make the text too tall.
 */
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTextBlock>
#include <QToolBar>

#include "post_editor_fixture.h"
#include "tamil/tam_literal.h"
#include "ui/common/modal_script.h"
#include "ui/common/tam_qstring.h"
#include "ui/post_editor/post_editor_find.h"
#include "ui/post_editor/post_editor_status_bar.h"

namespace orunel::testing {
namespace {

// For each pair, the menu item turns both actions on and the toolbar button turns both off again.
// Ctrl+B then makes Text1's font bold but still leaves the text counted as unchanged.
TEST_F(PostEditorTest, BoldFromTheMenuThenTheToolbarEndsOff) {
  PostEditorWindow& editor = Shown();
  for (const auto& [menu, button] :
       {std::pair{"mnulayoutbold", "Bold"}, std::pair{"mnulayoutitalic", "Italic"},
        std::pair{"mnulayoutunder", "UnderLine"}}) {
    Trigger(menu);
    EXPECT_TRUE(ActionOf(menu).isChecked());
    EXPECT_TRUE(ActionOf(button).isChecked());
    Trigger(button);
    EXPECT_FALSE(ActionOf(menu).isChecked()) << menu;
    EXPECT_FALSE(ActionOf(button).isChecked()) << button;
  }
  Click(Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(Text1(editor).font().bold());
  EXPECT_TRUE(ActionOf("Bold").isChecked());
  EXPECT_FALSE(Text1(editor).font().italic());
  EXPECT_TRUE(editor.TextUnchanged());
}

// The toolbar shows the desktop theme's pictures, as the main window's toolbar does, not letters.
TEST_F(PostEditorTest, ToolbarButtonsShowTheThemesPictures) {
  PostEditorWindow& editor = Shown();
  // Each action's icon must carry the theme name and give a non-null 16×16 pixmap, so the desktop
  // theme has to supply these icons.
  const std::pair<const char*, const char*> buttons[] = {
      {"New", "document-new"},
      {"Cut", "edit-cut"},
      {"Copy", "edit-copy"},
      {"Paste", "edit-paste"},
      {"Bold", "format-text-bold"},
      {"Italic", "format-text-italic"},
      {"UnderLine", "format-text-underline"},
      {"Align Left", "format-justify-left"},
      {"Align Center", "format-justify-center"},
      {"Align Right", "format-justify-right"},
      {"Fnt", "preferences-desktop-font"},
      {"find", "edit-find"},
  };
  for (const auto& [key, themeName] : buttons) {
    SCOPED_TRACE(key);
    const QIcon icon = ActionOf(key).icon();
    EXPECT_EQ(icon.name(), QString::fromLatin1(themeName));
    EXPECT_FALSE(icon.pixmap(16, 16).isNull());
  }
  // The sixteen actions are the twelve buttons above plus four separators.
  EXPECT_EQ(editor.findChild<QToolBar*>("tbToolBar")->actions().size(), 16)
      << "twelve buttons, four separators";
}

TEST_F(PostEditorTest, OneAlignmentButtonShowsPressed) {
  PostEditorWindow& editor = Shown("a\nb");
  // The steps mix menu and toolbar triggers, so both paths have to keep the three buttons
  // exclusive.
  const struct {
    const char* command;
    const char* pressed;
    Qt::Alignment alignment;
  } steps[] = {
      {"mnulayoutcentre", "Align Center", Qt::AlignHCenter},
      {"Align Right", "Align Right", Qt::AlignRight},
      {"mnulayoutleft", "Align Left", Qt::AlignLeft},
      {"Align Left", "Align Left", Qt::AlignLeft},  // a pressed button clicked again stays pressed
  };
  for (const auto& step : steps) {
    Trigger(step.command);
    for (const char* button : {"Align Left", "Align Center", "Align Right"})
      EXPECT_EQ(ActionOf(button).isChecked(), QLatin1String(button) == QLatin1String(step.pressed))
          << step.command;
    // "a\nb" gives two blocks, and every block must take the alignment. The mask drops any
    // vertical flags before comparing.
    for (QTextBlock block = Text1(editor).document()->begin(); block.isValid(); block = block.next())
      EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, step.alignment) << step.command;
  }
  // Alignment marks the text as changed, unlike the Ctrl+B bold in the first test.
  EXPECT_FALSE(editor.TextUnchanged());
}

TEST_F(PostEditorTest, KeyboardCommandsSwitchTheLayoutOnlyWhenItChanges) {
  StoreMode("3");
  PostEditorWindow& editor = Shown();
  // The sentinel values "stored" and "untouched" show whether F2 rewrote the setting or the status
  // panel. Since Tamil99 is already checked, neither may change.
  session_.Settings().SaveSetting("orunel", "Options", "User Option OTMode", "stored");
  StatusBar(editor).SetPanelText(1, "untouched");
  Click(Qt::Key_F2);  // Tamil99 is checked already
  EXPECT_EQ(StatusBar(editor).PanelText(1), "untouched");
  EXPECT_EQ(session_.Settings().GetSetting("orunel", "Options", "User Option OTMode", ""), "stored");
  EXPECT_TRUE(ActionOf("mnukeytam").isChecked());

  // F3 switches to Typewriter: it saves "1", updates panel 1's text and brings back key 10's
  // Stroke picture.
  Click(Qt::Key_F3);
  EXPECT_TRUE(ActionOf("mnukeytype").isChecked());
  EXPECT_FALSE(ActionOf("mnukeytam").isChecked());
  EXPECT_EQ(session_.Keyboard().OTMode, 1);
  EXPECT_EQ(session_.Settings().GetSetting("orunel", "Options", "User Option OTMode", ""), "1");
  EXPECT_EQ(StatusBar(editor).PanelText(1), "Tamil Typewriter Based Keyboard - Set 'SCROLL' On for English");
  EXPECT_EQ(CharacterKey(editor, 10).GlyphPictureKind(), KeyPicture::Stroke);
  // After the switch, typed keys compose in Typewriter, so "fh" gives ka followed by the sign
  // (163).
  QTest::keyClicks(&Text1(editor), "fh");
  EXPECT_EQ(editor.TamText(), tam({232, 163}));

  Trigger("mnukeytam");
  EXPECT_EQ(session_.Settings().GetSetting("orunel", "Options", "User Option OTMode", ""), "3");
  EXPECT_EQ(StatusBar(editor).PanelText(1), "Tamil99 Based Keyboard - Set 'SCROLL' On for English");
}

TEST_F(PostEditorTest, FindOpensTheFindDialogOnTheTamilTextAndTheHiddenItemsTakeNoShortcut) {
  PostEditorWindow& editor = Shown();
  // The spy records findRequested's bool argument: false for Find and true for Find & Replace.
  QSignalSpy requests(&editor, &PostEditorWindow::findRequested);
  // Ctrl+H and Ctrl+F emit nothing, because the hidden menu items carry no working shortcut.
  Click(Qt::Key_H, Qt::ControlModifier);
  Click(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(requests.count(), 0);
  EXPECT_FALSE(ActionOf("mnufind").isVisible());
  EXPECT_FALSE(ActionOf("mnufindrep").isVisible());

  std::vector<QString> titles;
  const auto record = [&titles](QDialog& dialog) { titles.push_back(dialog.windowTitle()); };
  // One queued handler per modal dialog. The Pending count of 0 at the end shows that each dialog
  // consumed exactly one handler.
  ModalScript::Queue(record);
  ModalScript::Queue(record);
  Trigger("find");
  Trigger("mnufindrep");
  ASSERT_EQ(requests.count(), 2);
  EXPECT_FALSE(requests[0][0].toBool());
  EXPECT_TRUE(requests[1][0].toBool());
  EXPECT_EQ(titles, (std::vector<QString>{"Find", "Find & Replace"}));
  EXPECT_EQ(ModalScript::Pending(), 0);
}

TEST_F(PostEditorTest, FontDialogComesBackUntilTheFaceFitsTheScript) {
  struct Case {
    bool scrollLock;
    // Each rejected face costs one message box and a fresh showing of the dialog, so messages are
    // one fewer than faces.
    std::vector<const char*> faces;  // the answers; the last one is taken
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {false, {"Arial", "TAM-Other"}, {"Please Select a 'TAM' Font"}},
      {true,
       {"tam-lower", "TAM-X", "DejaVu Sans"},
       {"Please Select a Font other than 'TAM' ", "Please Select a Font other than 'TAM' "}},
  };
  for (const Case& c : cases) {
    // With Scroll Lock off a non-TAM face is refused. With it on, "tam-lower" is refused along
    // with "TAM-X", so the check ignores case.
    keys_.SetToggled(vk::ScrollLock, c.scrollLock);
    PostEditorWindow& editor = Shown();
    const QString before = editor.CurFont();
    for (const char* face : c.faces) FontDialog::QueueAnswer(QFont(face, 16));
    for (size_t i = 0; i < c.messages.size(); ++i) MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    Trigger("Fnt");
    std::vector<std::string> messages;
    for (const auto& asked : MessageBox::TakeAsked()) messages.push_back(asked.text);
    EXPECT_EQ(messages, c.messages);
    // The English face is the one English is typed in; the text box keeps its Tamil face.
    EXPECT_EQ(editor.CurFont(), c.faces.back());
    // With Scroll Lock on only the English face changes and Text1 stays TAM-Vazhan; with it off
    // Text1 takes the chosen face.
    EXPECT_EQ(Text1(editor).font().family(), c.scrollLock ? "TAM-Vazhan" : c.faces.back());
    EXPECT_EQ(Text1(editor).font().pointSize(), 16);
    // Each showing was preset with the face of the script in force, never with a rejected choice.
    for (const QFont& preset : FontDialog::TakePresets()) EXPECT_EQ(preset.family(), before);
    EXPECT_TRUE(editor.TextUnchanged());
  }
  keys_.SetToggled(vk::ScrollLock, false);
  PostEditorWindow& editor = Shown();
  // A cancelled dialog (nullopt) leaves Text1's family as it was.
  FontDialog::QueueAnswer(std::nullopt);
  Trigger("Mnufonts");
  EXPECT_EQ(Text1(editor).font().family(), "TAM-Vazhan");
}

// Caps Lock is on when the first editor opens, so its panel starts with Caps and code 81. The
// second editor's panel ignores the lock and stays lower case, and the session counts only one
// activation.
TEST_F(PostEditorTest, CapsLockReachesThePanelOnlyAtTheFirstActivationOfTheRun) {
  keys_.SetToggled(vk::CapsLock, true);
  PostEditorWindow& first = Shown();
  EXPECT_TRUE(first.KeyboardShown());
  EXPECT_TRUE(first.Keyboard().CapsOn());
  EXPECT_EQ(first.Keyboard().KeyCodes()[0], 81);
  Activate(first);  // coming back from another window: the panel stays
  EXPECT_TRUE(first.KeyboardShown());
  ASSERT_TRUE(first.close());

  PostEditorWindow& second = Shown();
  EXPECT_TRUE(second.KeyboardShown());
  EXPECT_FALSE(second.Keyboard().CapsOn());
  EXPECT_EQ(second.Keyboard().KeyCodes()[0], 113);
  EXPECT_EQ(session_.ActivationCount, 1);
}

TEST_F(PostEditorTest, AboutHelpAndFormatButtons) {
  PostEditorWindow& editor = Shown();
  // F1 goes to the host's ShowCredits. Help has no content and answers with a message box titled
  // after the untitled document.
  Click(Qt::Key_F1);
  EXPECT_EQ(host_.credits, 1);
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  editor.ShowHelpContents();
  const auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "Unable to display Help Contents. There is no Help associated with this project.");
  EXPECT_EQ(asked[0].title, "Orunel Post Editor Untitled");

  // SyncFormatButtons reads Text1's current font, so an italic set directly on the widget checks
  // both italic actions and leaves Bold unchecked.
  QFont font = Text1(editor).font();
  font.setItalic(true);
  Text1(editor).setFont(font);
  editor.SyncFormatButtons();
  EXPECT_TRUE(ActionOf("mnulayoutitalic").isChecked());
  EXPECT_TRUE(ActionOf("Italic").isChecked());
  EXPECT_FALSE(ActionOf("Bold").isChecked());
}

// HexINT writes hex digits least significant first. For example, 4096 is 0x1000, giving "0001",
// and -1 comes out as eight Fs.
TEST(HexINTTest, ReversedHexDigits) {
  const std::pair<int, const char*> cases[] = {{255, "FF"}, {4096, "0001"}, {0, "0"},
                                               {16, "01"},  {0xABC, "CBA"}, {-1, "FFFFFFFF"}};
  for (const auto& [value, digits] : cases) EXPECT_EQ(HexINT(value), digits) << value;
}

// The post editor's own commands check the height its text box can lay out: a font in which the text
// would pass it is refused, and so is a paste, each with a message and the text as it was.
TEST_F(PostEditorTest, AFontOrAPasteThatWouldMakeTheTextTooTallIsRefused) {
  std::string lines;
  for (int k = 0; k < 20000; ++k) lines += tam({232, 10});
  PostEditorWindow& editor = Shown(lines);
  const int points = Text1(editor).font().pointSize();
  // At 400 points those lines pass the height limit, so the font is refused with a message and
  // Text1 keeps both its size and its family.
  FontDialog::QueueAnswer(QFont("TAM-Vazhan", 400));
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  Trigger("Mnufonts");
  auto asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].text.find("The font was not changed"), std::string::npos) << asked[0].text;
  EXPECT_EQ(Text1(editor).font().pointSize(), points);
  EXPECT_EQ(Text1(editor).font().family(), "TAM-Vazhan");

  QString many;
  // 400000 pasted lines would also pass the limit, so nothing is inserted and the text stays at
  // its 2 × 20000 bytes.
  for (int k = 0; k < 400'000; ++k) many += QStringLiteral("1\n");
  QApplication::clipboard()->setText(many);
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  Text1(editor).paste();
  asked = MessageBox::TakeAsked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].text.find("Nothing was pasted"), std::string::npos) << asked[0].text;
  EXPECT_EQ(Text1(editor).TamText().size(), 2 * 20000u);
}

}  // namespace
}  // namespace orunel::testing
