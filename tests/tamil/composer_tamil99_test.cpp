/*
 * Tests the Tamil99 composer by typing key strings into a fresh TypingRig and comparing the field
 * text with strings that tam builds from code lists. ExpectTyping gives each case its own rig and
 * checks that the caret ends after the last glyph. Other tests call adjust2 directly to see
 * whether a key is swallowed. Some mix in Backspace, arrow keys or ResetComposition to check when
 * a pending consonant or a waiting caret is dropped.
 */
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

// One case: the keys typed in order, and the exact field text they must leave.
struct TypingCase {
  std::string keys;
  std::string expected;
};

// A new rig per case keeps anything pending from one case out of the next; every case here must
// end with the caret at the end of the text.
void ExpectTyping(int mode, const std::vector<TypingCase>& cases) {
  for (const auto& c : cases) {
    TypingRig rig(mode);
    rig.Type(c.keys);
    EXPECT_EQ(rig.field.text, c.expected) << "keys \"" << c.keys << "\"";
    EXPECT_EQ(rig.field.start, static_cast<int>(rig.field.text.size())) << "keys \"" << c.keys << "\"";
  }
}

// Trace "hss": h inserts ka (232), s rewrites it as ki (65), and the second s finds no pending
// consonant, so it stands alone as 222. A space or a vowel key in between, as in "h s" and "as",
// also leaves the vowel standalone.
TEST(Tamil99Composer, BuildsSyllablesFromConsonantAndVowelKeys) {
  ExpectTyping(kTamil99Mode, {
                                 {"h", tam({232})},
                                 {"hs", tam({65})},
                                 {"hss", tam({65, 222})},
                                 {"hw", tam({87})},
                                 {"hd", tam({176})},
                                 {"he", tam({195})},
                                 {"hf", tam({130})},
                                 {"hfh", tam({130, 232})},
                                 {"hq", tam({232, 163})},
                                 {"hqh", tam({232, 163, 232})},
                                 {"hah", tam({232, 232})},
                                 {"hg", tam({170, 232})},
                                 {"ht", tam({171, 232})},
                                 {"hr", tam({172, 232})},
                                 {"hc", tam({170, 232, 163})},
                                 {"hx", tam({171, 232, 163})},
                                 {"hz", tam({170, 232, 247})},
                                 {"hcs", tam({170, 232, 163, 222})},
                                 {"Qd", tam({250, 167})},
                                 {"Qe", tam({250, 168})},
                                 {"Qs", tam({82})},
                                 {"ls", tam({70})},
                                 {"os", tam({174})},
                                 {"h s", tam({232, 32, 222})},
                                 {"as", tam({220, 222})},
                             });
}

// A repeated or paired consonant key turns the first letter into its pulli form, as "hh" gives 130
// then 232. Only listed pairs join, so "[]" stays two letters while "][" joins.
TEST(Tamil99Composer, JoinsClustersWithThePulli) {
  ExpectTyping(kTamil99Mode, {
                                 {"hh", tam({130, 232})},
                                 {"hhs", tam({130, 65})},
                                 {"bh", tam({131, 232})},
                                 {"bhs", tam({131, 65})},
                                 {"[]", tam({234, 235})},  // c then ny: no join
                                 {"][", tam({133, 234})},  // ny c
                                 {"po", tam({135, 236})},  // nn tt
                                 {";l", tam({137, 238})},  // nd t
                                 {"kj", tam({139, 240})},  // m p
                                 {"iu", tam({161, 248})},  // n rr
                                 {"QQ", tam({118, 250})},
                                 {"QQs", tam({118, 82})},
                                 {"hhh", tam({130, 232, 232})},
                             });
}

// z gives the au pair 229 247; a following y must not join that 247 as if it were a typed ll,
// though two y keys after it still join.
TEST(Tamil99Composer, KeepsTheAuMarkFromJoiningTheLlKey) {
  ExpectTyping(kTamil99Mode, {
                                 {"z", tam({229, 247})},
                                 {"zy", tam({229, 247, 247})},
                                 {"zyy", tam({229, 247, 156, 247})},  // two ll keys still join
                                 {"hzy", tam({170, 232, 247, 247})},
                             });
}

// ^ waits for the next key. A vowel gives its standalone sign, a second ^ gives the caret itself,
// and a consonant ends the wait, as "^hs" shows.
TEST(Tamil99Composer, CaretKeyGivesStandaloneSigns) {
  ExpectTyping(kTamil99Mode, {
                                 {"^^", tam({94})},
                                 {"^s", tam({164})},
                                 {"^ss", tam({164, 222})},
                                 {"^hs", tam({232, 222})},
                                 {"^z", tam({229, 247})},
                                 {"^f", tam({162})},
                                 {"^S", tam({160})},
                                 {"^7^8^9^0^.", tam({145, 146, 147, 148, 149})},
                                 {"h^s", tam({232, 164})},  // the sign stands alone after the consonant
                                 {"h^", tam({232})},
                             });
}

// A key whose entry is all zeros inserts nothing, so the glyph before the caret is unchanged and a
// pending consonant still takes the next vowel, as "hGs" shows.
TEST(Tamil99Composer, KeysWithoutAnEntryInsertNothing) {
  ExpectTyping(kTamil99Mode, {
                                 {"f", ""},
                                 {"G", ""},
                                 {"GHIJNU", ""},
                                 {"hG", tam({232})},
                                 {"hGs", tam({65})},  // nothing came between: the consonant still takes i
                                 {"V", tam({208})},
                             });
}

TEST(Tamil99Composer, PunctuationEndsThePendingConsonant) {
  // The vowel after a digit or a comma stands alone: the consonant is no longer before the caret.
  ExpectTyping(kTamil99Mode, {
                                 {"h1s", tam({232, 49, 222})},
                                 {"h,s", tam({232, 44, 222})},
                                 {"hFs", tam({232, 231, 222})},
                             });
}

TEST(Tamil99Composer, AConsonantAfterAnUnmatchedCaretJoinsNothing) {
  // Without a pending key the same-consonant join would replace the earlier ka by a code 0.
  ExpectTyping(kTamil99Mode, {
                                 {"h^h", tam({232, 232})},
                                 {"h^hs", tam({232, 232, 222})},
                                 {"b^h", tam({233, 232})},
                             });
}

// adjust2 leaves KeyAscii at 0 for every key it handles, even keys that insert nothing, so the
// host adds no character of its own.
TEST(Tamil99Composer, SwallowsEveryKeyItHandles) {
  TypingRig rig(kTamil99Mode);
  for (char key : std::string("hs ^^fGz1")) {
    int KeyAscii = static_cast<unsigned char>(key);
    // A new composer per key still composes across keys, since the rig's session and host are
    // handed in each time.
    KeystrokeComposer(rig.session, rig.host, rig.field).adjust2(KeyAscii);
    EXPECT_EQ(KeyAscii, 0) << key;
  }
}

// Outside Tamil99 mode adjust2 leaves the key untouched and the field empty.
TEST(Tamil99Composer, DoesNothingInAnotherMode) {
  TypingRig rig(kTypewriterMode);
  int KeyAscii = 'h';
  KeystrokeComposer(rig.session, rig.host, rig.field).adjust2(KeyAscii);
  EXPECT_EQ(KeyAscii, 'h');
  EXPECT_EQ(rig.field.text, "");
}

// "ha" leaves ka with the caret after it, and ma is appended past the caret. The next ka and its i
// go in between, and the caret stops at 2.
TEST(Tamil99Composer, EditsOnlyTheGlyphBeforeTheCaret) {
  TypingRig rig(kTamil99Mode);
  rig.Type("ha");  // ka
  rig.field.text += tam({241});
  rig.Type("hs");  // ki inserted before ma
  EXPECT_EQ(rig.field.text, tam({232, 65, 241}));
  EXPECT_EQ(rig.field.start, 2);
}

// ResetComposition drops the pending ka, so s stands alone as 222, but a waiting ^ survives it and
// still gives the sign 164.
TEST(Tamil99Composer, ResetEndsTheCompositionButKeepsAWaitingCaret) {
  TypingRig rig(kTamil99Mode);
  rig.Type("h");
  rig.session.ResetComposition();
  rig.Type("s");
  EXPECT_EQ(rig.field.text, tam({232, 222}));

  TypingRig caret(kTamil99Mode);
  caret.Type("^");
  caret.session.ResetComposition();
  caret.Type("s");
  EXPECT_EQ(caret.field.text, tam({164}));
}

// Backspace erases ka and ends the composition, so s does not join the ma now before the caret. A
// waiting ^ outlasts Backspace just as it outlasts a reset.
TEST(Tamil99Composer, BackspaceAfterAPendingConsonantLeavesTheVowelStandingAlone) {
  TypingRig rig(kTamil99Mode);
  rig.Type(std::string("kh") + kBackspace + "s");
  EXPECT_EQ(rig.field.text, tam({241, 222}));
  TypingRig caret(kTamil99Mode);
  caret.Type(std::string("^") + kBackspace + "s");
  EXPECT_EQ(caret.field.text, tam({164}));
}

// The left arrow puts the caret between ka and ma. s there stands alone as 222 instead of joining
// either letter, and the caret ends at 2.
TEST(Tamil99Composer, CaretMovedByAnArrowKeyStartsAfresh) {
  TypingRig rig(kTamil99Mode);
  rig.Type(std::string("hk") + kLeftArrow + "s");
  EXPECT_EQ(rig.field.text, tam({232, 222, 241}));
  EXPECT_EQ(rig.field.start, 2);
}

}  // namespace
}  // namespace orunel
