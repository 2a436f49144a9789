// The join of a compound sentence alone, with a stand-in for the two recursive calls and the word
// classes of a small dictionary compiled by the dictionary compiler: connectors of one meaning
// join alike, and a demonstrative subject takes the noun it stands for into a relative clause. A
// sentence the clause rules could not structure goes clause by clause in plain order.
#include "engine/sentence/output/compound_sentences.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/clause/marks.h"
#include "engine/sentence/looked_up_rows.h"
#include "engine/sentence/sentence_rules.h"
#include "engine/support/shipped_lexicon.h"
#include "platform/byte_text.h"
#include "support/fixture_dictionary.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {
namespace {

// Records each call and answers its text in brackets.
struct Halves : HalfTranslator {
  std::vector<std::string> texts;
  std::string TranslateHalf(const std::string& text, int subClause, const std::string&, int) override {
    texts.push_back(text + " @" + std::to_string(subClause));
    return "[" + text + "]";
  }
};

// The link of the connector's join kind alone, as the lexicon's connector rows name it.
CompoundLinkChooser LinksOf(const Lexicon& lexicon) {
  return [&lexicon](const CompoundLinkQuery& query) { return FindCompoundLink(lexicon, query); };
}

struct Joined {
  std::string tamil;
  std::vector<std::string> calls;
};

// "he came <connector> she went", the subject remembered as subjectText, joined with the link
// chooseLink gives (the table of join kinds alone unless the register is asked).
Joined Join(const std::string& connector, std::string subjectText = "ravi",
            const CompoundLinkChooser& chooseLink = {}) {
  static FixtureDictionary fixture("compound_sentences", WithShippedLexicon({}));
  const LookedUp rows = Rows({"he 0 5 0 0 1 0", "came 1 0 0 0 0 1", connector + " 0 0 0 0 0 0",
                              "she 0 6 0 0 1 0", "went 1 0 0 0 0 1"});
  ConnectorSplit split;
  split.Compound = true;
  split.Position = 2;
  split.Word = connector;
  ReorderedWordCells reordered{};
  reordered[kAttrWord] = "boy";
  bool subjectAntecedent = true;
  Halves halves;
  Joined joined;
  joined.tamil = TranslateCompound(fixture.dictionary().WordLexicon(), rows.call.WordAttributes, 5, split,
                                   {subjectText, subjectAntecedent}, reordered, halves,
                                   chooseLink ? chooseLink : LinksOf(fixture.dictionary().WordLexicon()));
  joined.calls = halves.texts;
  return joined;
}

TEST(CompoundJoinTest, ConnectorsOfOneMeaningJoinAlike) {
  const std::pair<const char*, const char*> alike[] = {
      {"until", "till"}, {"so", "hence"}, {"because", "since"}, {"if", "provided"}, {"else", "otherwise"}};
  for (const auto& [first, second] : alike) {
    const Joined a = Join(first);
    const Joined b = Join(second);
    EXPECT_EQ(a.tamil, b.tamil) << first << " " << second;
    EXPECT_EQ(a.calls, b.calls) << first << " " << second;
  }
  EXPECT_EQ(Join("because").calls, (std::vector<std::string>{"he came @0", "she went @-1"}));
  EXPECT_EQ(Join("because").tamil, "[he came]" + link_words::Eenenraal() + "[she went]");
  // "therefore" joins as "so" does: the cause first, then அதனால் and the result.
  EXPECT_EQ(Join("therefore").tamil, Join("so").tamil);
  EXPECT_EQ(Join("therefore").calls, (std::vector<std::string>{"he came @0", "she went @-1"}));
  EXPECT_EQ(Join("so").tamil, "[he came]" + link_words::Athanaal() + "[she went]");
}

TEST(CompoundJoinTest, ADemonstrativeSubjectTakesItsNounIntoTheRelativeClause) {
  for (const char* demonstrative : {"this", "that", "these", "those"})
    EXPECT_EQ(Join("which", demonstrative).calls[1], std::string(demonstrative) + " boy she went @0");
  EXPECT_EQ(Join("who", "ravi").calls[1], "ravi she went @0") << "a name stands for itself";
  EXPECT_EQ(Join("who", "it").calls[1], "it she went @0");
}

// "if he came what she went": the question word after an opening condition asks the main clause;
// with no condition before it, the clause it opens is reported (என்று) and stands first.
TEST(CompoundJoinTest, AQuestionWordAfterAnOpeningConditionAsksTheMainClause) {
  static FixtureDictionary fixture("compound_condition_question", WithShippedLexicon({}));
  for (const bool condition : {true, false}) {
    const std::string opener = condition ? "if" : "then";
    const LookedUp rows = Rows({opener + " 0 0 0 0 0 0", "he 0 5 0 0 1 0", "came 1 0 0 0 0 1",
                                "what 0 0 0 0 0 0", "she 0 6 0 0 1 0", "went 1 0 0 0 0 1"});
    ConnectorSplit split;
    split.Compound = true;
    split.Position = 3;
    split.Word = "what";
    split.WhSplit = true;
    bool subjectAntecedent = false;
    std::string subjectText;
    Halves halves;
    const std::string tamil = TranslateCompound(fixture.dictionary().WordLexicon(), rows.call.WordAttributes,
                                                6, split, {subjectText, subjectAntecedent}, {}, halves,
                                                LinksOf(fixture.dictionary().WordLexicon()));
    if (condition) {
      EXPECT_EQ(tamil, "[if he came] [what she went]");
      EXPECT_EQ(halves.texts, (std::vector<std::string>{"if he came @0", "what she went @0"}));
    } else {
      EXPECT_EQ(tamil, "[what she went]" + link_words::Enru() + "[then he came]");
    }
  }
}

TEST(PlainOrderTest, ClausesStandInEnglishOrderWithTheirLinks) {
  const std::string ennaal = *UnicodeToTam(" என்றால் ");
  const struct {
    std::vector<std::string> words;
    std::string tamil;
    std::vector<std::string> calls;
  } cases[] = {
      // An opening "if" leaves its clause for என்றால்; the "and" of the comma joins nothing more.
      {{"if", "you", "need", "help", "and", "call", "me"},
       "[you need help]" + ennaal + "[call me]",
       {"you need help @0", "call me @0"}},
      // An opening time keeps its mark in its clause; a plain connector puts its link between.
      {{OpeningWith(ClauseMark::When), "you", "come", "and", "please", "call", "me"},
       "[" + OpeningWith(ClauseMark::When) + " you come] [please call me]",
       {OpeningWith(ClauseMark::When) + " you come @0", "please call me @0"}},
      {{"he", "was", "ill", "but", "he", "came"},
       "[he was ill]" + link_words::Aanaal() + "[he came]",
       {"he was ill @0", "he came @0"}},
  };
  for (const auto& c : cases) {
    Halves halves;
    EXPECT_EQ(TranslatePlainOrder(ShippedDictionaryLexicon(), c.words, halves), c.tamil);
    EXPECT_EQ(halves.texts, c.calls);
  }
}

TEST(PlainOrderTest, NothingWithoutACutOrWhenAClauseIsGivenUp) {
  Halves halves;
  EXPECT_EQ(TranslatePlainOrder(ShippedDictionaryLexicon(), {"he", "kept", "the", "door", "locked"}, halves),
            std::nullopt);
  EXPECT_EQ(TranslatePlainOrder(ShippedDictionaryLexicon(), {"if", "he", "came"}, halves), std::nullopt);
  struct GivingUp : HalfTranslator {
    std::string TranslateHalf(const std::string&, int, const std::string&, int) override { return ""; }
  } givingUp;
  EXPECT_EQ(TranslatePlainOrder(ShippedDictionaryLexicon(), {"he", "came", "and", "she", "went"}, givingUp),
            std::nullopt);
}

// The table of join kinds: the row each connector meets, which half it puts first and what opens
// the right half; a command before "or" and an "and" before "so" change the link.
// "he came and so was she": "so", an auxiliary and a subject pronoun that end the sentence say the
// subject is the same (அவளும் அப்படியே), a statement after a comma; anything more after "so" is a
// clause of its own after அதனால், and so is a subject that is no pronoun.
TEST(CompoundJoinTest, SoAuxiliaryAndPronounSaysTheSubjectIsTheSame) {
  static FixtureDictionary fixture("compound_so_too", WithShippedLexicon({}));
  struct PronounHalves : Halves {
    std::optional<std::string> WordTamil(const std::string& word) override {
      if (word == "she") return UnicodeToTam("அவள்");
      if (word == "i") return UnicodeToTam("நான்");
      return std::nullopt;
    }
  };
  struct Case {
    std::vector<std::string> right;  // the rows after "and"
    std::string tamil;               // TAM text; [..] is the stand-in's answer for a half
  };
  const std::string heCame = "[he came]";
  const Case cases[] = {
      {{"so 0 0 0 0 0 0", "was 1 0 0 0 0 1", "she 0 6 0 0 1 0"}, heCame + *UnicodeToTam(", அவளும் அப்படியே")},
      {{"so 0 0 0 0 0 0", "did 1 0 0 0 0 1", "i 0 1 0 0 1 0"}, heCame + *UnicodeToTam(", நானும் அப்படியே")},
      {{"so 0 0 0 0 0 0", "was 1 0 0 0 0 1", "she 0 6 0 0 1 0", "happy 0 0 0 0 2 0"},
       heCame + link_words::Athanaal() + "[was she happy]"},
      {{"so 0 0 0 0 0 0", "was 1 0 0 0 0 1", "ravi 0 1 0 0 0 0"},
       heCame + link_words::Athanaal() + "[was ravi]"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> cells = {"he 0 5 0 0 1 0", "came 1 0 0 0 0 1", "and 0 0 0 0 0 0"};
    cells.insert(cells.end(), c.right.begin(), c.right.end());
    const LookedUp rows = Rows(cells);
    ConnectorSplit split;
    split.Compound = true;
    split.Position = 2;
    split.Word = "and";
    bool subjectAntecedent = false;
    std::string subjectText;
    PronounHalves halves;
    const std::string tamil = TranslateCompound(
        fixture.dictionary().WordLexicon(), rows.call.WordAttributes, static_cast<int>(cells.size()), split,
        {subjectText, subjectAntecedent}, {}, halves, LinksOf(fixture.dictionary().WordLexicon()));
    EXPECT_EQ(tamil, c.tamil) << TamToUnicode(tamil);
  }
}

TEST(CompoundLinkTest, EachConnectorMeetsItsRowOfTheTable) {
  struct Case {
    const char* connector;
    bool resultThat = false;
    bool whSplit = false;
    bool questionWord = false;
    bool orAfterCommand = false;
    bool soAfterAnd = false;
    std::string_view kind;
    bool rightFirst = false;
    std::string prefix;
    std::string link;
    bool whenAsked = false;
    bool soToo = false;
  };
  using namespace link_words;
  const Case cases[] = {
      {"while", false, false, false, false, false, "while", true, "", Appozhuthu()},
      {"that", false, false, false, false, false, "reported_that", true, "", Enru()},
      {"that", true, false, false, false, false, "result_that", false, "", Athanaal()},
      {"when", false, true, false, false, false, "when_time", true, "", Appozhuthu()},
      {"when", false, false, false, false, false, "when_reported", true, "when ", Enru()},
      {"when", false, true, false, false, false, "when_asked", true, "when ", Enru(), true},
      {"what", false, false, true, false, false, "question_word", true, "what ", Enru()},
      {"till", false, false, false, false, false, "until", true, "", AthuVarai()},
      {"since", false, false, false, false, false, "because", false, "", Eenenraal()},
      {"provided", false, false, false, false, false, "condition", true, "if ", " "},
      {"unless", false, false, false, false, false, "unless", true, "unless ", " "},
      {"and", false, false, false, false, false, "and", false, "", " "},
      {"or", false, false, false, true, false, "or_after_command", false, "", Illaiyenraal()},
      {"and", false, false, false, false, true, "so_after_and", false, "", Athanaal()},
      {"and", false, false, false, false, true, "so_too", false, "", ", ", false, true},
  };
  for (const Case& c : cases) {
    ConnectorSplit split;
    split.Word = c.connector;
    split.ResultThat = c.resultThat;
    split.WhSplit = c.whSplit;
    const CompoundLink link =
        FindCompoundLink(ShippedDictionaryLexicon(),
                         {split, c.questionWord, c.orAfterCommand, c.soAfterAnd, c.whenAsked, c.soToo});
    EXPECT_EQ(link.kind, c.kind) << c.connector;
    EXPECT_EQ(link.rightFirst, c.rightFirst) << c.connector;
    EXPECT_EQ(link.rightPrefix, c.prefix) << c.connector;
    EXPECT_EQ(link.link, c.link) << c.connector;
  }
}

// The join kind is the connector's row: a connector the data adds joins as its row says.
TEST(CompoundLinkTest, AConnectorRowOfTheDataNamesItsJoin) {
  static FixtureDictionary fixture(
      "compound_link_rows",
      WithShippedLexicon(
          {{"wordclass", ShippedSource("wordclass") + "whilst\tconnector\t\t\t\t\t\t\t\twhile\n"}}));
  ConnectorSplit split;
  split.Word = "whilst";
  const CompoundLink link = FindCompoundLink(fixture.dictionary().WordLexicon(), {split});
  EXPECT_EQ(link.kind, "while");
  EXPECT_TRUE(link.rightFirst);
  EXPECT_EQ(link.link, link_words::Appozhuthu());
  EXPECT_EQ(FindCompoundLink(ShippedDictionaryLexicon(), {split}).kind, "and") << "no row: the plain join";
  EXPECT_EQ(LinkInEnglishOrder(fixture.dictionary().WordLexicon(), "whilst"), "")
      << "its clause stands first";
}

// Through the register: the rule names the row it chose in the trace; switched off, the halves
// stand in English order with a blank between them, and nothing is traced.
TEST(CompoundLinkTest, TheRegistersRuleTracesItsRowAndSwitchedOffJoinsInOrder) {
  RuleSwitches rules;
  rules.SetTracing(true);
  const CompoundLinkChooser viaRegister = [&rules](const CompoundLinkQuery& query) {
    return ChooseCompoundLink(rules, ShippedDictionaryLexicon(), query);
  };
  EXPECT_EQ(Join("until", "ravi", viaRegister).tamil, "[she went]" + link_words::AthuVarai() + "[he came]");
  ASSERT_EQ(rules.Trace().size(), 1u);
  EXPECT_EQ(rules.Trace()[0].rule, "compound_links");
  EXPECT_EQ(rules.Trace()[0].before, "until");
  EXPECT_EQ(rules.Trace()[0].after, "until: the right half first");

  rules.ClearTrace();
  ASSERT_TRUE(rules.SwitchOff("compound_links"));
  const Joined plain = Join("until", "ravi", viaRegister);
  EXPECT_EQ(plain.tamil, "[he came] [she went]");
  EXPECT_EQ(plain.calls, (std::vector<std::string>{"he came @0", "she went @-1"}));
  EXPECT_TRUE(rules.Trace().empty());
}

// so_that_very alone through the register: "he was so tired that she went" says its "so" as "very",
// traced with the left half it found and the one it left; switched off, the left half stays as cut
// and nothing is traced.
TEST(CompoundHalfRulesTest, SoThatVeryIsTracedAndSwitchedOffLeavesTheHalfAsCut) {
  static FixtureDictionary fixture("compound_half_rules", WithShippedLexicon({}));
  const LookedUp rows = Rows({"he 0 5 0 0 1 0", "was 1 0 0 0 0 1", "so 0 0 0 0 0 0", "tired 0 0 0 0 0 0",
                              "that 0 0 0 0 0 0", "she 0 6 0 0 1 0", "went 1 0 0 0 0 1"});
  ConnectorSplit split;
  split.Compound = true;
  split.Position = 4;
  split.Word = "that";
  split.ResultThat = true;
  RuleSwitches rules;
  rules.SetTracing(true);
  const auto calls = [&] {
    bool subjectAntecedent = false;
    std::string subjectText;
    Halves halves;
    TranslateCompound(fixture.dictionary().WordLexicon(), rows.call.WordAttributes, 7, split,
                      {subjectText, subjectAntecedent}, {}, halves,
                      LinksOf(fixture.dictionary().WordLexicon()), CompoundHalfRulesOf(rules));
    return halves.texts;
  };
  EXPECT_EQ(calls(), (std::vector<std::string>{"he was very tired @0", "she went @-1"}));
  ASSERT_EQ(rules.Trace().size(), 1u);
  EXPECT_EQ(rules.Trace()[0].rule, "so_that_very");
  EXPECT_EQ(rules.Trace()[0].before, "he was so tired");
  EXPECT_EQ(rules.Trace()[0].after, "he was very tired");

  rules.ClearTrace();
  ASSERT_TRUE(rules.SwitchOff("so_that_very"));
  EXPECT_EQ(calls(), (std::vector<std::string>{"he was so tired @0", "she went @-1"}));
  EXPECT_TRUE(rules.Trace().empty());
}

// The rules that settle how each half is translated, each alone through the register: the calls
// of the two halves (text, main clause 0 or not -1, the connector whose verb setting it shares, a
// right conjunct -1) with the rule on and off, and its trace entry only when on.
TEST(CompoundHalfRulesTest, EachHalfRuleIsTracedAndSwitchedOffTranslatesTheHalvesOtherwise) {
  static FixtureDictionary fixture("compound_half_flags", WithShippedLexicon({}));
  struct SettingHalves : HalfTranslator {
    std::vector<std::string> texts;
    std::string TranslateHalf(const std::string& text, int subClause, const std::string& connector,
                              int rightConjunct) override {
      texts.push_back(text + " @" + std::to_string(subClause) + (connector.empty() ? "" : " +" + connector) +
                      (rightConjunct ? " right" : ""));
      return "[" + text + "]";
    }
  };
  struct Case {
    const char* rule;
    std::vector<std::string> rows;
    int position;
    std::string verbAfter;  // the verb after the connector
    bool whSplit;
    std::vector<std::string> callsOn;
    std::vector<std::string> callsOff;
  };
  const Case cases[] = {
      // the question word after the condition asks the main clause; off, it is reported
      {"question_after_condition",
       {"if 0 0 0 0 0 0", "he 0 5 0 0 1 0", "came 1 0 0 0 0 1", "what 0 0 0 0 0 0", "she 0 6 0 0 1 0",
        "went 1 0 0 0 0 1"},
       3,
       "",
       true,
       {"if he came @0", "what she went @0"},
       {"what she went @0", "if he came @-1"}},
      // "he came and went": the right half opens with its verb, which takes the left verb's setting
      {"shared_verb_setting",
       {"he 0 5 0 0 1 0", "came 1 0 0 0 0 1", "and 0 0 0 0 0 0", "went 1 0 0 0 0 1"},
       2,
       "went",
       false,
       {"he came @0 +and", "went @-1 right"},
       {"he came @0", "went @-1"}},
      // after an opening condition the right half is the main clause
      {"main_clause_alone",
       {"if 0 0 0 0 0 0", "he 0 5 0 0 1 0", "came 1 0 0 0 0 1", "and 0 0 0 0 0 0", "she 0 6 0 0 1 0",
        "went 1 0 0 0 0 1"},
       3,
       "",
       false,
       {"if he came @0", "she went @0"},
       {"if he came @0", "she went @-1"}},
      // the clause that reports stands as a sentence of its own
      {"reported_clause_alone",
       {"he 0 5 0 0 1 0", "said 1 0 0 0 0 1", "that 0 0 0 0 0 0", "she 0 6 0 0 1 0", "went 1 0 0 0 0 1"},
       2,
       "",
       false,
       {"she went @0", "he said @0"},
       {"she went @0", "he said @-1"}},
  };
  for (const Case& c : cases) {
    const LookedUp rows = Rows(c.rows);
    ConnectorSplit split;
    split.Compound = true;
    split.Position = c.position;
    split.Word = SplitAtBlanks(c.rows[static_cast<size_t>(c.position)]).front();
    split.WhSplit = c.whSplit;
    split.VerbAfterConnector = c.verbAfter;
    for (const bool on : {true, false}) {
      RuleSwitches rules;
      rules.SetTracing(true);
      if (!on) {
        ASSERT_TRUE(rules.SwitchOff(c.rule));
      }
      const Lexicon& lexicon = fixture.dictionary().WordLexicon();
      const CompoundLinkChooser viaRegister = [&rules, &lexicon](const CompoundLinkQuery& query) {
        return ChooseCompoundLink(rules, lexicon, query);
      };
      bool subjectAntecedent = false;
      std::string subjectText;
      SettingHalves halves;
      TranslateCompound(fixture.dictionary().WordLexicon(), rows.call.WordAttributes,
                        static_cast<int>(c.rows.size()), split, {subjectText, subjectAntecedent}, {}, halves,
                        viaRegister, CompoundHalfRulesOf(rules));
      EXPECT_EQ(halves.texts, on ? c.callsOn : c.callsOff) << c.rule << (on ? "" : " (off)");
      bool traced = false;
      for (const RuleTraceEntry& entry : rules.Trace()) traced = traced || entry.rule == c.rule;
      EXPECT_EQ(traced, on) << c.rule;
    }
  }
}

}  // namespace
}  // namespace orunel::testing
