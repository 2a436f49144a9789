// Every verb's Tamil root and conjugation class, run through the verb generator, give the
// first-person singular past written in verb_past_check.tsv.
#include <gtest/gtest.h>

#include "morphology/verb_generator.h"
#include "shipped_dictionary.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {
namespace {

// The generator's class and sub-class for a verb row, as word translation takes them for a verb
// with no object before it.
VerbArgs PastFirstPersonArgs(const Recordset& verbRow) {
  VerbArgs args{.Tense = VerbTense::Past, .Person = 1, .Cnt = 1, .Gender = VerbGender::Masculine};
  const long long format = verbRow.Field("NoOfformat").AsInt();
  auto flag = [&](const char* column) {
    const SqlValue value = verbRow.Field(column);
    return value.IsNull() ? 0 : static_cast<int>(value.AsInt());
  };
  if (format == 1) args.SPTrans = flag("trans");
  if (format == 2) args.Transitive = VerbClass::Strong;
  if (format == 2 || format == 3) args.SPTrans = flag("Intrans");
  return args;
}

TEST_F(ShippedDictionaryTest, EveryVerbConjugatesToItsCheckedPast) {
  const auto checks = ReadTsvRows(SourceDir() / "tests" / "data" / "verb_past_check.tsv");
  ASSERT_FALSE(checks.empty());
  ClauseFlags flags;
  VerbGenerator generator(dictionary(), flags);
  int knownGaps = 0;
  for (const auto& check : checks) {
    ASSERT_GE(check.size(), 2u);
    const std::string& english = check[0];
    // A third column "gap" marks a verb whose correct past no class of the generator gives.
    if (check.size() > 2 && check[2] == "gap") {
      ++knownGaps;
      continue;
    }
    const auto wordid = VerbWordId(english);
    ASSERT_TRUE(wordid) << english << ": no verb row with a wordid";
    // "stored": the verb's forms come from its ready stems in verbold, not from the generator.
    if (check.size() > 2 && check[2] == "stored") {
      EXPECT_GT(db().Scalar("select count(*) from verbold where Wordid = ?", {*wordid}).AsInt(), 0)
          << english;
      // A verb row of its own may only give the verb's case frame: it holds no root.
      EXPECT_EQ(
          db().Scalar("select count(*) from verb where Wordid = ? and coalesce(tword, '') <> ''", {*wordid})
              .AsInt(),
          0)
          << english;
      continue;
    }
    Recordset verbRow = db().OpenRecordset("select * from verb where Wordid = ?", {*wordid});
    ASSERT_FALSE(verbRow.Eof()) << english << ": no verb row for wordid " << *wordid;
    std::string root = verbRow.Field("tword").AsText();
    VerbArgs args = PastFirstPersonArgs(verbRow);
    const std::string past = Tamilverb(generator, root, args);
    const auto expected = UnicodeToTam(check[1]);
    ASSERT_TRUE(expected) << english << ": " << check[1];
    EXPECT_EQ(past, *expected) << english << ": generated " << TamToUnicode(past) << " " << Codes(past)
                               << ", expected " << check[1] << " " << Codes(*expected);
  }
  RecordProperty("KnownGeneratorGaps", knownGaps);
}

}  // namespace
}  // namespace orunel::testing
