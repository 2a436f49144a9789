// Word translation: verb forms assembled from the stored stems of table verbold, for verbs that
// have no root and class for the generator.
#include "dictionary/verb_lookups.h"
#include "engine/clause/tam_words.h"
#include "engine/clause/word_call.h"
#include "engine/clause/word_translation.h"
#include "morphology/suffix_join.h"
#include "morphology/tam_table_word.h"
#include "morphology/verb_generator.h"
#include "tamil/tam_literal.h"

namespace orunel {

using namespace tam_words;
namespace {
// The Tamil this file writes.
constexpr TamTableWord kAall{221, 156};                                      // ஆள்
constexpr TamTableWord kAamalirukka{221, 241, 76, 188, 130, 232};            // ஆமலிருக்க
constexpr TamTableWord kAan{221, 161};                                       // ஆன்
constexpr TamTableWord kAar{221, 152};                                       // ஆர்
constexpr TamTableWord kAarkall{221, 152, 232, 156};                         // ஆர்கள்
constexpr TamTableWord kAatu{221, 182};                                      // ஆது
constexpr TamTableWord kAay{221, 140};                                       // ஆய்
constexpr TamTableWord kAna{220, 249};                                       // அன
constexpr TamTableWord kBlankVeennttum{32, 171, 245, 135, 180, 139};         // " வேண்டும்"
constexpr TamTableWord kEen{227, 161};                                       // ஏன்
constexpr TamTableWord kIirkall{223, 152, 232, 156};                         // ஈர்கள்
constexpr TamTableWord kIru{222, 188};                                       // இரு
constexpr TamTableWord kIrukkaMaatt{222, 188, 130, 232, 32, 241, 163, 134};  // இருக்க மாட்
constexpr TamTableWord kIrundtirukkaMaatt{222, 188, 137, 70,  188, 130,
                                          232, 32,  241, 163, 134};  // இருந்திருக்க மாட்
constexpr TamTableWord kKinrru{65, 161, 193};                        // கின்று
constexpr TamTableWord kKirru{65, 193};                              // கிறு
constexpr TamTableWord kKkonnttu{130, 170, 232, 163, 135, 180};                 // க்கொண்டு
constexpr TamTableWord kKonnttirundtu{170, 232, 163, 135, 174, 188, 137, 182};  // கொண்டிருந்து
constexpr TamTableWord kKonnttu{170, 232, 163, 135, 180};                       // கொண்டு
constexpr TamTableWord kLaam{244, 163, 139};                                    // லாம்
constexpr TamTableWord kMaatt{241, 163, 134};                                   // மாட்
constexpr TamTableWord kNgkall{131, 232, 156};                                  // ங்கள்
constexpr TamTableWord kOom{230, 139};                                          // ஓம்
constexpr TamTableWord kPpatta{138, 240, 236};                                  // ப்பட
constexpr TamTableWord kPpattalaam{138, 240, 236, 244, 163, 139};               // ப்படலாம்
constexpr TamTableWord kPpattavillai{138, 240, 236, 77, 153, 172, 244};  // ப்படவில்லை
constexpr TamTableWord kPpatttta{138, 240, 134, 236};                    // ப்பட்ட
constexpr TamTableWord kPpattttirukka{138, 240, 134, 174, 188, 130, 232};  // ப்பட்டிருக்க
constexpr TamTableWord kPpattttu{138, 240, 134, 180};                      // ப்பட்டு
constexpr TamTableWord kPpattttukonnttuBlank{138, 240, 134, 180, 170,
                                             232, 163, 135, 180, 32};  // "ப்பட்டுகொண்டு "
constexpr TamTableWord kPpattu{138, 240, 180};                         // ப்படு
constexpr TamTableWord kPpattum{138, 240, 180, 139};                   // ப்படும்
constexpr TamTableWord kVillai{77, 153, 172, 244};                     // வில்லை

struct StoredStems {
  std::string one, two, three, four, five, inf;
};

// The person suffix of the stored-stem forms; may replace the result (the imperative and the
// neuter plural present take a stem of their own).
std::string PersonSuffix(const StoredStems& stems, int person, int cnt, int gender, int tense, int OSPCmd,
                         std::string& result) {
  if (person == 1) return cnt == 1 ? kEen.str() : kOom.str();
  if (person == 2) {
    if (cnt == 1 && tense != 5) {
      // The bare singular is the imperative of the simple present only; every other tense keeps
      // its ending (you sat: uttkaarndtaay, not uttkaarndta).
      if (OSPCmd == 0 && tense == 1) {
        result = stems.one;
        return "";
      }
      return kAay.str();
    }
    if (OSPCmd == 0 && tense == 1) {
      result = stems.three;
      return kNgkall.str();
    }
    return kIirkall.str();
  }
  if (person != 3) return "";
  std::string suffix = gender == 1   ? kAan.str()
                       : gender == 2 ? kAall.str()
                       : gender == 3 ? kAar.str()
                                     : kAtu.str();
  if (cnt == 2 && gender == 3) {
    suffix = kAarkall.str();
  } else if (cnt == 2 && gender == 4 && tense == 1) {
    suffix = kAna.str();
    result = stems.two + kKinrru.str();
  }
  return suffix;
}

}  // namespace

void WordTranslator::BuildStoredStemForm(WordCall& call) {
  // A dictionary that is not open counts no stems: nothing is built.
  int count = CountVerbOldByEword(dictionary_, call.s1);
  if (count < 1) count = CountVerbOldByWordid(dictionary_, call.verbWordId);
  if (count <= 0) return;

  StoredStems stems;
  if (const std::optional<VerbOldRow> row = FirstVerbOldRow(dictionary_, call.verbWordId)) {
    stems = {row->one, row->two, row->three, row->four, row->five, row->inf};
    call.root = stems.inf;
  }

  ClauseContext& clause = context_.Clause;
  int& tc = clause.TenseCode;
  const int modal = clause.ModalKind;
  const bool negated = clause.Negation == 111;
  const int person = call.Person;
  const std::string laam = kLaam.str();
  std::string result;

  // The base form by tense code; the tests run in order and a code turned into 50 matches no later one.
  if (tc == -1) result = Concat(stems.inf, kAamalirukka.str());
  if (tc == 0) {
    result = stems.inf;
    call.root = stems.two;
  }
  if (tc == 1) result = stems.two + kKirru.str();
  if (tc == 2) result = stems.five;
  if (tc == 3 && modal == 1) result = stems.two;
  if (tc == 3 && modal == 2 && negated) {
    result = stems.inf + kKkuuttaatu.str();
    tc = 50;
  }
  if (tc == 3 && modal == 2 && !negated) {
    result = stems.inf + kBlankVeennttum.str();
    tc = 50;
  }
  if (tc == 4 && person != 1) result = stems.two;
  if (tc == 3 && person == 1 && modal < 1) result = stems.two;
  if (tc == 3 && person > 1 && modal < 1) result = stems.inf + laam;
  if (tc == 4 && person == 1) result = stems.inf + laam;
  if (tc == 5) result = stems.four + kKkonnttu.str();
  if (tc >= 6 && tc <= 8) result = stems.four + kKonnttu.str();
  if (tc >= 9 && tc <= 12) result = stems.four;
  if (tc >= 13 && tc <= 16) result = stems.four + kKonnttirundtu.str();

  const std::string suffix =
      PersonSuffix(stems, person, call.Cnt, call.Gender, tc, context_.Options.OSPCmd, result);

  if (negated && tc < 5) {
    result = stems.inf;
    call.root = stems.two;
  }

  if (tc == 3 || tc == 4) {
    if (negated) {
      if (person == 3 && call.Gender == 4)
        result = JoinSuffix(context_, WithoutLastLetters(call.root, 1), kAatu.str(), 1);
      else
        result += JoinSuffix(context_, kMaatt.str(), suffix, 1);
    } else if (!((tc == 4 && person == 1) || (tc == 3 && person != 1 && modal < 1))) {
      result = JoinSuffix(context_, result, suffix, 1);
    }
  } else if (tc == 1 || tc == 2) {
    result = negated ? JoinSuffix(context_, result, kIllai.str(), 1) : Concat(result, suffix);
  }

  auto iru = [&](int tense) {
    VerbGenerator generator(dictionary_, context_.Flags);
    VerbArgs args{tense, person, call.Cnt, call.Gender, 0, 0, 0, 0, 0, false, false};
    return Tamilverb(generator, kIru.str(), args);
  };

  // The auxiliary iru of the continuous and perfect codes.
  struct AuxiliaryGroup {
    int base;
    int negatedThreshold;
    std::string negativeFuture;
    bool joinBySuffix;
  };
  const AuxiliaryGroup groups[] = {
      {4, 7, kIrukkaMaatt.str(), false},
      {8, 11, kIrukkaMaatt.str(), true},
      {12, 14, kIrundtirukkaMaatt.str(), false},
  };
  for (const AuxiliaryGroup& group : groups) {
    if (tc <= group.base || tc > group.base + 4) continue;
    int t = tc - group.base;
    if (t == 3 && person > 1) t = 0;
    if (t == 4 && person == 1) t = 0;
    if (t == 4 && person != 1) t = 3;
    std::string aux;
    if (negated)
      aux = tc < group.negatedThreshold ? iru(-1) : JoinSuffix(context_, group.negativeFuture, suffix, 1);
    else
      aux = iru(t) + (t == 0 ? laam : "");
    result = group.joinBySuffix ? JoinSuffix(context_, result, aux, 1) : result + " " + aux;
  }

  // The passive codes are rebuilt from the infinitive.
  const std::string& inf = stems.inf;
  const std::string pattavillai = kPpattavillai.str();
  const std::string patttu = kPpattttu.str();
  const std::string perfectModal = kPpattttirukka.str();
  switch (tc) {
    case 21:
      if (negated) {
        result = JoinSuffix(context_, inf + kPpatta.str(), kIllai.str(), 1);
      } else {
        VerbGenerator generator(dictionary_, context_.Flags);
        VerbArgs args{1, person, call.Cnt, call.Gender, 0, 0, 0, 0, 0, false, false};
        result = Tamilverb(generator, inf + kPpattu.str(), args);
      }
      break;
    case 22:
      result = negated ? JoinSuffix(context_, inf + kPpatta.str(), kIllai.str(), 1)
                       : Concat(inf + kPpatttta.str(), suffix);
      break;
    case 23:
      result = inf + (negated ? pattavillai : kPpattalaam.str());
      break;
    case 24:
      result = inf + (negated ? pattavillai : kPpattum.str());
      break;
    case 25:
    case 26:
      result = inf + kPpattttukonnttuBlank.str() + iru(negated ? -1 : tc - 24);
      break;
    case 29:
    case 30:
      result = JoinSuffix(context_, inf + patttu, iru(negated ? -1 : tc - 28), 1);
      break;
    case 31:
      result = inf + perfectModal + (negated ? kVillai.str() : laam);
      break;
    case 32:
      result = negated ? inf + perfectModal + kVillai.str() : JoinSuffix(context_, inf + patttu, iru(3), 1);
      break;
    default:
      break;
  }

  call.WorkingTamil = result;
  call.StoredStemPath = true;
}

}  // namespace orunel
