#include <gtest/gtest.h>

#include <string>

#include "platform/settings_store.h"
#include "tamil/composer_test_support.h"
#include "tamil/tam_literal.h"

namespace orunel {
namespace {

using testing::FakeField;
using testing::TypingRig;

struct TexCase {
  int seriesMode;
  int key, oldk, kf;
  std::string expected;  // typed after {232 241}, with the caret between them
  int lastTamCode;
};

TEST(Tex, InsertsOrReplacesTheGlyphBeforeTheCaret) {
  const TexCase cases[] = {
      {0, 65, 3, 232, tam({232, 65, 241}), 65},  // SeriesMode 0: the pattern does not apply
      {0, 0, 0, 0, tam({232, 241}), 0},          // code 0 inserts nothing
      {1, 232, 1, 170, tam({170, 232, 241}), 232},
      {2, 65, 2, 0, tam({65, 241}), 65},
      {1, 130, 3, 232, tam({130, 232, 241}), 130},  // LastTamCode is the first glyph handed over
      {1, 232, 163, 170, tam({170, 232, 163, 241}), 232},
      {1, 232, 247, 170, tam({170, 232, 247, 241}), 232},
  };
  for (const auto& c : cases) {
    TypingRig rig(kTamil99Mode);
    rig.field.text = tam({232, 241});
    rig.field.start = 1;
    rig.session.Composer.SeriesMode = c.seriesMode;
    KeystrokeComposer(rig.session, rig.host, rig.field).tex(c.key, c.oldk, c.kf);
    EXPECT_EQ(rig.field.text, c.expected) << "key " << c.key << " oldk " << c.oldk;
    EXPECT_EQ(rig.field.start, static_cast<int>(c.expected.size()) - 1) << "key " << c.key;
    EXPECT_EQ(rig.session.Composer.SeriesMode, 0);
    EXPECT_EQ(rig.session.Composer.LastTamCode, c.lastTamCode);
  }
}

TEST(Tex, AReplacementWithTheCaretAtTheStartInsertsInstead) {
  TypingRig rig(kTamil99Mode);
  rig.field.text = tam({241});
  rig.session.Composer.SeriesMode = 2;
  KeystrokeComposer(rig.session, rig.host, rig.field).tex(65, 2, 0);
  EXPECT_EQ(rig.field.text, tam({65, 241}));
  EXPECT_EQ(rig.field.start, 1);
}

TEST(InsertPlain, ReplacesTheSelection) {
  TypingRig rig(kTamil99Mode);
  rig.field.text = tam({232, 241, 240});
  rig.field.start = 1;
  rig.field.length = 1;
  KeystrokeComposer composer(rig.session, rig.host, rig.field);
  composer.InsertPlain(65);
  EXPECT_EQ(rig.field.text, tam({232, 65, 240}));
  rig.field.SetSelStart(0);
  rig.field.SetSelLength(1);
  composer.InsertPlain(0);  // the selection still goes
  EXPECT_EQ(rig.field.text, tam({65, 240}));
  composer.InsertPlain(229, 247);
  EXPECT_EQ(rig.field.text, tam({229, 247, 65, 240}));
  composer.InsertPlain(0, 247);
  EXPECT_EQ(rig.field.text, tam({229, 247, 65, 240}));
}

TEST(ComposeTyped, LetsTheCharacterThroughInAnotherMode) {
  TypingRig rig(kTamil99Mode);
  rig.session.OTMode = 2;
  int KeyAscii = 'h';
  KeystrokeComposer(rig.session, rig.host, rig.field).ComposeTyped(KeyAscii);
  EXPECT_EQ(KeyAscii, 'h');
  EXPECT_EQ(rig.field.text, "");
}

TEST(ComposeTyped, HostsShareTheSessionButKeepTheirOwnSequences) {
  TypingRig rig(kTamil99Mode);
  HostComposerState otherHost;
  FakeField other;
  other.session = &rig.session;
  other.host = &otherHost;

  // A "^" waiting in one field is that field's: the next field types its key afresh.
  rig.Type("^");
  rig.TypeInto(other, otherHost, "s");
  EXPECT_EQ(other.text, tam({222}));

  // A consonant pending in one field never rewrites a glyph of another.
  rig.Type("h");
  rig.TypeInto(other, otherHost, "s");
  EXPECT_EQ(rig.field.text, tam({232}));
  EXPECT_EQ(other.text, tam({222, 222}));

  // Each host keeps its own au flag from key to key.
  rig.Type("z");
  rig.Type("y");
  EXPECT_EQ(rig.field.text, tam({232, 229, 247, 247}));
}

// The field that took the last key may be gone (its form closed): the next field still starts afresh.
// A pending consonant (the ka of "மக") took the next form's first vowel key: அழகான came out ழகான.
TEST(ComposeTyped, AFieldAfterOneThatWentStartsAfresh) {
  for (const char* pending : {"kh", "kh^", "z"}) {
    TypingRig rig(kTamil99Mode);
    rig.Type(pending);
    rig.session.Composer.LastField = nullptr;  // the field went
    HostComposerState nextHost = rig.host;     // and its window's state stayed with the session
    FakeField next;
    rig.TypeInto(next, nextHost, "a/hqi");
    TypingRig fresh(kTamil99Mode);
    fresh.Type("a/hqi");
    EXPECT_EQ(next.text, fresh.field.text) << pending;
    EXPECT_EQ(next.text.substr(0, 1), tam({220})) << pending << ": the first letter is a";
  }
}

TEST(ComposeTyped, TwoBoxesSharingAHostNeverTouchEachOther) {
  TypingRig rig(kTypewriterMode);
  FakeField replaceBox;
  replaceBox.session = &rig.session;
  replaceBox.host = &rig.host;
  rig.Type("fT");
  rig.TypeInto(replaceBox, rig.host, "k&");
  EXPECT_EQ(rig.field.text, tam({232, 195}));
  EXPECT_EQ(replaceBox.text, tam({241, 251}));
  EXPECT_EQ(replaceBox.backspaces, 0);
}

TEST(KeyboardSession, AModeSwitchEndsTheComposition) {
  TypingRig rig(kTypewriterMode);
  rig.Type("p");  // a Typewriter dead key, armed
  rig.session.SetKeyboardMode(kTamil99Mode);
  rig.Type("h");
  EXPECT_EQ(rig.field.text, tam({232}));
  EXPECT_EQ(rig.session.Layouts.Loaded(), KeyboardLayoutKind::Tamil99);

  // Setting the mode in force again (the post editor does so on every on-screen key) keeps it.
  rig.session.SetKeyboardMode(kTamil99Mode);
  rig.Type("s");
  EXPECT_EQ(rig.field.text, tam({65}));
}

TEST(KeyboardSession, LoadsTheTypewriterLayoutForAnyModeButTamil99) {
  KeyboardSession session;
  session.SetKeyboardMode(2);
  EXPECT_EQ(session.OTMode, 2);
  EXPECT_EQ(session.Layouts.Loaded(), KeyboardLayoutKind::TamilTypewriter);
}

TEST(KeyboardMode, IsStoredAsDecimalText) {
  MemorySettingsStore store;
  EXPECT_EQ(ReadKeyboardMode(store, "orunel", 1), 1);
  SaveKeyboardMode(store, "orunel", 3);
  EXPECT_EQ(store.GetSetting("orunel", "Options", "User Option OTMode", ""), "3");
  EXPECT_EQ(ReadKeyboardMode(store, "orunel", 1), 3);
  store.SaveSetting("orunel", "Options", "User Option OTMode", "x3");
  EXPECT_EQ(ReadKeyboardMode(store, "orunel", 1), 1);
}

}  // namespace
}  // namespace orunel
