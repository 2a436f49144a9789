/*
 * Builds verb forms on top of the verb generator. The verbal participle is cut from a generated
 * past. The imperative adds the polite plural and the aspect auxiliaries to it. The infinitive and
 * the third person preview reuse the generator's infinitive, past and tense markers. Joins go
 * through Tamil_Concat, so its sandhi rules decide the letters at each seam. ContiPreFix writes
 * the class its nested past settles back into the caller's variables, and GetComm relies on that
 * before it picks the strong stem.
 */
#include "morphology/participles.h"

#include "morphology/irregular_verb_tables.h"
#include "morphology/sandhi.h"
#include "morphology/strong_stem.h"
#include "morphology/verb_letters.h"
#include "morphology/verb_markers.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// Holds the same codes as the ko nn ttu that Tamil_Concat recognises, so a join with it goes
// through that function's ko nn ttu rules.
std::string KonnTtu() {
  return tam({170, 232, 163, 135, 180});
}
std::string PoliteEnding() {
  return tam({131, 232, 156});
}  // ng ka ll

// The polite plural of a root, or "" when its last letter has no rule.
std::string PolitePlural(std::string& word) {
  const std::string last = LastLetter(word);
  const LetterParts l1 = PartsOf(last);
  const std::string before = LetterBeforeLast(word);
  // A one-letter word has no letter before the last, so the last letter stands in for it in the
  // short-letter test.
  const LetterParts l2 = PartsOf(before.empty() ? last : before);
  if (l1.cls == "M") {
    // A dead final consonant takes vowel part 5. After a short letter the dead consonant is kept,
    // so the consonant appears twice. After any other letter the fused letter replaces it.
    const std::string withU = Fuse(l1.cc, 5);
    if (l2.cls == "k" || l2.cls == "u") return word + withU + PoliteEnding();
    return WithoutLastLetters(word, 1) + withU + PoliteEnding();
  }
  if (l1.cls == "K" || l1.cls == "k") {
    // Vowel parts 1 and 5 take the ending directly, and 3 and 9 put an extra letter in between.
    // Every other vowel part falls through to the empty result.
    if (l1.vv == 1 || l1.vv == 5) return word + PoliteEnding();
    if (l1.vv == 3 || l1.vv == 9) return word + tam({187}) + PoliteEnding();
  }
  return "";
}

// Person indexes outside 0-5 get an empty ending.
std::string PreviewEnding(int personIndex) {
  switch (personIndex) {
    case 0:
      return tam({220, 245, 161});
    case 1:
      return tam({220, 245, 156});
    case 2:
      return tam({220, 245, 152});
    case 3:
      return tam({220, 245, 152, 232, 156});
    case 4:
      return tam({220, 182});
    case 5:
      return tam({220, 249});
    default:
      return "";
  }
}

}  // namespace

std::string ContiPreFix(VerbGenerator& generator, std::string& inwrd, int& InTrans, int& SPTrans) {
  // An irregular root is matched exactly against the fixed list and returns its stored participle
  // without calling the generator, so InTrans and SPTrans stay as passed.
  for (const FixedParticiple& fixed : FixedParticiples())
    if (inwrd == fixed.root.str()) return fixed.participle.str();

  VerbArgs past;
  past.Tense = VerbTense::Past;
  past.Transitive = InTrans;
  past.SPTrans = SPTrans;
  past.Auto = true;
  // The generator works on a copy, so inwrd is not changed here. Auto lets the nested call settle
  // the class, which is copied back below.
  std::string root = inwrd;
  const std::string p = Tamilverb(generator, root, past);
  InTrans = past.Transitive;
  SPTrans = past.SPTrans;

  // x is the letter before the past's last letter. The participle is the past with its last two
  // letters cut, x put back, and the ending joined on.
  const std::string x = SecondToLastLetter(p);
  const LetterParts parts = PartsOf(x);
  const std::string stem = WithoutLastLetters(p, 2);
  // pee ci nee n -> pee ci: a past in n loses the whole syllable.
  if (parts.cc == 18) return stem;
  return Tamil_Concat(Tamil_Concat(std::string(stem), std::string(x)), tam({224}));
}

std::string ContiPreFix(VerbGenerator& generator, std::string& inwrd) {
  int inTrans = 0;
  int spTrans = 0;
  return ContiPreFix(generator, inwrd, inTrans, spTrans);
}

std::string GetComm(VerbGenerator& generator, std::string& inwrd, ImperativeArgs args) {
  TrimBlanks(inwrd);
  const bool aspect = args.Conti == 1 || args.Perfect == 1;
  std::string t;
  if (aspect) {
    // The participle is taken from the original root before inwrd is replaced, and the class it
    // writes back into args decides the strong stem below.
    t = ContiPreFix(generator, inwrd, args.InTrans, args.SPTrans);
    inwrd = tam({222, 188});
  }
  // In the aspect case the strong stem is made from the replacement root, not from the caller's
  // root.
  if (args.InTrans == 1) inwrd = StrongStem(inwrd);

  // An empty polite plural still gets t joined to it by the aspect branches.
  std::string form = args.Resp == 0 ? inwrd : PolitePlural(inwrd);
  if (args.Conti == 1 && args.Perfect == 1)
    return Tamil_Concat(t, KonnTtu()) + " " + Tamil_Concat(tam({222, 188, 137, 182}), form);
  if (args.Perfect == 1) return Tamil_Concat(t, form);
  if (args.Conti == 1) return Tamil_Concat(t, KonnTtu()) + " " + form;
  return form;
}

std::string InfinitiveUmForm(VerbGenerator& generator, std::string& word, int strong) {
  if (strong == 1) word = StrongStem(word);
  VerbArgs infinitive;
  infinitive.Tense = VerbTense::Infinitive;
  std::string root = word;
  return Tamil_Concat(Tamilverb(generator, root, infinitive), tam({224, 139}));
}

std::string ThirdPersonPreview(VerbGenerator& generator, const std::string& meaning, std::string& word,
                               int slot, int personIndex) {
  // The markers are chosen from the last two letters of meaning, not of word, and the flag is set
  // only for personIndex 5.
  TenseMarkers markers = ChooseTenseMarkers(LastLetter(meaning), LetterBeforeLast(meaning), personIndex == 5);
  markers.slot[3] = personIndex > 3 ? tam({154}) : tam({240});
  const std::string ending = PreviewEnding(personIndex);
  if (markers.drop) word = WithoutLastLetters(word, 1);

  // This branch ignores word and the markers. It takes the transitive past of meaning, cuts its
  // last two letters, adds the dead consonant of the letter before its last, and joins the ending.
  // If that letter has no code, Fuse adds nothing.
  if (slot == 2) {
    VerbArgs past;
    past.Tense = VerbTense::Past;
    past.Transitive = 1;
    std::string root = meaning;
    const std::string p = Tamilverb(generator, root, past);
    const LetterParts x = PartsOf(SecondToLastLetter(p));
    return Tamil_Concat(WithoutLastLetters(p, 2) + Fuse(x.cc, 0), std::string(ending));
  }
  return Tamil_Concat(Tamil_Concat(std::string(word), markers.At(slot)), std::string(ending));
}

}  // namespace orunel
