#include "morphology/case_suffix.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "morphology/case_suffix_tables.h"
#include "morphology/clitic_pronouns.h"
#include "morphology/hard_stops.h"
#include "morphology/letter_parts.h"
#include "morphology/pronoun_suffix_table.h"
#include "morphology/prosodic_units.h"
#include "morphology/sandhi.h"
#include "platform/byte_text.h"
#include "platform/one_of.h"
#include "tamil/letter_codes.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// Each emphatic ee and each conjunctive number form costs one level; no real text comes near this.
constexpr int kMaxDepth = 32;
constexpr int kConsonantY = 11;

constexpr TamTableWord kLetterI{222};
constexpr TamTableWord kLetterU{224};  // உ
constexpr TamTableWord kLetterEe{227};
constexpr TamTableWord kDeadK{130};
constexpr TamTableWord kAccusative{228};               // ai
constexpr TamTableWord kAccusativeThan{228, 77, 236};  // ai vi tta

// Consonant indexes 19-23: s, ss, j, h, ksh.
constexpr bool IsGranthaConsonant(int cc) {
  return cc >= 19 && cc <= 23;
}

template <std::size_t N>
bool AnyOf(const std::array<TamTableWord, N>& words, const std::string& text) {
  for (const auto& word : words)
    if (word == text) return true;
  return false;
}

// The words before the last one (of at least one), joined with blanks.
std::string WordsBeforeLast(const std::vector<std::string>& words) {
  return JoinWithBlanks(std::vector<std::string>(words.begin(), words.end() - 1));
}

// The last `count` letters of text (fewer when it is shorter), as the letter operations give them.
std::string LastLetters(std::string& text, int count) {
  return TamilRight(text, count);
}

bool EndsWith(std::string& text, int count, const TamTableWord& ending) {
  return TamilLen(text, -1) >= count && ending == LastLetters(text, count);
}

// Digits, optionally signed and with one decimal point: what the system takes for a number.
bool IsNumericText(std::string text) {
  TrimBlanks(text);
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

// An ending that begins with a vowel (ஐ, ஆல், உடன்), as the pronoun stems take; a clitic is no
// such ending.
bool IsVowelEnding(const std::string& S) {
  if (S.empty() || AnyOf(kNominativeClitics, S)) return false;
  std::string suffix = S;
  const std::vector<std::string> letters = SplitLetters(suffix);
  if (letters.empty()) return false;
  const std::string first = PartsOf(letters.front()).cls;
  return first == "U" || first == "u";
}

// What a pronoun already carries, made by the joining rules themselves from the pronouns and the
// endings they take. A form with a case ending takes no second one (அவனுக்கு, அவர்களின்,
// என்னைவிட, அவளாக; never அவனுக்கின், அவர்களினை, அவளாகவால்). A possessive takes no clitic
// either (அவனுடையவா, உன்னா): a clitic belongs to its noun. An emphatic form (நானே, உன்னையே)
// takes an ending under its -ஏ (எனக்கே).
struct CarriedForms {
  std::unordered_set<std::string> cased;
  std::unordered_set<std::string> possessive;
  std::unordered_map<std::string, std::string> emphatic;  // the form with -ஏ: the form under it
  std::unordered_set<std::string> pronouns;               // the pronouns and stems they are made from
};

const CarriedForms& PronounCarriedForms();

class SuffixJoiner {
 public:
  SuffixJoiner(int& caseSuffixFlag, int depth, bool keepCarried = true)
      : flag_(caseSuffixFlag), depth_(depth), keepCarried_(keepCarried) {}

  std::string Run(std::string& W, std::string& S, std::int16_t objecttype) {
    TrimBlanks(W);
    TrimBlanks(S);
    flag_ = 0;
    // A pronoun takes the dative family with its vowel, as its stored forms have it: என்ன + க்கு
    // is எதற்கு (never என்னக்கு), எது + க்காக is எதற்காக.
    if (keepCarried_ && S.substr(0, kDeadK.view().size()) == kDeadK.view() &&
        PronounCarriedForms().pronouns.contains(W))
      S = kLetterU.str() + S;
    if (auto kept = KeepWhatItCarries(W, S, objecttype)) return *kept;
    return Join(W, S, objecttype);
  }

 private:
  std::string Join(std::string& W, std::string& S, std::int16_t objecttype) {
    JoinEmphatic(W, S, objecttype);
    if (auto clitic = JoinBeforeClitic(W, S, objecttype)) return *clitic;
    if (auto question = JoinBeforeQuestionClitic(W, S, objecttype)) return *question;
    if (AnyOf(kSuffixFreeForms, W)) return W;
    // "without" follows a personal pronoun as a word: நான் இல்லாமல் (not being I), never என்னில்லாமல்.
    if (kWithout == S && std::any_of(kObliqueStems.begin(), kObliqueStems.end(),
                                     [&](const auto& stem) { return stem.nominative == W; }))
      return W + " " + S;
    if (ToObliqueStem(W, S)) return W;
    if (std::string form = ASsSufAlter(W, S); !form.empty()) return form;
    ToPluralDemonstrativeStem(W, S);
    if (AnyOf(kFlaggedCaseSuffixes, S)) flag_ = -1;
    if (auto fixed = FixedJoin(kFixedWordJoins, W, S)) return *fixed;
    if (EndsWith(W, 2, kVerbalNounEnding) && kDative == S) S = kVerbalNounDative.str();
    if (auto fixed = FixedJoin(kPronounPairs, W, S)) return *fixed;
    if (objecttype == kObjectNumber || objecttype == kObjectNumberCont) {
      if (auto number = ComposeNumber(W, S, objecttype)) return *number;
    }
    return General(W, S, objecttype);
  }

  std::string Recurse(std::string W, std::string S, std::int16_t objecttype) {
    SuffixJoiner inner(flag_, depth_ + 1, keepCarried_);
    return inner.Run(W, S, objecttype);
  }

  // A word that already carries what S would add keeps it (see CarriedForms); a demonstrative
  // adjective gives a case ending to its pronoun; "and" takes nothing. Nothing when S joins as
  // usual.
  std::optional<std::string> KeepWhatItCarries(std::string& W, std::string& S, std::int16_t objecttype) {
    if (!keepCarried_ || S.empty() || W.empty() || depth_ >= kMaxDepth) return std::nullopt;
    if (AnyOf(kConjunctions, W)) return W + AfterTheEnding(S);
    const bool clitic = AnyOf(kNominativeClitics, S);
    for (const auto& demonstrative : kDemonstrativeAdjectives)
      if (demonstrative.nominative == W)
        return clitic ? W : Recurse(demonstrative.oblique.str(), S, objecttype);
    // A postposition after an ending joins as ever (அவனைவிட, அவனிடமிருந்து).
    const bool caseEnding = BeginsWithCaseEnding(S);
    const CarriedForms& carried = PronounCarriedForms();
    if (carried.possessive.contains(W) && (clitic || (caseEnding && !IsOblique(W)))) return W;
    if (carried.cased.contains(W) && caseEnding) return W + AfterTheEnding(S);
    if (const auto under = carried.emphatic.find(W); under != carried.emphatic.end())
      return WithClitic(Recurse(under->second, S, objecttype), kEmphaticEe.str());
    return std::nullopt;
  }

  // S is a case ending, alone or before its postposition (இல், ஐவிட, ஐப் பற்றி, உக்கு அருகில்).
  static bool BeginsWithCaseEnding(const std::string& S) {
    const std::string first = S.substr(0, S.find(' '));
    return IsLoneCaseEnding(first) || first.substr(0, kAccusative.view().size()) == kAccusative.view();
  }

  // A postposition after an ending that is left out (ஐப் பற்றி: பற்றி) still follows as a word.
  static std::string AfterTheEnding(const std::string& S) {
    const size_t blank = S.find(' ');
    return blank == std::string::npos ? "" : S.substr(blank);
  }

  // The oblique stems take their case endings (என் + ஐ: என்னை), though each is a possessive too.
  static bool IsOblique(const std::string& W) {
    return std::any_of(kObliqueStems.begin(), kObliqueStems.end(),
                       [&](const auto& s) { return s.oblique == W; }) ||
           AnyOf(kReflexiveStems, W);
  }

  // A trailing emphatic ee: the words before it are inflected, and the ee joins the result.
  void JoinEmphatic(std::string& W, std::string& S, std::int16_t objecttype) {
    const std::vector<std::string> words = SplitAtBlanks(W);
    if (words.size() < 2 || !(kEmphaticEe == words.back()) || depth_ >= kMaxDepth) return;
    SuffixJoiner inner(flag_, depth_ + 1);
    std::string rest = WordsBeforeLast(words);
    W = inner.Run(rest, S, objecttype);
    S = kEmphaticEe.str();
  }

  // A personal pronoun that carries the question's -ஆ takes a case ending before it (உன்னாலா,
  // அவனுக்கா): an ending after the clitic is no word (நீயாவால், அவனாவுக்கு).
  std::optional<std::string> JoinBeforeQuestionClitic(const std::string& W, const std::string& S,
                                                      std::int16_t objecttype) {
    if (S.empty() || depth_ >= kMaxDepth || AnyOf(kNominativeClitics, S)) return std::nullopt;
    const std::vector<std::string>& questioned = QuestionedPronounForms();
    for (size_t i = 0; i < questioned.size(); ++i)
      if (questioned[i] == W)
        return WithClitic(Recurse(kQuestionedPronouns[i].str(), S, objecttype), kQuestionAa.str());
    return std::nullopt;
  }

  // Each questioned pronoun with its -ஆ, joined once: every ending asks for them.
  static const std::vector<std::string>& QuestionedPronounForms() {
    static const std::vector<std::string> forms = [] {
      std::vector<std::string> joined;
      for (const auto& pronoun : kQuestionedPronouns) {
        std::string word = pronoun.str();
        std::string clitic = kQuestionAa.str();
        joined.push_back(Tamil_Concat(word, clitic));
      }
      return joined;
    }();
    return forms;
  }

  // அவை, இவை, எவை take an ending the stored table lacks on their stem in -அற்று.
  static void ToPluralDemonstrativeStem(std::string& W, const std::string& S) {
    const auto stem = std::find_if(kPluralDemonstrativeStems.begin(), kPluralDemonstrativeStems.end(),
                                   [&](const auto& s) { return s.nominative == W; });
    if (stem != kPluralDemonstrativeStems.end() && IsVowelEnding(S)) W = stem->oblique.str();
  }

  // A case ending or postposition joins a personal pronoun's oblique stem (நான் + ஐ: என்னை); a
  // clitic stays on the nominative (நானும்). The genitive is the oblique stem itself (என் வீடு,
  // never என்னின்): true when W is then the whole form.
  static bool ToObliqueStem(std::string& W, const std::string& S) {
    const auto stem = std::find_if(kObliqueStems.begin(), kObliqueStems.end(),
                                   [&](const auto& s) { return s.nominative == W || s.oblique == W; });
    if (stem == kObliqueStems.end() || !IsVowelEnding(S)) return false;
    W = stem->oblique.str();
    return kGenitive == S;
  }

  // An indefinite pronoun takes the ending on its stem and keeps its clitic last (எதையும்).
  std::optional<std::string> JoinBeforeClitic(const std::string& W, const std::string& S,
                                              std::int16_t objecttype) {
    if (S.empty() || depth_ >= kMaxDepth) return std::nullopt;
    const std::optional<CliticPronoun> pronoun = SplitCliticPronoun(W);
    if (!pronoun) return std::nullopt;
    // It has its clitic already: a second one goes (எதுவாவது + ஆ: never எதுவாவாவது).
    if (AnyOf(kNominativeClitics, S)) return W;
    if (AnyOf(kFlaggedCaseSuffixes, S)) flag_ = -1;
    // Before விட (than) the clitic stays on the accusative: எதையும்விட, never எதைவிடும்.
    if (kAccusativeThan == S)
      return WithClitic(pronoun->accusative, pronoun->clitic) + S.substr(kAccusative.view().size());
    // The accusative, alone or before its postposition, takes the everyday form (எதைப் பற்றி).
    const std::string joined = kAccusative == S.substr(0, kAccusative.view().size())
                                   ? pronoun->accusative + S.substr(kAccusative.view().size())
                                   : Recurse(pronoun->stem, S, objecttype);
    return WithClitic(joined, pronoun->clitic);
  }

  template <std::size_t N>
  static std::optional<std::string> FixedJoin(const std::array<FixedSuffixJoin, N>& table,
                                              const std::string& W, const std::string& S) {
    for (const auto& join : table)
      if (join.word == W && join.suffix == S) return join.result.str();
    return std::nullopt;
  }

  // Number composition; nothing when the general rules are to join W and S.
  std::optional<std::string> ComposeNumber(std::string& W, std::string& S, std::int16_t objecttype) {
    if (objecttype == kObjectNumber) {
      if (kThousand == S || kLakh == S || kCrore == S) {
        std::vector<std::string> words = SplitAtBlanks(W);
        std::string last = words.back();
        if (kOne == last) last = kThousand == S ? kOneBeforeThousand.str() : kOneBeforeLakhCrore.str();
        W = OtherWords(words) + last;
        return W + " " + S;
      }
      ToConjunctive(W);
    }
    for (const auto& conjunctive : kConjunctiveEndings)
      if (EndsWith(W, conjunctive.letters, conjunctive.ending)) return W + " " + S;
    if (kHundred == S) return HundredsStem(W, S);
    return std::nullopt;
  }

  // A number that ends in a number word takes its conjunctive vowel before the next number word.
  void ToConjunctive(std::string& W) {
    if (depth_ >= kMaxDepth) return;
    for (const auto& ending : kHundredEndings)
      if (EndsWith(W, 2, ending)) {
        W = Recurse(W, kLetterI.str(), kObjectNumberCont);
        return;
      }
    for (const auto& ending : kThousandLakhEndings)
      if (EndsWith(W, 3, ending)) {
        W = Recurse(W, kLetterU.str(), kObjectNumberCont);
        return;
      }
    if (EndsWith(W, 2, kCrore)) {
      W = Recurse(W, kLetterEe.str(), kObjectNumberCont);
      return;
    }
    if (EndsWith(W, 2, kPatu) && !EndsWith(W, 3, kNPatu)) {
      std::vector<std::string> letters = SplitLetters(W);
      const LetterParts last = PartsOf(letters.back());
      W = JoinLetters(letters, 0, static_cast<int>(letters.size()) - 2) + Dead(last.cc);
      W = Recurse(W, kLetterI.str(), kObjectNumberCont);
    }
  }

  // The other words of W joined, with a trailing blank when there are any.
  static std::string OtherWords(const std::vector<std::string>& words) {
    std::string others = WordsBeforeLast(words);
    if (words.size() > 1) others += ' ';
    return others;
  }

  // Before nduu rru a number word takes its hundreds stem. A last word that is no number word
  // keeps its place and the general rules join it.
  std::optional<std::string> HundredsStem(std::string& W, std::string& S) {
    const std::vector<std::string> words = SplitAtBlanks(W);
    for (const auto& row : kHundredsStems) {
      if (!(row.lastWord == words.back())) continue;
      W = OtherWords(words) + row.stem.str();
      if (row.wholeResult) return W;
      if (!row.hundred.empty()) S = row.hundred.str();
      return std::nullopt;
    }
    return std::nullopt;
  }

  std::string General(std::string& W, std::string& S, std::int16_t objecttype) {
    if (IsNumericText(W)) return W + S;
    const std::string R0 = W + " " + S;
    TrimBlanks(W);
    TrimBlanks(S);

    std::vector<std::string> w = SplitLetters(W);
    const int n = static_cast<int>(w.size());
    if (n == 0) return R0;
    Word word{w, PartsOf(w.back()), n >= 2 ? PartsOf(w[static_cast<size_t>(n - 2)]) : LetterParts{},
              ConsonantClass(w.back())};
    if (kPlural == S) return Plural(W, S, word, R0);

    Suffix suffix = ReadSuffix(S);
    if (word.last.cls == "U" || word.last.cls == "u") return AfterVowel(W, S, suffix, R0);
    if (word.last.cls == "M") return AfterDeadConsonant(W, S, word, suffix, R0);
    if (word.last.cls == "K" || word.last.cls == "k") {
      if (suffix.first.vv == 5 && OneOf(word.last.vv, {3, 4, 9}) && suffix.letters.size() >= 2 &&
          LetterClass(suffix.letters[1]) == "M") {
        S = JoinLetters(suffix.letters, 1, static_cast<int>(suffix.letters.size()) - 1);
        suffix = ReadSuffix(S);
      }
      return AfterConsonantVowel(W, S, word, suffix, objecttype, R0);
    }
    return R0;
  }

  struct Word {
    std::vector<std::string> letters;
    LetterParts last;
    LetterParts penult;    // empty for a one-letter word
    std::string lastKind;  // ConsonantClass of the last letter: "V", "M", "E" or ""

    int n() const { return static_cast<int>(letters.size()); }
    std::string WithoutLast() const { return JoinLetters(letters, 0, n() - 2); }
  };

  struct Suffix {
    std::vector<std::string> letters;
    LetterParts first;
    std::string rest;  // S without its first letter
  };

  static Suffix ReadSuffix(std::string& S) {
    Suffix suffix;
    suffix.letters = SplitLetters(S);
    if (!suffix.letters.empty()) suffix.first = PartsOf(suffix.letters[0]);
    suffix.rest = JoinLetters(suffix.letters, 1, static_cast<int>(suffix.letters.size()) - 1);
    return suffix;
  }

  static std::string Plural(const std::string& W, const std::string& S, const Word& word,
                            const std::string& R0) {
    const LetterParts& L = word.last;
    const int n = word.n();
    if (L.IsLong()) return L.vv == 9 ? W + S : W + kDeadK.str() + S;
    if (L.IsShort()) {
      if (L.vv != 5 || n != 2) return W + S;
      return PartsOf(word.letters[0]).IsLong() ? W + S : W + kDeadK.str() + S;
    }
    if (L.cls != "M") return R0;
    if (OneOf(L.cc, {6, 8, 11, 12, 14, 15, 18, 19, 20, 21, 22, 23})) return W + S;
    if (IsHardStopConsonant(L.cc)) return W + Fuse(L.cc, 5) + S;
    if (L.cc == 2) return W + Fuse(1, 5) + S;
    if (L.cc == 4) return W + Fuse(3, 5) + S;
    if (L.cc == 10) return word.WithoutLast() + Dead(2) + S;
    if (L.cc == 13 || L.cc == 16) {
      const std::string changed = word.WithoutLast() + Dead(L.cc == 13 ? 17 : 5) + S;
      if (n == 5) return word.penult.IsShort() ? changed : W + S;
      return n > 5 ? changed : W + S;
    }
    return R0;
  }

  static std::string AfterVowel(const std::string& W, const std::string& S, const Suffix& suffix,
                                const std::string& R0) {
    const std::string& cF = suffix.first.cls;
    if (cF == "M" || cF == "U" || cF == "u") return W + S;
    if (cF == "K" || cF == "k")
      return OneOf(suffix.first.cc, {1, 3, 7, 9}) ? W + Dead(suffix.first.cc) + S : W + S;
    return R0;
  }

  static std::string AfterDeadConsonant(std::string& W, const std::string& S, const Word& word,
                                        const Suffix& suffix, const std::string& R0) {
    const LetterParts& L = word.last;
    const int sc = suffix.first.cc;
    const int sv = suffix.first.vv;
    const std::string& cF = suffix.first.cls;
    if (cF == "M") return W + S;
    if (cF == "K" || cF == "k") {
      if (sc == 1 && L.cc == 10) return word.WithoutLast() + Dead(sv == 1 ? 2 : 1) + S;
      if (OneOf(sc, {3, 7, 9}) && L.cc == 10) return word.WithoutLast() + Dead(sc) + S;
      return W + S;
    }
    if (cF != "U" && cF != "u") return R0;
    // A final y takes the dative family (ukku, ukkaaka ...) without its u: taaykku, not taayukku.
    if (L.cc == kConsonantY && sv == kVowelU && suffix.letters.size() >= 2 &&
        suffix.letters[1] == Dead(1))
      return W + suffix.rest;

    const std::string V = Fuse(L.cc, sv);
    const std::string& rest = suffix.rest;
    const int n = word.n();
    const LetterParts& P = word.penult;
    if (word.lastKind == "V") {
      // A final grantha consonant doubles only after one short syllable, as l does (pa s sil, ka l lai);
      // a longer word takes the vowel directly: jee m sai, paa ri sil.
      const bool oneShortSyllable = n == 2 && PartsOf(word.letters[0]).IsShort();
      return IsGranthaConsonant(L.cc) && !oneShortSyllable ? word.WithoutLast() + V + rest : W + V + rest;
    }
    if (word.lastKind == "M" && OneOf(L.cc, {2, 4, 8, 10})) {
      if (L.cc == 10 && P.vv == 1 && n > 2) {
        if (P.IsLong()) return word.WithoutLast() + V + rest;
        if (P.IsShort() && AnyOf(kAaSuffixes, S)) return word.WithoutLast() + V + rest;
        if (P.IsShort()) return word.WithoutLast() + Dead(7) + Fuse(7, sv) + rest;
        return R0;
      }
      if (L.cc == 10 && n > 2) return word.WithoutLast() + V + rest;
      const std::string stop = Fuse(L.cc == 10 ? 10 : L.cc - 1, sv);
      if (P.IsLong()) return word.WithoutLast() + stop + rest;
      if (P.IsShort()) return W + stop + rest;
      return R0;
    }
    // Medial consonants, nn and n.
    if (n == 2) {
      const LetterParts first = PartsOf(word.letters[0]);
      if (first.IsLong()) return word.WithoutLast() + V + rest;
      if (first.IsShort()) return W + V + rest;
      return R0;
    }
    if (L.cc == 13) return AfterDeadL(W, word, V, rest);
    return word.WithoutLast() + V + rest;
  }

  // A final l doubles before a vowel by the shape of the word's last prosodic unit.
  static std::string AfterDeadL(std::string& W, const Word& word, const std::string& V,
                                const std::string& rest) {
    int lastSeerCount = 0;
    std::string source = W;
    std::string unit = GetLastSeer(source, lastSeerCount);
    const std::vector<std::string> unitLetters = SplitLetters(unit);
    const int u = static_cast<int>(unitLetters.size());
    const std::string dropped = word.WithoutLast() + V + rest;
    const std::string doubled = W + V + rest;
    if (u == 2) {
      const LetterParts first = PartsOf(unitLetters[0]);
      if (first.IsLong()) return dropped;
      if (AnyOf(kDoublingLWords, W)) return doubled;
      if (first.cls == "u" || (first.cls == "k" && LetterToCode(first.text) == "T0101" && lastSeerCount > 2))
        return doubled;
      return dropped;
    }
    if (u == 5) return word.penult.IsLong() ? dropped : doubled;
    if (u > 5) return doubled;
    return dropped;
  }

  static std::string AfterConsonantVowel(const std::string& W, const std::string& S, const Word& word,
                                         const Suffix& suffix, std::int16_t objecttype,
                                         const std::string& R0) {
    const LetterParts& L = word.last;
    const int sc = suffix.first.cc;
    const int sv = suffix.first.vv;
    const std::string& cF = suffix.first.cls;
    const std::string& rest = suffix.rest;
    if (cF == "M") return W + S;
    if (cF == "K" || cF == "k") return OneOf(sc, {1, 3, 7, 9}) ? W + Dead(sc) + S : W + S;
    if (cF != "U" && cF != "u") return R0;

    const std::string glideV = W + Fuse(14, sv) + rest;
    if (OneOf(L.vv, {1, 2, 6, 7, 8, 10, 11, 12})) return glideV;
    if (OneOf(L.vv, {3, 4, 9})) return W + Fuse(11, sv) + rest;
    // L carries u.
    const std::string dropU = word.WithoutLast() + Fuse(L.cc, sv) + rest;
    if (objecttype == kObjectNumeral) return dropU;
    if (OneOf(L.cc, {1, 3, 7, 9})) {
      if (word.penult.cls == "M") return objecttype > 0 ? dropU : glideV;
      return objecttype == kObjectPlace || word.n() > 2 ? dropU : glideV;
    }
    if (L.cc == 5 || L.cc == 17)
      return word.penult.cls == "M" ? dropU : word.WithoutLast() + Dead(L.cc) + Fuse(L.cc, sv) + rest;
    if (L.cc == 14) return word.WithoutLast() + Fuse(14, sv) + rest;
    return glideV;
  }

  int& flag_;
  int depth_;
  bool keepCarried_;
};

const CarriedForms& PronounCarriedForms() {
  static const CarriedForms forms = [] {
    std::vector<std::string> pronouns;
    for (const auto& pronoun : kQuestionedPronouns) pronouns.push_back(pronoun.str());
    for (const auto& stem : kObliqueStems) pronouns.push_back(stem.nominative.str());
    for (std::string_view pronoun : SuffixPronouns()) pronouns.emplace_back(pronoun);
    for (const auto& stem : kReflexiveStems) pronouns.push_back(stem.str());
    for (const auto& pair : kPronounPairs) pronouns.push_back(pair.word.str());
    std::vector<std::string> endings;
    for (std::string_view ending : PronounSuffixes())
      if (!AnyOf(kNominativeClitics, std::string(ending))) endings.emplace_back(ending);
    // The adverb of "by oneself" (நானாக, நானாகவே, நானாகவும்) takes no case after it either.
    for (const auto& clitic : kNominativeClitics)
      if (clitic.view().substr(0, kAaSuffixes[1].view().size()) == kAaSuffixes[1].view())
        endings.push_back(clitic.str());
    const std::string possessiveEnding = kPossessive.str();

    CarriedForms carried;
    carried.pronouns.insert(pronouns.begin(), pronouns.end());
    int flag = 0;
    auto join = [&](const std::string& word, const std::string& ending) {
      std::string w = word;
      std::string s = ending;
      return SuffixJoiner(flag, 0, false).Run(w, s, kObjectUsual);
    };
    for (const std::string& pronoun : pronouns) {
      for (const std::string& ending : endings) {
        const std::string form = join(pronoun, ending);
        // The genitive of என், உன் is the stem itself, which takes its endings.
        if (std::find(pronouns.begin(), pronouns.end(), form) != pronouns.end()) continue;
        carried.cased.insert(form);
        if (kGenitive == ending || ending == possessiveEnding) carried.possessive.insert(form);
      }
    }
    for (const auto& stem : kObliqueStems) carried.possessive.insert(stem.oblique.str());
    for (const auto& stem : kReflexiveStems) carried.possessive.insert(stem.str());
    std::vector<std::string> underEmphatic = pronouns;
    underEmphatic.insert(underEmphatic.end(), carried.cased.begin(), carried.cased.end());
    for (const std::string& form : underEmphatic) {
      if (carried.possessive.contains(form)) continue;
      carried.emphatic.emplace(join(form, kEmphaticEe.str()), form);
    }
    return carried;
  }();
  return forms;
}

}  // namespace

std::string SufAlter(std::string& toAlter, std::string& Sufstr, std::int16_t objecttype,
                     int& CaseSuffixFlag) {
  SuffixJoiner joiner(CaseSuffixFlag, 0);
  return joiner.Run(toAlter, Sufstr, objecttype);
}

bool IsLoneCaseEnding(const std::string& word) {
  // The dative family may come without its vowel (க்கு, க்காக), as "to" and "for" give it.
  const bool withoutVowel = word.substr(0, kDeadK.view().size()) == kDeadK.view();
  return AnyOf(kCaseEndings, withoutVowel ? kLetterU.str() + word : word);
}

}  // namespace orunel
