// The entries that the translator's rules name, with the codes those rules test.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shipped_dictionary.h"
#include "tamil/tam_literal.h"

namespace orunel::testing {
namespace {

// kAny is put in any code that should go unchecked. kNullId requires a null wordid. kAnyId, the
// default, leaves the wordid unchecked.
constexpr int kAny = -999;
constexpr long long kNullId = -1;
constexpr long long kAnyId = -2;

// One expected row. The six codes are compared unless they are kAny, and tword is compared only
// when it is set. Of the wordid values, this test acts only on kNullId.
struct Required {
  const char* eword;
  int vid, nid, evid, pid, oid, tense;
  std::optional<std::string> tword = std::nullopt;  // TAM text, when a rule compares it
  long long wordid = kAnyId;
};

// A null column reads as 0, so a required 0 is met by either 0 or null. The where text names the
// row and, for pronoun senses, the sense in failure messages.
void ExpectCodes(const Recordset& row, const Required& r, const std::string& where) {
  auto code = [&](const char* column) {
    const SqlValue value = row.Field(column);
    return value.IsNull() ? 0 : static_cast<int>(value.AsInt());
  };
  const std::pair<const char*, int> codes[] = {{"vid", r.vid}, {"nid", r.nid}, {"evid", r.evid},
                                               {"pid", r.pid}, {"oid", r.oid}, {"tense", r.tense}};
  for (const auto& [column, want] : codes)
    if (want != kAny) {
      EXPECT_EQ(code(column), want) << where << " " << column;
    }
  if (r.tword) {
    // A mismatch also prints the row's tword as codes, which makes the difference readable.
    EXPECT_EQ(row.Field("tword").AsText(), *r.tword)
        << where << " tword " << Codes(row.Field("tword").AsText());
  }
}

TEST_F(ShippedDictionaryTest, ClosedWordsCarryTheCodesTheRulesTest) {
  // This is the one Tamil text expected on every form listed with it below.
  const std::string iru = tam({222, 188});
  // was/were carry tense 1, been 2, and being 3 with vid 2. The modals carry tense 4 to 6 and no
  // wordid, which is exactly what VerbRowsWithoutRoot excuses. The rows with kAny for nid and evid
  // leave those codes open.
  const Required words[] = {
      {"not", 6, 0, 0, 0, 0, 0},
      {"is", 5, 0, 0, 0, 0, 0, iru, kNullId},
      {"am", 5, 0, 0, 0, 0, 0, iru, kNullId},
      {"are", 5, 0, 0, 0, 0, 0, iru, kNullId},
      {"was", 5, 0, 0, 0, 0, 1, iru, kNullId},
      {"were", 5, 0, 0, 0, 0, 1, iru, kNullId},
      {"be", 5, 0, 0, 0, 0, 0, iru, kNullId},
      {"been", 5, 0, 0, 0, 0, 2, iru, kNullId},
      {"being", 2, 0, 0, 0, 0, 3, iru, kNullId},
      {"have", 1, 0, 0, 3, 0, 0},
      {"has", 1, 0, 0, 3, 0, 0},
      {"had", 1, 0, 0, 4, 0, 1},
      {"will", 1, 0, 2, 0, 0, 4, std::nullopt, kNullId},
      {"would", 1, 0, 2, 0, 0, 4, std::nullopt, kNullId},
      {"shall", 1, 0, 1, 0, 0, 4, std::nullopt, kNullId},
      {"may", 1, 0, 2, 0, 0, 4, std::nullopt, kNullId},
      {"might", 1, 0, 1, 0, 0, 4, std::nullopt, kNullId},
      {"can", 1, 0, 1, 0, 0, 5, std::nullopt, kNullId},
      {"could", 1, 0, 1, 0, 0, 5, std::nullopt, kNullId},
      {"should", 1, 0, 1, 0, 0, 6, std::nullopt, kNullId},
      {"must", 1, 0, 1, 0, 0, 6, std::nullopt, kNullId},
      {"ought", 1, 0, 1, 0, 0, 6, std::nullopt, kNullId},
      {"do", 1, 0, 0, 0, 0, 0},
      {"does", 1, 0, 0, 0, 0, 0},
      {"did", 1, 0, 0, 0, 0, 1},
      {"and", 0, 0, 0, 0, 0, 0, tam({241, 159, 193, 139})},
      {"s", 0, 0, 0, 0, 0, 0, tam({222, 161})},
      {"it", 0, 8, 2, 0, 1, 0, tam({220, 182})},
      {"which", 0, kAny, kAny, 0, 5, 0, tam({226, 137, 238})},
      {"all", 0, kAny, kAny, 0, 2, 0, tam({220, 172, 249, 136, 182})},
      {"each", 0, kAny, kAny, 0, 2, 0, tam({229, 154, 170, 245, 163, 188})},
      {"everyone", 0, kAny, kAny, 0, 0, 0, tam({220, 172, 249, 245, 152})},
      {"one", 0, kAny, kAny, 0, 0, 11, tam({229, 161, 193})},
      {"hundred", 0, kAny, kAny, 0, 0, 11, tam({203, 193})},
      {"thousand", 0, kAny, kAny, 0, 0, 11, tam({221, 74, 243, 139})},
      {"lakh", 0, kAny, kAny, 0, 0, 11, tam({244, 134, 234, 139})},
      {"crore", 0, kAny, kAny, 0, 0, 11, tam({171, 232, 163, 174})},
      // these two take the sense that the rules compute
      {"few", 0, kAny, kAny, 0, 2, 0},
      {"everybody", 0, kAny, kAny, 0, 2, 0},
  };
  for (const auto& r : words) {
    // FindWord checks the first row by rowid with this eword, and falls back to altword only when
    // there is none. So a later row of the same word is never checked.
    Recordset row = FindWord(r.eword);
    // ASSERT ends the whole test at the first missing word, so the words after it go unchecked.
    ASSERT_FALSE(row.Eof()) << r.eword << " is missing";
    ExpectCodes(row, r, r.eword);
    const SqlValue wordid = row.Field("wordid");
    // Any wordid other than kNullId leaves the wordid unchecked.
    if (r.wordid == kNullId) {
      EXPECT_TRUE(wordid.IsNull()) << r.eword << " must have no wordid";
    }
  }
}

TEST_F(ShippedDictionaryTest, DoIsAVerbWhoseRootIsCey) {
  // VerbWordId takes the first row with vid above 0. It gives nullopt when there is no such row or
  // when that row's wordid is null.
  const auto wordid = VerbWordId("do");
  ASSERT_TRUE(wordid);
  EXPECT_EQ(db().Scalar("select tword from verb where Wordid = ?", {*wordid}).AsText(), tam({170, 234, 140}));
  // "did" must resolve to the same root as "do", not merely to some root.
  EXPECT_EQ(VerbWordId("did"), wordid);
}

TEST_F(ShippedDictionaryTest, NumberWordsAndTensHaveTheFormsTheNumberJoinExpects) {
  const char* tens[] = {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty"};
  for (const char* ten : tens) {
    Recordset row = FindWord(ten);
    ASSERT_FALSE(row.Eof()) << ten;
    // The tens need both tense 11 and a tword ending in the given suffix. The plain numbers below
    // are held only to tense 11.
    EXPECT_EQ(row.Field("tense").AsInt(), 11) << ten;
    const std::string tword = row.Field("tword").AsText();
    EXPECT_TRUE(tword.ends_with(tam({240, 182}))) << ten << " " << Codes(tword);
  }
  for (const char* number :
       {"two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "ninety"})
    EXPECT_EQ(FindWord(number).Field("tense").AsInt(), 11) << number;
}

TEST_F(ShippedDictionaryTest, PrepositionsArePid1WithATamilPostposition) {
  const char* prepositions[] = {
      "to",        "for",       "by",        "oby",       "oto",      "ofor",    "in",        "on",
      "at",        "of",        "with",      "from",      "as",       "than",    "among",     "till",
      "until",     "since",     "after",     "before",    "about",    "against", "below",     "beneath",
      "beyond",    "within",    "under",     "behind",    "near",     "balso",   "pap000001", "pap000002",
      "pap000004", "pap000006", "pap000008", "pap000010", "pap000013"};
  for (const char* word : prepositions) {
    Recordset row = FindWord(word);
    ASSERT_FALSE(row.Eof()) << word << " is missing";
    // A preposition must be vid 0, nid 0, evid 0 and pid 1 with tense 0; its oid is left open.
    ExpectCodes(row, {word, 0, 0, 0, 1, kAny, 0}, word);
    EXPECT_FALSE(row.Field("tword").AsText().empty()) << word << ": an empty Tamil text appends no record";
  }
  // "like" is first a verb; its preposition sense is the one rendering compares.
  Recordset like = db().OpenRecordset("select * from ambigue where eword = 'like' and pid = 1");
  ASSERT_FALSE(like.Eof());
  EXPECT_EQ(like.Field("tword").AsText(), tam({171, 240, 163, 244}));
}

TEST_F(ShippedDictionaryTest, QuestionWordsAreOid5InLowerCase) {
  const char* questionWords[] = {"what",     "who",      "whose",     "whom",         "which",   "how",
                                 "where",    "when",     "why",       "whatsortof",   "howold",  "howofen",
                                 "howoften", "howlong",  "howmuchof", "prehowmuchof", "howmuch", "howfor",
                                 "howmany",  "whattime", "whatcolor", "whatkindof"};
  for (const char* word : questionWords)
    EXPECT_EQ(db().Scalar("select oid from word where eword = ? collate binary", {word}).AsInt(), 5) << word;
  // Oid5Words holds exactly the question words: no pronoun slips into the list.
  for (const char* pronoun : {" he ", " she ", " they ", " i ", " you "})
    EXPECT_EQ(dictionary().Oid5Words.find(pronoun), std::string::npos) << pronoun;
}

// Each pronoun's word row must be vid 0, pid 0 and oid 1 with its person's nid. Each listed sense
// needs an ambigue row with the same codes, tense 0 and a non-empty tword.
TEST_F(ShippedDictionaryTest, PersonalPronounsHaveTheSensesThePronounRulesCompute) {
  struct Pronoun {
    const char* eword;
    int nid;
    std::set<int> senses;
  };
  const std::set<int> heSenses{0, 1, 2, 3, 4, 5, 6, 7};
  const Pronoun pronouns[] = {
      {"i", 1, {0, 1}},
      {"me", 1, {0, 1}},
      {"my", 1, {0, 1}},
      {"mine", 1, {0, 1}},
      {"myself", 1, {0, 1, 2, 3, 5, 6}},
      {"we", 2, {0, 1}},
      {"us", 2, {0, 1, 2}},
      {"our", 2, {0, 1}},
      {"ours", 2, {0, 1}},
      {"ourself", 2, {0, 1, 2, 3, 5, 6}},
      {"you", 3, {0, 1, 2, 3}},
      {"your", 3, {0, 1, 2, 3}},
      {"yours", 3, {0, 1, 2, 3}},
      {"yourself", 3, {0, 1, 2, 3, 4, 5, 7, 8}},
      {"whoareyou", 3, {0, 1, 2, 3}},
      {"he", 5, heSenses},
      {"him", 5, heSenses},
      {"his", 5, heSenses},
      {"himself", 5, {0, 1, 2, 3, 5, 6, 7, 8}},
      {"she", 6, heSenses},
      {"her", 6, heSenses},
      {"hers", 6, {0, 1, 2, 3}},
      {"herself", 6, {0, 1, 2, 3, 5, 6, 7, 8}},
      {"it", 8, {0, 1, 2, 3}},
      {"its", 8, {0, 1, 2, 3}},
      {"itself", 8, {0, 1, 2, 3, 5, 6}},
      {"they", 7, heSenses},
      {"them", 7, {0, 1}},
      {"their", 7, heSenses},
      {"theirs", 7, {0, 1}},
      {"themself", 7, {0, 1, 2, 3, 5, 6}},
      {"theirself", 7, {0, 1, 2, 3, 5, 6}},
      {"these", 8, {0, 1, 2}},
      {"those", 8, {0, 1, 2}},
  };
  for (const auto& p : pronouns) {
    Recordset row = FindWord(p.eword);
    ASSERT_FALSE(row.Eof()) << p.eword;
    // The possessive determiners carry tense 2: the verb/noun decision reads it as "a possessive
    // before", so the word after one is a noun ("your name").
    const bool possessive =
        std::set<std::string>{"my", "our", "your", "his", "its", "their"}.count(p.eword) > 0;
    ExpectCodes(row, {p.eword, 0, p.nid, kAny, 0, 1, possessive ? 2 : 0}, p.eword);
    for (int sense : p.senses) {
      Recordset senseRow = db().OpenRecordset(
          "select * from ambigue where eword = ? and tsno = ? order by rowid", {p.eword, sense});
      ASSERT_FALSE(senseRow.Eof()) << p.eword << " has no sense " << sense;
      ExpectCodes(senseRow, {p.eword, 0, p.nid, kAny, 0, 1, 0},
                  std::string(p.eword) + " sense " + std::to_string(sense));
      EXPECT_FALSE(senseRow.Field("tword").AsText().empty()) << p.eword << " sense " << sense;
    }
  }
  // Sense 0 of "it" must carry the same text that the closed-words test requires on the word row
  // of "it".
  EXPECT_EQ(db().Scalar("select tword from ambigue where eword = 'it' and tsno = 0").AsText(),
            tam({220, 182}));
}

TEST_F(ShippedDictionaryTest, QuantifiersHaveTheSensesTheSenseChoicePicks) {
  const std::pair<const char*, std::set<int>> quantifiers[] = {
      {"few", {1, 2}}, {"some", {1, 2}},   {"little", {1, 2}}, {"any", {1}},
      {"many", {1}},   {"everybody", {1}}, {"all", {1}},       {"how", {0}}};
  // Only the existence of each sense is required; sense 1 of "all" is the only one whose text is
  // fixed below.
  for (const auto& [word, senses] : quantifiers)
    for (int sense : senses)
      EXPECT_GT(
          db().Scalar("select count(*) from ambigue where eword = ? and tsno = ?", {word, sense}).AsInt(), 0)
          << word << " sense " << sense;
  EXPECT_EQ(db().Scalar("select tword from ambigue where eword = 'all' and tsno = 1").AsText(),
            tam({226, 153, 244, 163}));
}

TEST_F(ShippedDictionaryTest, WordIdsNamedByTheRulesBelongToVerbs) {
  const long long ids[] = {6,    3,    55673, 603,  4626, 3013, 1060, 4814, 2118, 3296, 2549,
                           3218, 2369, 2328,  3267, 497,  672,  1303, 1359, 1617, 1643, 1906,
                           2138, 2360, 2921,  4113, 4987, 5111, 5374, 5774, 6039};
  // Each id must be the wordid of a vid 1 word row and have at least one verb or verbold row. The
  // sum of the two counts allows either table.
  for (long long id : ids) {
    EXPECT_GT(db().Scalar("select count(*) from word where wordid = ? and vid = 1", {id}).AsInt(), 0) << id;
    // A root and class for the generator, or ready stems.
    EXPECT_GT(db().Scalar("select count(*) from verb where Wordid = ?", {id}).AsInt() +
                  db().Scalar("select count(*) from verbold where Wordid = ?", {id}).AsInt(),
              0)
        << id;
  }
  // go and come must also be the first verb rows for these words, not merely own ids from the
  // list.
  EXPECT_EQ(VerbWordId("go"), 6);  // go home -> go to home
  EXPECT_EQ(VerbWordId("come"), 3);
}

TEST_F(ShippedDictionaryTest, PhrasesTheSentenceTranslatorRecognises) {
  const std::pair<const char*, const char*> phrases[] = {
      {"can", "oable is"},       {"can not", "oable is not"}, {"so that", "sothat"},
      {"even if", "evenif"},     {"how many", "howmany"},     {"what time", "whattime"},
      {"how much", "howmuch"},   {"how old", "howold"},       {"what kind of", "whatkindof"},
      {"then only", "thenonly"}, {"in front of", "pap000001"}};
  for (const auto& [english, id] : phrases)
    EXPECT_EQ(db().Scalar("select prepid from phrase where eword = ?", {english}).AsText(), id) << english;
  // These two need only to exist, since "able to" carries an empty id.
  for (const char* english : {"in order to", "able to"})
    EXPECT_GT(db().Scalar("select count(*) from phrase where eword = ?", {english}).AsInt(), 0) << english;
}

TEST_F(ShippedDictionaryTest, AbbreviationsLettersAndHeldTokensHaveReadings) {
  std::vector<std::string> needed{"mr", "mrs",   "dr", "st",  "etc",      "well",
                                  "ok", "sorry", "no", "yes", "of course"};
  // Every single letter from a to z needs an appint reading, along with the abbreviations and held
  // tokens.
  for (char letter = 'a'; letter <= 'z'; ++letter) needed.push_back(std::string(1, letter));
  for (const auto& eword : needed)
    EXPECT_FALSE(db().Scalar("select tword from appint where eword = ?", {eword}).AsText().empty()) << eword;
}

TEST_F(ShippedDictionaryTest, VerbListsHoldWeatherAndVerbTakingVerbs) {
  const auto rain = VerbWordId("rain");
  ASSERT_TRUE(rain);
  // Both lists are keyed by the first verb row's wordid, so a list entry under another wordid of
  // the same word does not count.
  EXPECT_GT(db().Scalar("select count(*) from natverb where wordid = ?", {*rain}).AsInt(), 0);
  const auto like = VerbWordId("like");
  ASSERT_TRUE(like);
  EXPECT_GT(db().Scalar("select count(*) from resverb where wordid = ?", {*like}).AsInt(), 0);
}

TEST_F(ShippedDictionaryTest, FormsShowingSeveralTensesLeaveTheTenseToTheClause) {
  // Tense 9 is required only on the vid 1 row, and Scalar reads the first such row.
  for (const char* form : {"put", "cut", "hit", "set", "let", "come", "read", "run"})
    EXPECT_EQ(db().Scalar("select tense from word where eword = ? and vid = 1", {form}).AsInt(), 9) << form;
}

// A rule that asks one of these classes was written for exactly these words: a word added to one
// (never to the negator, say) changes every rule that asks it, so it comes with its own rule.
TEST_F(ShippedDictionaryTest, NarrowClassesHoldTheWordsTheirRulesWereWrittenFor) {
  // Both lists are sorted before they are compared, so order does not matter, but any extra or
  // missing member fails. The message names the first expected word.
  const Lexicon& lexicon = dictionary().WordLexicon();
  const std::pair<WordClass, std::vector<std::string>> classes[] = {
      {WordClass::InfinitiveMarker, {"to"}},
      {WordClass::IndefiniteArticle, {"a", "an"}},
      {WordClass::AdditiveCoordinator, {"and"}},
      {WordClass::Concessive, {"although", "though"}},
      {WordClass::EveryPerson, {"everyone", "everybody"}},
      {WordClass::RequestMarker, {"please"}},
      {WordClass::PossessiveMarker, {"s"}}};
  for (const auto& [wordClass, words] : classes) {
    std::vector<std::string> members = lexicon.Members(wordClass);
    std::sort(members.begin(), members.end());
    std::vector<std::string> expected = words;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(members, expected) << words.front();
  }
}

}  // namespace
}  // namespace orunel::testing
