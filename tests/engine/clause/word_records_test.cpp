// The record list of a constituent and the reset points of the translation context.
#include <gtest/gtest.h>

#include "engine/clause/translation_context.h"

namespace orunel {
namespace {

// The Tamil word is the English one with "-t" added, so each record differs only by its English
// word.
WordRecord Record(const std::string& eword) {
  WordRecord record;
  record.eword = eword;
  record.tword = eword + "-t";
  return record;
}

// Size counts the spare as well: one for a new list and three after two appends. The tword written
// into the spare is overwritten by the next Append, Remove(0) takes one record away, Remove(7),
// beyond the list, leaves the size alone, and Reset brings it back to just the spare.
TEST(WordRecordList, EndsInOneSpareAfterEveryAppend) {
  WordRecordList list;
  EXPECT_EQ(list.Size(), 1);
  EXPECT_EQ(list.LastAppended(), nullptr);
  list.Spare().tword = "illai";
  list.Append(Record("boy"));
  list.Append(Record("eats"));
  ASSERT_EQ(list.Size(), 3);
  EXPECT_EQ(list[0].eword, "boy");  // the append replaced what was written into the spare
  EXPECT_EQ(list.LastAppended()->eword, "eats");
  EXPECT_EQ(list[2], WordRecord{});
  list.Remove(0);
  list.Remove(7);
  EXPECT_EQ(list.Size(), 2);
  list.Reset();
  EXPECT_EQ(list.Size(), 1);
}

// The joined list holds mango, then eat, then the verb group's spare with its illai kept, then an
// empty record.
TEST(WordRecordList, VerbGroupJoinEndsWithTwoFormerSpares) {
  WordRecordList rest;
  rest.Append(Record("mango"));
  WordRecordList verbGroup;
  verbGroup.Append(Record("eat"));
  verbGroup.Spare().tword = "illai";
  const WordRecordList joined = WordRecordList::JoinRestAndVerbGroup(rest, verbGroup);
  ASSERT_EQ(joined.Size(), 4);
  EXPECT_EQ(joined[0].eword, "mango");
  EXPECT_EQ(joined[1].eword, "eat");
  EXPECT_EQ(joined[2].tword, "illai");
  EXPECT_EQ(joined[3], WordRecord{});
}

TEST(TranslationContext, SentenceStartResetsBySubClause) {
  TranslationContext context;
  context.Clause.SubjectClass = 5;
  context.Clause.FirstNounClass = 5;
  context.Clause.ByIsModal = true;
  context.Clause.LeadingWhCount = 1;
  context.Word.TheySeen = true;
  // With LeadingWhCount 1, a start at -1 clears clause fields such as ByIsModal and SubjectClass
  // but keeps Word.TheySeen.
  context.OnSentenceStart(-1);
  EXPECT_FALSE(context.Clause.ByIsModal);
  EXPECT_EQ(context.Clause.SubjectClass, 0);
  EXPECT_TRUE(context.Word.TheySeen);

  context.Clause.SubjectClass = 5;
  context.Clause.LeadingWhCount = 0;
  // With LeadingWhCount 0, a start at -1 leaves the clause untouched, while a start at 0 clears
  // the clause and the word flags alike.
  context.OnSentenceStart(-1);
  EXPECT_EQ(context.Clause.SubjectClass, 5);
  context.OnSentenceStart(0);
  EXPECT_EQ(context.Clause.SubjectClass, 0);
  EXPECT_FALSE(context.Word.TheySeen);
}

}  // namespace
}  // namespace orunel
