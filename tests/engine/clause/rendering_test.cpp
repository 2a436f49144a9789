#include "engine/clause/rendering.h"

#include <tuple>
#include <utility>

#include "engine/support/chosen_clause_rules.h"
#include "engine/support/word_fixture.h"
#include "morphology/suffix_join.h"

namespace orunel::testing {
namespace {

class RenderingTest : public ::testing::Test {
 protected:
  // The preposition endings of the shipped dictionary, compiled once.
  static const Lexicon& ShippedEndings() {
    static FixtureDictionary fixture("rendering", WithShippedLexicon({}));
    return fixture.dictionary().WordLexicon();
  }
  void SetUp() override { context_.UseLexicon(ShippedEndings()); }

  // eword, Tamil (Unicode), vid, nid, evid, pid, oid, tense, altword
  void Add(const std::string& eword, const std::string& tamil, int nid = 0, int evid = 0, int pid = 0,
           int oid = 0, int tense = 0, int vid = 0, const std::string& altword = "") {
    context_.WordRecords.Append({eword, T(tamil), vid, nid, evid, pid, oid, tense, altword});
  }
  std::string Render() { return RenderTamilRecords(context_); }
  std::string Suffixed(const std::string& word, const std::string& suffix, int type) {
    int flag = 0;
    std::string a = T(word), b = T(suffix);
    return SufAlter(a, b, static_cast<std::int16_t>(type), flag);
  }

  TranslationContext context_;
};

TEST_F(RenderingTest, EmptyListRendersNothing) {
  EXPECT_EQ(Render(), "");
  EXPECT_EQ(context_.WordRecords.Size(), 1);
}

TEST_F(RenderingTest, GenitiveRecordJoinsThePreviousWord) {
  Add("boy", "பையன்", 5);
  Add("s", "இன்");
  Add("house", "வீடு", 8, 2);
  EXPECT_TAMIL(Render(), "பையனின் வீடு");
}

TEST_F(RenderingTest, FromTakesItsEndingByTheClassAndKeepsItsOwnTamil) {
  Add("school", "பள்ளி", 8, 2);
  Add("from", "இருந்து", 0, 0, 1);
  EXPECT_TAMIL(Render(), "பள்ளியில் இருந்து");

  context_.WordRecords.Reset();
  Add("teacher", "ஆசிரியர்", 7, 1);
  Add("from", "இருந்து", 0, 0, 1);
  EXPECT_TAMIL(Render(), "ஆசிரியரிடம் இருந்து");
}

TEST_F(RenderingTest, OnAttachesItsEndingAndAddsNoBlanks) {
  // "on" keeps its record, whose Tamil is a blank: the words around it stay one blank apart.
  Add("table", "மேசை", 8, 2);
  Add("on", " ", 0, 0, 1);
  Add("is", "இருக்கிறது", 0, 0, 0, 0, 0, 5);
  EXPECT_TAMIL(Render(), "மேசையில் இருக்கிறது");
}

TEST_F(RenderingTest, WithIsInstrumentalOnlyAfterTheListedVerbs) {
  Add("pen", "பேனா", 8, 2);
  Add("with", "உடன்", 0, 0, 1);
  EXPECT_TAMIL(Render(), "பேனாவுடன்");
  EXPECT_EQ(context_.WordRecords.Size(), 2);  // the with record is gone

  context_.WordRecords.Reset();
  context_.Word.InstrumentalVerb = -1;
  Add("pen", "பேனா", 8, 2);
  Add("with", "உடன்", 0, 0, 1);
  EXPECT_TAMIL(Render(), "பேனாவால்");
}

TEST_F(RenderingTest, DativeBeforeAVerbDoublesTheConsonant) {
  Add("school", "பள்ளி", 8, 2);
  Add("to", "க்கு", 0, 0, 1);
  Add("went", "போனான்", 0, 0, 0, 0, 1, 1);
  EXPECT_TAMIL(Render(), "பள்ளிக்குப் போனான்");
}

TEST_F(RenderingTest, NumberWords) {
  Add("one", "ஒன்று", 0, 0, 0, 0, 11);
  Add("boy", "பையன்", 5);
  EXPECT_TAMIL(Render(), "ஒரு பையன்");

  // "and" after a number word that multiplies joins the number after it into one count (between
  // two plain numbers it adds them: AndInNumbersLeavesTheAndThatAdds).
  context_.WordRecords.Reset();
  Add("thousand", "ஆயிரம்", 0, 0, 0, 0, 11);
  Add("and", "மற்றும்");
  Add("two", "இரண்டு", 0, 0, 0, 0, 11);
  EXPECT_EQ(Render(), Suffixed("ஆயிரம்", "இரண்டு", kObjectNumber));
}

TEST_F(RenderingTest, CoordinationTakesUmOnBothNouns) {
  Add("boy", "பையன்", 5);
  Add("and", "மற்றும்");
  Add("girl", "பெண்", 6);
  EXPECT_TAMIL(Render(), "பையனும் பெண்ணும்");

  context_.WordRecords.Reset();
  Add("a", "ஒரு");
  Add("boy", "பையன்", 5);
  Add("and", "மற்றும்");
  Add("a", "ஒரு");
  Add("girl", "பெண்", 6);
  EXPECT_TAMIL(Render(), "ஒரு பையனும் ஒரு பெண்ணும்");
  EXPECT_FALSE(context_.Word.UmPending);
}

TEST_F(RenderingTest, PendingConjunctionCarriesToTheNextConstituent) {
  Add("boy", "பையன்", 5);
  Add("and", "மற்றும்");
  EXPECT_TAMIL(Render(), "பையனும்");
  EXPECT_TRUE(context_.Word.UmPending);

  context_.WordRecords.Reset();
  Add("girl", "பெண்", 6);
  Add("came", "வந்தாள்", 0, 0, 0, 0, 1, 1);
  EXPECT_TAMIL(Render(), "பெண்ணும் வந்தாள்");
  EXPECT_FALSE(context_.Word.UmPending);
}

TEST_F(RenderingTest, QuantifiersTakeUm) {
  Add("everyone", "அனைவர்", 7);
  EXPECT_TAMIL(Render(), "அனைவரும்");

  context_.WordRecords.Reset();
  Add("all", "அனைத்து", 7, 1, 0, 2);
  Add("boys", "பையன்கள்", 5);
  Add("came", "வந்தார்கள்", 0, 0, 0, 0, 1, 1);
  EXPECT_TAMIL(Render(), "அனைத்துப் பையன்களும் வந்தார்கள்");
}

TEST_F(RenderingTest, PrepositionAtTheStartIsOnlyRemoved) {
  Add("to", "க்கு", 0, 0, 1);
  Add("school", "பள்ளி", 8, 2);
  EXPECT_TAMIL(Render(), "பள்ளி");
}

// After a preposition's record is removed, the record that moves into its place is visited too:
// a second preposition still attaches to the word and disappears.
TEST_F(RenderingTest, RecordMovedUpByARemovalIsStillRendered) {
  Add("house", "வீடு", 8, 2);
  Add("to", "க்கு", 0, 0, 1);
  Add("till", "வரை", 0, 0, 1);
  EXPECT_EQ(Render(), Suffixed(U(Suffixed("வீடு", "உக்கு", 2)), "வரை", 2));
  EXPECT_EQ(context_.WordRecords.Size(), 2);
}

// A word takes one ending: a second preposition that begins with an ending says only what follows
// it, and an ending with no word before it to take it (a record emptied by its own ending) goes.
TEST_F(RenderingTest, AWordTakesOneEndingAndALoneEndingGoes) {
  Add("population", "மக்கள்தொகை", 8, 2);
  Add("of", "இன்", 0, 0, 1);
  Add("of", "இன்", 0, 0, 1);
  EXPECT_TAMIL(Render(), "மக்கள்தொகையின்");  // never மக்கள்தொகையினின்

  context_.WordRecords.Reset();
  Add("smoke", "புகை", 8, 2);
  Add("for", "க்காக", 0, 0, 1);
  Add("outside", "உக்கு வெளியே", 0, 0, 1);
  EXPECT_TAMIL(Render(), "புகைக்கு வெளியே");  // never புகைக்குக்கு

  context_.WordRecords.Reset();
  Add("side", "பக்கங்கள்", 8, 2);
  Add("opposite", "உக்கு எதிரே", 0, 0, 1);
  Add("on", " ", 0, 0, 1);
  Add("lived", "வாழ்ந்தோம்", 0, 0, 0, 0, 1, 1);
  EXPECT_TAMIL(Render(), "பக்கங்களுக்கு எதிரே வாழ்ந்தோம்");  // never எதிரே இல்

  context_.WordRecords.Reset();
  Add("salary", "சம்பளம்", 8, 2);
  Add("on", " ", 0, 0, 1);
  Add("oby", "ஆல்", 0, 0, 1);
  Add("squeeze", "பிழியமுடியும்", 0, 0, 0, 0, 1, 1);
  EXPECT_TAMIL(Render(), "சம்பளத்தில் பிழியமுடியும்");  // never சம்பளத்தில் ஆல்
}

// A word that is no noun and ends in -ஏ or -உம் (a place adverb, ஒரே, a -கொண்டே form; மிகவும்,
// எப்போதும்) says its place or measure itself: an ending would make அங்கேவில், மிகவுமின். So
// does an adverb in the locative (இறுதியில்): a second ending would stack (இறுதியிலில்), and a
// postposition after it keeps its words.
TEST_F(RenderingTest, AnAdverbInEeUmOrTheLocativeTakesNoEnding) {
  const struct {
    const char* eword;
    const char* tamil;
    int oid;
    const char* preposition;
    const char* ending;
    const char* rendered;
  } cases[] = {
      {"there", "அங்கே", 3, "in", "இல்", "அங்கே"},
      {"here", "இங்கே", 3, "from", "இருந்து", "இங்கே இருந்து"},
      {"down", "கீழே", 3, "to", "க்கு", "கீழே"},
      {"very", "மிகவும்", 3, "of", "இன்", "மிகவும்"},
      {"again", "மீண்டும்", 3, "in", "இல்", "மீண்டும்"},
      {"finally", "இறுதியில்", 3, "in", "இல்", "இறுதியில்"},
      {"really", "உண்மையில்", 3, "at", "இல்", "உண்மையில்"},
      // Its postposition stays whole: only a lone ending would have joined it.
      {"abroad", "வெளிநாட்டில்", 3, "from", "இருந்து வந்த", "வெளிநாட்டில் இருந்து வந்த"},
  };
  for (const auto& c : cases) {
    context_.WordRecords.Reset();
    Add(c.eword, c.tamil, 0, 0, 0, c.oid);
    Add(c.preposition, c.ending, 0, 0, 1);
    SCOPED_TRACE(c.eword);
    EXPECT_TAMIL(Render(), c.rendered);
  }
  // A noun in -ஏ or -உம் keeps its ending.
  context_.WordRecords.Reset();
  Add("school", "பள்ளி", 8, 2);
  Add("in", "இல்", 0, 0, 1);
  EXPECT_TAMIL(Render(), "பள்ளியில்");
}

// A verb's infinitive or an adverb in -அ would take an ending through -வ-, which makes no word.
TEST_F(RenderingTest, AnInfinitiveOrAnAdverbInATakesNoEnding) {
  Add("regret", "வருந்த", 0, 0, 0, 0, 0, 1);
  Add("of", "இன்", 0, 0, 1);
  Add("glow", "ஒளிர்கிறது", 0, 0, 0, 0, 1, 1);
  EXPECT_TAMIL(Render(), "வருந்த ஒளிர்கிறது");  // never வருந்தவின்

  context_.WordRecords.Reset();
  Add("almost", "கிட்டத்தட்ட", 0, 0, 0, 3);
  Add("through", "இன் வழியாக", 0, 0, 1);
  EXPECT_TAMIL(Render(), "கிட்டத்தட்ட வழியாக");  // never கிட்டத்தட்டவின் வழியாக

  // A verbal noun takes it as a noun does.
  context_.WordRecords.Reset();
  Add("living", "வாழ்வது", 0, 0, 0, 0, 3, 2);
  Add("for", "க்காக", 0, 0, 1);
  EXPECT_TAMIL(Render(), "வாழ்வதற்காக");
}

TEST_F(RenderingTest, AttachPostpositionTable) {
  struct Case {
    const char* eword;
    int wordClass;
    const char* ending;  // attached with SufAlter in the class
  };
  const Case cases[] = {
      {"than", 2, "ைவிட"}, {"till", 2, "வரை"}, {"in", 2, "இல்"},    {"by", 0, "ஆல்"},     {"by", 2, "இல்"},
      {"from", 1, "இடம்"},  {"from", 2, "இல்"},  {"for", 2, "உக்கு"}, {"for", 0, "உக்காக"}, {"of", 1, "இன்"},
      {"of", 0, "உடைய"},   {"to", 1, "இடம்"},   {"to", 2, "உக்கு"},
  };
  for (const Case& c : cases) {
    std::string toAlter = T("வீடு");
    WordRecord record{c.eword, "", 0, 0, 0, 1, 0, 0, ""};
    std::string own = T("x");
    const std::string got = AttachPostposition(context_, toAlter, record, c.wordClass, own);
    std::string ending = std::string(c.ending) == "ைவிட" ? tam({228, 77, 236}) : T(c.ending);
    int flag = 0;
    std::string base = T("வீடு");
    EXPECT_EQ(got, SufAlter(base, ending, static_cast<std::int16_t>(c.wordClass), flag))
        << c.eword << " " << c.wordClass << ": got " << U(got);
    EXPECT_EQ(own, T("x")) << c.eword;
  }
  // A word of no row of the table attaches the record's own Tamil, which is then emptied.
  std::string toAlter = T("வீடு");
  WordRecord record{"near", "", 0, 0, 0, 1, 0, 0, ""};
  std::string own = T("அருகில்");
  const std::string got = AttachPostposition(context_, toAlter, record, 2, own);
  EXPECT_EQ(got, Suffixed("வீடு", "அருகில்", 2));
  EXPECT_EQ(own, "");
  // Plural pronouns as agents take aa l although their class is that of a plural.
  for (const char* by : {"by", "oby"}) {
    for (const auto& [pronoun, agent] :
         {std::pair{"நாம்", "நம்மால்"}, std::pair{"அவை", "அவற்றால்"}, std::pair{"அவர்கள்", "அவர்களால்"}}) {
      toAlter = T(pronoun);
      record.eword = by;
      own.clear();
      EXPECT_TAMIL(AttachPostposition(context_, toAlter, record, 1, own), agent);
    }
  }
  // everyone keeps its um.
  toAlter = T("அனைவர்");
  record.eword = "to";
  own.clear();
  EXPECT_TAMIL(AttachPostposition(context_, toAlter, record, 2, own), "அனைவருக்கும்");
}

// A postposition that follows the ending is a word of its own, and the ending doubles its stop
// (உணவுக்குப் பிறகு); a pronoun takes its stored dative before it (எனக்குப் பிறகு, never
// என்னுக்குப் பிறகு).
TEST_F(RenderingTest, PostpositionAfterTheEndingIsAWordOfItsOwn) {
  for (const auto& [noun, wordClass, joined] :
       {std::tuple{"உணவு", 2, "உணவுக்குப் பிறகு"}, std::tuple{"என்", 1, "எனக்குப் பிறகு"},
        std::tuple{"அவன்", 1, "அவனுக்குப் பிறகு"}}) {
    std::string toAlter = T(noun);
    WordRecord record{"after", "", 0, 0, 0, 1, 0, 0, ""};
    std::string own = T("பிறகு");
    EXPECT_TAMIL(AttachPostposition(context_, toAlter, record, wordClass, own), joined);
  }
}

// Each rendering rule of the register, run with only the rules it needs on: the Tamil it gives,
// the Tamil when it is off too, and its trace entry.
struct RenderedRecord {
  std::string eword;
  std::string tamil;
  int nid = 0;
  int evid = 0;
  int pid = 0;
  int oid = 0;
  int tense = 0;
  int vid = 0;
};

struct RenderingRuleCase {
  ClauseRule rule;
  // The rules it needs besides itself.
  std::initializer_list<ClauseRule> needs;
  std::vector<RenderedRecord> records;
  std::string withRule;
  std::string withoutRule;
};

TEST_F(RenderingTest, EachRenderingRuleRunsAlone) {
  const RenderingRuleCase cases[] = {
      // the demonstrative before the quantifier of its noun
      {ClauseRule::QuantifierOrder,
       {},
       {{"all", "எல்லா", 7, 1, 0, 2}, {"these", "இந்த"}, {"boys", "பையன்கள்", 5}},
       "இந்த எல்லா பையன்கள்",
       "எல்லா இந்த பையன்கள்"},
      // the preposition as the noun's ending
      {ClauseRule::PrepositionEndings,
       {},
       {{"school", "பள்ளி", 8, 2}, {"from", "இருந்து", 0, 0, 1}},
       "பள்ளியில் இருந்து",
       "பள்ளி இருந்து"},
      // "and" as உம் on each noun
      {ClauseRule::UmClitic,
       {},
       {{"boy", "பையன்", 5}, {"and", "மற்றும்"}, {"girl", "பெண்", 6}},
       "பையனும் பெண்ணும்",
       "பையன் மற்றும் பெண்"},
      // the dative doubles the stop of the verb after it
      {ClauseRule::SoundJoins,
       {ClauseRule::PrepositionEndings},
       {{"school", "பள்ளி", 8, 2}, {"to", "க்கு", 0, 0, 1}, {"went", "போனான்", 0, 0, 0, 0, 1, 1}},
       "பள்ளிக்குப் போனான்",
       "பள்ளிக்கு போனான்"},
      // the rules inside the pass of preposition_endings:
      // the group a count is taken from takes இல், not the genitive; "we" on its oblique stem
      {ClauseRule::CountFromGroup,
       {ClauseRule::PrepositionEndings},
       {{"friends", "நண்பர்கள்", 5}, {"of", "இன்", 0, 0, 1}, {"two", "இரண்டு", 0, 0, 0, 0, 11}},
       "நண்பர்களில் இரண்டு",
       "நண்பர்களின் இரண்டு"},
      {ClauseRule::CountFromGroup,
       {ClauseRule::PrepositionEndings},
       {{"we", "நாம்", 5, 0, 0, 1}, {"of", "இன்", 0, 0, 1}, {"some", "சில", 0, 0, 0, 2}},
       "நம்மில் சில",
       "நம் சில"},
      // each noun of "for him and for her" takes its ending and உம்
      {ClauseRule::CoordinatedEndings,
       {ClauseRule::PrepositionEndings},
       {{"him", "அவன்", 5, 0, 0, 1},
        {"and", "மற்றும்"},
        {"for", "க்காக", 0, 0, 1},
        {"her", "அவள்", 6, 0, 0, 1},
        {"for", "க்காக", 0, 0, 1}},
       "அவனுக்காகவும் அவளுக்காகவும்",
       "அவன் மற்றும் அவளுக்காக"},
      // "and" between number words goes, and they join as one number
      {ClauseRule::AndInNumbers,
       {ClauseRule::PrepositionEndings, ClauseRule::SoundJoins},
       {{"thousand", "ஆயிரம்", 0, 0, 0, 0, 11}, {"and", "மற்றும்"}, {"fifty", "ஐம்பது", 0, 0, 0, 0, 11}},
       "ஆயிரத்து ஐம்பது",
       "ஆயிரம் மற்றும் ஐம்பது"},
      {ClauseRule::AndInNumbers,
       {ClauseRule::PrepositionEndings, ClauseRule::SoundJoins},
       {{"lakh", "லட்சம்", 0, 0, 0, 0, 11}, {"and", "மற்றும்"}, {"twenty", "இருபது", 0, 0, 0, 0, 11}},
       "லட்சத்து இருபது",
       "லட்சம் மற்றும் இருபது"},
  };
  for (const RenderingRuleCase& c : cases) {
    for (const bool on : {true, false}) {
      ChosenClauseRules rules(c.needs);
      if (on) rules.SwitchOn(c.rule);
      context_.WordRecords.Reset();
      context_.Word.UmPending = false;
      for (const RenderedRecord& r : c.records)
        Add(r.eword, r.tamil, r.nid, r.evid, r.pid, r.oid, r.tense, r.vid);
      SCOPED_TRACE(c.records.front().eword + (on ? "" : " (off)"));
      EXPECT_TAMIL(RenderTamilRecords(context_, rules), on ? c.withRule : c.withoutRule);
      EXPECT_EQ(rules.Traced(c.rule), on);
    }
  }
}

// Between two plain numbers "and" adds them and stays: only after a number word that multiplies
// does it join the number after it into one count.
TEST_F(RenderingTest, AndInNumbersLeavesTheAndThatAdds) {
  const struct {
    std::vector<RenderedRecord> records;
    std::string rendered;
  } cases[] = {
      {{{"four", "நான்கு", 0, 0, 0, 0, 11}, {"and", "மற்றும்"}, {"four", "நான்கு", 0, 0, 0, 0, 11}},
       "நான்கு மற்றும் நான்கு"},
      {{{"three", "மூன்று", 0, 0, 0, 0, 11}, {"and", "மற்றும்"}, {"two", "இரண்டு", 0, 0, 0, 0, 11}},
       "மூன்று மற்றும் இரண்டு"},
      {{{"twenty", "இருபது", 0, 0, 0, 0, 11}, {"and", "மற்றும்"}, {"two", "இரண்டு", 0, 0, 0, 0, 11}},
       "இருபது மற்றும் இரண்டு"},
  };
  for (const auto& c : cases) {
    ChosenClauseRules rules({ClauseRule::PrepositionEndings, ClauseRule::AndInNumbers});
    context_.WordRecords.Reset();
    for (const RenderedRecord& r : c.records)
      Add(r.eword, r.tamil, r.nid, r.evid, r.pid, r.oid, r.tense, r.vid);
    SCOPED_TRACE(c.rendered);
    EXPECT_TAMIL(RenderTamilRecords(context_, rules), c.rendered);
    EXPECT_FALSE(rules.Traced(ClauseRule::AndInNumbers));
  }
}

}  // namespace
}  // namespace orunel::testing
