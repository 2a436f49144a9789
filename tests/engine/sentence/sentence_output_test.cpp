// Whole sentences through the Translate command on the shipped dictionary: the constituents as the
// clause pane shows them, the flags left for the verb generator, the link words of compound
// sentences and the Tamil written to the Tamil pane.
#include <algorithm>
#include <string>

#include "engine/sentence/output/compound_sentences.h"
#include "engine/sentence/shipped_sentence_fixture.h"
#include "tamil/tam_literal.h"

namespace orunel::testing {
namespace {

using SentenceOutputTest = ShippedSentenceTest;

TEST_F(SentenceOutputTest, SubjectThenRestThenVerbGroup) {
  EXPECT_EQ(TranslateText("i want to eat rice"), "நான் அரிசியைச் சாப்பிட விரும்புகிறேன். ");
  EXPECT_EQ(host_.clausePane, "i | rice eat | want") << "subject, rest and verb group, each in Tamil order";
  EXPECT_EQ(TranslateText("i eat rice"), "நான் அரிசியைச் சாப்பிடுகிறேன். ");
}

TEST_F(SentenceOutputTest, ADummySubjectBeforeAWeatherVerbIsDropped) {
  EXPECT_EQ(TranslateText("it rains"), "மழை பெய்கிறது. ");
  EXPECT_EQ(host_.clausePane, "it | rains");
}

TEST_F(SentenceOutputTest, ADemonstrativeSubjectTakesThePronounOfItsComplement) {
  EXPECT_EQ(TranslateText("this is a boy"), "இவன் ஒரு பையன். ");
  EXPECT_EQ(host_.clausePane, "he a boy is");
  EXPECT_EQ(context_.Clause.AntecedentState, 0);
}

TEST_F(SentenceOutputTest, ImpliedPrepositionsBecomeCaseEndings) {
  EXPECT_EQ(TranslateText("go home"), "வீட்டுக்குப் போ. ");
  EXPECT_EQ(host_.clausePane, "home to go");
  // "book" after "the" is held as a noun, and keeps its noun sense through the word before it.
  EXPECT_EQ(TranslateText("give him the book"), "அவனுக்குப் புத்தகத்தைக் கொடு. ");
  EXPECT_EQ(host_.clausePane, "him the book give") << "the implied to is the engine's";
}

// The clause pane ran the constituents together and showed the engine's tokens and phrase codes
// ("my motherrice time000017 cooks"), and then set constituents apart by the blank that stands between
// words: each constituent is set off by " | ", and a token, a code or a made-up phrase id shows the
// English it stands for.
TEST_F(SentenceOutputTest, TheClausePaneShowsTheEnglishOfEachConstituentApart) {
  const struct {
    const char* english;
    const char* pane;
  } cases[] = {
      {"i drink tea in the morning", "i | the morning in tea drink"},
      {"my mother cooks rice every day", "my mother | rice every day cooks"},
      {"they read the book", "they | the book read"},
      {"the children went out", "the children | went out"},
      {"he gave up smoking", "he | smoking gave up"},
  };
  for (const auto& c : cases) {
    TranslateText(c.english);
    EXPECT_EQ(host_.clausePane, c.pane) << c.english;
  }
}

TEST_F(SentenceOutputTest, QuestionsEndWithTheQuestionVowel) {
  EXPECT_EQ(TranslateText("is he a boy"), "அவன் ஒரு பையனா? ");
  EXPECT_EQ(TranslateText("did he come"), "அவன் வந்தானா? ");
  // "let us" is a suggestion, not a question.
  EXPECT_EQ(TranslateText("let us go"), "நாம் போகலாம். ");
  EXPECT_EQ(context_.Clause.Mood, Mood::Statement);
}

TEST_F(SentenceOutputTest, TheMoodOfAQuestionDoesNotReachTheNextSentence) {
  EXPECT_EQ(TranslateText("did he come. go home."), "அவன் வந்தானா? வீட்டுக்குப் போ. ");
}

TEST_F(SentenceOutputTest, AConditionWithoutAVerbDoesNotMakeTheNextSentenceConditional) {
  TranslateText("if the boy");
  EXPECT_EQ(context_.Flags.ConditionalClause, -1) << "no verb took the conditional form";
  EXPECT_EQ(TranslateText("he came"), "அவன் வந்தான். ");
  EXPECT_EQ(context_.Flags.ConditionalClause, 0);
}

TEST_F(SentenceOutputTest, ConditionalClausesTakeTheConditionalVerbForm) {
  const std::string provided = TranslateText("i will go provided he comes");
  EXPECT_NE(provided.find("அவன் வந்தால் நான்"), std::string::npos) << provided;
  const std::string unless = TranslateText("i will go unless he comes");
  EXPECT_NE(unless.find("அவன் வராவிட்டால் நான்"), std::string::npos) << unless;
  EXPECT_EQ(context_.Flags.ConditionalClause, 0);
  EXPECT_EQ(context_.Flags.NegatedCondition, 0);
}

// The compound's Tamil: the halves joined by the link word, in the order the connector needs.
struct CompoundCase {
  const char* english;
  std::string link;
  const char* first;   // the half that stands first
  const char* second;  // the half that stands second
};

TEST_F(SentenceOutputTest, CompoundSentencesJoinTheirHalvesWithTheLinkWord) {
  const CompoundCase cases[] = {
      // A time clause goes first with its verb in the போது form; no link word.
      {"he came while i was sleeping", " ", "நான் தூங்கிக்கொண்டு இருந்தபோது", "அவன் வந்தான்"},
      {"he said that she will come", link_words::Enru(), "அவள் வருவாள்", "அவன் சொன்னான்"},
      {"he was ill therefore he did not come", link_words::Athanaal(), "அவன் நோயுற்றவனாக இருந்தான்",
       "அவன் வரவில்லை"},
      // A cause clause goes first with its verb in the ஆல் form; no link word.
      {"he did not come because he was ill", " ", "அவன் நோயுற்றவனாக இருந்ததால்", "அவன் வரவில்லை"},
      {"i came but he went", link_words::Aanaal(), "நான் வந்தேன்", "அவன் போனான்"},
      {"he came after i went", link_words::Pin(), "நான் போனேன்", "அவன் வந்தான்"},
      {"he came before i went", link_words::AtharkuMun(), "நான் போனேன்", "அவன் வந்தான்"},
      {"i waited until he came", link_words::AthuVarai(), "அவன் வந்தான்", "நான் காத்திருந்தேன்"},
      {"he came or she went", link_words::Allathu(), "அவன் வந்தான்", "அவள் போனாள்"},
      {"he came and she went", " ", "அவன் வந்தான்", "அவள் போனாள்"},
  };
  for (const CompoundCase& c : cases) {
    const std::string tam = TranslateTam(c.english);
    EXPECT_EQ(tam, *UnicodeToTam(c.first) + c.link + *UnicodeToTam(c.second) + ". ") << c.english;
  }
}

TEST_F(SentenceOutputTest, SoThatJoinsTheResultWithAthanaal) {
  const std::string tam = TranslateTam("he is so tall that he can touch the roof");
  const size_t link = tam.find(link_words::Athanaal() + *UnicodeToTam("அவனால் கூரையைத் தொடமுடியும்"));
  ASSERT_NE(link, std::string::npos) << TamToUnicode(tam);
  EXPECT_EQ(tam.substr(0, link), *UnicodeToTam("அவன் மிகவும் உயரமாக இருக்கிறான்"))
      << "the passed-over so says how much";
}

TEST_F(SentenceOutputTest, CoordinatedVerbsShareTheSubject) {
  EXPECT_EQ(TranslateText("he came and went"), "அவன் வந்து போனான். ");
}

TEST_F(SentenceOutputTest, NestedConnectorsAreSplitOneAtATime) {
  EXPECT_EQ(TranslateText("he said that she came because she was ill"),
            "அவள் நோயுற்றவளாக இருந்ததால் அவள் வந்தாள் என்று அவன் சொன்னான். ");
}

TEST_F(SentenceOutputTest, HeldTokensOfTheWholeSentenceStayHeldInItsHalves) {
  host_.questions.clear();
  const std::string tamil = TranslateText("he came at 5:30 pm and she went");
  for (const std::string& question : host_.questions)
    EXPECT_TRUE(question == "load options" || question.rfind("selection font", 0) == 0) << question;
  EXPECT_EQ(tamil.find("Xtension"), std::string::npos);
  EXPECT_EQ(tamil.find("tmp"), std::string::npos);
  EXPECT_NE(tamil.find("அவள் போனாள். "), std::string::npos) << tamil;
}

TEST_F(SentenceOutputTest, AClockTimeIsReadWithItsDayHalfOnce) {
  // The time keeps its digits, its "pm" is read once, and a time ending the sentence is no
  // abbreviation waiting for the next piece.
  EXPECT_EQ(TranslateText("he came at 5:30 pm"), "அவன் மாலை 5:30 மணிக்கு வந்தான். ");
  EXPECT_EQ(TranslateText("he came at 5:30"), "அவன் 5:30 மணிக்கு வந்தான். ");
}

TEST_F(SentenceOutputTest, TheUserDecidesBetweenVerbAndNounWhenAsked) {
  host_.storedOptions["OGAmb"] = 1;
  host_.yesNoAnswers = {true};
  TranslateText("walk is good");
  EXPECT_NE(std::find(host_.questions.begin(), host_.questions.end(),
                      "yes/no: In the Sentence 'walk is good.'  Is the Word 'walk'  a verb"),
            host_.questions.end());
}

TEST_F(SentenceOutputTest, OddWordSequencesAreTranslatedWithoutFault) {
  // Connectors, auxiliaries and question words in odd places and numbers: whatever Tamil comes
  // out, every phase stays within its rows.
  const char* odd[] = {"and",
                       "the",
                       "not not not",
                       "to",
                       "which",
                       "what what what",
                       "is",
                       "let",
                       "do do do",
                       "if",
                       "so so that that",
                       "who who came",
                       "he came and",
                       "and and he came",
                       "5 5 5",
                       "he came at 5:30 pm",
                       "that that that that",
                       "when did",
                       "how many how much",
                       "while while he came while",
                       "let let let",
                       "is is not is",
                       "to go to go to go",
                       "give give give him him the the"};
  for (const char* english : odd) {
    const std::string tamil = TranslateTam(english);
    EXPECT_EQ(tamil.find("Xtension"), std::string::npos) << english;
    EXPECT_EQ(host_.StatusText(1), "Translation completed") << english;
  }
}

TEST_F(SentenceOutputTest, ASentenceNestedTooDeeplyIsGivenUp) {
  std::string deep = "he came";
  for (int k = 0; k <= kMaxCompoundDepth; ++k) deep += " and he went";
  EXPECT_EQ(TranslateText(deep + ". he came."), " அவன் வந்தான். ");
  std::string shallow = "he came";
  for (int k = 0; k < 4; ++k) shallow += " and she went";
  EXPECT_EQ(TranslateText(shallow), "அவன் வந்தான் அவள் போனாள் அவள் போனாள் அவள் போனாள் அவள் போனாள். ");
}

}  // namespace
}  // namespace orunel::testing
