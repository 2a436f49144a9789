// The find and replace dialog on the English pane and on a Tamil post-editor text: the Find caption's
// states, Match Case and Whole word, Replace and Replace All, and the script of typed keys.
#include "ui/common/frm_find.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "support/test_folder.h"
#include "tamil/tam_literal.h"
#include "ui/common/message_box.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/session.h"
#include "ui/common/tamil_text_field.h"

namespace orunel::testing {
namespace {

class FrmFindTest : public ::testing::Test {
 protected:
  Frmfind& Open(FindMode mode, const std::string& paneText) {
    pane.SetText(paneText);
    dialog = std::make_unique<Frmfind>(session, *pane.Editor(), FindCaller::E, mode);
    Show();
    return *dialog;
  }

  Frmfind& OpenOnTamil(FindMode mode, const std::string& tamText) {
    tamil = std::make_unique<TamilTextEdit>(session.Keyboard(), TamilDispatch::ByFont);
    tamil->SetTamText(tamText);
    dialog = std::make_unique<Frmfind>(session, *tamil, FindCaller::T, mode, nullptr,
                                       [this] { return scrollLock; });
    Show();
    return *dialog;
  }

  void Show() {
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  }

  void Type(int box, const char* keys) {
    dialog->Txtf[static_cast<size_t>(box)]->setFocus();
    QTest::keyClicks(dialog->Txtf[static_cast<size_t>(box)], keys);
  }

  // A click; the message box it shows (when the test expects one) is answered OK and recorded.
  void Click(QPushButton* button, bool showsABox = false) {
    if (showsABox) MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  static std::string Messages() {
    std::string texts;
    for (const auto& asked : MessageBox::TakeAsked()) texts += (texts.empty() ? "" : "|") + asked.text;
    return texts;
  }

  static std::pair<int, int> Selection(const QTextEdit& editor) {
    const QTextCursor cursor = editor.textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
  }

  static void Select(QTextEdit& editor, int start, int length) {
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
  }

  Session session{std::make_unique<MemorySettingsStore>(), TestTmpDir("find"), "orunel"};
  RichTextBox pane;
  std::unique_ptr<TamilTextEdit> tamil;
  bool scrollLock = false;
  std::unique_ptr<Frmfind> dialog;
};

TEST_F(FrmFindTest, TheFindCaptionCarriesTheSearchState) {
  Frmfind& find = Open(FindMode::Find, "cat dog cat");
  EXPECT_EQ(find.windowTitle(), "Find");
  EXPECT_TRUE(find.Txtf[1]->isHidden());
  EXPECT_TRUE(find.Commrep->isHidden());
  EXPECT_EQ(find.Chkc->y(), find.Txtf[1]->y());
  Select(*pane.Editor(), 11, 0);  // wherever the caret stands
  Type(0, "cat");

  struct Step {
    int start;
    const char* caption;
    const char* message;
  };
  for (const Step& step : {Step{0, "Find &Next", ""}, Step{8, "Find &Next", ""},
                           Step{8, "&Find First", "search Finished"}, Step{0, "Find &Next", ""}}) {
    Click(find.Commfind, *step.message != '\0');
    EXPECT_EQ(Selection(*pane.Editor()), std::make_pair(step.start, 3));
    EXPECT_EQ(find.Commfind->text(), step.caption);
    EXPECT_EQ(Messages(), step.message);
  }
  Type(0, "x");
  EXPECT_EQ(find.Commfind->text(), "&Find");
  Click(find.Commfind, true);
  EXPECT_EQ(Messages(), "Word Not Found");
  EXPECT_EQ(find.Commfind->text(), "&Find");
  EXPECT_EQ(Selection(*pane.Editor()), std::make_pair(0, 3));

  // Enter in Find What presses Find, the default button, as in every desktop find box (it did
  // nothing, and the user waited).
  EXPECT_TRUE(find.Commfind->isDefault());
  MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  QTest::keyClick(find.Txtf[0], Qt::Key_Return);
  EXPECT_EQ(Messages(), "Word Not Found");
  EXPECT_EQ(find.Commfind->text(), "&Find");
  find.Txtf[0]->clear();
  Type(0, "dog");
  QTest::keyClick(find.Txtf[0], Qt::Key_Return);
  EXPECT_EQ(Selection(*pane.Editor()), std::make_pair(4, 3));
  EXPECT_EQ(find.Commfind->text(), "Find &Next");
  EXPECT_EQ(Messages(), "");
}

// An access key presses its button; one that no control carries now (Alt+F once the caption is
// "Find &Next") types nothing into the box that has the focus.
TEST_F(FrmFindTest, AccessKeysNeverTypeTheirLetterIntoABox) {
  Frmfind& find = Open(FindMode::FindReplace, "cat dog cat");
  find.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&find));
  Type(0, "cat");
  QTest::keyClick(find.Txtf[0], Qt::Key_F, Qt::AltModifier);
  // The access key clicks its button as a user sees it pressed: a moment later.
  EXPECT_TRUE(QTest::qWaitFor([&find] { return find.Commfind->text() == "Find &Next"; }))
      << "the first Alt+F pressed Find";
  QTest::keyClick(find.Txtf[0], Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(find.Txtf[0]->text(), "cat");
  find.Txtf[1]->setFocus();
  for (const Qt::Key key : {Qt::Key_Q, Qt::Key_F, Qt::Key_Z}) {
    QTest::keyClick(find.Txtf[1], key, Qt::AltModifier);
    EXPECT_EQ(find.Txtf[1]->text(), "") << QKeySequence(key).toString().toStdString();
  }
  EXPECT_EQ(Messages(), "");
}

TEST_F(FrmFindTest, MatchCaseAndWholeWordChooseTheMatches) {
  struct Case {
    bool matchCase;
    bool wholeWord;
    std::vector<int> starts;
  };
  for (const Case& c : {Case{false, false, {0, 4, 13, 20}}, Case{true, false, {4, 13, 20}},
                        Case{false, true, {0, 13}}, Case{true, true, {13}}}) {
    Frmfind& find = Open(FindMode::Find, "Cat category cat concat");
    find.Chkc->setChecked(c.matchCase);
    find.Chkw->setChecked(c.wholeWord);
    Type(0, "cat");
    std::vector<int> starts;
    for (int i = 0; i < 6; ++i) {
      Click(find.Commfind, starts.size() == c.starts.size());
      if (!Messages().empty()) break;
      starts.push_back(Selection(*pane.Editor()).first);
    }
    EXPECT_EQ(starts, c.starts) << c.matchCase << c.wholeWord;
  }
}

TEST_F(FrmFindTest, ReplaceAndReplaceAllChangeEachMatchOnce) {
  enum Button { Replace, ReplaceAll };
  struct Case {
    const char* text;
    const char* find;
    const char* replacement;
    int findClicks;           // Find clicks before the replace
    int selStart, selLength;  // a selection made by the user (-1: none)
    Button button;
    const char* after;
    const char* messages;
    std::pair<int, int> selection;
  };
  const Case cases[] = {
      {"cat dog cat",
       "cat",
       "cow",
       0,
       -1,
       0,
       ReplaceAll,
       "cow dog cow",
       "search Finished\n2 matches replaced",
       {11, 0}},
      {"cat cat",
       "cat",
       "cats",
       0,
       -1,
       0,
       ReplaceAll,
       "cats cats",
       "search Finished\n2 matches replaced",
       {9, 0}},
      // After Find has selected a match in mid-text, the ones before it stay.
      {"cat cat cat",
       "cat",
       "dog",
       2,
       -1,
       0,
       ReplaceAll,
       "cat dog dog",
       "search Finished\n2 matches replaced",
       {11, 0}},
      // The user's own selection in a fresh dialog: then from the beginning, never inside new text.
      {"cat cat cat",
       "cat",
       "cats",
       0,
       4,
       3,
       ReplaceAll,
       "cats cats cats",
       "search Finished\n3 matches replaced",
       {14, 0}},
      // The selection already is the find text (in another case): replaced at once, the next selected.
      {"Cat dog cat", "cat", "cow", 0, 0, 3, Replace, "cow dog cat", "", {8, 3}},
      // A find text the pane lacks: nothing changes, the user's selection stays.
      {"cat dog", "bird", "fish", 0, 4, 3, Replace, "cat dog", "Word Not Found", {4, 3}},
      // Found in another case, replaced in the same click; the search onward then ends.
      {"a CAT", "cat", "dog", 0, -1, 0, Replace, "a dog", "search Finished", {5, 0}},
      {"", "cat", "dog", 0, -1, 0, ReplaceAll, "", "Word Not Found", {0, 0}},
  };
  for (const Case& c : cases) {
    Frmfind& find = Open(FindMode::FindReplace, c.text);
    Type(0, c.find);
    Type(1, c.replacement);
    for (int i = 0; i < c.findClicks; ++i) Click(find.Commfind);
    if (c.selStart >= 0) Select(*pane.Editor(), c.selStart, c.selLength);
    Messages();
    Click(c.button == Replace ? find.Commrep : find.Comrepall, *c.messages != '\0');
    EXPECT_EQ(pane.Text(), c.after) << c.text << " / " << c.replacement;
    EXPECT_EQ(Messages(), c.messages) << c.text << " / " << c.replacement;
    EXPECT_EQ(Selection(*pane.Editor()), c.selection) << c.text << " / " << c.replacement;
    EXPECT_FALSE(find.ReplaceAllMode());
  }
}

TEST_F(FrmFindTest, ReplacedTextKeepsThePanesLook) {
  Frmfind& find = Open(FindMode::FindReplace, "one cat two cat");
  QTextCharFormat look;
  look.setFontWeight(QFont::Bold);
  look.setFontFamilies({"Courier"});
  look.setForeground(QColor(0, 0, 200));
  for (int start : {4, 12}) {
    Select(*pane.Editor(), start, 3);
    pane.Editor()->textCursor().mergeCharFormat(look);
  }
  Type(0, "cat");
  Type(1, "lion");
  EXPECT_EQ(find.Txtf[1]->font().family(), "Arial");
  Click(find.Comrepall, true);  // search Finished
  ASSERT_EQ(pane.Text(), "one lion two lion");
  for (int inside : {5, 8, 14, 17}) {
    QTextCursor cursor(pane.Editor()->document());
    cursor.setPosition(inside);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold) << inside;
    EXPECT_EQ(cursor.charFormat().fontFamilies().toStringList(), QStringList{"Courier"}) << inside;
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0, 0, 200)) << inside;
  }
}

TEST_F(FrmFindTest, TamilTypedThroughTheComposerIsFoundAndReplacedInThePostEditorText) {
  session.Keyboard().SetKeyboardMode(kTamil99Mode);
  // Byte 97 and byte 65 are two different Tamil glyphs, not two cases of one letter.
  Frmfind& find = OpenOnTamil(FindMode::FindReplace, tam({97, 32, 65, 32, 232, 32, 65}));
  Type(0, "hs");
  ASSERT_EQ(find.Txtf[0]->TamText(), tam({65}));
  EXPECT_EQ(find.Txtf[0]->font().family(), "TAM-Vazhan");
  EXPECT_EQ(session.ScriptState, 2);
  Type(1, "h");
  EXPECT_EQ(find.Txtf[1]->TamText(), tam({232}));

  Click(find.Commfind);
  EXPECT_EQ(Selection(*tamil), std::make_pair(2, 1));
  EXPECT_EQ(find.Commfind->text(), "Find &Next");
  Click(find.Comrepall, true);
  EXPECT_EQ(tamil->TamText(), tam({97, 32, 232, 32, 232, 32, 232}));
  EXPECT_EQ(Messages(), "search Finished\n2 matches replaced");

  // Scroll Lock on: English keys, in the English face.
  scrollLock = true;
  find.Txtf[0]->clear();
  Type(0, "a");
  EXPECT_EQ(find.Txtf[0]->TamText(), "a");
  EXPECT_EQ(find.Txtf[0]->font().family(), "Arial");
  EXPECT_EQ(session.ScriptState, 1);
  Select(*tamil, 0, 0);
  Click(find.Commfind);
  EXPECT_EQ(Selection(*tamil), std::make_pair(0, 1));
}

TEST_F(FrmFindTest, InThePostEditorTextTheFirstSearchStartsAtTheCaret) {
  scrollLock = true;
  Frmfind& find = OpenOnTamil(FindMode::Find, "ab ab ab");
  Select(*tamil, 4, 0);
  Type(0, "ab");
  struct Step {
    int start;
    const char* caption;
    const char* message;
  };
  for (const Step& step : {Step{6, "Find &Next", ""}, Step{6, "&Find First", "search Finished"},
                           Step{0, "Find &Next", ""}, Step{3, "Find &Next", ""}}) {
    Click(find.Commfind, *step.message != '\0');
    EXPECT_EQ(Selection(*tamil), std::make_pair(step.start, 2));
    EXPECT_EQ(find.Commfind->text(), step.caption);
    EXPECT_EQ(Messages(), step.message);
  }
  // From the very beginning, a text the editor lacks is not found at all.
  Select(*tamil, 0, 0);
  Type(0, "x");
  Click(find.Commfind, true);
  EXPECT_EQ(Messages(), "Word Not Found");
  EXPECT_EQ(find.Commfind->text(), "&Find");
}

TEST_F(FrmFindTest, FromTheMainWindowEveryKeyIsEnglishWhateverTheScrollLock) {
  session.ScriptState = 2;
  scrollLock = false;
  Frmfind& find = Open(FindMode::FindReplace, "x");
  EXPECT_EQ(find.windowTitle(), "Find & Replace");
  for (TamilLineEdit* box : find.Txtf) EXPECT_EQ(box->font().family(), "TAM-Vazhan");
  session.Keyboard().SetKeyboardMode(kTamil99Mode);
  Type(0, "hs");
  EXPECT_EQ(find.Txtf[0]->TamText(), "hs");
  EXPECT_EQ(find.Txtf[0]->font().family(), "Arial");
  EXPECT_EQ(find.Txtf[1]->font().family(), "TAM-Vazhan");  // until its own first key
  EXPECT_EQ(session.ScriptState, 1);
}

// English script: the boxes show English as its own characters and copy and paste plain text, so a
// word pasted from another program is found and a typed one leaves as English.
TEST_F(FrmFindTest, InEnglishScriptTheBoxesCopyAndPastePlainText) {
  session.ScriptState = 2;
  Frmfind& find = Open(FindMode::FindReplace, "un caf\xe9 noir");
  QGuiApplication::clipboard()->setText(QString::fromUtf8("café"));
  find.Txtf[0]->setFocus();
  QTest::keyClick(find.Txtf[0], Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(find.Txtf[0]->text(), QString::fromUtf8("café")) << "no private-use characters on screen";
  EXPECT_EQ(find.Txtf[0]->TamText(), "caf\xe9");
  Click(find.Commfind);
  EXPECT_EQ(Selection(*pane.Editor()), std::make_pair(3, 4));

  QGuiApplication::clipboard()->clear();
  find.Txtf[1]->setFocus();
  // Typed as a keyboard layout with these letters sends them (Qt Test types ASCII only).
  for (QChar ch : QString::fromUtf8("déjà")) {
    QKeyEvent press(
        QEvent::KeyPress,
        ch.isLetter() && ch.unicode() < 128 ? Qt::Key_A + (ch.toLower().unicode() - 'a') : Qt::Key_unknown,
        Qt::NoModifier, QString(ch));
    QApplication::sendEvent(find.Txtf[1], &press);
  }
  EXPECT_EQ(find.Txtf[1]->text(), QString::fromUtf8("déjà"));
  find.Txtf[1]->selectAll();
  QTest::keyClick(find.Txtf[1], Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("déjà"));
}

// Thousands of matches: replaced in one pass over the text, in one undo step, and the count told.
// A match right after a replaced one is judged with the replacement before it, as a search onward
// from the inserted text judges it.
TEST_F(FrmFindTest, ReplaceAllReplacesManyMatchesInOneStepAndSaysHowMany) {
  std::string text;
  for (int k = 0; k < 3000; ++k) text += "the cat ";
  Frmfind& find = Open(FindMode::FindReplace, text);
  std::vector<int> told;
  find.SetReplacedReport([&told](int count) { told.push_back(count); });
  Type(0, "the");
  Type(1, "a");
  Click(find.Comrepall, true);
  std::string replaced;
  for (int k = 0; k < 3000; ++k) replaced += "a cat ";
  EXPECT_EQ(pane.Text(), replaced);
  EXPECT_EQ(Messages(), "search Finished\n3000 matches replaced");
  EXPECT_EQ(told, std::vector<int>{3000});
  EXPECT_EQ(find.Commfind->text(), "&Find First");
  pane.Editor()->document()->undo();
  EXPECT_EQ(pane.Text(), text) << "one undo step takes all of it back";

  // Whole words: "xx" replaced by "a" leaves no whole word "xx" in "xxxx", nor after a letter.
  Open(FindMode::FindReplace, "-xx xx-xx axx");
  dialog->Chkw->setChecked(true);
  Type(0, "xx");
  Type(1, "b");
  Click(dialog->Comrepall, true);
  EXPECT_EQ(pane.Text(), "-b b-b axx");
  EXPECT_EQ(Messages(), "search Finished\n3 matches replaced");
}

// A long Replace All shows its progress, and Esc there stops it: what it replaced stays, in one undo
// step, and the count says how many.
TEST_F(FrmFindTest, EscStopsALongReplaceAllAndKeepsWhatItReplaced) {
  std::string text;
  for (int k = 0; k < 30000; ++k) text += "cat ";
  Frmfind& find = Open(FindMode::FindReplace, text);
  find.replaceProgressAfterMs = 0;
  std::vector<int> told;
  find.SetReplacedReport([&told](int count) { told.push_back(count); });
  Type(0, "cat");
  Type(1, "dog");
  // Esc once the run has replaced some.
  QString pressedIn;
  std::function<void()> pressEsc = [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !pane.Editor()->document()->toRawText().contains("dog")) {
      QTimer::singleShot(1, pressEsc);
      return;
    }
    pressedIn = modal->objectName();
    QTest::keyClick(modal, Qt::Key_Escape);
  };
  QTimer::singleShot(0, pressEsc);
  Click(find.Comrepall);
  EXPECT_EQ(pressedIn, "ProgressWindow");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_GT(told[0], 0);
  EXPECT_LT(told[0], 30000);
  const std::string after = pane.Text();
  size_t dogs = 0;
  for (size_t at = after.find("dog"); at != std::string::npos; at = after.find("dog", at + 1)) ++dogs;
  EXPECT_EQ(dogs, static_cast<size_t>(told[0]));
  EXPECT_EQ(Messages(), "") << "a stopped run ends without a message";
  EXPECT_FALSE(find.ReplaceAllMode());
  pane.Editor()->document()->undo();
  EXPECT_EQ(pane.Text(), text);
}

// The box that ends a search stands beside the dialog, clear of the fields it reports on (it stood
// over them).
TEST_F(FrmFindTest, TheEndOfASearchIsToldBesideTheDialog) {
  Frmfind& find = Open(FindMode::FindReplace, "cat dog cat");
  Type(0, "cat");
  Type(1, "cow");
  for (QPushButton* button : {find.Comrepall, find.Commfind}) {
    QRect box;
    QString text;
    QTimer::singleShot(0, [&] {
      auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(shown, nullptr) << "the message is shown";
      box = shown->frameGeometry();
      text = shown->text();
      shown->accept();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(box.isEmpty());
    EXPECT_FALSE(box.intersects(find.frameGeometry())) << text.toStdString();
    for (QWidget* field : std::initializer_list<QWidget*>{find.Txtf[0], find.Txtf[1], find.Chkc, find.Chkw})
      EXPECT_FALSE(box.intersects(QRect(field->mapToGlobal(QPoint(0, 0)), field->size())));
  }
}

// Replacements that would make the text too tall to lay out are refused whole, with a message.
TEST_F(FrmFindTest, ReplaceAllThatWouldMakeTheTextTooTallReplacesNothing) {
  std::string lines;
  for (int k = 0; k < 4000; ++k) lines += "x\r\n";
  pane.resize(400, 300);
  pane.SetRightMargin(300);
  Frmfind& find = Open(FindMode::FindReplace, lines);
  Type(0, "x");
  find.Txtf[1]->setText(QString(3000, QChar('w')));
  Click(find.Comrepall, true);
  EXPECT_NE(Messages().find("Nothing was replaced"), std::string::npos);
  EXPECT_EQ(pane.Text(), lines);
}

// Many small replacements that each push a full line over the wrap width: the check measures the text
// as it will be, where counting the added letters as one word at the end let it pass at twice the
// bound's height.
TEST_F(FrmFindTest, ReplaceAllIsCheckedOnTheTextAsItWillBe) {
  QFont font = pane.Editor()->font();
  font.setPointSize(72);
  pane.Editor()->setFont(font);
  pane.resize(1200, 300);
  pane.SetRightMargin(1000);
  const QFontMetricsF metrics(font);
  const double wrap = 1000 - 2 * pane.Editor()->document()->documentMargin();
  // "Q xxx...x" just fills a line, letter by letter as the estimate sums them; one Q more breaks it.
  const double head = metrics.horizontalAdvance(QChar('Q')) + metrics.horizontalAdvance(QChar(' '));
  const int fill = static_cast<int>((wrap - head) / metrics.horizontalAdvance(QChar('x')));
  ASSERT_GT(head + metrics.horizontalAdvance(QChar('Q')) + fill * metrics.horizontalAdvance(QChar('x')),
            wrap);
  const std::string line = "Q " + std::string(static_cast<size_t>(fill), 'x') + "\r\n";
  // Six tenths of the bound in lines of one screen line each: twelve tenths once each is two.
  const int lines = static_cast<int>(0.6 * kTallestLaidOutPixels / metrics.lineSpacing());
  std::string text;
  text.reserve(line.size() * static_cast<size_t>(lines));
  for (int k = 0; k < lines; ++k) text += line;
  Frmfind& find = Open(FindMode::FindReplace, text);
  find.Chkc->setChecked(true);
  Type(0, "Q");
  Type(1, "QQ");
  Click(find.Comrepall, true);
  EXPECT_EQ(Messages(),
            "The replacements would make the text too long for the pane to lay out. Nothing was replaced.");
  EXPECT_EQ(pane.Text(), text);

  // The same replacements where the lines have room for them go through.
  pane.SetRightMargin(1150);
  Open(FindMode::FindReplace, "Q " + std::string(static_cast<size_t>(fill), 'x'));
  Type(0, "Q");
  Type(1, "QQ");
  Click(dialog->Comrepall, true);
  EXPECT_EQ(Messages(), "search Finished\n1 match replaced");
  EXPECT_EQ(pane.Text(), "QQ " + std::string(static_cast<size_t>(fill), 'x'));
}

}  // namespace
}  // namespace orunel::testing
