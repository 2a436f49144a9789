// The Tamil99 composer: consonant first, then the vowel, which rewrites the consonant into its
// syllable. Clusters get their pulli by themselves (the same consonant twice, a nasal and its own
// stop, n and rr); "^" opens the standalone signs.
#include <array>
#include <string_view>
#include <utility>

#include "tamil/keystroke_composer.h"

namespace orunel {
namespace {

constexpr std::string_view kConsonantKeys = "hb[]opl;jk'mnv/yui";
constexpr std::string_view kGranthaKeys = "QWERT";
constexpr std::string_view kVowelKeys = "aqswdegtrcxz";
constexpr int kPulliKey = 'f';
constexpr int kCaretKey = '^';

bool OneOf(std::string_view keys, int key) {
  return key > 0 && key < 128 && keys.find(char(key)) != keys.npos;
}
bool IsGranthaKey(int key) {
  return OneOf(kGranthaKeys, key);
}
bool IsConsonantKey(int key) {
  return OneOf(kConsonantKeys, key) || IsGranthaKey(key);
}

// The key typed after a single "^" and the glyph it inserts ("z" is composed afresh instead).
constexpr std::array<std::pair<char, int>, 19> kCaretTable{{
    {'a', 220}, {'q', 163}, {'s', 164}, {'w', 166}, {'d', 167}, {'e', 168}, {'f', 162},
    {'.', 149}, {'7', 145}, {'9', 147}, {'g', 170}, {'t', 171}, {'r', 172}, {'x', 230},
    {'z', 0},   {'c', 169}, {'S', 160}, {'0', 148}, {'8', 146},
}};

const std::pair<char, int>* CaretEntry(int key) {
  for (const auto& entry : kCaretTable) {
    if (entry.first == key) return &entry;
  }
  return nullptr;
}

// Nasal and its own stop: (ng k), (ny c), (nn tt), (nd t), (m p).
bool IsNasalAndItsStop(int nasal, int stop) {
  return (nasal == 233 && stop == 232) || (nasal == 235 && stop == 234) || (nasal == 237 && stop == 236) ||
         (nasal == 239 && stop == 238) || (nasal == 241 && stop == 240);
}

}  // namespace

void KeystrokeComposer::adjust2(int& KeyAscii) {
  if (session_.OTMode != kTamil99Mode) return;
  if (host_.AuPending) {
    state_.PrevKey = 0;
    state_.PendingSign = 0;
    state_.LastTamCode = 0;
    host_.AuPending = false;
  }
  if (KeyAscii < 33) {
    state_.PrevKey = 0;
    state_.PendingSign = 0;
    state_.SeriesMode = 0;
  }
  if (IsConsonantKey(KeyAscii)) state_.PrevKey = KeyAscii;

  if (KeyAscii == kCaretKey) {
    state_.CaretCount += 1;
    if (state_.CaretCount >= 2) {
      state_.PrevKey = 0;
      state_.SeriesMode = 0;
      state_.PendingSign = 0;
      tex(94, 0, 0);
      state_.CaretCount = 0;
      state_.CaretPending = false;
    } else {
      state_.CaretPending = true;
    }
    KeyAscii = 0;
    return;
  }

  if (state_.CaretPending) {
    state_.CaretPending = false;
    state_.CaretCount = 0;
    state_.PrevKey = 0;
    state_.SeriesMode = 0;
    state_.PendingSign = 0;
    if (const auto* entry = CaretEntry(KeyAscii)) {
      if (entry->first == 'z') {
        adjust2(KeyAscii);  // nothing is pending now: the independent au
      } else {
        tex(entry->second, 0, 0);
      }
      KeyAscii = 0;
      return;
    }
    // The key stands alone; the glyph before the caret may be any earlier consonant, which must
    // not take part in a join.
    state_.LastTamCode = 0;
  }

  int key = KeyAscii;
  if (OneOf(kVowelKeys, KeyAscii) || KeyAscii == kPulliKey) {
    if (state_.PrevKey >= 33) {
      if (!Tamil99VowelAfterConsonant(key)) {
        KeyAscii = 0;
        return;
      }
    } else {
      state_.SeriesMode = 0;
      state_.PendingSign = 0;
      if (KeyAscii == 'z') state_.LastTamCode = 0;
    }
  }
  Tamil99LookupAndInsert(key);
  KeyAscii = 0;
}

// A vowel or the pulli after the pending consonant C (typed with key P). Returns true when the key
// goes on to the lookup, with key replaced by P and SeriesMode naming the combining table.
bool KeystrokeComposer::Tamil99VowelAfterConsonant(int& key) {
  const int P = state_.PrevKey;
  const bool grantha = IsGranthaKey(P);
  const int C = EntryFirstCode(session_.Layouts.KeyToTam(P, 0));
  auto prefixSign = [&](int trailing, int sign) {
    state_.SeriesMode = 1;
    tex(C, trailing, sign);
    state_.PrevKey = 1;
    state_.LastTamCode = 0;
  };
  switch (key) {
    case 'a':  // C keeps its inherent a
      state_.SeriesMode = 0;
      tex(0, 1, 0);
      state_.PrevKey = 1;
      state_.LastTamCode = 0;
      return false;
    case 'q':
      state_.SeriesMode = 0;
      tex(163, 1, 0);
      state_.PrevKey = 1;
      state_.LastTamCode = 0;
      return false;
    case 'd':
    case 'e':
      if (grantha) {  // a grantha consonant takes the spacing u or uu sign after it
        const int sign = key == 'd' ? 167 : 168;
        state_.SeriesMode = 0;
        tex(sign, 0, sign);
        state_.PrevKey = 0;
        state_.LastTamCode = 0;
        return false;
      }
      state_.SeriesMode = key == 'd' ? 4 : 5;
      break;
    case 'f':
      state_.SeriesMode = 1;
      break;
    case 's':
    case 'w':
      state_.SeriesMode = key == 's' ? 2 : 3;
      state_.LastTamCode = 0;
      break;
    case 'g':
      prefixSign(1, 170);
      return false;
    case 't':
      prefixSign(1, 171);
      return false;
    case 'r':
      prefixSign(1, 172);
      return false;
    case 'c':
      prefixSign(163, 170);
      return false;
    case 'x':
      prefixSign(163, 171);
      return false;
    case 'z':
      prefixSign(247, 170);
      return false;
    default:
      return false;
  }
  key = P;
  state_.PrevKey = 2;
  state_.PendingSign = 0;
  return true;
}

void KeystrokeComposer::Tamil99LookupAndInsert(int key) {
  const std::string entry = session_.Layouts.KeyToTam(key, state_.SeriesMode);
  const int K = EntryFirstCode(entry);
  const int K2 = entry.size() == 3 ? K : EntrySecondCode(entry);
  const int L = state_.LastTamCode;

  // Joins: the glyph before the caret becomes dead and the new consonant follows it.
  int dead = 0;
  if (L == K && K >= 232 && K <= 254) {
    dead = EntryFirstCode(session_.Layouts.KeyToTam(state_.PrevKey, 1));
  } else if (IsNasalAndItsStop(L, K)) {
    dead = L - 102;
  } else if (L == 249 && K == 248) {
    dead = 161;
  }
  if (dead != 0) {
    state_.SeriesMode = 1;
    state_.LastTamCode = 0;
    tex(dead, 3, K);
    state_.PrevKey = key;
    return;
  }

  if (K == 229 && K2 > 0) {  // the independent au
    tex(229, state_.PrevKey, state_.PendingSign);
    tex(K2, state_.PrevKey, state_.PendingSign);
    host_.AuPending = true;
    return;
  }
  if (K == 0) return;
  tex(K, state_.PrevKey, state_.PendingSign);
  // Anything but a consonant now stands between the pending consonant and the caret.
  if (!IsConsonantKey(key) && state_.PrevKey >= 33) state_.PrevKey = 0;
}

}  // namespace orunel
