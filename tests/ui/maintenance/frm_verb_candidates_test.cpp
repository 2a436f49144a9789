// Page 3: the candidate past forms the verb generator builds from the root, which of them show for
// which last letter, and the exclusion of the two strong forms.
#include "frm_verb_fixture.h"
#include "morphology/verb_generator.h"

namespace orunel::testing {
namespace {

using FrmVerbCandidates = FrmVerbTest;

// The first-person singular past of root in one class, as the wizard asks the generator for it.
std::string Past(Dictionary& dictionary, const std::string& root, int Transitive, int SPTrans) {
  ClauseFlags flags;
  VerbGenerator generator(dictionary, flags);
  VerbArgs args{.Tense = VerbTense::Past, .Transitive = Transitive, .SPTrans = SPTrans};
  return Tamilverb(generator, std::string(root), args);
}

TEST_F(FrmVerbCandidates, CaptionsAreTheGeneratorsFormsShownByTheRootsEnding) {
  struct Case {
    const char* root;
    QString shown;  // indexes of the visible boxes
  };
  const Case cases[] = {
      {"நட", "01"},    // another ending: weak and strong only
      {"சேர்", "012"},  // ra with pulli: the strong form of the special sub-class too
      {"பாடு", "01"},  // u: the weak form of the special sub-class is asked for, but is the weak form
      {"போ", "0"},     // the strong form is the weak one: only (0)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    Open();
    const std::string root = Tam(c.root);
    ToCandidates(root);
    FrmVerb& w = *wizard_;
    EXPECT_EQ(Visible(w), c.shown);
    Dictionary& dict = session_->Dict();
    EXPECT_EQ(QStringToBytes(Find<QCheckBox>(w, "ChktWORD", 0)->text()), Past(dict, root, 0, 0));
    // Transitive and SPTrans of the boxes (1) to (3).
    const std::pair<int, int> classes[] = {{1, 0}, {1, 1}, {0, 1}};
    for (size_t i = 1; i < 4; ++i) {
      if (!c.shown.contains(QString::number(i))) continue;
      EXPECT_EQ(QStringToBytes(Find<QCheckBox>(w, "ChktWORD", i)->text()),
                Past(dict, root, classes[i - 1].first, classes[i - 1].second))
          << i;
    }
  }
}

TEST_F(FrmVerbCandidates, TheTwoStrongFormsExcludeEachOther) {
  FrmVerb& w = Open();
  ToCandidates(Tam("சேர்"));
  ASSERT_EQ(Visible(w), "012");
  Find<QCheckBox>(w, "ChktWORD", 1)->click();
  Find<QCheckBox>(w, "ChktWORD", 2)->click();
  EXPECT_FALSE(Find<QCheckBox>(w, "ChktWORD", 1)->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(w, "ChktWORD", 2)->isChecked());
  Find<QCheckBox>(w, "ChktWORD", 1)->click();
  EXPECT_TRUE(Find<QCheckBox>(w, "ChktWORD", 1)->isChecked());
  EXPECT_FALSE(Find<QCheckBox>(w, "ChktWORD", 2)->isChecked());
  Find<QCheckBox>(w, "ChktWORD", 0)->click();
  EXPECT_TRUE(Find<QCheckBox>(w, "ChktWORD", 0)->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(w, "ChktWORD", 1)->isChecked()) << "the weak form goes with either";

  // Entering page 3 again clears the ticks of (1) to (3) and keeps that of (0).
  QTest::mouseClick(Find<QPushButton>(w, "CommBack"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(w, "CommNext"), Qt::LeftButton);
  EXPECT_TRUE(Find<QCheckBox>(w, "ChktWORD", 0)->isChecked());
  EXPECT_FALSE(Find<QCheckBox>(w, "ChktWORD", 1)->isChecked());
}

TEST_F(FrmVerbCandidates, WithoutTheSpecialStrongFormTicksAreFree) {
  FrmVerb& w = Open();
  ToCandidates(Tam("நட"));
  ASSERT_EQ(Visible(w), "01");
  Find<QCheckBox>(w, "ChktWORD", 1)->click();
  Find<QCheckBox>(w, "ChktWORD", 0)->click();
  EXPECT_TRUE(Find<QCheckBox>(w, "ChktWORD", 0)->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(w, "ChktWORD", 1)->isChecked());
}

}  // namespace
}  // namespace orunel::testing
