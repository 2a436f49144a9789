// The dictionary forms' saves: the codes a noun is written with, its rows and ids, further senses,
// phrases, meaning changes, and saves that fail leaving the dictionary as it was.
#include <gtest/gtest.h>

#include "dictionary/maintenance_save.h"
#include "dictionary/meaning_change.h"
#include "dictionary/noun_save.h"
#include "dictionary/phrase_save.h"
#include "platform/sql_database.h"
#include "support/fixture_dictionary.h"

namespace orunel {
namespace {

using testing::FixtureDictionary;
using testing::kWordHeader;

// Runs the query through Scalar and gives its single value as text; the tests join several columns
// with ',' so that one string stands for a whole row.
std::string Row(SqlDatabase& db, const std::string& sql, const SqlParams& params = {}) {
  return db.Scalar(sql, params).AsText();
}

// Each test starts from a fresh fixture dictionary and a connection to its file, so every save is
// checked against the same four word rows, one phrase row and an empty ambigue table.
class WordSavesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // "light" is a noun row with nid 8 and evid 2 and wordid 1233. The three "run" rows share
    // wordid 1234: one with a blank meaning, one with a Tamil code, one marked "N". The highest
    // wordid, 1234, makes the next new word 1235, and the phrase id pap000041 makes the next
    // preposition or idiom id pap000042.
    fixture_ = std::make_unique<FixtureDictionary>(
        "word_saves", std::map<std::string, std::string>{
                          {"word", std::string(kWordHeader) + "light\t{232 163}\t0\t8\t2\t0\t0\t0\t \t1233\n"
                                                              "run\t \t1\t0\t0\t0\t0\t0\t \t1234\n"
                                                              "run\t{170 163}\t1\t0\t0\t0\t0\t0\t \t1234\n"
                                                              "run\tN\t1\t0\t0\t0\t0\t0\t \t1234\n"},
                          {"phrase", "eword\tprepid\nin front of\tpap000041\n"}});
    // ExistingFile opens the file the fixture wrote. A failed open fails SetUp, and gtest then
    // skips the test body.
    db_ = SqlDatabase::Open(fixture_->dictionary().DictionaryFile(), SqlDatabase::OpenMode::ExistingFile);
    ASSERT_TRUE(db_);
  }
  std::unique_ptr<FixtureDictionary> fixture_;
  std::unique_ptr<SqlDatabase> db_;
};

// NounCodes holds nid, evid and oid in that order, as the saved rows below show. Singular persons
// take nid 5, 6 or 7 by gender. Non-human things and places take nid 8 with evid 1 or 2. Every
// plural takes nid 7, with evid 1, or 2 for a place or thing.
TEST(NounCodes, EveryNumberAndClass) {
  using N = NounNumberChoice;
  using C = NounClassChoice;
  struct Case {
    N number;
    C nounClass;
    NounCodes codes;
  };
  const Case cases[] = {
      {N::Singular, C::Male, {5, 0, 0}},         {N::Singular, C::Female, {6, 0, 0}},
      {N::Singular, C::CommonGender, {7, 0, 0}}, {N::Singular, C::NonHuman, {8, 1, 0}},
      {N::Singular, C::PlaceOrThing, {8, 2, 0}}, {N::Plural, C::Male, {7, 1, 0}},
      {N::Plural, C::Female, {7, 1, 0}},         {N::Plural, C::CommonGender, {7, 1, 0}},
      {N::Plural, C::NonHuman, {7, 1, 0}},       {N::Plural, C::PlaceOrThing, {7, 2, 0}},
  };
  // The enums are streamed as ints so that a failing case names its number and class.
  for (const Case& c : cases)
    EXPECT_EQ(NounCodesFor(c.number, c.nounClass), c.codes)
        << static_cast<int>(c.number) << "/" << static_cast<int>(c.nounClass);
  // Word classes without a plural; with a plural the noun codes, whatever the class.
  EXPECT_EQ(EntryCodes(NounWordClass::Adjective, false, N::Singular, C::Male), (NounCodes{0, 0, 2}));
  // An adverb puts 3 in the third code, which saves as oid 3, as "fast" shows below.
  EXPECT_EQ(EntryCodes(NounWordClass::Adverb, false, N::Singular, C::Male), (NounCodes{0, 0, 3}));
  // An article gets no codes at all.
  EXPECT_EQ(EntryCodes(NounWordClass::Article, false, N::Singular, C::Male), (NounCodes{0, 0, 0}));
  // Given a plural, even an adjective takes the noun codes of its number and class: Singular and
  // Male give {5, 0, 0}.
  EXPECT_EQ(EntryCodes(NounWordClass::Adjective, true, N::Singular, C::Male), (NounCodes{5, 0, 0}));
  // No word type chosen (the form opened by clause analysis) saves a noun.
  EXPECT_EQ(EntryCodes(NounWordClass::None, false, N::Singular, C::PlaceOrThing), (NounCodes{8, 2, 0}));
}

// Each new single word gets the highest wordid plus one: 1235, then 1236. Its plural goes into
// altword.
TEST_F(WordSavesTest, NewWordsTakeTheNextWordidAndTheirCodes) {
  ASSERT_TRUE(SaveNewNoun(*db_, {"boy", "boys", "{x}", {5, 0, 0}}).ok);
  EXPECT_EQ(
      Row(*db_,
          "SELECT eword||','||tword||','||vid||','||nid||','||evid||','||pid||','||oid||','||tense||','||"
          "altword||','||wordid FROM word WHERE eword='boy'"),
      "boy,{x},0,5,0,0,0,0,boys,1235");
  ASSERT_TRUE(SaveNewNoun(*db_, {"red", "", "{r}", {0, 0, 2}}).ok);
  // With no plural, altword holds a single blank, not an empty text.
  EXPECT_EQ(Row(*db_, "SELECT oid||','||altword||','||wordid FROM word WHERE eword='red'"), "2, ,1236");
  ASSERT_TRUE(SaveNewNoun(*db_, {"fast", "", "{f}", {0, 0, 3}}).ok);
  EXPECT_EQ(Row(*db_, "SELECT oid FROM word WHERE eword='fast'"), "3");
}

// A noun of several words gets a phrase row with a wrd id, counted from wrd000000. Its plural gets
// a phrase row with that id plus "s". The word row is keyed by the id, not by the English words.
TEST_F(WordSavesTest, SeveralWordsGetOneWrdIdAndKeepItWhenAddedAgain) {
  ASSERT_TRUE(SaveNewNoun(*db_, {"ice cream", "ice creams", "{i}", {8, 2, 0}}).ok);
  EXPECT_EQ(Row(*db_, "SELECT prepid FROM phrase WHERE eword='ice cream'"), "wrd000000");
  EXPECT_EQ(Row(*db_, "SELECT prepid FROM phrase WHERE eword='ice creams'"), "wrd000000s");
  EXPECT_EQ(Row(*db_, "SELECT altword FROM word WHERE eword='wrd000000'"), "wrd000000s");
  ASSERT_TRUE(SaveNewNoun(*db_, {"hot dog", "", "{h}", {8, 2, 0}}).ok);
  EXPECT_EQ(Row(*db_, "SELECT prepid FROM phrase WHERE eword='hot dog'"), "wrd000001");

  // The form finds the stored id and offers a further sense instead of a second id.
  const NounKey key = NounKeyFor(*db_, "ice cream");
  ASSERT_TRUE(key.eword);
  EXPECT_EQ(*key.eword, "wrd000000");
  EXPECT_EQ(WordKeyExists(*db_, *key.eword), true);
  // A further sense adds no phrase row. It goes to ambigue under the id, with tsno -1.
  ASSERT_TRUE(SaveNounSense(*db_, *key.eword, {"ice cream", "", "{j}", {8, 2, 0}}).ok);
  EXPECT_EQ(Row(*db_, "SELECT count(*) FROM phrase WHERE eword='ice cream'"), "1");
  EXPECT_EQ(Row(*db_, "SELECT eword||','||tsno FROM ambigue WHERE tword='{j}'"), "wrd000000,-1");
}

// The sense row copies the codes it is given ({0, 0, 2} saves as oid 2) with a blank altword and
// tsno -1. The word row keeps its own nid 8 and evid 2.
TEST_F(WordSavesTest, AFurtherSenseIsOneAmbigueRowAndLeavesTheWordRow) {
  ASSERT_TRUE(SaveNounSense(*db_, "light", {"light", "", "{l}", {0, 0, 2}}).ok);
  EXPECT_EQ(
      Row(*db_,
          "SELECT eword||','||tword||','||vid||','||nid||','||evid||','||pid||','||oid||','||tense||','||"
          "altword||','||tsno FROM ambigue"),
      "light,{l},0,0,0,0,2,0, ,-1");
  EXPECT_EQ(Row(*db_, "SELECT nid||','||evid FROM word WHERE eword='light'"), "8,2");
}

// "light" already means {232 163} (its word row) and, once saved, {l} (an ambigue row): saving either
// again stored a duplicate meaning.
TEST_F(WordSavesTest, AMeaningTheWordAlreadyHasIsRefused) {
  // The {l} sense is saved first, so both the word row's meaning and an ambigue meaning can be
  // tried again.
  ASSERT_TRUE(SaveNounSense(*db_, "light", {"light", "", "{l}", {0, 0, 2}}).ok);
  const std::string wordMeaning = Row(*db_, "SELECT tword FROM word WHERE eword='light'");
  for (const std::string& tword : {wordMeaning, std::string("{l}")}) {
    EXPECT_EQ(HasMeaning(*db_, "light", tword), true) << tword;
    const WriteResult result = SaveNounSense(*db_, "light", {"light", "", tword, {0, 0, 2}});
    EXPECT_FALSE(result.ok) << tword;
    // Both refusals give the same error text, whichever table holds the meaning.
    EXPECT_EQ(result.error, "'light' already has this meaning");
  }
  EXPECT_EQ(HasMeaning(*db_, "light", "{m}"), false);
  // Only the first {l} row is in ambigue. The refused saves wrote nothing.
  EXPECT_EQ(Row(*db_, "SELECT count(*) FROM ambigue"), "1");
}

// With the word table renamed, the phrase count must still be the fixture's single row, so the
// "ice cream" phrase rows must have been undone with the failing word insert.
TEST_F(WordSavesTest, AFailingStatementLeavesNothingBehind) {
  // The word table gone: the phrase rows of a multi-word entry must not stay, and no wordid 0.
  ASSERT_TRUE(db_->Execute("ALTER TABLE word RENAME TO word_away"));
  const WriteResult result = SaveNewNoun(*db_, {"ice cream", "ice creams", "{i}", {8, 2, 0}});
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
  EXPECT_EQ(Row(*db_, "SELECT count(*) FROM phrase"), "1");
}

// Each kind of save is tried once: single noun, multi-word noun, further sense, phrase and meaning
// change. The counts afterwards are the fixture's own (4 word rows, 1 phrase row, 0 ambigue rows).
TEST_F(WordSavesTest, AReadOnlyDictionaryRefusesTheSave) {
  // A connection that may not write, as on a dict.dat the user cannot write to.
  ASSERT_TRUE(db_->Execute("PRAGMA query_only = ON"));
  EXPECT_FALSE(SaveNewNoun(*db_, {"boy", "", "{x}", {5, 0, 0}}).ok);
  EXPECT_FALSE(SaveNewNoun(*db_, {"ice cream", "ice creams", "{x}", {5, 0, 0}}).ok);
  EXPECT_FALSE(SaveNounSense(*db_, "light", {"light", "", "{x}", {0, 0, 2}}).ok);
  EXPECT_FALSE(SavePhrase(*db_, PhraseKind::IdiomPhrase, "at once", "{x}").ok);
  EXPECT_FALSE(ChangeMeaning(*db_, "light", "{y}").ok);
  EXPECT_EQ(Row(*db_, "SELECT count(*) FROM word"), "4");
  EXPECT_EQ(Row(*db_, "SELECT count(*) FROM phrase"), "1");
  EXPECT_EQ(Row(*db_, "SELECT count(*) FROM ambigue"), "0");
}

TEST_F(WordSavesTest, PhrasesAndPrepositions) {
  // A one-word preposition becomes a word row with pid 1 and oid 0 and gets no phrase row.
  ASSERT_TRUE(SavePhrase(*db_, PhraseKind::Preposition, "into", "{p}").ok);
  EXPECT_EQ(Row(*db_, "SELECT pid||','||oid FROM word WHERE eword='into'"), "1,0");
  EXPECT_EQ(Row(*db_, "SELECT count(*) FROM phrase WHERE eword='into'"), "0");
  // A preposition of several words gets the next pap id, here pap000042 after the fixture's
  // pap000041, and a word row keyed by that id holds its meaning.
  ASSERT_TRUE(SavePhrase(*db_, PhraseKind::Preposition, "next to", "{n}").ok);
  EXPECT_EQ(Row(*db_, "SELECT prepid FROM phrase WHERE eword='next to'"), "pap000042");
  EXPECT_EQ(Row(*db_, "SELECT tword FROM word WHERE eword='pap000042'"), "{n}");
  // An idiom gets a phrase row and the next pap id even when it is one word, so idioms and
  // prepositions count from the same pap ids.
  ASSERT_TRUE(SavePhrase(*db_, PhraseKind::IdiomPhrase, "hello", "{h}").ok);
  EXPECT_EQ(Row(*db_, "SELECT prepid FROM phrase WHERE eword='hello'"), "pap000043");

  struct Refused {
    PhraseKind kind;
    std::string english, tamil;
  };
  // Refused saves: empty or blank English, an empty meaning, a preposition already in the word
  // table, and an idiom already saved.
  for (const Refused& r :
       {Refused{PhraseKind::IdiomPhrase, "", "{x}"}, Refused{PhraseKind::IdiomPhrase, "   ", "{x}"},
        Refused{PhraseKind::Preposition, "onto", ""}, Refused{PhraseKind::Preposition, "into", "{q}"},
        Refused{PhraseKind::IdiomPhrase, "hello", "{q}"}}) {
    const WriteResult result = SavePhrase(*db_, r.kind, r.english, r.tamil);
    EXPECT_FALSE(result.ok) << r.english;
    EXPECT_FALSE(result.error.empty());
  }
  // None of the refused saves left a row, neither for the new meaning {q} nor for "onto".
  EXPECT_EQ(Row(*db_, "SELECT count(*) FROM word WHERE tword='{q}' OR eword='onto'"), "0");
}

// CopyPhraseMeanings writes one prewithtam row for each phrase not copied yet, so a second run
// writes none. "at once" took pap000042, the first id after the fixture's.
TEST_F(WordSavesTest, PhraseMeaningsAreCopiedOnce) {
  ASSERT_TRUE(SavePhrase(*db_, PhraseKind::IdiomPhrase, "at once", "{o}").ok);
  const WriteResult first = CopyPhraseMeanings(*db_);
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(first.rowsWritten, 1);
  EXPECT_EQ(CopyPhraseMeanings(*db_).rowsWritten, 0);
  EXPECT_EQ(Row(*db_, "SELECT ephrase||','||tphrase||','||prepid FROM prewithtam"), "at once,{o},pap000042");
}

TEST_F(WordSavesTest, ChangeMeaningKeepsTheMarkerRows) {
  // Of the three "run" rows, the meaning read is the Tamil code, not the blank row or the "N"
  // marker.
  EXPECT_EQ(CurrentMeaning(*db_, "run"), tam({170, 163}));
  // Only the row that held that code is rewritten. The blank row and the "N" row stay in rowid
  // order around it.
  ASSERT_TRUE(ChangeMeaning(*db_, "run", "{z}").ok);
  EXPECT_EQ(
      Row(*db_,
          "SELECT group_concat(tword, '|') FROM (SELECT tword FROM word WHERE eword='run' ORDER BY rowid)"),
      " |{z}|N");
  // An empty or blank meaning and a word with no rows are refused. The single {z} row afterwards
  // shows they changed nothing.
  EXPECT_FALSE(ChangeMeaning(*db_, "run", "").ok);
  EXPECT_FALSE(ChangeMeaning(*db_, "run", "  ").ok);
  EXPECT_FALSE(ChangeMeaning(*db_, "nosuchword", "{z}").ok);
  EXPECT_EQ(Row(*db_, "SELECT count(*) FROM word WHERE tword='{z}'"), "1");
}

}  // namespace
}  // namespace orunel
