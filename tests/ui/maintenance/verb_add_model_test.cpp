// Verb addition from a model: from the verb wizard's boxes or, after the generation tool loaded, from
// its boxes; each statement shown before it runs; bad input refused with nothing written.
#include "ui/maintenance/verb_add_model.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "developer_fixture.h"
#include "support/answer_queue_check.h"
#include "ui/common/tam_qstring.h"
#include "ui/common/tamil_text_field.h"
#include "ui/maintenance/frm_verb.h"
#include "ui/maintenance/frm_verb_gen.h"

namespace orunel::testing {
namespace {

// Two verbs are in word, send (wordid 5) and burn (wordid 9); send's Tamil forms are in verbold,
// burn's in verb with Intrans 1, and verbnew holds dive and grind. A verb added in these tests
// gets wordid 10, then 11 and 12.
class VerbAddModelTest : public DeveloperToolsTest {
 protected:
  void SetUp() override {
    DeveloperToolsTest::SetUp();
    Build({{"word", WordRows()
                        .Add(Entry("send", " ").Vid(1).Altword("sends").Id(5))
                        .Add(Entry("burn", " ").Vid(1).Altword("burns").Id(9))
                        .Tsv()},
           {"verbold",
            "eword\tone\ttwo\tthree\tfour\tfive\tinf\tWordid\n"
            "send\tஅனுப்பு\tஅனுப்பின\tஅனுப்ப\tஅனுப்பி\tஅனுப்பு\tஅனுப்ப\t5\n"},
           {"verb", "Wordid\ttword\tNoOfformat\tIntrans\ttrans\tframe\n9\tஎரி\t2\t1\t0\n"},
           {"verbnew",
            "present\tpast\tpastparticiple\tpresentparticiple\ttword\twordid\n"
            "dive\tdived\tdived\tdiving\tமுழுகு\t1\n"
            "grind\tground\tground\tgrinding\tஅரை\t2\n"}});
  }

  // Each call replaces the wizard made before. The five tense boxes get the verb, the past, the
  // participle, verb+"ing" and verb+"s": Wizard("lend", "lent", "lent") gives lend, lent, lent,
  // lending, lends.
  FrmVerb& Wizard(const char* verb, const char* past, const char* participle) {
    wizard_ = std::make_unique<FrmVerb>(*session_);
    Find<QLineEdit>(*wizard_, "TxtEword")->setText(verb);
    const QString forms[] = {verb, past, participle, QString(verb) + "ing", QString(verb) + "s"};
    for (size_t i = 0; i < std::size(forms); ++i) Find<QLineEdit>(*wizard_, "TxtTense", i)->setText(forms[i]);
    Find<TamilLineEdit>(*wizard_, "TxtTMean")->SetTamText(TamOf("கொடு"));
    return *wizard_;
  }
  // One Ok answer for each message box the code under test is expected to show.
  void QueueOks(int count) {
    for (int i = 0; i < count; ++i) MessageBox::QueueAnswer(MessageBox::Answer::Ok);
  }
  long long Words() { return Count(ProgramDictionary(), "SELECT count(*) FROM word"); }

  std::unique_ptr<FrmVerb> wizard_;
};

TEST_F(VerbAddModelTest, TheWizardsBoxesAreAddedWithEachStatementShownFirst) {
  struct Case {
    const char* type;
    double model;
    const char* participle;
    int wordRows;
    const char* tamilTable;
  };
  // Type O takes model 5 (send, in verbold) and type N model 9 (burn, in verb). The participle
  // "sent " counts as the same form as the past "sent" and gives 3 word rows, as "sent" does,
  // while "Sent" stays a separate form and gives 4.
  const Case cases[] = {
      {"O", 5, "sent ", 3, "verbold"}, {"O", 5, "Sent", 4, "verbold"}, {"N", 9, "sent", 3, "verb"}};
  long long wordid = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " '" + c.participle + "'");
    // A new verb for each case: lend at wordid 10, rend at 11, tend at 12.
    FrmVerb& w = Wizard(wordid == 10 ? "lend" : (wordid == 11 ? "rend" : "tend"), "sent", c.participle);
    EXPECT_EQ(session_->VerbGenMode, 0);
    // One answer per word-row insert plus one for the insert into the Tamil table, which is the
    // last statement shown.
    QueueOks(c.wordRows + 1);  // each statement
    EXPECT_TRUE(w.VerbAdd(c.type, c.model, ""));
    const std::vector<std::string> shown = AskedTexts();
    ASSERT_EQ(shown.size(), static_cast<size_t>(c.wordRows + 1));
    EXPECT_EQ(shown.back().rfind(std::string("insert into ") + c.tamilTable, 0), 0u) << shown.back();
    EXPECT_EQ(Count(ProgramDictionary(), "SELECT count(*) FROM word WHERE wordid = ?", {wordid}), c.wordRows);
    EXPECT_EQ(Count(ProgramDictionary(),
                    std::string("SELECT count(*) FROM ") + c.tamilTable + " WHERE Wordid = ?", {wordid}),
              1);
    ++wordid;
  }
}

TEST_F(VerbAddModelTest, AKnownPresentFormOrABadModelWritesNothing) {
  FrmVerb& known = Wizard("send", "sent", "sent");
  // Send is already in word, so VerbAdd answers true but shows no statement and writes nothing.
  EXPECT_TRUE(known.VerbAdd("O", 5, ""));
  EXPECT_TRUE(AskedTexts().empty());

  FrmVerb& w = Wizard("lend", "lent", "lent");
  // Lower-case "o" and unknown "Z" are refused as types; O with 9 fails because burn is not in
  // verbold, and N with 77 because no verb has that wordid.
  for (const auto& [type, model] :
       {std::pair{"o", 5.0}, std::pair{"Z", 5.0}, std::pair{"O", 9.0}, std::pair{"N", 77.0}}) {
    SCOPED_TRACE(std::string(type) + " " + std::to_string(model));
    QueueOks(1);
    EXPECT_FALSE(w.VerbAdd(type, model, ""));
    EXPECT_EQ(AskedTexts().size(), 1u);  // the refusal, and no statement
  }
  // Only send and burn remain, so no refused call added a word row.
  EXPECT_EQ(Words(), 2);
}

TEST_F(VerbAddModelTest, AfterTheGenerationToolLoadedItsBoxesGiveTheVerb) {
  auto generator = std::make_unique<FrmVerbGen>(*session_);  // shows grind
  ASSERT_EQ(session_->VerbGenMode, 1);
  ModalScript::Queue([](QDialog& dialog) {
    auto& ask = dynamic_cast<FrmVerbAddModel&>(dialog);
    Find<QLineEdit>(ask, "TxtModelType")->setText("N");
    Find<QLineEdit>(ask, "TxtPattern")->setText("9");
    QTest::mouseClick(Find<QPushButton>(ask, "CommOk"), Qt::LeftButton);
  });
  QueueOks(4);
  // The verb comes from the tool's boxes (grind), its Tamil from verbnew and Intrans from burn's
  // verb row; four messages are three word rows plus the verb insert.
  EXPECT_TRUE(AskAndAddVerbFromModel(*session_, nullptr, nullptr));
  EXPECT_EQ(Count(ProgramDictionary(), "SELECT count(*) FROM word WHERE eword = 'grind' AND wordid = 10"), 1);
  EXPECT_EQ(
      Count(ProgramDictionary(), "SELECT count(*) FROM verb WHERE Wordid = 10 AND tword = ? AND Intrans = 1",
            {TamOf("அரை")}),
      1);

  // Once the tool has closed there are no boxes to read: refused, nothing written.
  generator.reset();
  // All four Oks above must have been taken before the next one is queued.
  ExpectQueuedAnswersUsed();
  QueueOks(1);
  EXPECT_FALSE(VerbAdd(*session_, nullptr, nullptr, "N", 9, ""));
  EXPECT_EQ(AskedTexts().size(), 1u);
  // Five word rows: send, burn and grind's three.
  EXPECT_EQ(Words(), 5);
}

// With Developer Tools on the model button shows; with type O and model 5 it adds lend to verbold
// at wordid 10, after three word rows, four messages in all. A wizard built after the setting goes
// to 0 hides the button.
TEST_F(VerbAddModelTest, TheWizardsModelButtonIsADeveloperToolThatAddsItsVerb) {
  FrmVerb& w = Wizard("lend", "lent", "lent");
  EXPECT_FALSE(Find<QPushButton>(w, "CommModel")->isHidden());
  ModalScript::Queue([](QDialog& dialog) {
    auto& ask = dynamic_cast<FrmVerbAddModel&>(dialog);
    Find<QLineEdit>(ask, "TxtModelType")->setText("O");
    Find<QLineEdit>(ask, "TxtPattern")->setText("5");
    QTest::mouseClick(Find<QPushButton>(ask, "CommOk"), Qt::LeftButton);
  });
  QueueOks(4);
  QTest::mouseClick(Find<QPushButton>(w, "CommModel"), Qt::LeftButton);
  EXPECT_EQ(AskedTexts().size(), 4u);
  EXPECT_EQ(Count(ProgramDictionary(), "SELECT count(*) FROM verbold WHERE eword = 'lend' AND Wordid = 10"),
            1);

  session_->Settings().SaveSetting("orunel", "Options", "Developer Tools", "0");
  EXPECT_TRUE(Find<QPushButton>(Wizard("lend", "lent", "lent"), "CommModel")->isHidden());
}

// A wordid that is not a number shows one message and keeps the dialog open; Cancel then makes the
// call return false with no word written.
TEST_F(VerbAddModelTest, TheModelDialogWantsANumberForTheWordid) {
  ModalScript::Queue([](QDialog& dialog) {
    auto& ask = dynamic_cast<FrmVerbAddModel&>(dialog);
    Find<QLineEdit>(ask, "TxtPattern")->setText("nine");
    MessageBox::QueueAnswer(MessageBox::Answer::Ok);
    QTest::mouseClick(Find<QPushButton>(ask, "CommOk"), Qt::LeftButton);
    EXPECT_TRUE(ask.isVisible());
    QTest::mouseClick(Find<QPushButton>(ask, "CommCancel"), Qt::LeftButton);
  });
  EXPECT_FALSE(AskAndAddVerbFromModel(*session_, nullptr, nullptr));
  EXPECT_EQ(AskedTexts(), std::vector<std::string>{"The model wordid must be a number."});
  EXPECT_EQ(Words(), 2);
}

}  // namespace
}  // namespace orunel::testing
