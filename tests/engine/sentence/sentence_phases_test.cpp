// The phases of a sentence after its words are looked up, each on rows built by hand: the
// verb/noun decision, implied prepositions and clause connectors (the mood phase and the cut
// into constituents have mood_test.cpp and simple_clause_test.cpp).
#include <gtest/gtest.h>

#include "engine/sentence/clauses/clause_connectors.h"
#include "engine/sentence/looked_up_rows.h"
#include "engine/sentence/output/compound_sentences.h"
#include "engine/sentence/rows/implied_prepositions.h"
#include "engine/sentence/rows/mood.h"
#include "engine/sentence/rows/verb_noun_ambiguity.h"
#include "engine/support/marked_words.h"
#include "engine/support/scripted_host.h"
#include "engine/support/shipped_lexicon.h"
#include "tamil/tam_literal.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {
namespace {

// The verb/noun pass on rows whose flagged indexes are given, holding nouns as "Temp" tokens.
struct VerbNounRun : WordHolder {
  // The looked-up rows the pass works on: the word list and the call whose attribute table,
  // verb/noun flags and plain-verb count the pass reads and rewrites in place.
  LookedUp rows;
  // Every word the pass handed to HoldWord, in call order; a word's index here is the number in
  // its token.
  std::vector<std::string> held;
  // Records each question the pass asks and gives the scripted yes/no answers; the tests below
  // treat an empty answer list as a "no".
  ScriptedHost host;

  // Each index in flagged must name a row that Rows built, because the flag vector is indexed
  // without a bounds check; plainVerbs presets PlainVerbCount so a test can see how much the pass
  // adds to it.
  VerbNounRun(const std::vector<std::string>& wordRows, std::vector<int> flagged, int plainVerbs = 0)
      : rows(Rows(wordRows)) {
    for (int r : flagged) rows.call.VerbNounFlags[static_cast<size_t>(r)] = true;
    rows.call.PlainVerbCount = plainVerbs;
  }
  // Pushes first and then numbers from the new size, so the first held word becomes
  // "\x01Temp00000" and the second "\x01Temp00001", which are the tokens the tests expect in the
  // rows.
  std::string HoldWord(const std::string& word) override {
    held.push_back(word);
    return "\x01Temp0000" + std::to_string(held.size() - 1);
  }
  // OGAmb 0 lets the pass decide on its own, and 1 makes it ask the host. The sentence text is the
  // one the question strings quote, with a period added after it.
  void Run(int OGAmb, Mood mood = Mood::Statement) {
    const std::string sentence = "the sentence";
    ResolveVerbNounAmbiguity(ShippedDictionaryLexicon(), rows.call, rows.words,
                             {sentence, OGAmb, mood, *this}, host);
  }
  const WordAttributeTable& attrs() const { return rows.call.WordAttributes; }
  // A flag still set after Run means the row was kept or held as a noun. A cleared flag means it
  // was settled as a verb.
  bool flagged(int r) const { return rows.call.VerbNounFlags[static_cast<size_t>(r)]; }
};

// The expected text must match the host's question byte for byte, including the two blanks before
// "a verb".
std::string VerbQuestion(const std::string& word) {
  return "yes/no: In the Sentence 'the sentence.'  Is the Word '" + word + "'  a verb";
}
// This is the noun form of the question. It differs from VerbQuestion in its ending, " a Noun",
// with a capital N.
std::string NounQuestion(const std::string& word) {
  return "yes/no: In the Sentence 'the sentence.'  Is the Word '" + word + "'  a Noun";
}

// With an article in front, the flagged "book" is held under a token without a question. The token
// replaces the word both in the word list and in the row's word cell.
TEST(VerbNounAmbiguityTest, AWordAfterAnArticleIsHeldAsANoun) {
  VerbNounRun run({"the 0 0 0 0 0 0", "book 1 0 0 0 0 0 0 544", "is 5 0 0 0 0 0", "red 0 0 0 0 2 0"}, {1});
  run.Run(0);
  EXPECT_EQ(run.held, std::vector<std::string>{"book"});
  EXPECT_EQ(run.rows.words[1], "\x01Temp00000");
  const auto& row = run.attrs().GetRow(1);
  EXPECT_EQ(row[kAttrWord], "\x01Temp00000");
  // Columns 6 and those after 8 are left out, so only the code columns the pass is expected to set
  // are pinned.
  const std::vector<std::string> codes = {row[1], row[2], row[3], row[4], row[5], row[7], row[8]};
  EXPECT_EQ(codes, (std::vector<std::string>{"0", "8", "2", "0", "0", "0", "0"}));
  EXPECT_TRUE(run.flagged(1)) << "a noun keeps its flag";
  EXPECT_TRUE(run.host.questions.empty());
}

// The flagged word stands first and has no article before it, so the pass settles it as a verb:
// the flag is cleared, vid and nid are rewritten, and PlainVerbCount goes from the preset 0 to 1.
TEST(VerbNounAmbiguityTest, ABaseFormOpeningTheSentenceIsSettledAsAVerb) {
  VerbNounRun run({"book 1 3 0 0 0 0 0 544", "the 0 0 0 0 0 0", "tickets 0 8 2 0 0 0"}, {0});
  run.Run(0);
  EXPECT_FALSE(run.flagged(0));
  EXPECT_EQ(run.attrs().Text(0, kAttrVid), "1");
  EXPECT_EQ(run.attrs().Text(0, kAttrNid), "0");
  EXPECT_EQ(run.rows.call.PlainVerbCount, 1);
  EXPECT_TRUE(run.held.empty());
}

// The same rows are run three times. With OGAmb 0 the system holds "walk" as a noun silently. With
// OGAmb 1 it asks once, and a missing answer leaves the noun choice standing. A "yes" keeps the
// word a verb and clears its flag.
TEST(VerbNounAmbiguityTest, BeforeAVerbTheSystemTakesANounAndTheUserIsAsked) {
  const std::vector<std::string> wordRows = {"walk 1 0 0 0 0 0 0 603", "is 5 0 0 0 0 0", "good 0 0 0 0 2 0"};
  VerbNounRun system(wordRows, {0});
  system.Run(0);
  EXPECT_EQ(system.held, std::vector<std::string>{"walk"});
  EXPECT_TRUE(system.host.questions.empty());

  VerbNounRun userNo(wordRows, {0});
  userNo.Run(1);
  EXPECT_EQ(userNo.host.questions, std::vector<std::string>{VerbQuestion("walk")});
  EXPECT_EQ(userNo.held, std::vector<std::string>{"walk"});

  VerbNounRun userYes(wordRows, {0});
  userYes.host.yesNoAnswers = {true};
  userYes.Run(1);
  EXPECT_TRUE(userYes.held.empty());
  EXPECT_FALSE(userYes.flagged(0));
}

// The participle is asked about with the noun question, not the verb question. A "yes" holds it,
// and only one question is recorded.
TEST(VerbNounAmbiguityTest, APresentParticipleAfterAnArticleIsAskedAboutOnce) {
  VerbNounRun run({"the 0 0 0 0 0 0", "running 2 0 0 0 0 3", "is 5 0 0 0 0 0"}, {1});
  run.host.yesNoAnswers = {true};
  run.Run(1);
  EXPECT_EQ(run.host.questions, std::vector<std::string>{NounQuestion("running")});
  EXPECT_EQ(run.held, std::vector<std::string>{"running"});
}

TEST(VerbNounAmbiguityTest, AfterTheAbilityPhraseAWordIsNoNoun) {
  // The ability phrase's mark and "is", then a flagged base form: the "is" is no main verb, so the
  // word stays a verb.
  VerbNounRun run(
      {"he 0 5 0 0 1 0", WithMarks("oable 0 0 0 0 0 0"), "is 5 0 0 0 0 0", "walk 1 0 0 0 0 0 0 603"}, {3});
  // OGAmb 0, so no question can come up here; the outcome depends only on the ability mark before
  // "is".
  run.Run(0);
  EXPECT_TRUE(run.held.empty());
  EXPECT_FALSE(run.flagged(3));
}

// Each case pairs a code with the next word and gives the expected preposition. " 6", "06" and ""
// find nothing where "6" finds "to", so the code is matched as exact text. A next word of "there",
// "here", "To", an empty word, or the preposition itself leaves nothing to insert.
TEST(ExpectedPrepositionTest, ByWordIdAndNextWord) {
  const struct {
    const char* code;
    const char* next;
    const char* preposition;
  } cases[] = {
      {"6", "home", "to"},   {"3", "home", "to"},   {"55673", "x", "to"},  {"603", "x", "to"},
      {"4626", "x", "to"},   {"3013", "x", "to"},   {"1060", "x", "in"},   {"4814", "x", "in"},
      {"2118", "x", "in"},   {"3296", "x", "ofor"}, {"2549", "x", "ofor"}, {"3218", "x", "ofor"},
      {"2369", "x", "ofor"}, {"2328", "x", "ofor"}, {"3267", "x", "ofor"}, {"497", "x", "as"},
      {"6", "", ""},         {"6", "there", ""},    {"6", "here", ""},     {"6", "To", ""},
      {"1060", "in", ""},    {" 6", "home", ""},    {"06", "home", ""},    {"", "home", ""},
      {"7", "home", ""},
  };
  // The expected value goes through WithMarks as well, because some prepositions, such as "ofor",
  // come back as marked words.
  for (const auto& c : cases)
    EXPECT_EQ(ExpectedPreposition(ShippedDictionaryLexicon(), c.code, c.next), WithMarks(c.preposition))
        << c.code << " " << c.next;
}

// Runs the insertion pass and then checks that the rows moved with the words. The row count must
// equal the new word count, and each filled word cell must hold the word at its index. Empty cells
// are skipped because a row built from a bare word such as "5:30" may have no cell text.
std::vector<std::string> WordsAfterGrouping(const std::vector<std::string>& wordRows) {
  LookedUp rows = Rows(wordRows);
  InsertImpliedPrepositions(ShippedDictionaryLexicon(), rows.call, rows.words);
  EXPECT_EQ(rows.call.WordRowCount, static_cast<int>(rows.words.size()));
  for (int r = 0; r < rows.call.WordRowCount; ++r) {
    const std::string& cell = rows.call.WordAttributes.Text(r, kAttrWord);
    if (!cell.empty()) {
      EXPECT_EQ(cell, rows.words[static_cast<size_t>(r)]);
    }
  }
  return rows.words;
}

// The cases below cover insertion, a "to" that is already there, a blocking "here", a verb with
// nothing after it, a number after the verb, and the marked "oto" before the first object of a
// double-object verb.
TEST(ImpliedPrepositionTest, ListedVerbsAndDoubleObjects) {
  using W = std::vector<std::string>;
  EXPECT_EQ(WordsAfterGrouping({"go 1 0 0 0 0 0 0 6", "home 0 8 2 0 0 0 0 700"}), (W{"go", "to", "home"}));
  EXPECT_EQ(WordsAfterGrouping({"go 1 0 0 0 0 0 0 6", "to 0 0 0 1 0 0", "school 0 8 2 0 0 0"}),
            (W{"go", "to", "school"}));
  EXPECT_EQ(WordsAfterGrouping({"come 1 0 0 0 0 9 0 3", "here 0 0 0 0 3 0"}), (W{"come", "here"}));
  EXPECT_EQ(WordsAfterGrouping({"he 0 5 0 0 1 0", "went 1 0 0 0 0 1 0 6"}), (W{"he", "went"}));
  EXPECT_EQ(WordsAfterGrouping({"he 0 5 0 0 1 0", "went 1 0 0 0 0 1 0 6", "42 0 8 3 0 0 2"}),
            (W{"he", "went", "42"}));
  EXPECT_EQ(
      WordsAfterGrouping({"give 1 0 0 0 0 0 0 40", "him 0 5 0 0 1 0", "the 0 0 0 0 0 0", "book 0 8 2 0 0 0"}),
      WithMarks(W{"give", "oto", "him", "the", "book"}));
  // Two listed verbs: the second moves by one when "to" goes in after the first.
  EXPECT_EQ(WordsAfterGrouping({"i 0 1 0 0 1 0", "went 1 0 0 0 0 1 0 6", "home 0 8 2 0 0 0",
                                "and 0 0 0 0 0 0", "stayed 1 0 0 0 0 1 0 1060", "house 0 8 2 0 0 0"}),
            (W{"i", "went", "to", "home", "and", "stayed", "in", "house"}));
  // An unfilled row after the verb blocks it.
  EXPECT_EQ(WordsAfterGrouping({"i 0 1 0 0 1 0", "went 1 0 0 0 0 1 0 6", "5:30"}), (W{"i", "went", "5:30"}));
}

// The connector search runs over every row given, with the row count taken from the input size.
ConnectorSplit Split(const std::vector<std::string>& wordRows) {
  LookedUp rows = Rows(wordRows);
  return FindConnector(ShippedDictionaryLexicon(), rows.call.WordAttributes,
                       static_cast<int>(wordRows.size()));
}

// A connector with nothing after it, an "and" between two noun phrases, and an "and" after "which"
// are all not compound. The later cases pin the word chosen, its row index and the flags
// FindConnector sets.
TEST(ClauseConnectorTest, SimpleAndCompoundSentences) {
  const auto he = "he 0 5 0 0 1 0";
  const auto came = "came 1 0 0 0 0 1";
  EXPECT_FALSE(Split({he, came, "before 0 0 0 1 0 0"}).Compound);
  EXPECT_FALSE(Split({"the 0 0 0 0 0 0", "boy 0 5 0 0 0 0", "and 0 0 0 0 0 0", "the 0 0 0 0 0 0",
                      "girl 0 6 0 0 0 0", came})
                   .Compound);
  EXPECT_FALSE(Split({"which 0 0 0 0 5 0", "and 0 0 0 0 0 0", "man 0 5 0 0 0 0", came}).Compound);

  const ConnectorSplit soThat =
      Split({he, "is 5 0 0 0 0 0", "so 0 0 0 0 0 0", "tall 0 0 0 0 2 0", "that 0 8 2 0 0 0", he,
             "can 1 0 1 0 0 5", "touch 1 0 0 0 0 0", "the 0 0 0 0 0 0", "roof 0 8 2 0 0 0"});
  // "so" earlier in the clause makes the "that" at row 4 a result clause, which the compound
  // branch later joins with the Athanaal link.
  EXPECT_TRUE(soThat.Compound);
  EXPECT_EQ(soThat.Word, "that");
  EXPECT_EQ(soThat.Position, 4);
  EXPECT_TRUE(soThat.ResultThat);

  // A comma made "if he comes and i will go": "if" has no verb before it and is dropped.
  const ConnectorSplit ifAnd = Split({"if 0 0 0 0 0 0", he, "comes 1 0 0 0 0 0 1", "and 0 0 0 0 0 0",
                                      "i 0 1 0 0 1 0", "will 1 0 2 0 0 4", "go 1 0 0 0 0 0"});
  EXPECT_TRUE(ifAnd.Compound);
  EXPECT_EQ(ifAnd.Word, "and");
  EXPECT_EQ(ifAnd.Position, 3);

  const ConnectorSplit what =
      Split({"i 0 1 0 0 1 0", "know 1 0 0 0 0 0", "what 0 0 0 0 5 0", he, "wants 1 0 0 0 0 0 1"});
  // After "what" come a subject and a verb, so WhSplit is set. After "when" there is only a noun
  // phrase, so the sentence is compound without WhSplit.
  EXPECT_TRUE(what.Compound);
  EXPECT_TRUE(what.WhSplit);
  const ConnectorSplit when = Split(
      {"tell 1 0 0 0 0 0", "me 0 1 0 0 1 0", "when 0 0 0 0 5 0", "the 0 0 0 0 0 0", "train 0 8 2 0 0 0"});
  EXPECT_TRUE(when.Compound);
  EXPECT_FALSE(when.WhSplit);

  const ConnectorSplit andAnd =
      Split({he, came, "and 0 0 0 0 0 0", "went 1 0 0 0 0 1", "and 0 0 0 0 0 0", "slept 1 0 0 0 0 1"});
  // With two "and"s, the split is at the first one, row 2. The verb recorded is "slept", the one
  // after the second "and".
  EXPECT_EQ(andAnd.Position, 2);
  EXPECT_EQ(andAnd.VerbAfterConnector, "slept");
}

TEST(ClauseConnectorTest, UnfilledRowsAndConnectorsUpToTheEndAreReadSafely) {
  // "i know that at 5:30 pm": the time took its "pm", so the last row is empty and counts as a verb.
  const ConnectorSplit time = Split({"i 0 1 0 0 1 0", "know 1 0 0 0 0 0", "that 0 8 2 0 0 0",
                                     "at 0 0 0 1 0 0", "tmp00000 0 8 0 0 0 0", "pm"});
  EXPECT_TRUE(time.Compound);
  EXPECT_EQ(time.Word, "that");
  // Every row but the last a connector: the removal pass reads the slot after the last one.
  const ConnectorSplit many =
      Split({"and 0 0 0 0 0 0", "or 0 0 0 0 0 0", "but 0 0 0 0 0 0", "came 1 0 0 0 0 1"});
  EXPECT_FALSE(many.Compound);
}

}  // namespace
}  // namespace orunel::testing

namespace orunel::testing {
namespace {

// The compound branch with a stand-in for the two recursive calls: each call is recorded and
// answers its text in brackets.
struct CompoundRun : HalfTranslator {
  // Holds one TranslateHalf call's arguments. The defaulted == lets a whole call list be compared
  // at once.
  struct Call {
    std::string text;
    int subClause;
    std::string connector;
    int rightConjunct;
    bool operator==(const Call&) const = default;
  };
  // The calls in the order TranslateCompound made them, so a test can read which half was
  // translated first.
  std::vector<Call> calls;
  // Passed into TranslateCompound together with subjectAntecedent, which can rewrite it. The
  // relative-clause test checks that it grows from "this" to "this boy".
  std::string subjectText = "this";
  bool subjectAntecedent = true;
  std::string answer;  // what every call answers instead of its text in brackets, when set

  // Returning the text in brackets lets the expected output show where each half and the link word
  // ended up.
  std::string TranslateHalf(const std::string& text, int sub, const std::string& conn, int rc) override {
    calls.push_back({text, sub, conn, rc});
    return answer.empty() ? "[" + text + "]" : answer;
  }

  // The five rows always read "he came <connector> she went", with the connector at row 2 and a
  // row count of 5. The split is filled in by hand, so FindConnector plays no part. Only the word
  // cell of the reordered cells is set, to "boy", which the relative-clause case uses as its
  // antecedent. Link words are looked up in the shipped lexicon.
  std::string Run(const std::string& connector, bool resultThat = false, bool whSplit = false,
                  const std::string& verbAfter = "") {
    LookedUp rows = Rows({"he 0 5 0 0 1 0", "came 1 0 0 0 0 1", connector + " 0 0 0 0 0 0", "she 0 6 0 0 1 0",
                          "went 1 0 0 0 0 1"});
    ConnectorSplit split;
    split.Compound = true;
    split.Position = 2;
    split.Word = connector;
    split.ResultThat = resultThat;
    split.WhSplit = whSplit;
    split.VerbAfterConnector = verbAfter;
    ReorderedWordCells reordered{};
    reordered[kAttrWord] = "boy";
    return TranslateCompound(
        ShippedDictionaryLexicon(), rows.call.WordAttributes, 5, split, {subjectText, subjectAntecedent},
        reordered, *this,
        [](const CompoundLinkQuery& query) { return FindCompoundLink(ShippedDictionaryLexicon(), query); });
  }
};

// For each connector the table gives the half translated first, the text each half receives (some
// get "when", "howmany", "if", "evenif" or "unless" put in front), and the link word between them.
// The first call always has sub-clause 0. The second has -1, except for a reporting "that", where
// both start afresh with 0.
TEST(CompoundSentenceTest, OrderOfTheHalvesAndTheLinkWord) {
  using Call = CompoundRun::Call;
  const std::string L = "he came";
  const std::string R = "she went";
  const struct {
    std::string connector;
    bool resultThat;
    bool whSplit;
    std::vector<Call> calls;
    std::string result;
  } cases[] = {
      {"while",
       false,
       false,
       {{R, 0, "", 0}, {L, -1, "", 0}},
       "[" + R + "]" + link_words::Appozhuthu() + "[" + L + "]"},
      {"that",
       true,
       false,
       {{L, 0, "", 0}, {R, -1, "", 0}},
       "[" + L + "]" + link_words::Athanaal() + "[" + R + "]"},
      // The reporting clause has a subject of its own: it starts afresh.
      {"that",
       false,
       false,
       {{R, 0, "", 0}, {L, 0, "", 0}},
       "[" + R + "]" + link_words::Enru() + "[" + L + "]"},
      {"when",
       false,
       true,
       {{R, 0, "", 0}, {L, -1, "", 0}},
       "[" + R + "]" + link_words::Appozhuthu() + "[" + L + "]"},
      {"when",
       false,
       false,
       {{"when " + R, 0, "", 0}, {L, -1, "", 0}},
       "[when " + R + "]" + link_words::Enru() + "[" + L + "]"},
      {"howmany",
       false,
       false,
       {{"howmany " + R, 0, "", 0}, {L, -1, "", 0}},
       "[howmany " + R + "]" + link_words::Enru() + "[" + L + "]"},
      {"till",
       false,
       false,
       {{R, 0, "", 0}, {L, -1, "", 0}},
       "[" + R + "]" + link_words::AthuVarai() + "[" + L + "]"},
      {"after",
       false,
       false,
       {{R, 0, "", 0}, {L, -1, "", 0}},
       "[" + R + "]" + link_words::Pin() + "[" + L + "]"},
      {"before",
       false,
       false,
       {{R, 0, "", 0}, {L, -1, "", 0}},
       "[" + R + "]" + link_words::AtharkuMun() + "[" + L + "]"},
      {"but",
       false,
       false,
       {{L, 0, "", 0}, {R, -1, "", 0}},
       "[" + L + "]" + link_words::Aanaal() + "[" + R + "]"},
      {"hence",
       false,
       false,
       {{L, 0, "", 0}, {R, -1, "", 0}},
       "[" + L + "]" + link_words::Athanaal() + "[" + R + "]"},
      {"since",
       false,
       false,
       {{L, 0, "", 0}, {R, -1, "", 0}},
       "[" + L + "]" + link_words::Eenenraal() + "[" + R + "]"},
      {"therefore",
       false,
       false,
       {{L, 0, "", 0}, {R, -1, "", 0}},
       "[" + L + "]" + link_words::Athanaal() + "[" + R + "]"},
      {"sothat",
       false,
       false,
       {{L, 0, "", 0}, {R, -1, "", 0}},
       "[" + L + "]" + link_words::Aakaiyaal() + "[" + R + "]"},
      {"and", false, false, {{L, 0, "", 0}, {R, -1, "", 0}}, "[" + L + "] [" + R + "]"},
      {"or",
       false,
       false,
       {{L, 0, "", 0}, {R, -1, "", 0}},
       "[" + L + "]" + link_words::Allathu() + "[" + R + "]"},
      {"provided", false, false, {{"if " + R, 0, "", 0}, {L, -1, "", 0}}, "[if " + R + "] [" + L + "]"},
      {"evenif", false, false, {{"evenif " + R, 0, "", 0}, {L, -1, "", 0}}, "[evenif " + R + "] [" + L + "]"},
      {"unless", false, false, {{"unless " + R, 0, "", 0}, {L, -1, "", 0}}, "[unless " + R + "] [" + L + "]"},
      {"then",
       false,
       false,
       {{L, 0, "", 0}, {R, -1, "", 0}},
       "[" + L + "]" + link_words::Pinnar() + "[" + R + "]"},
      {"thenonly",
       false,
       false,
       {{L, 0, "", 0}, {R, -1, "", 0}},
       "[" + L + "]" + link_words::Athanpinpe() + "[" + R + "]"},
      {"otherwise",
       false,
       false,
       {{L, 0, "", 0}, {R, -1, "", 0}},
       "[" + L + "]" + link_words::Illaiyenil() + "[" + R + "]"},
  };
  // The connector goes in marked, and the results and recorded calls are compared with marks
  // removed, so the marked connectors can share one table with the plain ones.
  for (const auto& c : cases) {
    CompoundRun run;
    // A connector that is a mark ("howmany", "evenif") reaches the halves marked.
    EXPECT_EQ(WithoutMarks(run.Run(WithMarks(c.connector), c.resultThat, c.whSplit)), c.result)
        << c.connector;
    for (auto& call : run.calls) {
      call.text = WithoutMarks(call.text);
      call.connector = WithoutMarks(call.connector);
    }
    EXPECT_EQ(run.calls, c.calls) << c.connector;
  }
}

// Pins each link word to a fixed byte sequence or to the conversion of its Unicode text, so a
// change to a link word or to the converter shows here.
TEST(CompoundSentenceTest, LinkWordBytes) {
  EXPECT_EQ(link_words::Appozhuthu(), tam({32, 220, 138, 170, 240, 163, 191, 182, 32}));
  EXPECT_EQ(link_words::Athanaal(), *UnicodeToTam(" அதனால் "));
  EXPECT_EQ(link_words::Illaiyenraal(), *UnicodeToTam(" இல்லையென்றால் "));
  EXPECT_EQ(link_words::Enru(), tam({32, 226, 161, 193, 32}));
  EXPECT_EQ(link_words::AthuVarai(), tam({32, 220, 182, 32, 245, 172, 243, 32}));
  EXPECT_EQ(link_words::Pin(), tam({32, 72, 161, 32}));
  EXPECT_EQ(link_words::AtharkuMun(), tam({32, 220, 238, 159, 176, 32, 186, 161, 32}));
  EXPECT_EQ(link_words::Aanaal(), tam({32, 221, 249, 163, 153, 32}));
  EXPECT_EQ(link_words::Eenenraal(), tam({32, 227, 170, 249, 161, 248, 163, 153, 32}));
  EXPECT_EQ(link_words::Aakaiyaal(), tam({32, 221, 172, 232, 242, 163, 153, 32}));
  EXPECT_EQ(link_words::Allathu(), tam({32, 220, 153, 244, 182, 32}));
  EXPECT_EQ(link_words::Pinnar(), tam({32, 72, 161, 249, 152, 32}));
  EXPECT_EQ(link_words::Athanpinpe(), tam({32, 220, 238, 161, 72, 161, 171, 240, 32}));
  EXPECT_EQ(link_words::Illaiyenil(), tam({32, 222, 153, 172, 244, 170, 242, 81, 153, 32}));
}

// With "and", the left half carries the connector and the right half gets -1 as its last argument.
// With "or" and the verb "went", neither half gets a connector, and both pass 0.
TEST(CompoundSentenceTest, CoordinatedVerbsShareTheLeftVerbSetting) {
  CompoundRun shared;
  shared.Run("and", false, false, "she");
  EXPECT_EQ(shared.calls,
            (std::vector<CompoundRun::Call>{{"he came", 0, "and", 0}, {"she went", -1, "", -1}}));
  CompoundRun separate;
  separate.Run("or", false, false, "went");
  EXPECT_EQ(separate.calls, (std::vector<CompoundRun::Call>{{"he came", 0, "", 0}, {"she went", -1, "", 0}}));
}

// For "which", the right half starts with the subject text and the reordered word, giving "this
// boy", and that longer text is written back. Without a recorded antecedent, only the reordered
// word "boy" is put in front.
TEST(CompoundSentenceTest, TheRelativeClauseStartsWithItsAntecedent) {
  CompoundRun demonstrative;
  EXPECT_EQ(demonstrative.Run("which"), "[he came] [this boy she went]");
  EXPECT_EQ(demonstrative.subjectText, "this boy") << "the longer subject stays";
  EXPECT_EQ(demonstrative.calls[1].subClause, 0);

  CompoundRun recorded;
  recorded.subjectAntecedent = false;
  EXPECT_EQ(recorded.Run("who"), "[he came] [boy she went]");
}

// Both halves answer "Xtension", and both are dropped, so only the link word is left.
TEST(CompoundSentenceTest, TheCutOffAnswerOfAHalfNeverReachesTheOutput) {
  CompoundRun run;
  run.answer = "Xtension";
  EXPECT_EQ(run.Run("but"), link_words::Aanaal());
}

// The halves are cut at row 3 of six rows. The empty row 0 adds nothing to the left half, and the
// right half ends in a blank from row 5.
TEST(CompoundSentenceTest, HalvesKeepTheRowsOnEitherSideOfTheConnector) {
  LookedUp rows = Rows({"", "he 0 5 0 0 1 0", "came 1 0 0 0 0 1", "and 0 0 0 0 0 0", "she 0 6 0 0 1 0", "x"});
  const ClauseHalves halves = CutAtConnector(rows.call.WordAttributes, 6, 3);
  EXPECT_EQ(halves.Left, "he came") << "an empty word at the start adds nothing";
  EXPECT_EQ(halves.Right, "she ") << "an empty word later on adds a blank";
}

}  // namespace
}  // namespace orunel::testing
