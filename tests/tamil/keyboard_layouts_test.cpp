#include "tamil/keyboard_layouts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "tamil/letter_tables.h"

namespace orunel {
namespace {

KeyboardLayouts Loaded(KeyboardLayoutKind kind) {
  KeyboardLayouts layouts;
  if (kind == KeyboardLayoutKind::Tamil99) {
    layouts.LoadTamil99Keys();
  } else {
    layouts.LoadTypewriterKeys();
  }
  return layouts;
}

struct LookupCase {
  KeyboardLayoutKind layout;
  int key;
  int mode;
  std::string expected;
};

constexpr auto kTw = KeyboardLayoutKind::TamilTypewriter;
constexpr auto k99 = KeyboardLayoutKind::Tamil99;

TEST(KeyToTam, AnswersTheLoadedLayout) {
  const LookupCase cases[] = {
      // Tamil99
      {k99, 104, 0, "232000"},  // h: ka
      {k99, 122, 0, "229247"},  // z: au
      {k99, 104, 2, "065"},     // ki
      {k99, 81, 4, "250"},      // Q with u: sa, the composer adds the u sign
      {k99, 86, 0, "208247"},   // V
      {k99, 71, 0, "000000"},   // G inserts nothing
      {k99, 102, 0, "000000"},  // f: the pulli key
      {k99, 96, 0, "096000"},   // grave accent: own code
      {k99, 58, 0, "059000"},   // colon
      {k99, 34, 0, "039000"},   // double quote
      {k99, 94, 0, "094000"},   // the caret key's own code
      {k99, 84, 1, "122"},      // T: ksh
      {k99, 47, 3, "106"},      // /: zhii
      // Tamil Typewriter
      {kTw, 102, 0, "232000"},  // f: ka
      {kTw, 108, 2, "174"},     // l with i: tti
      {kTw, 47, 1, "058"},      // ; then /: the colon
      {kTw, 46, 1, "059"},      // ; then .: the semicolon
      {kTw, 33, 4, "000"},      // a grantha key has no u form
      {kTw, 93, 2, "085"},      // ], the second key of h: hi
      {kTw, 93, 4, ""},         // ... and no u row
      {kTw, 104, 5, "207"},     // h, the second key of r: ruu
      {kTw, 63, 0, "045000"},   // ?
      {kTw, 42, 0, "039000"},   // *
      {kTw, 80, 0, "000000"},   // P
      {kTw, 112, 0, ""},        // p: a dead key without an entry
      {kTw, 91, 0, ""},         // [
      {kTw, 123, 0, ""},        // {
      {kTw, 125, 0, ""},        // }
      {kTw, 38, 3, "111"},      // &: ssii
      // Out of range, both layouts
      {k99, 13, 0, ""},
      {kTw, 127, 0, ""},
      {k99, 200, 0, ""},
      {kTw, 65, 6, ""},
      {k99, 65, -1, ""},
      {kTw, 0, 1, ""},
      {k99, -102, 1, ""},
      {k99, 120, 1, ""},
      {kTw, 120, 1, ""},
  };
  for (const auto& c : cases) {
    const KeyboardLayouts layouts = Loaded(c.layout);
    EXPECT_EQ(layouts.KeyToTam(c.key, c.mode), c.expected)
        << "layout " << static_cast<int>(c.layout) << " key " << c.key << " mode " << c.mode;
  }
}

TEST(KeyToTam, IsEmptyBeforeAnyLayoutIsLoaded) {
  const KeyboardLayouts layouts;
  EXPECT_EQ(layouts.KeyToTam(104, 0), "");
  EXPECT_EQ(layouts.KeyToTam(104, 1), "");
  EXPECT_EQ(layouts.OnScreenKeyIndex(220), 0);
}

TEST(KeyToTam, KeysThatInsertTheirOwnCodeInBothLayouts) {
  for (const auto kind : {kTw, k99}) {
    const KeyboardLayouts layouts = Loaded(kind);
    for (int key : {' ', '#', '%', '(', ')', '=', '^', '0', '1', '5', '9'}) {
      // The key's code in three digits, then "000".
      std::string expected = std::to_string(key);
      expected.insert(0, 3 - expected.size(), '0');
      expected += "000";
      EXPECT_EQ(layouts.KeyToTam(key, 0), expected) << key;
    }
  }
}

// Every consonant key forms the glyphs of the letter table; the Typewriter's grantha keys have no u
// or uu form, Tamil99's give the bare consonant, to which the composer adds the sign.
TEST(KeyCombine, ConsonantKeysFormTheLetterTableGlyphs) {
  const std::string typewriterKeys = "f'r\"lzjegkauytHswd!&$+\\";
  const std::string tamil99Keys = "hb[]opl;jk'mnv/yuiQWERT";
  for (const auto kind : {kTw, k99}) {
    const KeyboardLayouts layouts = Loaded(kind);
    const std::string& keys = kind == kTw ? typewriterKeys : tamil99Keys;
    for (int index = 1; index <= 23; ++index) {
      const int key = static_cast<unsigned char>(keys[static_cast<std::size_t>(index - 1)]);
      const ConsonantGlyphs& g = kConsonantGlyphs[static_cast<std::size_t>(index)];
      const bool grantha = index >= 19;
      const int withA = 231 + index;
      const int expected[] = {g.dead, g.withI, g.withII, grantha ? (kind == kTw ? 0 : withA) : g.withU,
                              grantha ? (kind == kTw ? 0 : withA) : g.withUU};
      EXPECT_EQ(EntryFirstCode(layouts.KeyToTam(key, 0)), withA) << "consonant " << index;
      for (int mode = 1; mode <= 5; ++mode) {
        EXPECT_EQ(layouts.KeyToTam(key, mode).size(), 3u) << "consonant " << index << " mode " << mode;
        EXPECT_EQ(EntryFirstCode(layouts.KeyToTam(key, mode)), expected[mode - 1])
            << "consonant " << index << " mode " << mode;
      }
    }
  }
}

TEST(KeyboardLayouts, TheLayoutLoadedLastDecidesEveryLookup) {
  for (const auto& [first, second] : {std::pair{kTw, k99}, std::pair{k99, kTw}}) {
    KeyboardLayouts layouts = Loaded(first);
    if (second == k99) {
      layouts.LoadTamil99Keys();
    } else {
      layouts.LoadTypewriterKeys();
    }
    const KeyboardLayouts fresh = Loaded(second);
    EXPECT_EQ(layouts.Loaded(), second);
    for (int mode = -1; mode <= 6; ++mode) {
      for (int key = -1; key <= 260; ++key) {
        ASSERT_EQ(layouts.KeyToTam(key, mode), fresh.KeyToTam(key, mode))
            << "key " << key << " mode " << mode;
      }
    }
  }
}

TEST(OnScreenKeyIndex, MapsTheFortySevenCharacterKeysInBothLayouts) {
  for (const auto kind : {kTw, k99}) {
    const KeyboardLayouts layouts = Loaded(kind);
    EXPECT_EQ(layouts.OnScreenKeyIndex(81), 0);    // Q
    EXPECT_EQ(layouts.OnScreenKeyIndex(222), 22);  // apostrophe
    EXPECT_EQ(layouts.OnScreenKeyIndex(220), 46);  // backslash
    EXPECT_EQ(layouts.OnScreenKeyIndex(48), 43);   // 0
    EXPECT_EQ(layouts.OnScreenKeyIndex(49), 34);   // 1
    EXPECT_EQ(layouts.OnScreenKeyIndex(192), 33);  // grave accent
    EXPECT_EQ(layouts.OnScreenKeyIndex(13), 0);
    EXPECT_EQ(layouts.OnScreenKeyIndex(-5), 0);
    EXPECT_EQ(layouts.OnScreenKeyIndex(1000), 0);
    std::set<int> buttons;
    int mapped = 0;
    for (int vk = 0; vk <= 256; ++vk) {
      const int button = layouts.OnScreenKeyIndex(vk);
      if (button != 0 || vk == 81) {
        ++mapped;
        buttons.insert(button);
      }
    }
    EXPECT_EQ(mapped, 47);
    EXPECT_EQ(buttons.size(), 47u);
    EXPECT_EQ(*buttons.rbegin(), 46);
  }
}

}  // namespace
}  // namespace orunel
