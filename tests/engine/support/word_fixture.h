/*
 * Builds the text of each table of a small fixture dictionary and a gtest base, WordTest, whose
 * SetUp opens those tables as a FixtureDictionary and puts a WordTranslator on it. Word and
 * ambigue rows are written with the WordRows and Entry builders in Unicode Tamil; verb, verbold
 * and verbtrait rows are literal tab-separated text. The numeric Id of a word row is what joins it
 * to the verb, verbold, verbtrait, resverb and natverb rows. The shipped wordclass, prepending and
 * framepredicate tables are added by WithShippedLexicon. Tests call Con1 for one word and compare
 * results with EXPECT_TAMIL, which turns a Unicode expectation into TAM text through T and prints
 * a failure back in Unicode through U.
 */
#pragma once
// A small vocabulary for the word translation and rendering tests, with rows as the shipped
// dictionary writes them, and a test base that holds a context, a scripted host and a
// WordTranslator on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/clause/rendering.h"
#include "engine/clause/translation_context.h"
#include "engine/clause/word_translation.h"
#include "engine/support/scripted_host.h"
#include "engine/support/shipped_lexicon.h"
#include "support/fixture_dictionary.h"
#include "support/word_rows.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {

// Every form of one verb carries the same Id (eat, ate, eaten and eating are all 175), and their
// Tense and Vid tell the forms apart. Verb rows keep a blank meaning, because their Tamil comes
// from kVerbRows through that Id. The auxiliaries and copula have no Id and the copula rows carry
// இரு directly. Preposition rows have Pid(1) and hold the case ending as their meaning. Plurals
// are given by Altword on the singular's row.
inline const std::string kWordRows =
    WordRows()
        // pronouns
        .Add(Entry("i", "நான்").Nid(1).Oid(1).Id(67))
        .Add(Entry("we", "நாம்").Nid(2).Evid(1).Oid(1).Id(72))
        .Add(Entry("you", "நீ").Nid(3).Oid(1).Id(78))
        .Add(Entry("yourself", "நீ").Nid(3).Oid(1).Id(79))
        .Add(Entry("whoareyou", "நீ").Nid(3).Oid(1).Id(80))
        .Add(Entry("he", "அவன்").Nid(5).Oid(1).Id(83))
        .Add(Entry("him", "அவன்").Nid(5).Oid(1).Id(84))
        .Add(Entry("his", "அவனுடைய").Nid(5).Oid(1).Id(85))
        .Add(Entry("she", "அவள்").Nid(6).Oid(1).Id(87))
        .Add(Entry("it", "அது").Nid(8).Evid(2).Oid(1).Id(91))
        .Add(Entry("its", "அதனுடைய").Nid(8).Evid(2).Oid(1).Id(92))
        .Add(Entry("they", "அவர்கள்").Nid(7).Evid(1).Oid(1).Id(94))
        .Add(Entry("them", "அவர்கள்").Nid(7).Evid(1).Oid(1).Id(95))
        .Add(Entry("theirs", "அவர்களுடைய").Nid(7).Evid(1).Oid(1).Id(96))
        .Add(Entry("nobody", "யாரும்").Nid(7).Id(41))
        // articles, conjunction, quantifiers, question words
        .Add(Entry("a", "ஒரு").Id(10))
        .Add(Entry("the", "").Id(12))
        .Add(Entry("and", "மற்றும்").Id(13))
        .Add(Entry("few", "சில").Nid(7).Evid(1).Oid(2).Id(58))
        .Add(Entry("some", "சில").Nid(7).Evid(1).Oid(2).Id(59))
        .Add(Entry("how", "எப்படி").Oid(5).Id(110))
        .Add(Entry("onone", "எந்த").Oid(5).Id(109))  // a leading "no", a copy of "which"
        .Add(Entry("all", "அனைத்து").Nid(7).Evid(1).Oid(2).Id(57))
        .Add(Entry("everyone", "அனைவர்").Nid(7).Id(44))
        .Add(Entry("s", "இன்").Id(20))
        .Add(Entry("one", "ஒன்று").Tense(11).Id(30))
        .Add(Entry("two", "இரண்டு").Tense(11).Id(31))
        .Add(Entry("twenty", "இருபது").Tense(11).Id(32))
        // nouns
        .Add(Entry("boy", "பையன்").Nid(5).Altword("boys").Id(582))
        .Add(Entry("girl", "பெண்").Nid(6).Altword("girls").Id(583))
        .Add(Entry("teacher", "ஆசிரியர்").Nid(7).Altword("teachers").Id(614))
        .Add(Entry("rice", "அரிசி").Nid(8).Evid(2).Id(874))
        .Add(Entry("school", "பள்ளி").Nid(8).Evid(2).Altword("schools").Id(969))
        .Add(Entry("house", "வீடு").Nid(8).Evid(2).Altword("houses").Id(763))
        .Add(Entry("mango", "மாம்பழம்").Nid(8).Evid(2).Altword("mangoes").Id(893))
        .Add(Entry("pen", "பேனா").Nid(8).Evid(2).Altword("pens").Id(808))
        .Add(Entry("letter", "கடிதம்").Nid(8).Evid(2).Altword("letters").Id(812))
        .Add(Entry("water", "தண்ணீர்").Nid(8).Evid(2).Id(876))
        .Add(Entry("book", "புத்தகம்").Nid(8).Evid(2).Altword("books").Id(543))
        .Add(Entry("this", "இந்த").Nid(8).Evid(2).Id(103))
        // adjectives and adverbs
        .Add(Entry("tall", "உயரமான").Oid(2).Id(1897))
        .Add(Entry("good", "நல்ல").Oid(2).Id(1888))
        .Add(Entry("fast", "வேகமான").Oid(2).Id(1923))
        .Add(Entry("quickly", "விரைவாக").Oid(3).Id(2316))
        // prepositions
        .Add(Entry("to", "க்கு").Pid(1))
        .Add(Entry("with", "உடன்").Pid(1))
        .Add(Entry("from", "இருந்து").Pid(1))
        .Add(Entry("in", "இல்").Pid(1))
        .Add(Entry("by", "ஆல்").Pid(1))
        // verbs
        .Add(Entry("eat", " ").Vid(1).Altword("eats").Id(175))
        .Add(Entry("ate", " ").Vid(1).Tense(1).Id(175))
        .Add(Entry("eaten", " ").Vid(1).Tense(2).Id(175))
        .Add(Entry("eating", " ").Vid(2).Tense(3).Id(175))
        .Add(Entry("go", " ").Vid(1).Altword("goes").Id(6))
        .Add(Entry("went", " ").Vid(1).Tense(1).Id(6))
        .Add(Entry("gone", " ").Vid(1).Tense(2).Id(6))
        .Add(Entry("going", " ").Vid(2).Tense(3).Id(6))
        .Add(Entry("come", " ").Vid(1).Tense(9).Altword("comes").Id(3))
        .Add(Entry("came", " ").Vid(1).Tense(1).Id(3))
        .Add(Entry("read", " ").Vid(1).Tense(9).Altword("reads").Id(199))
        .Add(Entry("write", " ").Vid(1).Altword("writes").Id(672))
        .Add(Entry("wrote", " ").Vid(1).Tense(1).Id(672))
        .Add(Entry("written", " ").Vid(1).Tense(2).Id(672))
        .Add(Entry("like", " ").Vid(1).Altword("likes").Id(201))
        .Add(Entry("sit", " ").Vid(1).Altword("sits").Id(900))
        .Add(Entry("sat", " ").Vid(1).Tense(1).Id(900))
        .Add(Entry("rain", " ").Vid(1).Altword("rains").Id(575))
        // auxiliaries and the copula
        .Add(Entry("will", " ").Vid(1).Evid(2).Tense(4))
        .Add(Entry("can", " ").Vid(1).Evid(1).Tense(5))
        .Add(Entry("must", " ").Vid(1).Evid(1).Tense(6))
        .Add(Entry("have", " ").Vid(1).Pid(3).Altword("has").Id(66))
        .Add(Entry("had", " ").Vid(1).Pid(4).Tense(1).Id(66))
        .Add(Entry("been", "இரு").Vid(5).Tense(2))
        .Add(Entry("do", " ").Vid(1))
        .Add(Entry("did", " ").Vid(1).Tense(1))
        .Add(Entry("is", "இரு").Vid(5))
        .Add(Entry("am", "இரு").Vid(5))
        .Add(Entry("are", "இரு").Vid(5))
        .Add(Entry("was", "இரு").Vid(5).Tense(1))
        .Add(Entry("were", "இரு").Vid(5).Tense(1))
        .Add(Entry("not", "இல்லை").Vid(6).Id(17))
        .Tsv();

// Some words appear several times, each row under its own Id and with its own meaning, so that a
// test can see alternatives offered or chosen. For example, "you" has four rows (Id 0 to 3) and
// "they" has five. The Id values here are separate from those in kWordRows. "book" and "all" also
// have a row with Id -1.
inline const std::string kAmbigueRows = WordRows::Ambigue()
                                            .Add(Entry("i", "நான்").Nid(1).Oid(1).Id(0))
                                            .Add(Entry("i", "நான்").Nid(1).Oid(1).Id(1))
                                            .Add(Entry("we", "நாம்").Nid(2).Evid(1).Oid(1).Id(0))
                                            .Add(Entry("we", "நாங்கள்").Nid(2).Evid(1).Oid(1).Id(1))
                                            .Add(Entry("we", "நாம்").Nid(2).Evid(1).Oid(1).Id(2))
                                            .Add(Entry("you", "நீ").Nid(3).Oid(1).Id(0))
                                            .Add(Entry("you", "நீங்கள்").Nid(3).Oid(1).Id(1))
                                            .Add(Entry("you", "உன்").Nid(3).Oid(1).Id(2))
                                            .Add(Entry("you", "உங்கள்").Nid(3).Oid(1).Id(3))
                                            .Add(Entry("yourself", "உன்னை").Nid(3).Oid(1).Id(2))
                                            .Add(Entry("yourself", "உங்களை").Nid(3).Oid(1).Id(3))
                                            .Add(Entry("yourself", "உன்னுடன்").Nid(3).Oid(1).Id(7))
                                            .Add(Entry("yourself", "உங்களுடன்").Nid(3).Oid(1).Id(8))
                                            .Add(Entry("he", "அவன்").Nid(5).Oid(1).Id(0))
                                            .Add(Entry("he", "அவர்").Nid(5).Oid(1).Id(1))
                                            .Add(Entry("he", "இவன்").Nid(5).Oid(1).Id(2))
                                            .Add(Entry("he", "இவர்").Nid(5).Oid(1).Id(3))
                                            .Add(Entry("him", "அவன்").Nid(5).Oid(1).Id(0))
                                            .Add(Entry("him", "அவர்").Nid(5).Oid(1).Id(1))
                                            .Add(Entry("she", "அவள்").Nid(6).Oid(1).Id(0))
                                            .Add(Entry("she", "அவர்").Nid(6).Oid(1).Id(1))
                                            .Add(Entry("she", "இவள்").Nid(6).Oid(1).Id(2))
                                            .Add(Entry("they", "அவை").Nid(7).Evid(1).Oid(1).Id(0))
                                            .Add(Entry("they", "அவர்கள்").Nid(7).Evid(1).Oid(1).Id(1))
                                            .Add(Entry("they", "அவன்கள்").Nid(7).Evid(1).Oid(1).Id(5))
                                            .Add(Entry("they", "அவள்கள்").Nid(7).Evid(1).Oid(1).Id(6))
                                            .Add(Entry("they", "அவை").Nid(7).Evid(1).Oid(1).Id(7))
                                            .Add(Entry("them", "அவை").Nid(7).Evid(1).Oid(1).Id(0))
                                            .Add(Entry("them", "அவர்கள்").Nid(7).Evid(1).Oid(1).Id(1))
                                            .Add(Entry("it", "அது").Nid(8).Evid(2).Oid(1).Id(0))
                                            .Add(Entry("it", "அவை").Nid(8).Evid(2).Oid(1).Id(1))
                                            .Add(Entry("it", "இது").Nid(8).Evid(2).Oid(1).Id(2))
                                            .Add(Entry("few", "சில").Nid(7).Evid(1).Oid(2).Id(1))
                                            .Add(Entry("few", "கொஞ்சம்").Nid(8).Evid(2).Oid(2).Id(2))
                                            .Add(Entry("some", "சில").Nid(7).Evid(1).Oid(2).Id(1))
                                            .Add(Entry("some", "கொஞ்சம்").Nid(8).Evid(2).Oid(2).Id(2))
                                            .Add(Entry("how", "எவ்வளவு").Oid(5).Id(0))
                                            .Add(Entry("all", "எல்லா").Nid(7).Evid(1).Oid(2).Id(1))
                                            .Add(Entry("all", "எல்லாம்").Nid(7).Evid(1).Oid(2).Id(-1))
                                            .Add(Entry("fast", "வேகமாக").Oid(3).Id(0))
                                            .Add(Entry("book", "நூல்").Nid(8).Evid(2).Altword("books").Id(-1))
                                            .Tsv();

// Wordid is the Id of the word rows, so every form of a verb takes its stem from here. For
// example, "ate" (Id 175) gets சாப்பிடு. Verb 201 ("like") is listed again in resverb and verb 575
// ("rain") in natverb by SetUp.
inline const std::string kVerbRows =
    "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n"
    "175\tசாப்பிடு\t2\t0\t\n"
    "6\tபோ\t1\t\t0\n"
    "3\tவா\t1\t\t0\n"
    "199\tபடி\t2\t0\t\n"
    "672\tஎழுது\t1\t\t0\n"
    "575\tபெய்\t1\t\t0\n"
    "201\tவிரும்பு\t1\t\t0\n";

// A verb kept as stored stems only: sit (uttkaar).
inline const std::string kVerboldRows =
    "eword\tone\ttwo\tthree\tfour\tfive\tinf\tWordid\n"
    "sit\tஉட்கார்\tஉட்காரு\tஉட்காரு\tஉட்கார்ந்து\tஉட்கார்ந்த\tஉட்கார\t900\n";

// "have" is a verb of a state and "with" after "write" names the instrument, as in dict.dat.
inline const std::string kVerbTraitRows =
    "Wordid\tverb\tstative\twith\timplied\tintransitive\tcomplement\n"
    "66\thave\t1\t\t\n"
    "672\twrite\t0\tinstrument\t\n";

// Each test gets a new fixture dictionary and translator from SetUp, so anything one test writes
// to the dictionary or the context does not reach the next test.
class WordTest : public ::testing::Test {
 protected:
  // The fixture must exist before the translator, because the translator is built on
  // fixture_->dictionary(). The user table gets only its header, so it starts with no rows. The
  // map gives no wordclass, prepending or framepredicate table, so WithShippedLexicon fills in all
  // three from the shipped sources.
  void SetUp() override {
    // The name "words" is passed to FixtureDictionary together with the full map of table texts,
    // which includes the three shipped tables added by WithShippedLexicon.
    fixture_ = std::make_unique<FixtureDictionary>("words", WithShippedLexicon({
                                                                {"word", kWordRows},
                                                                {"ambigue", kAmbigueRows},
                                                                {"user", std::string(kWordHeader)},
                                                                {"verb", kVerbRows},
                                                                {"verbold", kVerboldRows},
                                                                {"resverb", "wordid\n201\n"},
                                                                {"natverb", "wordid\n575\n"},
                                                                {"verbtrait", kVerbTraitRows},
                                                            }));
    // host_ is passed for both host parameters. Its questions, such as noun forms and the meaning
    // chooser, therefore all end up in one questions list, which a test can read in order.
    words_ = std::make_unique<WordTranslator>(context_, fixture_->dictionary(), host_, host_);
  }

  // One con1 call as the sentence translator makes it; part is the Constituent's number.
  std::string Con1(std::string word, std::string next = "", int part = 0, bool last = true, int wrdPos = 1) {
    // The arguments are translated into con1's form: last=true sends "verb" as the second argument
    // and false sends an empty string, and part is cast to Constituent. The " 0" and false
    // arguments are always the same. For example, Con1("boy") calls con1("boy", "verb", "", 1,
    // Constituent(0), " 0", false).
    return words_->con1(word, last ? "verb" : "", next, wrdPos, static_cast<Constituent>(part), " 0", false);
  }

  // This is valid only after SetUp, because fixture_ is empty until then.
  Dictionary& dictionary() { return fixture_->dictionary(); }

  // context_ is declared before words_, so it is destroyed after words_, which was built with it.
  TranslationContext context_;
  // host_ answers from its prepared queues. A form or chooser question with nothing prepared gets
  // the answer of a user who closes the window.
  ScriptedClauseHost host_;
  // fixture_ is held by pointer so it can be built in SetUp with the test's tables. Because it is
  // declared before words_, the translator is destroyed before the dictionary it was built on.
  std::unique_ptr<FixtureDictionary> fixture_;
  // words_ is declared last, so it is destroyed first, before the fixture, host and context it was
  // built over.
  std::unique_ptr<WordTranslator> words_;
};

// TAM text of Unicode Tamil, for expectations written as a Tamil reader reads them.
inline std::string T(const std::string& unicodeTamil) {
  // If UnicodeToTam yields no value, T returns a marker string instead of an empty one. That way a
  // bad expectation fails visibly instead of matching empty output.
  return UnicodeToTam(unicodeTamil).value_or("<not Tamil>");
}

// Unicode Tamil of TAM text, for readable failure messages.
inline std::string U(const std::string& tamText) {
  // This converts TAM text to Unicode Tamil only so that failure messages can be read.
  return TamToUnicode(tamText);
}

// Compares TAM text with the TAM of a Unicode Tamil expectation; the actual value is evaluated once.
#define EXPECT_TAMIL(actual, unicodeTamil)                       \
  do {                                                           \
    const std::string tamil_actual_ = (actual);                  \
    EXPECT_EQ(tamil_actual_, ::orunel::testing::T(unicodeTamil)) \
        << "got " << ::orunel::testing::U(tamil_actual_);        \
  } while (false)

}  // namespace orunel::testing
