// Utility > Spell Check on the English pane, with FrmSpell answered through queued scripts: the
// phrase shown with its word in red, Replace by a typed word or a suggestion, Ignore, Cancel, Add.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <filesystem>
#include <fstream>

#include "dictionary/spelling_lookups.h"
#include "dictionary/suggestion_ranking.h"
#include "support/answer_queue_check.h"
#include "support/find_widget.h"
#include "support/fixture_dictionary.h"
#include "support/word_rows.h"
#include "tamil/tam_literal.h"
#include "ui/common/message_box.h"
#include "ui/common/modal_script.h"
#include "ui/common/rich_text_box.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/frm_noun.h"
#include "ui/workbench/frm_spell.h"
#include "ui/workbench/frm_wrd_type.h"
#include "ui/workbench/main_menus.h"
#include "workbench_fixture.h"

namespace orunel::testing {
namespace {

class SpellCheckTest : public WorkbenchTest {
 protected:
  // SetUp registers the TAM font from the program folder, then builds a word table holding each
  // listed English word with an empty second column. It makes the workbench on the fixture's
  // program subfolder, so any word of a test text that is not in this list ("cna", "sau", "gromp")
  // is one the check stops at.
  void SetUp() override {
    ASSERT_TRUE(RegisterTamFont(ProgramDir()));
    WordRows words;
    for (const char* eword : {"the", "boy", "go", "cats", "saw", "i", "can", "stop"})
      words.Add(Entry(eword, ""));
    // The map gives the table name "word" its TSV text; fixture_ keeps the dictionary object alive
    // for the whole test.
    fixture_ = std::make_unique<FixtureDictionary>("spell-check",
                                                   std::map<std::string, std::string>{{"word", words.Tsv()}});
    MakeWorkbench(fixture_->folder() / "program");
  }

  // Scripts and message answers must be queued before this call, because each modal dialog the
  // check opens takes the next queued script in order.
  void RunSpellCheck(FrmtransPre& main) { FindCommand(main, "MnuSpellChk")->trigger(); }

  // Collects the text of each question that MessageBox::TakeAsked returns, in its order, so a test
  // can compare every question asked with one vector.
  static std::vector<std::string> Asked() {
    std::vector<std::string> texts;
    for (const auto& asked : MessageBox::TakeAsked()) texts.push_back(asked.text);
    return texts;
  }

  // The dialog's phrase as shown, and the red part of it.
  static std::pair<std::string, std::string> Shown(FrmSpell& dialog) {
    // red gathers the characters drawn in the colour (128, 0, 0), the colour the dialog gives the
    // unknown word.
    std::string red;
    QTextCursor cursor(dialog.TxtSent->Editor()->document());
    const QString text = dialog.TxtSent->Editor()->document()->toRawText();
    // Positions run from 1 and read text[i - 1] because a cursor's charFormat is the format of the
    // character just before it. If "cna" is characters 8 to 10, positions 9 to 11 report them.
    for (int i = 1; i <= text.size(); ++i) {
      cursor.setPosition(i);
      // toLatin1 keeps one byte per character, so red compares as a plain std::string.
      if (cursor.charFormat().foreground().color() == QColor(128, 0, 0)) red += text[i - 1].toLatin1();
    }
    // Returns the box's Text() with the red part, e.g. {"The boy cna go", "cna"}.
    return {dialog.TxtSent->Text(), red};
  }

  // Everything is selected first so the typed keys replace the box's content instead of being
  // added to it.
  static void TypeInto(QLineEdit* edit, const char* text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  std::unique_ptr<FixtureDictionary> fixture_;
};

TEST_F(SpellCheckTest, UnknownWordsAreReplacedIgnoredOrAskedAsAbbreviationsAndTheTextKeepsItsBreaks) {
  FrmtransPre& main = ShownMainWindow();
  EXPECT_EQ(FindCommand(main, "MnuSpellChk")->shortcut(), QKeySequence("Shift+F7"));
  EXPECT_TRUE(FindCommand(main, "MnuSpellChk")->isEnabled());
  // The text has a comma, a number, a CRLF break, a full stop and a contraction. The expected
  // phrases show each stop showing only its stretch of the text, and the final text shows that the
  // replacements keep these breaks.
  EnglishPane(main).SetText("The boy cna go, 42 cats\r\nsau. I can't stop");
  std::vector<std::pair<std::string, std::string>> shown;
  // cna: typed over.
  ModalScript::Queue([&](QDialog& dialog) {
    auto& spell = dynamic_cast<FrmSpell&>(dialog);
    shown.push_back(Shown(spell));
    EXPECT_EQ(spell.LstWrd->text(), "cna");
    EXPECT_EQ(spell.LstWrdList->count(), 0);
    TypeInto(spell.LstWrd, "can");
    QTest::mouseClick(spell.CommChange, Qt::LeftButton);
  });
  // sau, after "No" to the abbreviation question: a suggestion.
  MessageBox::QueueAnswer(MessageBox::Answer::No);
  ModalScript::Queue([&](QDialog& dialog) {
    auto& spell = dynamic_cast<FrmSpell&>(dialog);
    shown.push_back(Shown(spell));
    spell.ChkOSugCSpell->click();
    ASSERT_GT(spell.LstWrdList->count(), 0);
    EXPECT_EQ(spell.LstWrdList->item(0)->text(), "saw");
    // Mouse events on a list go to its viewport, so the click lands at the centre of item 0's
    // rectangle there; clicking copies the word into LstWrd.
    QTest::mouseClick(spell.LstWrdList->viewport(), Qt::LeftButton, {},
                      spell.LstWrdList->visualItemRect(spell.LstWrdList->item(0)).center());
    EXPECT_EQ(spell.LstWrd->text(), "saw");
    QTest::mouseClick(spell.CommChange, Qt::LeftButton);
  });
  // can't, looked up as "can not": ignored.
  ModalScript::Queue([&](QDialog& dialog) {
    auto& spell = dynamic_cast<FrmSpell&>(dialog);
    shown.push_back(Shown(spell));
    // The box shows the expansion while the red part stays "can't"; Ignore leaves the text as it
    // was.
    EXPECT_EQ(spell.LstWrd->text(), "can not");
    QTest::mouseClick(spell.CommIgn, Qt::LeftButton);
  });
  RunSpellCheck(main);

  // Zero pending means every queued script was used, one per dialog in order.
  EXPECT_EQ(ModalScript::Pending(), 0);
  EXPECT_EQ(Asked(), std::vector<std::string>{"Is the Word 'sau' Abbreviation."});
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"The boy cna go", "cna"}, {"42 cats sau", "sau"}, {"I can't stop", "can't"}};
  EXPECT_EQ(shown, expected);
  // Both replacements went in with the comma, the CRLF and the full stop kept.
  EXPECT_EQ(EnglishPane(main).Text(), "The boy can go, 42 cats\r\nsaw. I can't stop");
}

// "xq" is replaced by the typed "boy" with no list row chosen (currentRow -1). After No to the
// question about "zzq", Cancel on its dialog ends the check, so "yyq" is never shown or asked
// about.
TEST_F(SpellCheckTest, CancelEndsTheCheckAndAnUnchosenSuggestionFallsBackToTheTypedWord) {
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("xq zzq, yyq");
  ModalScript::Queue([&](QDialog& dialog) {
    auto& spell = dynamic_cast<FrmSpell&>(dialog);
    spell.ChkOSugCSpell->click();
    TypeInto(spell.LstWrd, "boy");
    EXPECT_EQ(spell.LstWrdList->currentRow(), -1);
    QTest::mouseClick(spell.CommChange, Qt::LeftButton);
  });
  MessageBox::QueueAnswer(MessageBox::Answer::No);
  ModalScript::Queue(
      [](QDialog& dialog) { QTest::mouseClick(dynamic_cast<FrmSpell&>(dialog).CommCancel, Qt::LeftButton); });
  RunSpellCheck(main);
  EXPECT_EQ(ModalScript::Pending(), 0);
  EXPECT_EQ(Asked(), std::vector<std::string>{"Is the Word 'zzq' Abbreviation."});
  EXPECT_EQ(EnglishPane(main).Text(), "boy zzq, yyq");
}

// Enter in "Replace with..." is Replace (it did nothing); "Suggest Alternative" stays ticked for the
// next word, with its list (it unticked itself for every word).
TEST_F(SpellCheckTest, EnterReplacesAndSuggestAlternativeStaysTickedForTheNextWord) {
  // No punctuation here, so both unknown words come up as separate stops in one pass.
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("cna go sau go");
  ModalScript::Queue([&](QDialog& dialog) {
    auto& spell = dynamic_cast<FrmSpell&>(dialog);
    // The first dialog starts unticked; the tick made here is what the second dialog must still
    // show.
    EXPECT_FALSE(spell.ChkOSugCSpell->isChecked()) << "unticked at the first word";
    spell.ChkOSugCSpell->click();
    TypeInto(spell.LstWrd, "can");
    // Return in the line edit replaces and closes the dialog before the script returns, hence
    // isVisible is already false.
    QTest::keyClick(spell.LstWrd, Qt::Key_Return);
    EXPECT_FALSE(spell.isVisible()) << "Enter replaced";
  });
  ModalScript::Queue([&](QDialog& dialog) {
    auto& spell = dynamic_cast<FrmSpell&>(dialog);
    EXPECT_TRUE(spell.ChkOSugCSpell->isChecked());
    EXPECT_GT(spell.LstWrdList->count(), 0) << "the suggestions for the word are listed";
    EXPECT_EQ(spell.LstWrd->text(), "sau");
    // The word arrives selected, so keyClicks without selecting first types "saw" over "sau";
    // keypad Enter replaces as Return does.
    EXPECT_EQ(spell.LstWrd->selectedText(), "sau");
    QTest::keyClicks(spell.LstWrd, "saw");
    QTest::keyClick(spell.LstWrd, Qt::Key_Enter);
  });
  RunSpellCheck(main);
  EXPECT_EQ(ModalScript::Pending(), 0);
  EXPECT_EQ(EnglishPane(main).Text(), "can go saw go");
}

// The check opens with the focus in "Replace with...", its word selected: a typed correction replaces
// it (the focus was in the read-only phrase box, and Replace took the misspelling unchanged). The
// suggestions come closest first, the commoner word first among equally close ones.
class SpellSuggestionTest : public SpellCheckTest {
 protected:
  // SetUp uses its own word list and writes a frequency file into the program folder before
  // MakeWorkbench, so the file is already there when the workbench is made. The base SetUp is
  // replaced, not called.
  void SetUp() override {
    ASSERT_TRUE(RegisterTamFont(ProgramDir()));
    WordRows words;
    for (const char* eword : {"my", "french", "freeze", "fresh", "free", "fried", "frying", "friend"})
      words.Add(Entry(eword, ""));
    fixture_ = std::make_unique<FixtureDictionary>("spell-suggestions",
                                                   std::map<std::string, std::string>{{"word", words.Tsv()}});
    const std::filesystem::path program = fixture_->folder() / "program";
    // A comment line, then words most frequent first; "freeze", "fried" and "frying" are not
    // listed.
    std::ofstream(program / kWordFrequencyFile) << "# most frequent first\nmy\nfriend\nfree\nfrench\nfresh\n";
    MakeWorkbench(program);
  }
};

TEST_F(SpellSuggestionTest, ATypedCorrectionGoesIntoReplaceWithAndTheClosestCommonWordComesFirst) {
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("frend my");  // not last: a last word is first offered as an abbreviation
  std::vector<std::string> suggestions;
  ModalScript::Queue([&](QDialog& dialog) {
    auto& spell = dynamic_cast<FrmSpell&>(dialog);
    // The focus must already be in "Replace with..." before anything is clicked.
    EXPECT_EQ(spell.focusWidget(), spell.LstWrd);
    spell.ChkOSugCSpell->click();
    for (int row = 0; row < spell.LstWrdList->count(); ++row)
      suggestions.push_back(spell.LstWrdList->item(row)->text().toStdString());
    // Cancelling still uses the script, so Pending stays 0 and the failure shows in the focus and
    // text expectations.
    if (spell.focusWidget() != spell.LstWrd) {  // typing would go nowhere: end the check
      QTest::mouseClick(spell.CommCancel, Qt::LeftButton);
      return;
    }
    // Ctrl+A selects through the keyboard, as a user would, before the correction is typed.
    QTest::keyClick(spell.LstWrd, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spell.LstWrd, "friend");
    QTest::mouseClick(spell.CommChange, Qt::LeftButton);
  });
  RunSpellCheck(main);
  EXPECT_EQ(ModalScript::Pending(), 0);
  EXPECT_EQ(EnglishPane(main).Text(), "friend my");
  // "friend" adds one letter to "frend", while "free", "french" and "fresh" each differ from it in
  // two letters, so among those three the frequency file's order decides. Only the first four are
  // checked.
  ASSERT_GE(suggestions.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(suggestions.begin(), suggestions.begin() + 4),
            (std::vector<std::string>{"friend", "free", "french", "fresh"}));
}

TEST_F(SpellCheckTest, AddedWordsAreKnownNextTimeAndAnUnknownReplacementGoesToTheWordTypeChooser) {
  FrmtransPre& main = ShownMainWindow();
  EnglishPane(main).SetText("gromp go blorf go");
  // gromp: added as a noun.
  ModalScript::Queue(
      [](QDialog& dialog) { QTest::mouseClick(dynamic_cast<FrmSpell&>(dialog).CommAdd, Qt::LeftButton); });
  // The scripts follow the order the dialogs open: Add opens the word-type chooser, choosing
  // OptType[1] leads on to the noun form, and its Text2 and Command1 store the word.
  ModalScript::Queue([](QDialog& dialog) {
    auto& chooser = dynamic_cast<FrmWrdType&>(dialog);
    chooser.OptType[1]->setChecked(true);
    // click() is called after setChecked so the button's clicked signal is sent as well.
    chooser.OptType[1]->click();
    QTest::mouseClick(chooser.OKButton, Qt::LeftButton);
  });
  ModalScript::Queue([](QDialog& dialog) {
    auto& noun = dynamic_cast<FrmNoun&>(dialog);
    Find<TamilLineEdit>(noun, "Text2")->SetTamText(tam({224, 242}));
    QTest::mouseClick(Find<QPushButton>(noun, "Command1"), Qt::LeftButton);
  });
  // blorf: Replace by a word no table holds opens the chooser; cancelled, the word stays.
  ModalScript::Queue([](QDialog& dialog) {
    auto& spell = dynamic_cast<FrmSpell&>(dialog);
    TypeInto(spell.LstWrd, "blorff");
    QTest::mouseClick(spell.CommChange, Qt::LeftButton);
  });
  ModalScript::Queue([](QDialog& dialog) {
    QTest::mouseClick(dynamic_cast<FrmWrdType&>(dialog).CancelButton, Qt::LeftButton);
  });
  RunSpellCheck(main);
  EXPECT_EQ(ModalScript::Pending(), 0);
  // Add changes no text, and the cancelled Replace left blorf, so the text is as typed.
  EXPECT_EQ(EnglishPane(main).Text(), "gromp go blorf go");
  EXPECT_TRUE(WordOrUserHolds(session_->Dict(), "gromp"));
  EXPECT_FALSE(WordOrUserHolds(session_->Dict(), "blorff"));

  // Again: only blorf is asked about.
  ExpectQueuedAnswersUsed();
  // The first dialog of the second run is for "blorf", which shows "gromp" is now known; closing
  // the dialog ends the run with no script left.
  ModalScript::Queue([](QDialog& dialog) {
    EXPECT_EQ(dynamic_cast<FrmSpell&>(dialog).LstWrd->text(), "blorf");
    dialog.close();
  });
  RunSpellCheck(main);
  EXPECT_EQ(ModalScript::Pending(), 0);
  EXPECT_EQ(EnglishPane(main).Text(), "gromp go blorf go");
}

}  // namespace
}  // namespace orunel::testing
