// Whole simple clauses, cut into subject, verb group and rest, through the sentence translator's
// constituent phase: clause analysis, word translation and rendering.
#include <memory>

#include "engine/sentence/sentence_translator.h"
#include "engine/support/word_fixture.h"

namespace orunel::testing {
namespace {

// The word vocabulary with a sentence translator that takes each clause's cut from the test.
class DrivenClauseTest : public WordTest {
 protected:
  void SetUp() override {
    WordTest::SetUp();
    driver_ = std::make_unique<SentenceTranslator>(context_, dictionary(),
                                                   SentenceHosts{host_, window_, window_, window_});
  }

  std::string TranslateClause(const std::string& subject, const std::string& verbGroup,
                              const std::string& rest) {
    return driver_->TranslateSimpleClause({subject, verbGroup, rest});
  }

  // The window of the run (the stored preferences among it) and the new-word dialogues; clause
  // questions go to host_.
  ScriptedHost window_;
  std::unique_ptr<SentenceTranslator> driver_;
};

struct ClauseCase {
  const char* subject;
  const char* verbGroup;
  const char* rest;
  const char* expected;
};

void PrintTo(const ClauseCase& c, std::ostream* os) {
  *os << c.subject << " | " << c.verbGroup << " | " << c.rest;
}

class ClauseDriverTest : public DrivenClauseTest, public ::testing::WithParamInterface<ClauseCase> {};

TEST_P(ClauseDriverTest, TranslatesTheClause) {
  window_.storedOptions["OThey"] = 1;  // "they" of people
  const ClauseCase& c = GetParam();
  EXPECT_TAMIL(TranslateClause(c.subject, c.verbGroup, c.rest), c.expected);
}

// Where a case puts a phrase into the rest, the sentence translator alone would keep it in the
// verb group; only "the boys ate mangoes" renders differently then (the object takes the
// accusative ending).
INSTANTIATE_TEST_SUITE_P(
    SimpleClauses, ClauseDriverTest,
    ::testing::Values(ClauseCase{"i", "eat rice", "", "நான் அரிசியைச் சாப்பிடுகிறேன்"},
                      ClauseCase{"he", "is a boy", "", "அவன் ஒரு பையன்"},
                      ClauseCase{"they", "went", "to the school", "அவர்கள் பள்ளிக்குப் போனார்கள்"},
                      ClauseCase{"she", "will not come", "", "அவள் வரமாட்டாள்"},
                      ClauseCase{"the boy", "reads a book", "", "பையன் ஒரு புத்தகத்தைப் படிக்கிறான்"},
                      ClauseCase{"i", "went", "to the school with him", "நான் அவனுடன் பள்ளிக்குப் போனேன்"},
                      ClauseCase{"he", "wrote a letter", "with a pen",
                                 "அவன் ஒரு பேனாவால் ஒரு கடிதத்தை எழுதினான்"},
                      ClauseCase{"the boys", "ate", "mangoes", "பையன்கள் மாம்பழங்கள் சாப்பிட்டார்கள்"},
                      ClauseCase{"they", "have eaten rice", "", "அவர்கள் அரிசியைச் சாப்பிட்டிருக்கிறார்கள்"},
                      ClauseCase{"a boy and a girl", "came", "", "ஒரு பையனும் ஒரு பெண்ணும் வந்தார்கள்"},
                      ClauseCase{"the teacher", "came", "from the school", "ஆசிரியர் பள்ளியில் இருந்து வந்தார்"},
                      ClauseCase{"i", "am not a teacher", "", "நான் ஒரு ஆசிரியர் இல்லை"},
                      ClauseCase{"", "eat rice", "", "அரிசியைச் சாப்பிடு"},
                      ClauseCase{"", "do not eat rice", "", "அரிசியைச் சாப்பிடாதே"},
                      ClauseCase{"he", "sat", "", "அவன் உட்கார்ந்தான்"},
                      // A verb of natverb takes no subject pronoun: the atu of "it" is dropped.
                      ClauseCase{"it", "rains", "", "பெய்கிறது"},
                      // A predicate adjective keeps the copula and takes aaka after its ending.
                      ClauseCase{"she", "is tall", "", "அவள் உயரமாக இருக்கிறாள்"}));

TEST_F(DrivenClauseTest, PreferencesAreReloadedForEverySentence) {
  window_.storedOptions["OHe"] = 1;
  EXPECT_TAMIL(TranslateClause("he", "came", ""), "அவர் வந்தார்");
  EXPECT_EQ(std::count(window_.questions.begin(), window_.questions.end(), "load options"), 1);
}

TEST_F(DrivenClauseTest, TheNextWordIsPassedAsACopy) {
  // Word translation reads the held word behind the next token for its own sense choice; the
  // token itself stays in the list, so the held word is still translated as a held word.
  context_.Buffers.HeldWords = {"books"};
  EXPECT_TAMIL(TranslateClause("few \x01Temp00000", "came", ""), "சில நூல்கள் வந்தன");
}

}  // namespace
}  // namespace orunel::testing
