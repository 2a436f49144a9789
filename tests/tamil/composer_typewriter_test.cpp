#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tamil/composer_test_support.h"
#include "tamil/tam_literal.h"

namespace orunel {
namespace {

using testing::kBackspace;
using testing::kLeftArrow;
using testing::TypingRig;

struct TypingCase {
  std::string keys;
  std::string expected;
  int backspaces;
};

TEST(TypewriterComposer, TypesGlyphsWithDeadKeysAndSequences) {
  const std::vector<TypingCase> cases = {
      {"f", tam({232}), 0},
      {"pf", tam({65}), 0},
      {"Pf", tam({87}), 0},
      {";f", tam({130}), 0},
      {"[f", tam({176}), 0},
      {":f", tam({195}), 0},
      {"{f", tam({195}), 0},
      {"}f", tam({195}), 0},
      {"p", "", 0},
      {"p;f", tam({130}), 0},  // the later dead key wins
      {"p1", "", 0},           // no i form: both keys are used up
      {"p1f", tam({232}), 0},  // ... and the next key is plain again
      {"pl", tam({174}), 0},   // tti
      {"p]", tam({85}), 0},    // hi through the second h key
      {"ph", tam({75}), 0},    // ri through the second r key
      {";/", tam({58}), 0},    // the colon
      {";.", tam({59}), 0},    // the semicolon
      {"T", tam({195}), 0},
      {"T&", tam({254}), 1},
      {"T;&", tam({122}), 1},
      {"Tp&", tam({86}), 1},
      {"TP&", tam({114}), 1},
      {"c", tam({224}), 0},
      {"c&", tam({251}), 1},
      {"cp&", tam({83}), 1},
      {"&", tam({251}), 0},
      {"Tf&", tam({195, 232, 251}), 0},  // a glyph between breaks the sequence
      {"T[&", tam({195}), 0},            // no u form for "&": nothing inserted, nothing fires
      {"Tc&", tam({195, 251}), 1},       // "c" re-arms for ssa
      {"fT&", tam({232, 254}), 1},
      {"a!", tam({242, 250}), 0},
      {"h", tam({163}), 0},
      {"m1x", tam({220, 49, 229}), 0},
  };
  for (const auto& c : cases) {
    TypingRig rig(kTypewriterMode);
    rig.Type(c.keys);
    EXPECT_EQ(rig.field.text, c.expected) << "keys \"" << c.keys << "\"";
    EXPECT_EQ(rig.field.start, static_cast<int>(rig.field.text.size())) << "keys \"" << c.keys << "\"";
    EXPECT_EQ(rig.field.backspaces, c.backspaces) << "keys \"" << c.keys << "\"";
  }
}

TEST(TypewriterComposer, ASequenceInTheMiddleReplacesOnlyTheGlyphBeforeTheCaret) {
  TypingRig rig(kTypewriterMode);
  rig.Type("fk");  // ka ma
  rig.Type(std::string(1, kLeftArrow));
  rig.Type("T&");
  EXPECT_EQ(rig.field.text, tam({232, 254, 241}));
  EXPECT_EQ(rig.field.start, 2);
}

TEST(TypewriterComposer, SwallowsEveryKey) {
  TypingRig rig(kTypewriterMode);
  for (char key : std::string("p;fT&G1 ")) {
    int KeyAscii = static_cast<unsigned char>(key);
    KeystrokeComposer(rig.session, rig.host, rig.field).adjust(KeyAscii);
    EXPECT_EQ(KeyAscii, 0) << key;
  }
}

TEST(TypewriterComposer, ADeadKeyBeforeTheArmingKeyNeverDeletesAnEarlierGlyph) {
  // "T" after a dead key inserts nothing, so "&" has no kuu to rewrite: the ka before stays.
  TypingRig rig(kTypewriterMode);
  rig.Type("fpT&");
  EXPECT_EQ(rig.field.text, tam({232, 83}));
  EXPECT_EQ(rig.field.backspaces, 0);
}

TEST(TypewriterComposer, ASequenceDoesNotSurviveACaretMove) {
  TypingRig rig(kTypewriterMode);
  rig.Type("fT");
  rig.Type(std::string(1, kLeftArrow));
  rig.Type("&");
  EXPECT_EQ(rig.field.text, tam({232, 251, 195}));
  EXPECT_EQ(rig.field.backspaces, 0);
}

TEST(TypewriterComposer, BackspaceDisarmsADeadKey) {
  TypingRig rig(kTypewriterMode);
  rig.Type(std::string("kp") + kBackspace + "f");
  EXPECT_EQ(rig.field.text, tam({232}));
}

}  // namespace
}  // namespace orunel
