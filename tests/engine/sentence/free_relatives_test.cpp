// Free relatives on rows built by hand: "whoever"/"whatever" (or a pronoun head before "who") and
// the clause after it, as the subject up to the main verb group or as the object after the main
// verb; and the sentences that hold none. The translation runs the clause as a relative clause whose verb is
// the participial noun and puts its held Tamil in the clause's place.
#include "engine/sentence/clauses/free_relatives.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clause/marks.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/sentence/looked_up_rows.h"
#include "engine/support/shipped_lexicon.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {
namespace {

std::optional<FreeRelative> Find(const std::vector<std::string>& rows) {
  const LookedUp looked = Rows(rows);
  return FindFreeRelative(ShippedDictionaryLexicon(), looked.call.WordAttributes, looked.call.WordRowCount);
}

// word vid nid evid pid oid tense
const char* const kWhoever = "whoever 0 7 0 0 0 0";
const char* const kWhatever = "whatever 0 8 2 0 0 0";
const char* const kComes = "comes 1 0 0 0 0 0";
const char* const kFirst = "first 0 0 0 0 2 0";
const char* const kWill = "will 0 0 0 0 0 0";
const char* const kGet = "get 1 0 0 0 0 0";
const char* const kA = "a 0 0 0 0 0 0";
const char* const kPrize = "prize 0 8 2 0 0 0";
const char* const kYou = "you 0 3 0 0 1 0";
const char* const kWant = "want 1 0 0 0 0 0";
const char* const kEat = "eat 1 0 0 0 0 0";
const char* const kCan = "can 0 0 0 0 0 0";

TEST(FreeRelativesTest, TheClauseIsTheSubjectUpToTheMainVerbOrTheObjectToTheEnd) {
  // Whoever comes first will get a prize.
  std::optional<FreeRelative> found = Find({kWhoever, kComes, kFirst, kWill, kGet, kA, kPrize});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Before, "");
  EXPECT_EQ(found->Clause, "comes first");
  EXPECT_EQ(found->After, "will get a prize");
  EXPECT_EQ(found->Noun, ParticipialNoun::Person);
  // You can eat whatever you want.
  found = Find({kYou, kCan, kEat, kWhatever, kYou, kWant});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Before, "you can eat");
  EXPECT_EQ(found->Clause, "you want");
  EXPECT_EQ(found->After, "");
  EXPECT_EQ(found->Noun, ParticipialNoun::ThingObject);
}

// A pronoun or "one" before "who" opening the sentence stands for the people the clause names,
// one or many as the head's number says.
TEST(FreeRelativesTest, APronounHeadBeforeWhoIsTheFreeRelativeOfItsNumber) {
  struct Case {
    std::vector<std::string> rows;
    const char* clause;
    const char* after;
    ParticipialNoun noun;
  };
  const char* const kWho = "who 0 0 0 0 0 0";
  const char* const kCame = "came 1 0 0 0 0 2";
  const char* const kIs = "is 5 0 0 0 0 0";
  const Case cases[] = {
      // Those who work hard will succeed.
      {{"those 0 0 0 0 0 0", kWho, "work 1 0 0 0 0 0", "hard 0 0 0 0 2 0", kWill, "succeed 1 0 0 0 0 0"},
       "work hard",
       "will succeed",
       ParticipialNoun::People},
      // The one who came yesterday is my friend.
      {{"the 0 0 0 0 0 0", "one 0 0 0 0 0 0", kWho, kCame, "yesterday 0 0 0 0 3 0", kIs, "my 0 0 0 0 0 0",
        "friend 0 8 1 0 0 0"},
       "came yesterday",
       "is my friend",
       ParticipialNoun::Person},
      // She who hesitates is lost.
      {{"she 0 6 0 0 1 0", kWho, "hesitates 1 0 0 0 0 0", kIs, "lost 0 0 0 0 2 0"},
       "hesitates",
       "is lost",
       ParticipialNoun::Person},
      // Anyone who comes will get a prize.
      {{"anyone 0 7 0 0 0 0", kWho, kComes, kWill, kGet, kA, kPrize},
       "comes",
       "will get a prize",
       ParticipialNoun::Person},
  };
  for (const Case& c : cases) {
    const std::optional<FreeRelative> found = Find(c.rows);
    ASSERT_TRUE(found) << c.clause;
    EXPECT_EQ(found->Before, "");
    EXPECT_EQ(found->Clause, c.clause);
    EXPECT_EQ(found->After, c.after);
    EXPECT_EQ(found->Noun, c.noun) << c.clause;
  }
}

TEST(FreeRelativesTest, ElsewhereOrWithoutAClauseItKeepsItsReading) {
  const std::vector<std::vector<std::string>> none = {
      // No main verb after a subject clause.
      {kWhoever, kComes, kFirst},
      // No verb in the clause's first words.
      {kWhatever, kA, kPrize},
      // After a preposition (give it to whoever asks).
      {kYou, kCan, kGet, "it 0 8 0 0 1 0", "to 0 0 0 1 0 0", kWhoever, kComes},
      // After a verb whose object takes an implied "for" (help whoever comes: உதவு takes the dative).
      {"we 0 2 0 0 1 0", kWill, "help 1 0 0 0 0 0 0 241", kWhoever, kComes},
      // A head before "that" may be a thing (the one that broke is mine).
      {"the 0 0 0 0 0 0", "one 0 0 0 0 0 0", "that 0 0 0 0 0 0", "broke 1 0 0 0 0 2", "is 5 0 0 0 0 0",
       "mine 0 0 0 0 0 0"},
      // "whose" opens its own noun (those whose houses burned left).
      {"those 0 0 0 0 0 0", "whose 0 0 0 0 0 0", "houses 0 8 1 0 0 0", "burned 1 0 0 0 0 2",
       "left 1 0 0 0 0 2"},
      // No main verb after the clause (those who came early).
      {"those 0 0 0 0 0 0", "who 0 0 0 0 0 0", "came 1 0 0 0 0 2", "early 0 0 0 0 2 0"},
      // The head past the sentence's opening (i know those who came).
      {"i 0 1 0 0 1 0", "know 1 0 0 0 0 0", "those 0 0 0 0 0 0", "who 0 0 0 0 0 0", "came 1 0 0 0 0 2"},
  };
  for (const auto& rows : none) {
    std::string text;
    for (const std::string& row : rows) text += row.substr(0, row.find(' ')) + " ";
    EXPECT_FALSE(Find(rows)) << text;
  }
}

// Rows a free relative is looked for in, and what it holds: the main clause's words before it,
// the clause and the words after it; before is nullptr where none is found.
struct FoundCase {
  std::vector<std::string> rows;
  const char* before;
  const char* clause;
  const char* after;
};

void ExpectEachFound(const std::vector<FoundCase>& cases, ParticipialNoun noun, bool asksYesOrNo) {
  for (const FoundCase& c : cases) {
    std::string text;
    for (const std::string& row : c.rows) text += row.substr(0, row.find(' ')) + " ";
    const std::optional<FreeRelative> found = Find(c.rows);
    if (!c.before) {
      EXPECT_FALSE(found) << text;
      continue;
    }
    ASSERT_TRUE(found) << text;
    EXPECT_EQ(found->Before, c.before) << text;
    EXPECT_EQ(found->Clause, c.clause) << text;
    EXPECT_EQ(found->After, c.after) << text;
    EXPECT_EQ(found->Noun, noun) << text;
    EXPECT_EQ(found->AsksYesOrNo, asksYesOrNo) << text;
  }
}

const char* const kWhat = "what 0 0 0 0 0 0";
const char* const kHe = "he 0 3 0 0 1 0";
const char* const kWants = "wants 1 0 0 0 0 0";

// "what" after give, bring, buy, send or do, next to the verb or after the person given to, is
// the thing the clause names; after tell, ask, show or know it stays a question put inside the
// sentence (show me what you bought: நீ என்ன வாங்கினாய் என்று).
TEST(FreeRelativesTest, WhatAfterAVerbOfGivingIsTheThingGiven) {
  const char* const kHim = "him 0 3 0 0 1 0";
  ExpectEachFound(
      {
          {{"give 1 0 0 0 0 0", kHim, kWhat, kHe, kWants}, "give him", "he wants", ""},
          {{"give 1 0 0 0 0 0", "to 0 0 0 1 0 0", kHim, kWhat, kHe, kWants}, "give to him", "he wants", ""},
          {{"do 1 0 0 0 0 0", kWhat, kYou, kWant}, "do", "you want", ""},
          {{"she 0 3 0 0 1 0", "bought 1 0 0 0 0 0", kWhat, kHe, kWants}, "she bought", "he wants", ""},
          {{"show 1 0 0 0 0 0", "me 0 1 0 0 1 0", kWhat, kYou, "bought 1 0 0 0 0 0"},
           nullptr,
           nullptr,
           nullptr},
          {{"ask 1 0 0 0 0 0", "her 0 3 0 0 1 0", kWhat, "she 0 3 0 0 1 0", kWants},
           nullptr,
           nullptr,
           nullptr},
          {{"i 0 1 0 0 1 0", "know 1 0 0 0 0 0", kWhat, kHe, kWants}, nullptr, nullptr, nullptr},
          {{kWhat, "did 0 0 0 0 0 0", kYou, "buy 1 0 0 0 0 0"}, nullptr, nullptr, nullptr},
      },
      ParticipialNoun::ThingObject, false);
}

// "what" after a subject and "be" is the thing the subject is: the participial noun with no case
// (இது அவன் விரும்புவது). Opening a question, "be" asks about a clause put inside it.
TEST(FreeRelativesTest, WhatAfterASubjectAndBeIsTheThingItIs) {
  const char* const kIs = "is 5 0 0 0 0 0";
  ExpectEachFound(
      {
          {{"this 0 0 0 0 0 0", kIs, kWhat, kHe, kWants}, "this is", "he wants", ""},
          {{"happiness 0 8 2 0 0 0", kIs, kWhat, kYou, kWant}, "happiness is", "you want", ""},
          {{kIs, kWhat, kHe, "said 1 0 0 0 0 1", "true 0 0 0 0 2 0"}, nullptr, nullptr, nullptr},
          {{"where 0 0 0 0 5 0", kIs, kWhat, kYou, kWant}, nullptr, nullptr, nullptr},
      },
      ParticipialNoun::Thing, false);
}

// "whether" opening the sentence before its clause, the clause's alternatives and the main verb
// group: the clause is the subject and asks inside the sentence. Its own infinitive is no main
// verb, and without a main verb it stays the question it is.
TEST(FreeRelativesTest, AWhetherClauseBeforeTheMainVerbIsItsSubject) {
  const char* const kWhether = "whether 0 0 0 0 0 0";
  const char* const kOr = "or 0 0 0 0 0 0";
  const char* const kShe = "she 0 6 0 0 1 0";
  ExpectEachFound(
      {
          {{kWhether, kShe, "sings 1 0 0 0 0 0", kOr, "dances 1 0 0 0 0 0", "depends 1 0 0 0 0 0",
            "on 0 0 0 1 0 0", "music 0 8 2 0 0 0"},
           "",
           "whether she sings or dances",
           "depends on music"},
          {{kWhether, "it 0 8 0 0 1 0", "rains 1 0 0 0 0 0", kOr, "not 6 0 0 0 0 0", "does 1 0 0 0 0 0",
            "not 6 0 0 0 0 0", "matter 1 0 0 0 0 0"},
           "",
           "whether it rains or not",
           "does not matter"},
          {{kWhether, kShe, "came 1 0 0 0 0 1", "home 0 8 2 0 0 0"}, nullptr, nullptr, nullptr},
          {{kWhether, "this 0 0 0 0 0 0", "was 5 0 0 0 0 1", "right 0 0 0 0 2 0", "to 0 0 0 0 0 0",
            "do 1 0 0 0 0 0"},
           nullptr,
           nullptr,
           nullptr},
      },
      ParticipialNoun::Thing, true);
}

// The halves translator of a test: records each text and the flag the clause was given, and
// answers with a Tamil stand-in.
class RecordingHalves : public HalfTranslator {
 public:
  explicit RecordingHalves(const ClauseFlags& flags) : flags_(flags) {}
  std::string TranslateHalf(const std::string& text, int, const std::string&, int) override {
    texts.push_back(text);
    nouns.push_back(flags_.Participial);
    return texts.size() == 1 ? "NOUN" : "MAIN";
  }
  std::vector<std::string> texts;
  std::vector<ParticipialNoun> nouns;

 private:
  const ClauseFlags& flags_;
};

TEST(FreeRelativesTest, TheClauseIsTranslatedAsItsNounAndHeldInItsPlace) {
  ClauseFlags flags;
  RecordingHalves halves(flags);
  SentenceBuffers buffers;
  buffers.HeldParts = {"earlier passage"};
  const FreeRelative relative{"you can eat", "you want", "", ParticipialNoun::ThingObject};
  EXPECT_EQ(TranslateFreeRelative(relative, halves, buffers, flags), "MAIN");
  ASSERT_EQ(halves.texts.size(), 2u);
  EXPECT_EQ(halves.texts[0], OpeningWith(ClauseMark::Relative) + "you want");
  EXPECT_EQ(halves.nouns[0], ParticipialNoun::ThingObject);
  EXPECT_EQ(halves.nouns[1], ParticipialNoun::None) << "the main clause's verb is no participial noun";
  EXPECT_EQ(flags.RelativeClause, 0);
  ASSERT_EQ(buffers.HeldParts.size(), 2u);
  EXPECT_EQ(buffers.HeldParts[1], "NOUN");
  EXPECT_TRUE(buffers.RelativeParts.empty()) << "the noun is no adjective of a noun after it";
  EXPECT_EQ(halves.texts[1], "you can eat " + std::string(kPassagePrefix) + "00001");
}

// A yes-no clause is translated as the question it asks, no participial noun, and held named with
// என்பது as the main clause's subject.
TEST(FreeRelativesTest, AYesNoClauseIsHeldAsTheQuestionItAsks) {
  ClauseFlags flags;
  RecordingHalves halves(flags);
  SentenceBuffers buffers;
  FreeRelative relative{"", "whether she sings", "depends on music", ParticipialNoun::Thing};
  relative.AsksYesOrNo = true;
  EXPECT_EQ(TranslateFreeRelative(relative, halves, buffers, flags), "MAIN");
  ASSERT_EQ(halves.texts.size(), 2u);
  EXPECT_EQ(halves.texts[0], "whether she sings");
  EXPECT_EQ(halves.nouns[0], ParticipialNoun::None);
  ASSERT_EQ(buffers.HeldParts.size(), 1u);
  EXPECT_EQ(buffers.HeldParts[0], "NOUN " + UnicodeToTam("என்பது").value_or(""));
  EXPECT_EQ(halves.texts[1], std::string(kPassagePrefix) + "00000 depends on music");
}

}  // namespace
}  // namespace orunel::testing
