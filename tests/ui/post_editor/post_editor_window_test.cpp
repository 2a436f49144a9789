/*
 * Tests how the post editor closes, edits and lays itself out. Each test opens a window through
 * the fixture with `Shown` or `Open` and drives it by action object names or by keystrokes. An
 * answer for any question is queued on `MessageBox` before the call that asks it, and afterwards
 * the questions asked are taken back to be counted. Results are read from the fixture's `host_`,
 * which records each text handed back and each closing of the other windows, and from the settings
 * in `session_`. Layout sizes are checked in twips at 15 twips per pixel, both through
 * `LayOutPostEditor` and on a live window.
 */
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <cmath>
#include <tuple>

#include "post_editor_fixture.h"
#include "tamil/tam_literal.h"
#include "ui/post_editor/post_editor_layout.h"
#include "ui/post_editor/post_editor_status_bar.h"

namespace orunel::testing {
namespace {

using Answer = MessageBox::Answer;

// One close story: what the user does before closing, the answers given, and what must follow.
struct CloseCase {
  // Also serves as the generated test's name suffix through the naming lambda of the
  // instantiation.
  const char* name;
  // Applied to the freshly shown editor before anything is queued or closed.
  void (*edit)(PostEditorTest&, PostEditorWindow&);
  // Queued in order just before the close, one for each question the close may ask.
  std::vector<Answer> answers;
  // Whether exactly one question is expected; false means none at all.
  bool asks;
  // The expected result of `close()`; false means the window stays open.
  bool closes;
  // When true the window is minimised before closing, and then no placement is saved even though
  // it closes.
  bool minimised = false;
};

// Joins the post editor fixture with a `CloseCase` parameter, so one test body runs once per table
// row.
class HandBackTest : public PostEditorTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(HandBackTest, EveryCloseHandsTheTextBackAndAsksOnlyAfterAnEdit) {
  const CloseCase& c = GetParam();
  PostEditorWindow& editor = Shown(tam({232, 163}));
  c.edit(*this, editor);
  // Captured after the edit and before closing, so the hand-back can be compared even when the
  // close is refused.
  const std::string text = editor.TamText();
  if (c.minimised) editor.showMinimized();
  // Queued before `close()` because the question is asked from inside the close itself.
  for (Answer answer : c.answers) MessageBox::QueueAnswer(answer);

  const bool closed = editor.close();

  EXPECT_EQ(closed, c.closes);
  // Exactly one hand-back in every row, including "TypedNo", where the window stays open.
  ASSERT_EQ(host_.handedBack.size(), 1u);
  EXPECT_EQ(host_.handedBack[0], text);
  const auto asked = MessageBox::TakeAsked();
  EXPECT_EQ(asked.size(), c.asks ? 1u : 0u);
  if (c.asks) {
    EXPECT_EQ(asked[0].text, "Do you wish to Exit and Update the Content?");
  }
  // `closeOthers` is counted once on a real close and never on a refused one.
  EXPECT_EQ(host_.closeOthers, c.closes ? 1 : 0);
  // The placement is saved on a closing that is not minimised.
  const std::string width = session_.Settings().GetSetting("orunel", "Settings", "MainWidth", "");
  EXPECT_EQ(!width.empty(), c.closes && !c.minimised);
}

void NoEdit(PostEditorTest&, PostEditorWindow&) {}
void Typed(PostEditorTest&, PostEditorWindow& editor) {
  QTest::keyClicks(&Text1(editor), "k");
}
// Select all, cut, paste twice, Ctrl+V and delete; the table expects this sequence to count as an
// edit that asks.
void CutAndPasted(PostEditorTest&, PostEditorWindow& editor) {
  editor.findChild<QAction*>("mnuselectall")->trigger();
  editor.findChild<QAction*>("mnuEditCut")->trigger();
  editor.findChild<QAction*>("mnuEditPaste")->trigger();
  editor.findChild<QAction*>("mnuEditPaste")->trigger();
  QTest::keyClick(&Text1(editor), Qt::Key_V, Qt::ControlModifier);
  editor.findChild<QAction*>("mnuEditDel")->trigger();
}
void Aligned(PostEditorTest&, PostEditorWindow& editor) {
  editor.findChild<QAction*>("mnulayoutcentre")->trigger();
}
// Bold alone does not make closing ask ("StyleOnly"), while centring does ("AlignmentOnly").
void Styled(PostEditorTest&, PostEditorWindow& editor) {
  editor.findChild<QAction*>("mnulayoutbold")->trigger();
}

// Seven rows; only the last sets `minimised`, and the lambda turns each `name` into the test's
// name.
INSTANTIATE_TEST_SUITE_P(Closes, HandBackTest,
                         ::testing::Values(CloseCase{"Unchanged", NoEdit, {}, false, true},
                                           CloseCase{"TypedNo", Typed, {Answer::No}, true, false},
                                           CloseCase{"TypedYes", Typed, {Answer::Yes}, true, true},
                                           CloseCase{
                                               "CutPasteDeleteOnly", CutAndPasted, {Answer::Yes}, true, true},
                                           CloseCase{"StyleOnly", Styled, {}, false, true},
                                           CloseCase{"AlignmentOnly", Aligned, {Answer::Yes}, true, true},
                                           CloseCase{"Minimised", Typed, {Answer::Yes}, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each close attempt hands back the text once, so the refused close and the accepted one leave two
// entries, and the "l" typed between them makes the entries differ.
TEST_F(PostEditorTest, NoThenYesHandsBackTheTextOfTheSecondClose) {
  PostEditorWindow& editor = Shown(tam({232}));
  QTest::keyClicks(&Text1(editor), "k");
  MessageBox::QueueAnswer(Answer::No);
  EXPECT_FALSE(editor.close());
  EXPECT_TRUE(editor.isVisible());
  EXPECT_TRUE(editor.KeyboardShown());
  QTest::keyClicks(&Text1(editor), "l");
  MessageBox::QueueAnswer(Answer::Yes);
  EXPECT_TRUE(editor.close());
  ASSERT_EQ(host_.handedBack.size(), 2u);
  EXPECT_EQ(host_.handedBack[1], editor.TamText());
  EXPECT_NE(host_.handedBack[0], host_.handedBack[1]);
}

// A paste, a cut or a delete that changed the text is an edit: closing asks its question (a pasted
// text closed without it, and the Enter meant for the question landed in the main window).
TEST_F(PostEditorTest, AnEditCommandThatChangedTheTextMakesClosingAsk) {
  // "Paste" is a second paste action besides `mnuEditPaste`; each command gets a freshly shown
  // editor.
  for (const char* command : {"mnuEditPaste", "Paste", "mnuEditCut", "mnuEditDel"}) {
    SCOPED_TRACE(command);
    PostEditorWindow& editor = Shown(tam({232, 163}));
    // Clipboard text that differs from the selected text, so a paste really changes the text box.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    // Selecting everything gives cut and delete something to remove and lets paste replace the
    // text.
    Text1(editor).selectAll();
    // Checked first so that a missing action fails here instead of inside `Trigger`.
    ASSERT_NE(editor.findChild<QAction*>(QString::fromLatin1(command)), nullptr);
    Trigger(command);
    EXPECT_FALSE(editor.TextUnchanged());
    MessageBox::QueueAnswer(Answer::No);
    EXPECT_FALSE(editor.close());
    ASSERT_EQ(MessageBox::TakeAsked().size(), 1u);
    MessageBox::QueueAnswer(Answer::Yes);
    EXPECT_TRUE(editor.close());
    // Drops the second question's record so the next command starts with none asked.
    MessageBox::TakeAsked();
  }
  // Copy changes nothing and asks nothing.
  PostEditorWindow& editor = Shown(tam({232, 163}));
  // Copy of a full selection must leave the text marked unchanged.
  Text1(editor).selectAll();
  Trigger("mnuEditCopy");
  EXPECT_TRUE(editor.TextUnchanged());
}

// When the host refuses the hand-back, the close fails, the typed text stays in the editor and no
// other windows are closed.
TEST_F(PostEditorTest, AHandBackThePaneRefusesKeepsTheEditorOpenWithItsText) {
  PostEditorWindow& editor = Shown(tam({232}));
  QTest::keyClicks(&Text1(editor), "k");
  const std::string typed = editor.TamText();
  host_.refuseHandBack = true;

  EXPECT_FALSE(editor.close());
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.TamText(), typed);
  EXPECT_EQ(host_.closeOthers, 0);

  // With the refusal lifted and Yes queued, the same text goes back and the window closes.
  host_.refuseHandBack = false;
  MessageBox::QueueAnswer(Answer::Yes);
  EXPECT_TRUE(editor.close());
  EXPECT_EQ(host_.handedBack.back(), typed);
}

// File New on unchanged text clears it without a question; on changed text a No answer keeps both
// the text and its changed state.
TEST_F(PostEditorTest, FileNewAsksOnlyForAChangedTextAndNoKeepsIt) {
  PostEditorWindow& editor = Shown(tam({232, 163}));
  Trigger("mnuFileNew");
  EXPECT_TRUE(MessageBox::TakeAsked().empty());
  EXPECT_EQ(editor.TamText(), "");

  QTest::keyClicks(&Text1(editor), "k");
  const std::string typed = editor.TamText();
  MessageBox::QueueAnswer(Answer::No);
  // The toolbar's "New" action takes the same path as the menu's `mnuFileNew`.
  Trigger("New");  // the toolbar button
  ASSERT_EQ(MessageBox::TakeAsked().size(), 1u);
  EXPECT_EQ(editor.TamText(), typed);
  EXPECT_FALSE(editor.TextUnchanged());

  // With Scroll Lock on the text box still gets the Tamil face; the closing then asks nothing.
  keys_.SetToggled(vk::ScrollLock, true);
  MessageBox::QueueAnswer(Answer::Yes);
  Trigger("mnuFileNew");
  EXPECT_EQ(editor.TamText(), "");
  EXPECT_TRUE(editor.TextUnchanged());
  EXPECT_EQ(Text1(editor).font().family(), "TAM-Vazhan");
  EXPECT_EQ(editor.windowTitle(), "Orunel Post Editor Untitled");
  // Discards the question asked by File New, so the check after the close sees only what the close
  // asked.
  MessageBox::TakeAsked();
  // After File New the text counts as unchanged, so closing asks nothing and hands back the empty
  // text.
  EXPECT_TRUE(editor.close());
  EXPECT_TRUE(MessageBox::TakeAsked().empty());
  EXPECT_EQ(host_.handedBack.back(), "");
}

// Worked rows: the text box width is width minus 125 (11175 gives 11050). The text box height is
// height minus 270, 420 and 750, minus 2430 more when the panel is shown (7740 gives 6300, or
// 3870). The panel's left edge is (11050 − 8310) / 2 = 1370, and panelTop is 480 plus the text box
// height.
TEST(PostEditorLayoutTest, TextBoxAndPanelInTwips) {
  struct Case {
    int width, height;
    bool shown;
    int text1Width, text1Height, panelLeft, panelTop;
  };
  // Bars: status 270, toolbar 420; panel 8310 x 2430.
  const Case cases[] = {
      {7155, 7740, true, 7030, 7740 - 270 - 420 - 750 - 2430, -640, 480 + 3870},
      {11175, 7740, false, 11050, 6300, 1370, 480 + 6300},
      {11175, 7740, true, 11050, 3870, 1370, 480 + 3870},
      {11175, 3000, true, 11050, 999, 1370, 480 + 999},  // too low: the previous height stays
  };
  // For height 3000 the formula gives a negative height, so the previous height of 999 passed in
  // the input is kept.
  for (const Case& c : cases) {
    // Field order: window width, height, status bar 270, toolbar 420, panel height, panel width,
    // panel shown, previous text box height 999.
    PostEditorLayoutInput in{c.width, c.height, 270, 420, kPanelHeight, kPanelWidth, c.shown, 999};
    const PostEditorLayout out = LayOutPostEditor(in);
    EXPECT_EQ(out.text1Width, c.text1Width) << c.width;
    EXPECT_EQ(out.text1Height, c.text1Height) << c.height;
    EXPECT_EQ(out.panelLeft, c.panelLeft);
    EXPECT_EQ(out.panelTop, c.panelTop);
  }
}

// Resizing to 100 pixels wide must be held to an outer width of 7155 twips, allowing a slack of up
// to 10 pixels.
TEST_F(PostEditorTest, MinimumWidthAndKeyboardPanelWithoutASizeChange) {
  PostEditorWindow& editor = Shown();
  editor.resize(100, 500);
  // The window's outer width in twips, frame included, decides.
  const int outer = editor.frameGeometry().width() * 15;
  EXPECT_GE(outer, 7155);
  EXPECT_LE(outer, 7155 + 15 * 10);
  // Converts twips to pixels at 15 twips per pixel, rounding to the nearest pixel.
  const auto pixels = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
  EXPECT_EQ(Text1(editor).width(), pixels(outer - 125));
  EXPECT_TRUE(Frame1(editor).isVisible());
  // At minimum width the 8310-twip panel is wider than the text box, so centring it gives a
  // negative x.
  EXPECT_EQ(Frame1(editor).x(), pixels((outer - 125 - 8310) / 2));  // past both edges of the text box
  EXPECT_LT(Frame1(editor).x(), 0);
  EXPECT_EQ(Frame1(editor).y(), Text1(editor).geometry().bottom() + 1);

  const QSize size = editor.size();
  const int shortHeight = Text1(editor).height();
  // Ctrl+F1 hides the keyboard panel, and the text box grows by the panel's 2430 twips, 162
  // pixels.
  QTest::keyClick(&Text1(editor), Qt::Key_F1, Qt::ControlModifier);
  EXPECT_FALSE(editor.KeyboardShown());
  EXPECT_FALSE(Frame1(editor).isVisible());
  EXPECT_EQ(Text1(editor).height(), shortHeight + 162);  // the panel's 2430 twips
  EXPECT_FALSE(ActionOf("mnuhelpkey").isChecked());
  // The menu item shows the panel again and the text box shrinks back, while the window size never
  // changes.
  Trigger("mnuhelpkey");
  EXPECT_TRUE(Frame1(editor).isVisible());
  EXPECT_EQ(Text1(editor).height(), shortHeight);
  EXPECT_EQ(editor.size(), size);
}

// Stored "3" selects Tamil99, while "1", "2" and the unparsable "x" all get the typewriter layout;
// "x" falls back to mode 1.
TEST_F(PostEditorTest, LoadTakesTheStoredModeAndTheScrollLockFace) {
  struct Case {
    const char* stored;
    int mode;
    bool tamil99Checked;
    const char* status;
  };
  const Case cases[] = {
      {"3", 3, true, "Tamil99 Based Keyboard - Set 'SCROLL' On for English"},
      {"1", 1, false, "Tamil Typewriter Based Keyboard - Set 'SCROLL' On for English"},
      {"2", 2, false, "Tamil Typewriter Based Keyboard - Set 'SCROLL' On for English"},
      {"x", 1, false, "Tamil Typewriter Based Keyboard - Set 'SCROLL' On for English"},
  };
  for (const Case& c : cases) {
    // Stored before `Open`, because the mode is read when the editor loads.
    StoreMode(c.stored);
    PostEditorWindow& editor = Open();
    EXPECT_EQ(session_.Keyboard().OTMode, c.mode) << c.stored;
    EXPECT_EQ(ActionOf("mnukeytam").isChecked(), c.tamil99Checked);
    EXPECT_EQ(ActionOf("mnukeytype").isChecked(), !c.tamil99Checked);
    EXPECT_EQ(StatusBar(editor).PanelText(1), c.status);
    EXPECT_TRUE(ActionOf("Align Left").isChecked());
    EXPECT_EQ(session_.Keyboard().Layouts.Loaded(),
              c.tamil99Checked ? KeyboardLayoutKind::Tamil99 : KeyboardLayoutKind::TamilTypewriter);
  }
  // Scroll Lock held or toggled at opening: English is typed, in the English face, and the keys show
  // it; the text keeps the Tamil face.
  for (const auto& [toggled, held, face] :
       {std::tuple{false, false, "TAM-Vazhan"}, std::tuple{true, false, "ARIAL"},
        std::tuple{false, true, "ARIAL"}}) {
    // Each row opens a new editor under one Scroll Lock state; the text box always keeps
    // TAM-Vazhan at 12 points, while `CurFont` and key 5 follow the state.
    keys_.SetToggled(vk::ScrollLock, toggled);
    keys_.SetHeld(vk::ScrollLock, held);
    PostEditorWindow& editor = Open();
    EXPECT_EQ(Text1(editor).font().family(), "TAM-Vazhan");
    EXPECT_EQ(editor.CurFont(), face);
    EXPECT_EQ(CharacterKey(editor, 5).font().family(), face);
    EXPECT_EQ(Text1(editor).font().pointSize(), 12);
  }
}

// The pixel geometry 30, 40, 600, 450 is stored multiplied by 15 (450, 600, 9000, 6750), and
// reopening turns it back into the same rectangle.
TEST_F(PostEditorTest, PlacementIsSavedInTwipsAndReadBackAtTheNextOpening) {
  PostEditorWindow& first = Shown();
  first.setGeometry(30, 40, 600, 450);
  ASSERT_TRUE(first.close());
  const auto stored = [&](const char* key) {
    return session_.Settings().GetSetting("orunel", "Settings", key, "");
  };
  EXPECT_EQ(stored("MainLeft"), "450");
  EXPECT_EQ(stored("MainTop"), "600");
  EXPECT_EQ(stored("MainWidth"), "9000");
  EXPECT_EQ(stored("MainHeight"), "6750");

  PostEditorWindow& second = Open();
  EXPECT_EQ(second.geometry(), QRect(30, 40, 600, 450));
}

// Extreme stored values, including the int limits, must yield a window no larger than the screen
// with at least half its width on the screen.
TEST_F(PostEditorTest, AStoredPlacementOffTheScreenOrLargerThanItIsFittedToIt) {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* left;
    const char* top;
    const char* width;
    const char* height;
  };
  const Case cases[] = {
      {"-2147483648", "-2147483648", "9000", "6750"},
      {"2147483647", "2147483647", "9000", "6750"},
      {"0", "0", "2147483647", "2147483647"},
      {"450", "600", "90000", "90000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.left) + " " + c.top + " " + c.width + " " + c.height);
    // All four keys are written before `Shown`, so the opening reads them.
    for (const auto& [key, value] : {std::pair{"MainLeft", c.left}, std::pair{"MainTop", c.top},
                                     std::pair{"MainWidth", c.width}, std::pair{"MainHeight", c.height}})
      session_.Settings().SaveSetting("orunel", "Settings", key, value);
    PostEditorWindow& editor = Shown();
    // On the screen and no larger than it (a window frame may shift it by its margins).
    const QRect placed = editor.geometry();
    EXPECT_TRUE(placed.width() <= room.width() && placed.height() <= room.height() &&
                room.intersected(placed).width() >= placed.width() / 2)
        << "on " << room.width() << "x" << room.height() << ": " << placed.x() << "," << placed.y() << " "
        << placed.width() << "x" << placed.height();
    ASSERT_TRUE(editor.close());
    // What is saved again is the fitted placement.
    EXPECT_LE(std::stoll(session_.Settings().GetSetting("orunel", "Settings", "MainWidth", "")),
              room.width() * 15LL);
  }
}

// With no stored placement the editor copies `host_.mainGeometry`, opens untitled and unchanged,
// and keeps the keyboard panel hidden.
TEST_F(PostEditorTest, WithoutAStoredPlacementTheEditorTakesTheMainWindowsPlace) {
  PostEditorWindow& editor = Open();
  EXPECT_EQ(editor.geometry(), host_.mainGeometry);
  EXPECT_EQ(editor.windowTitle(), "Orunel Post Editor Untitled");
  EXPECT_TRUE(editor.TextUnchanged());
  EXPECT_FALSE(editor.KeyboardShown());
}

// `Refresh` is called after the keys are set so the indicators read the new states. Indicators 4,
// 5 and 6 follow Num, Scroll and Caps Lock, and panel 5 reads "SCRL" even while Scroll Lock is
// off.
TEST_F(PostEditorTest, StatusIndicatorsFollowTheLockKeys) {
  PostEditorWindow& editor = Open();
  keys_.SetToggled(vk::NumLock, true);
  keys_.SetToggled(vk::ScrollLock, false);
  keys_.SetToggled(vk::CapsLock, true);
  StatusBar(editor).Refresh();
  EXPECT_TRUE(StatusBar(editor).IndicatorOn(4));
  EXPECT_FALSE(StatusBar(editor).IndicatorOn(5));
  EXPECT_TRUE(StatusBar(editor).IndicatorOn(6));
  EXPECT_EQ(StatusBar(editor).PanelText(5), "SCRL");
}

}  // namespace
}  // namespace orunel::testing
