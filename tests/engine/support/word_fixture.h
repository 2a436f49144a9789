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
#include "support/fixture_dictionary.h"
#include "tamil/unicode_tamil.h"

namespace orunel::testing {

// Columns: eword tword vid nid evid pid oid tense altword wordid.
inline const std::string kWordRows = std::string(kWordHeader) +
                                     // pronouns
                                     "i\tநான்\t0\t1\t0\t0\t1\t0\t\t67\n"
                                     "we\tநாம்\t0\t2\t1\t0\t1\t0\t\t72\n"
                                     "you\tநீ\t0\t3\t0\t0\t1\t0\t\t78\n"
                                     "yourself\tநீ\t0\t3\t0\t0\t1\t0\t\t79\n"
                                     "whoareyou\tநீ\t0\t3\t0\t0\t1\t0\t\t80\n"
                                     "he\tஅவன்\t0\t5\t0\t0\t1\t0\t\t83\n"
                                     "him\tஅவன்\t0\t5\t0\t0\t1\t0\t\t84\n"
                                     "his\tஅவனுடைய\t0\t5\t0\t0\t1\t0\t\t85\n"
                                     "she\tஅவள்\t0\t6\t0\t0\t1\t0\t\t87\n"
                                     "it\tஅது\t0\t8\t2\t0\t1\t0\t\t91\n"
                                     "its\tஅதனுடைய\t0\t8\t2\t0\t1\t0\t\t92\n"
                                     "they\tஅவர்கள்\t0\t7\t1\t0\t1\t0\t\t94\n"
                                     "them\tஅவர்கள்\t0\t7\t1\t0\t1\t0\t\t95\n"
                                     "theirs\tஅவர்களுடைய\t0\t7\t1\t0\t1\t0\t\t96\n"
                                     "nobody\tயாரும்\t0\t7\t0\t0\t0\t0\t\t41\n"
                                     // articles, conjunction, quantifiers, question words
                                     "a\tஒரு\t0\t0\t0\t0\t0\t0\t\t10\n"
                                     "the\t\t0\t0\t0\t0\t0\t0\t\t12\n"
                                     "and\tமற்றும்\t0\t0\t0\t0\t0\t0\t\t13\n"
                                     "few\tசில\t0\t7\t1\t0\t2\t0\t\t58\n"
                                     "some\tசில\t0\t7\t1\t0\t2\t0\t\t59\n"
                                     "how\tஎப்படி\t0\t0\t0\t0\t5\t0\t\t110\n"
                                     "all\tஅனைத்து\t0\t7\t1\t0\t2\t0\t\t57\n"
                                     "everyone\tஅனைவர்\t0\t7\t0\t0\t0\t0\t\t44\n"
                                     "s\tஇன்\t0\t0\t0\t0\t0\t0\t\t20\n"
                                     "one\tஒன்று\t0\t0\t0\t0\t0\t11\t\t30\n"
                                     "two\tஇரண்டு\t0\t0\t0\t0\t0\t11\t\t31\n"
                                     "twenty\tஇருபது\t0\t0\t0\t0\t0\t11\t\t32\n"
                                     // nouns
                                     "boy\tபையன்\t0\t5\t0\t0\t0\t0\tboys\t582\n"
                                     "girl\tபெண்\t0\t6\t0\t0\t0\t0\tgirls\t583\n"
                                     "teacher\tஆசிரியர்\t0\t7\t0\t0\t0\t0\tteachers\t614\n"
                                     "rice\tஅரிசி\t0\t8\t2\t0\t0\t0\t\t874\n"
                                     "school\tபள்ளி\t0\t8\t2\t0\t0\t0\tschools\t969\n"
                                     "house\tவீடு\t0\t8\t2\t0\t0\t0\thouses\t763\n"
                                     "mango\tமாம்பழம்\t0\t8\t2\t0\t0\t0\tmangoes\t893\n"
                                     "pen\tபேனா\t0\t8\t2\t0\t0\t0\tpens\t808\n"
                                     "letter\tகடிதம்\t0\t8\t2\t0\t0\t0\tletters\t812\n"
                                     "water\tதண்ணீர்\t0\t8\t2\t0\t0\t0\t\t876\n"
                                     "book\tபுத்தகம்\t0\t8\t2\t0\t0\t0\tbooks\t543\n"
                                     "this\tஇந்த\t0\t8\t2\t0\t0\t0\t\t103\n"
                                     // adjectives and adverbs
                                     "tall\tஉயரமான\t0\t0\t0\t0\t2\t0\t\t1897\n"
                                     "good\tநல்ல\t0\t0\t0\t0\t2\t0\t\t1888\n"
                                     "fast\tவேகமான\t0\t0\t0\t0\t2\t0\t\t1923\n"
                                     "quickly\tவிரைவாக\t0\t0\t0\t0\t3\t0\t\t2316\n"
                                     // prepositions
                                     "to\tக்கு\t0\t0\t0\t1\t0\t0\t\t\n"
                                     "with\tஉடன்\t0\t0\t0\t1\t0\t0\t\t\n"
                                     "from\tஇருந்து\t0\t0\t0\t1\t0\t0\t\t\n"
                                     "in\tஇல்\t0\t0\t0\t1\t0\t0\t\t\n"
                                     "by\tஆல்\t0\t0\t0\t1\t0\t0\t\t\n"
                                     // verbs
                                     "eat\t \t1\t0\t0\t0\t0\t0\teats\t175\n"
                                     "ate\t \t1\t0\t0\t0\t0\t1\t\t175\n"
                                     "eaten\t \t1\t0\t0\t0\t0\t2\t\t175\n"
                                     "eating\t \t2\t0\t0\t0\t0\t3\t\t175\n"
                                     "go\t \t1\t0\t0\t0\t0\t0\tgoes\t6\n"
                                     "went\t \t1\t0\t0\t0\t0\t1\t\t6\n"
                                     "gone\t \t1\t0\t0\t0\t0\t2\t\t6\n"
                                     "going\t \t2\t0\t0\t0\t0\t3\t\t6\n"
                                     "come\t \t1\t0\t0\t0\t0\t9\tcomes\t3\n"
                                     "came\t \t1\t0\t0\t0\t0\t1\t\t3\n"
                                     "read\t \t1\t0\t0\t0\t0\t9\treads\t199\n"
                                     "write\t \t1\t0\t0\t0\t0\t0\twrites\t672\n"
                                     "wrote\t \t1\t0\t0\t0\t0\t1\t\t672\n"
                                     "written\t \t1\t0\t0\t0\t0\t2\t\t672\n"
                                     "like\t \t1\t0\t0\t0\t0\t0\tlikes\t201\n"
                                     "sit\t \t1\t0\t0\t0\t0\t0\tsits\t900\n"
                                     "sat\t \t1\t0\t0\t0\t0\t1\t\t900\n"
                                     "rain\t \t1\t0\t0\t0\t0\t0\trains\t575\n"
                                     // auxiliaries and the copula
                                     "will\t \t1\t0\t2\t0\t0\t4\t\t\n"
                                     "can\t \t1\t0\t1\t0\t0\t5\t\t\n"
                                     "must\t \t1\t0\t1\t0\t0\t6\t\t\n"
                                     "have\t \t1\t0\t0\t3\t0\t0\thas\t66\n"
                                     "had\t \t1\t0\t0\t4\t0\t1\t\t66\n"
                                     "been\tஇரு\t5\t0\t0\t0\t0\t2\t\t\n"
                                     "do\t \t1\t0\t0\t0\t0\t0\t\t\n"
                                     "did\t \t1\t0\t0\t0\t0\t1\t\t\n"
                                     "is\tஇரு\t5\t0\t0\t0\t0\t0\t\t\n"
                                     "am\tஇரு\t5\t0\t0\t0\t0\t0\t\t\n"
                                     "are\tஇரு\t5\t0\t0\t0\t0\t0\t\t\n"
                                     "was\tஇரு\t5\t0\t0\t0\t0\t1\t\t\n"
                                     "were\tஇரு\t5\t0\t0\t0\t0\t1\t\t\n"
                                     "not\tஇல்லை\t6\t0\t0\t0\t0\t0\t\t17\n";

inline const std::string kAmbigueRows = std::string(kAmbigueHeader) +
                                        "i\tநான்\t0\t1\t0\t0\t1\t0\t\t0\n"
                                        "i\tநான்\t0\t1\t0\t0\t1\t0\t\t1\n"
                                        "we\tநாம்\t0\t2\t1\t0\t1\t0\t\t0\n"
                                        "we\tநாங்கள்\t0\t2\t1\t0\t1\t0\t\t1\n"
                                        "we\tநாம்\t0\t2\t1\t0\t1\t0\t\t2\n"
                                        "you\tநீ\t0\t3\t0\t0\t1\t0\t\t0\n"
                                        "you\tநீங்கள்\t0\t3\t0\t0\t1\t0\t\t1\n"
                                        "you\tஉன்\t0\t3\t0\t0\t1\t0\t\t2\n"
                                        "you\tஉங்கள்\t0\t3\t0\t0\t1\t0\t\t3\n"
                                        "yourself\tஉன்னை\t0\t3\t0\t0\t1\t0\t\t2\n"
                                        "yourself\tஉங்களை\t0\t3\t0\t0\t1\t0\t\t3\n"
                                        "yourself\tஉன்னுடன்\t0\t3\t0\t0\t1\t0\t\t7\n"
                                        "yourself\tஉங்களுடன்\t0\t3\t0\t0\t1\t0\t\t8\n"
                                        "he\tஅவன்\t0\t5\t0\t0\t1\t0\t\t0\n"
                                        "he\tஅவர்\t0\t5\t0\t0\t1\t0\t\t1\n"
                                        "he\tஇவன்\t0\t5\t0\t0\t1\t0\t\t2\n"
                                        "he\tஇவர்\t0\t5\t0\t0\t1\t0\t\t3\n"
                                        "him\tஅவன்\t0\t5\t0\t0\t1\t0\t\t0\n"
                                        "him\tஅவர்\t0\t5\t0\t0\t1\t0\t\t1\n"
                                        "she\tஅவள்\t0\t6\t0\t0\t1\t0\t\t0\n"
                                        "she\tஅவர்\t0\t6\t0\t0\t1\t0\t\t1\n"
                                        "she\tஇவள்\t0\t6\t0\t0\t1\t0\t\t2\n"
                                        "they\tஅவை\t0\t7\t1\t0\t1\t0\t\t0\n"
                                        "they\tஅவர்கள்\t0\t7\t1\t0\t1\t0\t\t1\n"
                                        "they\tஅவன்கள்\t0\t7\t1\t0\t1\t0\t\t5\n"
                                        "they\tஅவள்கள்\t0\t7\t1\t0\t1\t0\t\t6\n"
                                        "they\tஅவை\t0\t7\t1\t0\t1\t0\t\t7\n"
                                        "them\tஅவை\t0\t7\t1\t0\t1\t0\t\t0\n"
                                        "them\tஅவர்கள்\t0\t7\t1\t0\t1\t0\t\t1\n"
                                        "it\tஅது\t0\t8\t2\t0\t1\t0\t\t0\n"
                                        "it\tஅவை\t0\t8\t2\t0\t1\t0\t\t1\n"
                                        "it\tஇது\t0\t8\t2\t0\t1\t0\t\t2\n"
                                        "few\tசில\t0\t7\t1\t0\t2\t0\t\t1\n"
                                        "few\tகொஞ்சம்\t0\t8\t2\t0\t2\t0\t\t2\n"
                                        "some\tசில\t0\t7\t1\t0\t2\t0\t\t1\n"
                                        "some\tகொஞ்சம்\t0\t8\t2\t0\t2\t0\t\t2\n"
                                        "how\tஎவ்வளவு\t0\t0\t0\t0\t5\t0\t\t0\n"
                                        "all\tஎல்லா\t0\t7\t1\t0\t2\t0\t\t1\n"
                                        "all\tஎல்லாம்\t0\t7\t1\t0\t2\t0\t\t-1\n"
                                        "fast\tவேகமாக\t0\t0\t0\t0\t3\t0\t\t0\n"
                                        "book\tநூல்\t0\t8\t2\t0\t0\t0\tbooks\t-1\n";

inline const std::string kVerbRows =
    "Wordid\ttword\tNoOfformat\tIntrans\ttrans\n"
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

class WordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture_ = std::make_unique<FixtureDictionary>("words", std::map<std::string, std::string>{
                                                                {"word", kWordRows},
                                                                {"ambigue", kAmbigueRows},
                                                                {"user", std::string(kWordHeader)},
                                                                {"verb", kVerbRows},
                                                                {"verbold", kVerboldRows},
                                                                {"resverb", "wordid\n201\n"},
                                                                {"natverb", "wordid\n575\n"},
                                                            });
    words_ = std::make_unique<WordTranslator>(context_, fixture_->dictionary(), host_);
  }

  // One con1 call as the sentence translator makes it.
  std::string Con1(std::string word, std::string next = "", int part = 0, bool last = true, int wrdPos = 1) {
    return words_->con1(word, last ? "verb" : "", next, wrdPos, part, " 0", false);
  }

  Dictionary& dictionary() { return fixture_->dictionary(); }

  TranslationContext context_;
  ScriptedClauseHost host_;
  std::unique_ptr<FixtureDictionary> fixture_;
  std::unique_ptr<WordTranslator> words_;
};

// TAM text of Unicode Tamil, for expectations written as a Tamil reader reads them.
inline std::string T(const std::string& unicodeTamil) {
  return UnicodeToTam(unicodeTamil).value_or("<not Tamil>");
}

// Unicode Tamil of TAM text, for readable failure messages.
inline std::string U(const std::string& tamText) {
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
