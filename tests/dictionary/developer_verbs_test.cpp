// The developers' verb additions: from a model verb (each statement seen before it runs, nothing
// written in part) and from the generation tool (the class of the ticks, the recheck copy).
#include "dictionary/developer_verbs.h"

#include <gtest/gtest.h>

#include "platform/sql_database.h"
#include "support/fixture_dictionary.h"
#include "support/tam_from_unicode.h"
#include "support/word_rows.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

using testing::Entry;
using testing::FixtureDictionary;
using testing::WordRows;

using testing::Tam;

// Packs the five English forms in this order; tests index [0] as the present, [2] as the past
// participle and [4] as the -s form.
EnglishVerbForms Forms(const char* present, const char* past, const char* participle, const char* ing,
                       const char* s) {
  return {present, past, participle, ing, s};
}

// The fixture holds two verbs: send (wordid 5, with stems in verbold, an old model) and burn
// (wordid 9, a verb row with NoOfformat 3 and trans 1). A new verb therefore gets wordid 10.
class DeveloperVerbsTest : public ::testing::Test {
 protected:
  void SetUp() override { Build(true); }

  // With withWords false, word is empty while verbold and verb still hold the rows for 5 and 9.
  void Build(bool withWords) {
    const std::string words = withWords ? WordRows()
                                              .Add(Entry("send", " ").Vid(1).Altword("sends").Id(5))
                                              .Add(Entry("burn", " ").Vid(1).Altword("burns").Id(9))
                                              .Tsv()
                                        : WordRows().Tsv();
    db_.reset();
    fixture_ = std::make_unique<FixtureDictionary>(
        "developer_verbs",
        std::map<std::string, std::string>{
            {"word", words},
            {"verbold",
             "eword\tone\ttwo\tthree\tfour\tfive\tinf\tWordid\nsend\tஅனுப்பு\tஅனுப்பின\t"
             "அனுப்ப\tஅனுப்பி\t\tஅனுப்ப\t5\n"},
            {"verb", "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n9\tஎரி\t3\t0\t1\n"}});
    db_ = SqlDatabase::Open(fixture_->dictionary().DictionaryFile(), SqlDatabase::OpenMode::ExistingFile);
    ASSERT_TRUE(db_);
  }

  // Clears shown_ and passes a callback that records each statement text AddVerbFromModel shows,
  // so shown_ holds only the latest call's statements.
  DeveloperSaveResult Add(const ModelVerbSource& source, const std::string& type, double model,
                          const std::string& pre = "") {
    shown_.clear();
    return AddVerbFromModel(*db_, source, type, model, pre,
                            [this](const std::string& text) { shown_.push_back(text); });
  }
  long long Count(const std::string& sql, const SqlParams& params = {}) {
    return db_->Scalar(sql, params).AsInt();
  }
  std::string Text(const std::string& sql, const SqlParams& params = {}) {
    return db_->Scalar(sql, params).AsText();
  }

  std::unique_ptr<FixtureDictionary> fixture_;
  std::unique_ptr<SqlDatabase> db_;
  std::vector<std::string> shown_;
};

TEST_F(DeveloperVerbsTest, AModelOfEitherKindGivesTheWordRowsAndTheTamilRow) {
  struct Case {
    const char* type;
    double model;
    EnglishVerbForms forms;
    std::string tenses;  // of the word rows written, in order
    const char* tamilTable;
  };
  const Case cases[] = {
      // A past participle like the past form, but for blanks, gets no row of its own.
      {"O", 5, Forms("lend", "sent", "sent ", "lending", "lends"), "013", "verbold"},
      // One that differs in case is a form of its own.
      {"O", 5, Forms("lend", "sent", "Sent", "lending", "lends"), "0123", "verbold"},
      {"N", 9, Forms("scorch", "scorched", "scorched", "scorching", "scorches"), "013", "verb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.forms[2]);
    Build(true);
    ModelVerbSource source{c.forms, "lend", Tam("கருக்கு")};
    const DeveloperSaveResult result = Add(source, c.type, c.model, Tam("இர"));
    ASSERT_EQ(result.outcome, DeveloperSaveOutcome::Saved) << result.reason;
    // 10 is one past the largest wordid, 9. With an empty word table the first wordid is 1, as
    // tested below.
    EXPECT_EQ(result.wordid, 10);
    std::string tenses;
    for (Recordset rows =
             db_->OpenRecordset("SELECT tense, vid, altword FROM word WHERE wordid = 10 ORDER BY rowid");
         !rows.Eof(); rows.MoveNext()) {
      tenses += rows.Field(0).AsText();
      // The -ing row (tense 3) takes vid 2. Every other form row takes vid 1.
      EXPECT_EQ(rows.Field(1).AsInt(), rows.Field(0).AsInt() == 3 ? 2 : 1);
      // Only the present row (tense 0) carries the -s form as altword. The others hold a single
      // blank.
      EXPECT_EQ(rows.Field(2).AsText(), rows.Field(0).AsInt() == 0 ? c.forms[4] : " ");
    }
    EXPECT_EQ(tenses, c.tenses);
    // Exactly one Tamil row is written: type O writes to verbold and type N to verb.
    EXPECT_EQ(Count(std::string("SELECT count(*) FROM ") + c.tamilTable + " WHERE Wordid = 10"), 1);
    // Every statement was seen, in full, before it ran.
    ASSERT_EQ(shown_.size(), c.tenses.size() + 1);
    // The first statement is the present row's insert, with its values written into the text.
    EXPECT_EQ(shown_[0],
              "insert into word (eword, tword, vid, nid, evid, pid, oid, tense, altword, wordid) values ('" +
                  c.forms[0] + "', ' ', 1, 0, 0, 0, 0, 0, '" + c.forms[4] + "', 10)")
        << shown_[0];
  }
}

TEST_F(DeveloperVerbsTest, AnOldModelLendsItsStemsBehindThePrefix) {
  ASSERT_EQ(
      Add({Forms("resend", "resent", "resent", "resending", "resends"), "resend", ""}, "O", 5, Tam("மறு"))
          .outcome,
      DeveloperSaveOutcome::Saved);
  // The stems come from the verbold row of model 5, send, each with the prefix in front.
  EXPECT_EQ(Text("SELECT eword FROM verbold WHERE Wordid = 10"), "resend");
  EXPECT_EQ(Text("SELECT one FROM verbold WHERE Wordid = 10"), Tam("மறுஅனுப்பு"));
  EXPECT_EQ(Text("SELECT inf FROM verbold WHERE Wordid = 10"), Tam("மறுஅனுப்ப"));
  // A stem the model does not have stays empty, prefix and all.
  EXPECT_EQ(Text("SELECT five FROM verbold WHERE Wordid = 10"), "");
}

TEST_F(DeveloperVerbsTest, ANewModelLendsItsWholeClassToTheTypedMeaning) {
  // With type N, the typed meaning becomes tword and the class codes are copied from burn's verb
  // row.
  ASSERT_EQ(Add({Forms("scorch", "scorched", "scorched", "scorching", "scorches"), "", Tam("கருக்கு")}, "N", 9)
                .outcome,
            DeveloperSaveOutcome::Saved);
  const Recordset verb =
      db_->OpenRecordset("SELECT tword, NoOfformat, Intrans, trans FROM verb WHERE Wordid = 10");
  EXPECT_EQ(verb.Field(0).AsText(), Tam("கருக்கு"));
  // NoOfformat 3, Intrans 0 and trans 1 match burn's row in the fixture.
  EXPECT_EQ(verb.Field(1).AsInt(), 3);
  EXPECT_EQ(verb.Field(2).AsInt(), 0);
  EXPECT_EQ(verb.Field(3).AsInt(), 1);
}

TEST_F(DeveloperVerbsTest, BadInputIsRefusedBeforeAnythingIsWritten) {
  const ModelVerbSource good{Forms("lend", "lent", "lent", "lending", "lends"), "lend", Tam("கொடு")};
  struct Case {
    const char* type;
    double model;
    ModelVerbSource source;
    DeveloperSaveOutcome outcome;
  };
  // One fixture serves every case, so each case also proves the ones before it wrote nothing. The
  // refusals come from a lower-case type, an unknown type, an empty type, model 77 with no row,
  // old model 5 used as a new one, an empty Tamil meaning for a new model and an empty past form.
  const Case cases[] = {
      {"o", 5, good, DeveloperSaveOutcome::Refused},  // the type's case counts
      {"X", 5, good, DeveloperSaveOutcome::Refused},
      {"", 9, good, DeveloperSaveOutcome::Refused},
      {"O", 77, good, DeveloperSaveOutcome::Refused},  // no model row
      {"N", 5, good, DeveloperSaveOutcome::Refused},   // 5 is an old verb, not a new one
      {"N",
       9,
       {Forms("lend", "lent", "lent", "lending", "lends"), "lend", ""},
       DeveloperSaveOutcome::Refused},
      {"O", 5, {Forms("lend", "", "lent", "lending", "lends"), "lend", ""}, DeveloperSaveOutcome::Refused},
      // A present form the dictionary holds already: nothing to add, and not an error.
      {"O",
       5,
       {Forms("Send", "sent", "sent", "sending", "sends"), "send", ""},
       DeveloperSaveOutcome::AlreadyInWord},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("type '") + c.type + "' model " + std::to_string(c.model) + " " +
                 c.source.Forms[0]);
    const DeveloperSaveResult result = Add(c.source, c.type, c.model);
    EXPECT_EQ(result.outcome, c.outcome);
    // No statement reached the callback, and the counts still match the fixture: two word rows,
    // and one verb plus one verbold row.
    EXPECT_TRUE(shown_.empty());
    EXPECT_EQ(Count("SELECT count(*) FROM word"), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM verb") + Count("SELECT count(*) FROM verbold"), 2);
  }
}

TEST_F(DeveloperVerbsTest, AnEmptyWordTableStartsTheWordidsAtOne) {
  Build(false);
  ASSERT_EQ(Add({Forms("lend", "lent", "lent", "lending", "lends"), "lend", Tam("கொடு")}, "N", 9).wordid, 1);
  // Three rows: lent as both past and past participle gives one row for the two, so the tenses are
  // 0, 1 and 3.
  EXPECT_EQ(Count("SELECT count(*) FROM word WHERE wordid = 1"), 3);
}

TEST(GeneratedVerbClass, EveryTickCombination) {
  struct Case {
    std::array<bool, 3> ticks;
    std::optional<std::pair<int, int>> codes;  // NoOfformat, Intrans
  };
  // The first tick adds the weak form, and the second and third are the two strong forms. The
  // third also sets Intrans to 1. Weak with a strong form gives NoOfformat 3. Both strong forms
  // ticked, or none at all, gives no codes.
  const Case cases[] = {
      {{false, false, false}, std::nullopt},   {{true, false, false}, std::pair{1, 0}},
      {{false, true, false}, std::pair{2, 0}}, {{true, true, false}, std::pair{3, 0}},
      {{false, false, true}, std::pair{2, 1}}, {{true, false, true}, std::pair{3, 1}},
      {{false, true, true}, std::nullopt},     {{true, true, true}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ticks[0] << c.ticks[1] << c.ticks[2]);
    const std::optional<VerbClassCodes> codes = GeneratedVerbClass(c.ticks);
    ASSERT_EQ(codes.has_value(), c.codes.has_value());
    if (!codes) continue;
    EXPECT_EQ(codes->NoOfformat, c.codes->first);
    EXPECT_EQ(codes->Intrans, c.codes->second);
  }
}

TEST_F(DeveloperVerbsTest, AGeneratedVerbMarkedWrongIsCopiedUnderItsNewWordid) {
  GeneratedVerb verb{
      Forms("scorch", "scorched", "scorched", "scorching", "scorches"), Tam("கருக்கு"), {true, false, true}};
  // Ticks {true, false, true} give NoOfformat 3 with Intrans 1. The true argument also puts a copy
  // into compverb under the new wordid.
  const DeveloperSaveResult saved = SaveGeneratedVerb(*db_, verb, true);
  ASSERT_EQ(saved.outcome, DeveloperSaveOutcome::Saved) << saved.reason;
  EXPECT_EQ(Count("SELECT count(*) FROM word WHERE wordid = 10"), 3);
  EXPECT_EQ(
      Count("SELECT count(*) FROM verb WHERE Wordid = 10 AND NoOfformat = 3 AND Intrans = 1 AND trans = 0"),
      1);
  EXPECT_EQ(Count("SELECT count(*) FROM compverb WHERE Wordid = 10 AND tword = ?", {Tam("கருக்கு")}), 1);

  // The same verb again, or one with both strong forms ticked, writes nothing.
  EXPECT_EQ(SaveGeneratedVerb(*db_, verb, true).outcome, DeveloperSaveOutcome::AlreadyInWord);
  verb.Forms[0] = "singe";
  verb.Ticks = {false, true, true};
  EXPECT_EQ(SaveGeneratedVerb(*db_, verb, true).outcome, DeveloperSaveOutcome::Refused);
  // word still holds five rows: the fixture's two plus scorch's three, since its past and
  // participle are the same.
  EXPECT_EQ(Count("SELECT count(*) FROM word"), 5);
  EXPECT_EQ(Count("SELECT count(*) FROM compverb"), 1);
}

TEST(ShownStatement, WritesItsValuesAsTheStatementWouldReadWithThem) {
  // Each ? outside quotes takes the next value. The quoted '?' is left as written, the apostrophe
  // in "it's" is doubled, the numbers are written bare and the empty SqlValue becomes null.
  const ShownStatement statement{"insert into t values (?, '?', ?, ?, ?)", {"it's", 12, 3.5, SqlValue()}};
  EXPECT_EQ(statement.Text(), "insert into t values ('it''s', '?', 12, 3.5, null)");
}

}  // namespace
}  // namespace orunel
