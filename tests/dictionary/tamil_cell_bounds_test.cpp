// A row whose Tamil cannot be a meaning (longer than a word can be, or holding bytes that are no TAM
// code: a NUL, random bytes) is refused where it is read, named once, and the rest of the dictionary
// answers as before. Such rows come from a file changed by other means than the program: the
// compiler refuses them, so the test writes them in afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/abbreviation_lookups.h"
#include "dictionary/dictionary_db.h"
#include "dictionary/tamil_cells.h"
#include "dictionary/verb_lookups.h"
#include "dictionary/word_lookups.h"
#include "platform/sql_database.h"
#include "support/fixture_dictionary.h"

namespace orunel {
namespace {

using testing::FixtureDictionary;
using testing::kWordHeader;

// Each test gets a fresh fixture, built from the rows below. SetUp then writes bad Tamil straight
// into the compiled file with SQL, so the lookups meet rows that the compiler itself would have
// refused.
class TamilCellBounds : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs after the fixture_ member has been built, so the dictionary file and its tables
    // already exist here.
    SqlDatabase& db = *dictionary().DictDb;
    // 100000 bytes is far over the bound of 4096 that the expected note names.
    const std::string huge(100'000, '\xE8');
    // The length argument is needed because a plain C string would end at the NUL. The NUL sits at
    // index 2, and the note reports it "at byte 3", so positions are counted from one.
    const std::string nul("ab\0cd", 5);
    // The second byte, 81, is the first refused one. The note reports only that byte (at byte 2),
    // not the later control byte 07, so a cell is named by its first fault.
    const std::string noise = "\xE8\x81\x07\xFF";
    ASSERT_TRUE(db.Execute("UPDATE word SET tword = ? WHERE eword = 'huge'", {huge}));
    ASSERT_TRUE(db.Execute("UPDATE word SET tword = ? WHERE eword = 'nul'", {nul}));
    // Only wordid 11 of the two "lead" rows is spoiled, so the test can see the other row of the
    // same word survive.
    ASSERT_TRUE(db.Execute("UPDATE word SET tword = ? WHERE eword = 'lead' AND wordid = 11", {noise}));
    ASSERT_TRUE(db.Execute("UPDATE verb SET tword = ? WHERE Wordid = 30", {huge}));
    // Column three of the verbold row for Wordid 30 ("sit") is spoiled, separately from the verb
    // row of the same id.
    ASSERT_TRUE(db.Execute("UPDATE verbold SET three = ? WHERE Wordid = 30", {nul}));
    ASSERT_TRUE(db.Execute("UPDATE appint SET tword = ? WHERE eword = 'mr'", {noise}));
  }

  Dictionary& dictionary() { return fixture_.dictionary(); }

  // Each word row ends in its wordid; the verb and verbold rows are tied together by Wordid 30 and
  // 31.
  FixtureDictionary fixture_{"tamil-cell-bounds",
                             {{"word", std::string(kWordHeader) + "huge\tx\t0\t8\t0\t0\t0\t0\t\t1\n"
                                                                  "nul\tx\t0\t8\t0\t0\t0\t0\t\t2\n"
                                                                  "lead\tx\t0\t8\t0\t0\t0\t0\t\t11\n"
                                                                  "lead\tfine\t0\t8\t0\t0\t0\t0\t\t12\n"
                                                                  "fine\tnalla\t0\t8\t0\t0\t0\t0\t\t13\n"},
                              {"verb",
                               "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n30\tx\t1\t0\t1\n"
                               "31\tpo\t1\t0\t1\n"},
                              {"verbold",
                               "eword\tone\ttwo\tthree\tfour\tfive\tinf\tWordid\n"
                               "sit\ta\tb\tc\td\te\tf\t30\nrun\ta\tb\tc\td\te\tf\t31\n"},
                              {"appint", "eword\ttword\nmr\tthiru\ndr\tmaruththuvar\n"}}};
};

TEST_F(TamilCellBounds, ARowWhoseTamilIsNoWordIsRefusedNamedOnceAndTheRestWorks) {
  // A refused row reads as no row at all, not as a row with empty Tamil.
  EXPECT_FALSE(FindWordRow(dictionary(), "huge").row);
  EXPECT_FALSE(FindWordRow(dictionary(), "nul").row);
  // A word with several rows loses only its refused row; the good row of the same eword is still
  // returned.
  const std::vector<WordRow> lead = WordRows(dictionary(), LookupTable::Word, LookupColumn::Eword, "lead");
  ASSERT_EQ(lead.size(), 1u) << "the good row of the word stays";
  EXPECT_EQ(lead[0].tword, "fine");
  EXPECT_EQ(FindWordRow(dictionary(), "fine").row->tword, "nalla");
  EXPECT_FALSE(FirstVerbRow(dictionary(), SqlValue(30LL)));
  EXPECT_EQ(FirstVerbRow(dictionary(), SqlValue(31LL))->tword, "po");
  EXPECT_FALSE(FirstVerbOldRow(dictionary(), 30));
  EXPECT_EQ(FirstVerbOldRow(dictionary(), 31)->three, "c");
  // Abbreviation lookups refuse bad Tamil too; the neighbouring "dr" row still answers.
  EXPECT_FALSE(AbbreviationReading(dictionary(), "mr"));
  EXPECT_EQ(AbbreviationReading(dictionary(), "dr"), "maruththuvar");

  const std::string file = dictionary().DictionaryFile().string();
  // The notes come in the order of the reads above, one per refused row, each with the file path
  // and the table and key of the row.
  EXPECT_EQ(
      dictionary().TakeRefusedRowNotes(),
      (std::vector<std::string>{
          "The dictionary file " + file +
              ": the row of word \"huge\" was left out, as its Tamil is 100000 bytes long (at most 4096).",
          "The dictionary file " + file +
              ": the row of word \"nul\" was left out, as its Tamil holds the byte 00, which is no TAM code, "
              "at byte 3.",
          "The dictionary file " + file +
              ": the row of word \"lead\" was left out, as its Tamil holds the byte 81, which is no TAM "
              "code, at byte 2.",
          "The dictionary file " + file +
              ": the row of verb 30 was left out, as its Tamil is 100000 bytes long (at most 4096).",
          "The dictionary file " + file +
              ": the row of verbold \"sit\" was left out, as its Tamil holds the byte 00, which is no TAM "
              "code, at byte 3.",
          "The dictionary file " + file +
              ": the row of appint \"mr\" was left out, as its Tamil holds the byte 81, which is no TAM "
              "code, at byte 2."}));
  // After the notes have been taken, reading the refused row again must add no new note.
  FindWordRow(dictionary(), "huge");
  EXPECT_TRUE(dictionary().TakeRefusedRowNotes().empty()) << "each row is named once";
}

// What a cell may hold: every glyph code and the blank up to the bound; no control byte, no byte without
// a Windows-1252 character.
TEST(TamilCellProblem, HoldsACellToTheLengthAndTheCodesOfTamText) {
  // This collects every byte from 32 to 255 except DEL and the five bytes that have no
  // Windows-1252 character (129, 141, 143, 144, 157).
  std::string everyCode;
  for (int code = 32; code < 256; ++code)
    if (code != 127 && code != 129 && code != 141 && code != 143 && code != 144 && code != 157)
      everyCode.push_back(static_cast<char>(code));
  EXPECT_EQ(TamilCellProblem(everyCode), "");
  // The length bound is inclusive: exactly kLongestTamilCell bytes pass, and one more fails.
  EXPECT_EQ(TamilCellProblem(std::string(kLongestTamilCell, '\xE8')), "");
  EXPECT_NE(TamilCellProblem(std::string(kLongestTamilCell + 1, '\xE8')), "");
  // Control bytes are refused, tab, newline and carriage return among them, along with DEL and the
  // five unassigned bytes. Each follows a good first byte, so the fault is found at the second
  // position.
  for (const char code :
       {'\0', '\x01', '\t', '\n', '\r', '\x1F', '\x7F', '\x81', '\x8D', '\x8F', '\x90', '\x9D'})
    EXPECT_NE(TamilCellProblem(std::string("\xE8") + code), "")
        << static_cast<int>(static_cast<unsigned char>(code));
}

}  // namespace
}  // namespace orunel
