// The lexicon's sources through the compiler, and the reader that gives the engine its word
// classes, verb traits, preposition endings, adjective frames and case-frame predicates.
#include "dictionary/lexicon.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "dictionary_compiler.h"
#include "support/fixture_dictionary.h"
#include "tamil/tam_literal.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

using testing::TestTmpDir;

constexpr const char* kWordClassHeader =
    "eword\tclass\ttense\tperson\tnumber\trational\tobject\tpossessive\tpronoun\tjoins\n";
constexpr const char* kVerbTraitHeader = "Wordid\tverb\tstative\twith\timplied\tintransitive\tcomplement\n";
// Eight columns: a row with a ninth cell is refused as "expected 8 cells, found 9", while rows
// that stop short of the last columns, as several below do, raise no cell-count error.
constexpr const char* kEndingHeader = "eword\tending\tperson\tliving\tthing\tinstrument\tfollows\treplaces\n";
constexpr const char* kAdjectiveFrameHeader =
    "eword\tpreposition\tframe\tsense\tpresent\tpast\tnegative\tpastnegative\treading\n";
constexpr const char* kFramePredicateHeader = "frame\ttense\tnegated\tthing\tstatement\tquestion\n";

// Compiles a folder holding one table's source into its own dict.dat and returns the result with
// its list of errors; the folder is named after the case.
CompileResult CompileOne(const std::string& name, const std::string& table, const std::string& text) {
  const auto folder = TestTmpDir("dictc-lexicon-" + name);
  std::ofstream(folder / (table + ".tsv"), std::ios::binary) << text;
  // The folder has no word.tsv; the compile is run with WordTable::Optional for that.
  return CompileDictionary(folder, folder / "dict.dat", WordTable::Optional);
}

// Every malformed row of a source is named (one compile per table keeps the test quick).
TEST(LexiconSources, MalformedRowsAreRefusedWithFileLineAndReason) {
  struct Case {
    const char* table;
    std::string text;
    std::vector<std::string> errors;
  };
  // Each case lists its errors in row order; for example, the wordclass row for he names an object
  // but no possessive, so it is refused as needing both forms, and the row for so fails because a
  // coordinator may not join clauses.
  const Case cases[] = {
      {"framepredicate",
       std::string(kFramePredicateHeader) + "\tpresent\t0\t\tதேவை\n"
                                            "dative-need\tnow\t0\t\tதேவை\n"
                                            "dative-need\tpresent\tno\t\tதேவை\n"
                                            "possessor\tpast\t0\tcats\tஇருந்தன\n",
       {"framepredicate.tsv:2: column frame: the frame is empty",
        "framepredicate.tsv:3: column tense: present, past or future, not now",
        "framepredicate.tsv:4: column negated: 0 or 1, not no",
        "framepredicate.tsv:5: column thing: man, woman, people, things, person or empty, not cats"}},
      {"wordclass",
       std::string(kWordClassHeader) + "me\tobject-pronoun\n"
                                       "\tarticle\n"
                                       "me\tobjectpronoun\n"
                                       "is\tcopula\tnow\n"
                                       "me\tobject-pronoun\t\t4\n"
                                       "me\tobject-pronoun\t\t1\tone\n"
                                       "he\tsubject-pronoun\t\t3\tsingular\t1\thim\n"
                                       "himself\treflexive\t\t3\tsingular\n"
                                       "me\tobject-pronoun\t\t1\tsingular\tyes\n"
                                       "hence\tconnector\t\t\t\t\t\t\t\ttherefore\n"
                                       "so\tcoordinator\t\t\t\t\t\t\t\tso\n",
       {"wordclass.tsv:3: column eword: the word is empty",
        "wordclass.tsv:4: column class: no such word class: objectpronoun",
        "wordclass.tsv:5: column tense: present, past, future or empty, not now",
        "wordclass.tsv:6: column person: 1, 2, 3 or empty, not 4",
        "wordclass.tsv:7: column number: singular, plural or empty, not one",
        "wordclass.tsv:8: a subject-pronoun needs its object and possessive forms",
        "wordclass.tsv:9: a reflexive needs its pronoun",
        "wordclass.tsv:10: column rational: 0, 1 or empty, not yes",
        "wordclass.tsv:11: column joins: no such join: therefore",
        "wordclass.tsv:12: only a connector joins clauses"}},
      {"verbtrait",
       std::string(kVerbTraitHeader) + "\tgo\t0\t\tto\n"
                                       "6\tgo\tyes\n"
                                       "6\tgo\t0\tcompany\n"
                                       "6\tgo\t0\t\ttowards\n"
                                       "six\tgo\t0\t\tto\n"
                                       "6\tgo\t0\t\tto\t\tgerund\n",
       {"verbtrait.tsv:2: column Wordid: the verb's word id is empty",
        "verbtrait.tsv:3: column stative: 0, 1 or empty, not yes",
        "verbtrait.tsv:4: column with: instrument or empty, not company",
        "verbtrait.tsv:5: column implied: to, in, for, as or empty, not towards",
        "verbtrait.tsv:6: column Wordid: not a number: six",
        "verbtrait.tsv:7: column complement: infinitive, request, wish, causative, let, help, allow or "
        "empty, not "
        "gerund"}},
      {"prepending",
       std::string(kEndingHeader) + "\tஇல்\n"
                                    "in\tஇல்\t\t\t\t\t\t2\n"
                                    "in\tா\n"
                                    "in\tஇல்\t\t\t\t\t\t1\textra\n",
       {"prepending.tsv:2: column eword: the preposition is empty",
        "prepending.tsv:3: column replaces: 0, 1 or empty, not 2",
        "prepending.tsv:4: column ending: ", "prepending.tsv:5: expected 8 cells, found 9"}},
      {"adjframe",
       std::string(kAdjectiveFrameHeader) + "\t\tcomplement\tfor\n"
                                            "kind\tto\tdative\n"
                                            "hungry\t\texperiencer\t\tபசிக்கிறது\tபசித்தது\n"
                                            "fond\t\tdative-like\n"
                                            "kind\tto\tcomplement\n"
                                            "cold\t\texperiencer\t\tா\tா\tா\tா\n",
       {"adjframe.tsv:2: column eword: the adjective is empty",
        "adjframe.tsv:3: column frame: experiencer, dative-like, dative-know, complement or certainty, not "
        "dative",
        "adjframe.tsv:4: an experiencer needs its present, past, negative and pastnegative predicates",
        "adjframe.tsv:5: a dative-like frame needs its preposition",
        "adjframe.tsv:6: a complement frame needs its sense", "adjframe.tsv:7: column present: "}},
  };
  // Each table's source is compiled alone, so every error a case sees comes from that one file.
  for (const Case& c : cases) {
    const CompileResult result = CompileOne(c.table, c.table, c.text);
    EXPECT_FALSE(result.ok) << c.table;
    // ASSERT returns from the whole test on a count mismatch, so the tables after it go unchecked
    // in that run; it also keeps the index loop inside result.errors.
    ASSERT_EQ(result.errors.size(), c.errors.size()) << c.table;
    // rfind(prefix, 0) == 0 holds only when the error starts with the expected text, so
    // "prepending.tsv:4: column ending: " pins the row and column and leaves the rest of the
    // reason free.
    for (size_t i = 0; i < c.errors.size(); ++i)
      EXPECT_EQ(result.errors[i].rfind(c.errors[i], 0), 0u) << result.errors[i];
  }
}

class LexiconReaderTest : public ::testing::Test {
 protected:
  // A function-local static, built on the first call and shared by every test of this class, so
  // these tests only read it.
  static Dictionary& Fixture() {
    // The two themselves rows, with pronoun they and then them, feed the row-order test below;
    // sorry has an about row and a for row; the price row leaves its statement and question cells
    // empty.
    static testing::FixtureDictionary fixture(
        "lexicon-reader",
        {{"wordclass", std::string(kWordClassHeader) + "# pronouns\n"
                                                       "he\tsubject-pronoun\t\t3\tsingular\t1\thim\this\t\n"
                                                       "him\tobject-pronoun\t\t3\tsingular\n"
                                                       "her\tobject-pronoun\t\t3\tsingular\n"
                                                       "her\tpossessive\t\t3\tsingular\n"
                                                       "themselves\treflexive\t\t3\tplural\t\t\t\tthey\n"
                                                       "himself\treflexive\t\t3\tsingular\t\t\t\the\n"
                                                       "themselves\treflexive\t\t3\tplural\t\t\t\tthem\n"
                                                       "was\tcopula\tpast\t\tsingular\n"},
         {"verbtrait", std::string(kVerbTraitHeader) + "204\tknow\t1\t\t\n"
                                                       "672\twrite\t0\tinstrument\t\n"
                                                       "6\tgo\t\t\tto\n"
                                                       "261\tbreak\t0\t\t\tஉடை\n"},
         {"prepending", std::string(kEndingHeader) + "of\tஉடைய\t\tஇன்\tஇன்\t\t\t1\n"
                                                     "and\t-\n"
                                                     "near\t\t\t\t\t\t\t0\n"
                                                     "against\tஉக்கு\t\t\t\t\tஎதிராக\t1\n"},
         {"adjframe", std::string(kAdjectiveFrameHeader) +
                          "hungry\t\texperiencer\t\tபசி\tபசி\tபசி\tபசிக்கவில்லை\n"
                          "kind\tto\tcomplement\tohas\n"
                          "sorry\tabout\tcomplement\tfor\n"
                          "sorry\tfor\tcomplement\tfor\n"
                          "fond\tof\tdative-like\n"},
         {"framepredicate", std::string(kFramePredicateHeader) +
                                "possessor\tpast\t0\t\tஇருந்தது\tஇருந்ததா\n"
                                "possessor\tpast\t0\tthings\tஇருந்தன\tஇருந்தனவா\n"
                                "price\tpresent\t0\t\t\t\n"}});
    return fixture.dictionary();
  }
  // Every test reads the lexicon through the shared dictionary's WordLexicon.
  const Lexicon& lexicon() { return Fixture().WordLexicon(); }
};

TEST_F(LexiconReaderTest, AWordStandsInEveryClassItsRowsName) {
  // her has an object-pronoun row and a possessive row, so it is in both classes; him has only the
  // first.
  EXPECT_TRUE(lexicon().Is("her", WordClass::ObjectPronoun));
  EXPECT_TRUE(lexicon().Is("her", WordClass::Possessive));
  EXPECT_FALSE(lexicon().Is("him", WordClass::Possessive));
  EXPECT_FALSE(lexicon().Is("she", WordClass::ObjectPronoun));
  // The empty word is in no class.
  EXPECT_FALSE(lexicon().Is("", WordClass::ObjectPronoun));
  // Words compare as they stand: the engine's words are lower case, as the data's are.
  EXPECT_FALSE(lexicon().Is("Him", WordClass::ObjectPronoun));
}

// A word's class set, asked once, answers every class as Is does: the rules that ask several
// classes of the same word read it instead.
TEST_F(LexiconReaderTest, AWordsClassSetAnswersAsIsDoes) {
  // Includes a word with no rows (she), a capitalised one (Him) and the empty word, for which
  // every class must answer false both ways.
  for (const char* word : {"he", "him", "her", "themselves", "was", "she", "Him", ""}) {
    const WordClassSet classes = lexicon().ClassesOf(word);
    // Compares every WordClass value below kWordClassCount, not just the classes the fixture uses.
    for (size_t c = 0; c < kWordClassCount; ++c)
      EXPECT_EQ(classes.Has(static_cast<WordClass>(c)), lexicon().Is(word, static_cast<WordClass>(c)))
          << word << " " << c;
  }
  EXPECT_TRUE(lexicon().ClassesOf("her").Has(WordClass::Possessive));
  EXPECT_FALSE(lexicon().ClassesOf("she").Has(WordClass::SubjectPronoun));
}

TEST_F(LexiconReaderTest, AClassEntryKeepsItsForms) {
  // Entry gives a word's stored row in one class, or nullptr where the word has no row in that
  // class, as for he as an object pronoun below.
  const WordClassEntry* he = lexicon().Entry("he", WordClass::SubjectPronoun);
  ASSERT_NE(he, nullptr);
  // From the row he, subject-pronoun, empty tense, 3, singular, 1, him, his: object and possessive
  // come from their cells, and rational is true from the 1.
  EXPECT_EQ(he->object, "him");
  EXPECT_EQ(he->possessive, "his");
  EXPECT_EQ(he->person, 3);
  EXPECT_EQ(he->number, "singular");
  EXPECT_TRUE(he->rational);
  const WordClassEntry* themselves = lexicon().Entry("themselves", WordClass::Reflexive);
  ASSERT_NE(themselves, nullptr);
  EXPECT_EQ(themselves->pronoun, "they");
  // The copula row for was carries past in its tense column.
  EXPECT_EQ(lexicon().Entry("was", WordClass::Copula)->tense, "past");
  EXPECT_EQ(lexicon().Entry("he", WordClass::ObjectPronoun), nullptr);
}

TEST_F(LexiconReaderTest, VerbTraitsByWordIdAndNoneForAnUnlistedVerb) {
  // Traits are found by the verb's word id from the Wordid column, not by its English word.
  EXPECT_TRUE(lexicon().TraitsOf(204).stative);
  EXPECT_FALSE(lexicon().TraitsOf(204).instrument);
  // A with cell of instrument sets the instrument flag.
  EXPECT_TRUE(lexicon().TraitsOf(672).instrument);
  EXPECT_EQ(lexicon().TraitsOf(6).implied, "to");
  EXPECT_FALSE(lexicon().TraitsOf(6).stative);
  // The root of the use without an object is Tamil, compiled to TAM text.
  EXPECT_EQ(lexicon().TraitsOf(261).intransitive, tam({224, 172, 236}));  // உடை
  EXPECT_EQ(lexicon().TraitsOf(6).intransitive, "");
  // A verb the user added has no row: no trait.
  const VerbTraits none = lexicon().TraitsOf(99999);
  EXPECT_FALSE(none.stative);
  EXPECT_FALSE(none.instrument);
  EXPECT_EQ(none.implied, "");
}

TEST_F(LexiconReaderTest, PrepositionEndingsKeepNothingApartFromNoEnding) {
  // EndingOf returns a pointer to the preposition's row, or nullptr for a preposition with no row,
  // as beside below.
  const PrepositionEnding* of = lexicon().EndingOf("of");
  ASSERT_NE(of, nullptr);
  EXPECT_EQ(of->ending, tam({224, 172, 236, 242}));  // உடைய
  EXPECT_EQ(of->living, tam({222, 161}));            // இன்
  // The person cell of the of row is empty, which reads back as no value rather than as an empty
  // string.
  EXPECT_EQ(of->person, std::nullopt);
  EXPECT_TRUE(of->replaces);
  // "-": the noun takes nothing; an empty cell: the preposition's own Tamil follows.
  EXPECT_EQ(lexicon().EndingOf("and")->ending, "");
  EXPECT_EQ(lexicon().EndingOf("near")->ending, std::nullopt);
  // The replaces cell of near is 0, so replaces is false.
  EXPECT_FALSE(lexicon().EndingOf("near")->replaces);
  EXPECT_EQ(lexicon().EndingOf("against")->follows, tam({226, 70, 243, 163, 232}));  // எதிராக
  EXPECT_EQ(lexicon().EndingOf("beside"), nullptr);
}

// The row of the preposition that follows, else the adjective's row without one.
TEST_F(LexiconReaderTest, AnAdjectivesFrameByThePrepositionAfterIt) {
  // hungry's only row has no preposition, so asking with any following word, here now, falls back
  // to that row.
  const AdjectiveFrame* hungry = lexicon().FrameOf("hungry", "now");
  ASSERT_NE(hungry, nullptr);
  EXPECT_EQ(hungry->kind, AdjectiveFrameKind::Experiencer);
  EXPECT_EQ(hungry->preposition, "");
  // The Tamil cells are stored as TAM text, so the expected values go through UnicodeToTam.
  EXPECT_EQ(hungry->present, UnicodeToTam("பசி"));
  EXPECT_EQ(hungry->pastNegative, UnicodeToTam("பசிக்கவில்லை"));
  const AdjectiveFrame* kind = lexicon().FrameOf("kind", "to");
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(kind->kind, AdjectiveFrameKind::Complement);
  // The sense cell is kept as written, here ohas.
  EXPECT_EQ(kind->sense, "ohas");
  // Of sorry's about and for rows, the for row answers for.
  EXPECT_EQ(lexicon().FrameOf("sorry", "for")->preposition, "for");
  EXPECT_EQ(lexicon().FrameOf("fond", "of")->kind, AdjectiveFrameKind::DativeLike);
  // A row with a preposition answers only before it.
  EXPECT_EQ(lexicon().FrameOf("kind", "of"), nullptr);
  // fond has only an of row, so with no preposition after it there is no frame: the fallback goes
  // only to a row that has no preposition.
  EXPECT_EQ(lexicon().FrameOf("fond", ""), nullptr);
  EXPECT_EQ(lexicon().FrameOf("tall", ""), nullptr);
}

// A class's words in the order of their rows, each once: the first row of a word in a class holds.
TEST_F(LexiconReaderTest, AClassListsItsWordsInRowOrder) {
  // themselves has two reflexive rows but is listed once, at the place of its first row, before
  // himself.
  EXPECT_EQ(lexicon().Members(WordClass::Reflexive), (std::vector<std::string>{"themselves", "himself"}));
  // Of the two themselves rows the first, with pronoun they, is the one kept, and the second's
  // them is dropped.
  EXPECT_EQ(lexicon().Entry("themselves", WordClass::Reflexive)->pronoun, "they");
  // The fixture has no connector rows, so the member list is empty.
  EXPECT_TRUE(lexicon().Members(WordClass::Connector).empty());
}

// Each join kind is named by the joins cell that reads back as it; an unknown name is none.
TEST(JoinKinds, EachKindIsReadBackFromItsName) {
  // Names every kind from 0 up to JoinKind::Count and reads each name back, so no two kinds share
  // a name.
  for (size_t k = 0; k < static_cast<size_t>(JoinKind::Count); ++k)
    EXPECT_EQ(JoinKindNamed(JoinKindName(static_cast<JoinKind>(k))), static_cast<JoinKind>(k)) << k;
  // An empty name is JoinKind::None, which is a value; an unknown name such as whilst gives no
  // value at all.
  EXPECT_EQ(JoinKindNamed(""), JoinKind::None);
  EXPECT_EQ(JoinKindNamed("whilst"), std::nullopt);
}

TEST_F(LexiconReaderTest, AFramesPredicateByTenseNegationAndTheThingHad) {
  // Looked up by frame, tense, negation and thing; the empty thing selects the row whose thing
  // cell is empty.
  const CaseFramePredicate* had = lexicon().PredicateOf("possessor", "past", false, "");
  ASSERT_NE(had, nullptr);
  EXPECT_EQ(had->statement, UnicodeToTam("இருந்தது"));
  EXPECT_EQ(had->question, UnicodeToTam("இருந்ததா"));
  // A things row of its own wins over the empty-thing row.
  EXPECT_EQ(lexicon().PredicateOf("possessor", "past", false, "things")->statement, UnicodeToTam("இருந்தன"));
  // A thing without a row of its own takes the row for any thing.
  EXPECT_EQ(lexicon().PredicateOf("possessor", "past", false, "man"), had);
  // There is no fallback across negation or tense: there is no negated past row and no future row,
  // so both give nullptr.
  EXPECT_EQ(lexicon().PredicateOf("possessor", "past", true, ""), nullptr);
  EXPECT_EQ(lexicon().PredicateOf("possessor", "future", false, ""), nullptr);
  // An empty cell is no predicate: a price is stated without a verb.
  EXPECT_EQ(lexicon().PredicateOf("price", "present", false, "")->statement, "");
}

// The shipped lexicon compiles and is read when dict.dat opens.
TEST(ShippedLexicon, IsReadWithTheDictionary) {
  // Opens the dictionary found in ORUNEL_TEST_PROGRAM_DIR rather than a fixture.
  Dictionary dictionary{std::filesystem::path(ORUNEL_TEST_PROGRAM_DIR)};
  dictionary.OpenDictionary();
  // The test stops here while DictOpened is 0, printing the last open error.
  ASSERT_NE(dictionary.DictOpened, 0) << dictionary.LastOpenError();
  const Lexicon& lexicon = dictionary.WordLexicon();
  // The subject-pronoun row for she gives her as its object form.
  EXPECT_EQ(lexicon.Entry("she", WordClass::SubjectPronoun)->object, "her");
  EXPECT_TRUE(lexicon.Is("were", WordClass::Copula));
  EXPECT_TRUE(lexicon.TraitsOf(204).stative);  // know
  EXPECT_NE(lexicon.EndingOf("with"), nullptr);
  EXPECT_EQ(lexicon.FrameOf("hungry", "")->kind, AdjectiveFrameKind::Experiencer);
  EXPECT_NE(lexicon.PredicateOf("dative-need", "present", false, ""), nullptr);
  // A connector's row names how it joins; a connector without one (a question word) joins none so.
  EXPECT_EQ(lexicon.JoinOf("till"), JoinKind::Until);
  EXPECT_EQ(lexicon.JoinOf("provided"), JoinKind::Condition);
  EXPECT_EQ(lexicon.JoinOf("where"), JoinKind::None);
  // The source-prepositions, after which a negative pronoun denies nothing.
  EXPECT_TRUE(lexicon.Is("from", WordClass::SourcePreposition));
  EXPECT_FALSE(lexicon.Is("to", WordClass::SourcePreposition));
  // The time connectors, whose clause may stand first, and the free relatives, one naming a person.
  EXPECT_TRUE(lexicon.Is("while", WordClass::TimeConnector));
  EXPECT_FALSE(lexicon.Is("because", WordClass::TimeConnector));
  EXPECT_TRUE(lexicon.Entry("whoever", WordClass::FreeRelative)->rational);
  EXPECT_FALSE(lexicon.Entry("whatever", WordClass::FreeRelative)->rational);
  // The shipped reflexives are those of the dictionary's own words.
  EXPECT_TRUE(lexicon.Is("theirself", WordClass::Reflexive));
  EXPECT_FALSE(lexicon.Is("yourselves", WordClass::Reflexive));
}

}  // namespace
}  // namespace orunel
