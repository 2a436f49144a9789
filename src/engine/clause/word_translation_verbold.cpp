// Word translation: verb forms assembled from the stored stems of table verbold, for verbs that
// have no root and class for the generator.
#include <optional>

#include "dictionary/verb_lookups.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/marks.h"
#include "engine/clause/stored_stem_joins.h"
#include "engine/clause/tam_words.h"
#include "engine/clause/word_call.h"
#include "engine/clause/word_translation.h"
#include "morphology/clause_endings.h"
#include "morphology/suffix_join.h"
#include "morphology/verb_generator.h"
#include "tamil/tam_table_word.h"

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
constexpr TamTableWord kAtillai{220, 70, 153, 172, 244};                     // அதில்லை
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

// The verb of a clause that a condition or a time opened, the form the generator gives a verb of
// its own (ClauseFlags): the condition on the past stem with -ஆல் (தேவைப்பட்டால், ஆனால்), denied on
// the infinitive with -ஆவிட்டால் (தேவைப்படாவிட்டால்), a concession with -உம்; the time on the past
// stem or the neuter future with போது (புறப்பட்டபோது, புறப்படும்போது). The flags are spent, so
// that the next clause's verb does not take them. Nothing when no such clause waits.
std::optional<std::string> OpenedClauseForm(const StoredStems& stems, bool negated, int tenseCode,
                                            ClauseFlags& flags) {
  if (flags.ConditionalClause != 0) {
    const bool denied = negated || flags.NegatedCondition != 0;
    const ConditionKind kind = flags.EvenIfClause != 0       ? ConditionKind::EvenIf
                               : flags.ConcessionClause != 0 ? ConditionKind::Concession
                                                             : ConditionKind::Plain;
    const std::string& stem = denied ? stems.inf : stems.five;
    flags.ConditionalClause = 0;
    flags.NegatedCondition = 0;
    flags.EvenIfClause = 0;
    flags.ConcessionClause = 0;
    // A stem that takes no such ending gets no form here; the flags are spent all the same.
    std::string form = ConditionOnStem(stem, denied, kind);
    if (form.empty()) return std::nullopt;
    return form;
  }
  if (flags.WhenClause == 0 || negated) return std::nullopt;
  const std::string stem = tenseCode == TenseCode::Past ? stems.five : NeuterFutureFromInfinitive(stems.inf);
  if (stem.empty()) return std::nullopt;
  flags.WhenClause = 0;
  return WithPothu(stem);
}

// The person suffix of the stored-stem forms; may replace the result (the imperative and the
// neuter plural present take a stem of their own).
std::string PersonSuffix(const StoredStems& stems, int person, int cnt, int gender, int tense, int OSPCmd,
                         std::string& result) {
  if (person == 1) return cnt == 1 ? kEen.str() : kOom.str();
  if (person == 2) {
    if (cnt == 1 && tense != TenseCode::Continuous) {
      // The bare singular is the imperative of the simple present only; every other tense keeps
      // its ending (you sat: uttkaarndtaay, not uttkaarndta).
      if (OSPCmd == 0 && tense == TenseCode::Present) {
        result = stems.one;
        return "";
      }
      return kAay.str();
    }
    if (OSPCmd == 0 && tense == TenseCode::Present) {
      result = stems.three;
      return kNgkall.str();
    }
    return kIirkall.str();
  }
  if (person != 3) return "";
  std::string suffix = gender == VerbGender::Masculine  ? kAan.str()
                       : gender == VerbGender::Feminine ? kAall.str()
                       : gender == VerbGender::Rational ? kAar.str()
                                                        : kAtu.str();
  if (cnt == 2 && gender == VerbGender::Rational) {
    suffix = kAarkall.str();
  } else if (cnt == 2 && gender == VerbGender::Neuter && tense == TenseCode::Present) {
    suffix = kAna.str();
    result = stems.two + kKinrru.str();
  } else if (cnt == 2 && gender == VerbGender::Neuter && tense == TenseCode::Past) {
    suffix = kAna.str();  // things in the plural: விழுந்தன, not the singular விழுந்தது
  }
  return suffix;
}

}  // namespace

void WordTranslator::BuildStoredStemForm(WordCall& call) {
  // A dictionary that is not open counts no stems: nothing is built.
  int count = CountVerbOldByEword(dictionary_, DictionaryKey(call.s1));
  if (count < 1) count = CountVerbOldByWordid(dictionary_, call.verbWordId);
  if (count <= 0) return;

  StoredStems stems;
  if (const std::optional<VerbOldRow> row = FirstVerbOldRow(dictionary_, call.verbWordId)) {
    stems = {row->one, row->two, row->three, row->four, row->five, row->inf};
    call.root = stems.inf;
    call.StoredInfinitive = stems.inf;
    call.StoredPresentStem = stems.two;
    call.StoredParticiple = stems.four;
  }

  ClauseContext& clause = context_.Clause;
  int& tc = clause.TenseCode;
  const ModalKind modal = clause.ModalKind;
  const bool negated = clause.Negation == Negation::NegatedClause;
  const int person = call.Person;
  const std::string laam = kLaam.str();
  // The first person's permissive (கோபப்படலாம்) where "will" asks for its future (கோபப்படுவேன்).
  const bool permissive1 = tc == TenseCode::Modal2 && person == 1 && !FirstPersonWillIsFuture(person);
  const bool habitualNegative = negated && tc == TenseCode::Present && modal == ModalKind::None &&
                                !clause.MayModal && context_.Flags.ConditionalClause == 0 &&
                                !context_.Words().TraitsOf(call.verbWordId).stative;
  if (std::optional<std::string> opened = OpenedClauseForm(stems, negated, tc, context_.Flags)) {
    call.WorkingTamil = *opened;
    call.StoredStemPath = true;
    return;
  }
  std::string result;

  // The base form by tense code; the tests run in order and a code turned into Consumed matches no
  // later one.
  if (tc == TenseCode::DroppedNot) result = Concat(stems.inf, kAamalirukka.str());
  if (tc == TenseCode::None) {
    result = stems.inf;
    call.root = stems.two;
  }
  if (tc == TenseCode::Present) result = stems.two + kKirru.str();
  if (tc == TenseCode::Past) result = stems.five;
  if (tc == TenseCode::Modal1 && modal == ModalKind::Kind1) result = stems.two;
  if (tc == TenseCode::Modal1 && modal == ModalKind::Kind2 && negated) {
    result = stems.inf + kKkuuttaatu.str();
    tc = TenseCode::Consumed;
  }
  if (tc == TenseCode::Modal1 && modal == ModalKind::Kind2 && !negated) {
    result = stems.inf + kBlankVeennttum.str();
    tc = TenseCode::Consumed;
  }
  if (tc == TenseCode::Modal2 && !permissive1) result = stems.two;
  if (tc == TenseCode::Modal1 && person == 1 && modal < ModalKind::Kind1) result = stems.two;
  if (tc == TenseCode::Modal1 && person > 1 && modal < ModalKind::Kind1) result = stems.inf + laam;
  if (permissive1) result = stems.inf + laam;
  // The participle joins கொண்டு as the sound rules say: விழுந்துகொண்டு, ஆகிக்கொண்டு.
  if (tc >= TenseCode::Continuous && tc <= TenseCode::ContinuousModal2)
    result = Concat(stems.four, kKonnttu.str());
  if (tc >= TenseCode::Perfect && tc <= TenseCode::PerfectModal2) result = stems.four;
  if (tc >= TenseCode::PerfectContinuous && tc <= TenseCode::PerfectContinuousModal2)
    result = stems.four + kKonnttirundtu.str();

  const std::string suffix =
      PersonSuffix(stems, person, call.Cnt, call.Gender, tc, context_.Options.OSPCmd, result);

  if (negated && tc < TenseCode::Continuous) {
    result = stems.inf;
    call.root = stems.two;
  }

  if (tc == TenseCode::Modal1 || tc == TenseCode::Modal2) {
    if (negated) {
      if (person == 3 && call.Gender == VerbGender::Neuter) {
        result = NeuterNegativeFromInfinitive(stems.inf);
        if (result.empty()) result = JoinSuffix(context_, WithoutLastLetters(call.root, 1), kAatu.str(), 1);
      } else
        result += JoinSuffix(context_, kMaatt.str(), suffix, 1);
    } else if (!(permissive1 || (tc == TenseCode::Modal1 && person != 1 && modal < ModalKind::Kind1))) {
      const std::string neuter =
          person == 3 && call.Gender == VerbGender::Neuter ? NeuterFutureFromInfinitive(stems.inf) : "";
      const std::string glided = neuter.empty() ? JoinFutureGlide(result, suffix) : "";
      result = !neuter.empty() ? neuter : !glided.empty() ? glided : JoinSuffix(context_, result, suffix, 1);
    }
  } else if (tc == TenseCode::Present || tc == TenseCode::Past) {
    // "does not leave" is habitual, the verbal noun with illai (புறப்படுவதில்லை), as for the
    // generator's verbs; "did not leave" is the infinitive with illai (புறப்படவில்லை).
    const std::string habitual = habitualNegative ? JoinFutureGlide(stems.two, kAtillai.str()) : "";
    result = !habitual.empty() ? habitual
             : negated         ? JoinSuffix(context_, result, kIllai.str(), 1)
                               : Concat(result, suffix);
  }

  auto iru = [&](int tense) {
    VerbGenerator generator(dictionary_, context_.Flags);
    VerbArgs args{tense, person, call.Cnt, call.Gender, 0, 0, 0, 0, 0, false, false};
    return Tamilverb(generator, kIru.str(), args);
  };

  // The auxiliary iru of the continuous and perfect codes.
  struct AuxiliaryGroup {
    int base;  // the code before the group of four
    int negatedThreshold;
    std::string negativeFuture;
    bool joinBySuffix;
  };
  const AuxiliaryGroup groups[] = {
      {TenseCode::Continuous - 1, TenseCode::ContinuousModal1, kIrukkaMaatt.str(), false},
      {TenseCode::Perfect - 1, TenseCode::PerfectModal1, kIrukkaMaatt.str(), true},
      {TenseCode::PerfectContinuous - 1, TenseCode::PastPerfectContinuous, kIrundtirukkaMaatt.str(), false},
  };
  for (const AuxiliaryGroup& group : groups) {
    if (tc <= group.base || tc > group.base + 4) continue;
    int t = tc - group.base;
    if (t == 3 && person > 1) t = 0;
    if (t == 4 && person == 1) t = 0;
    if (t == 4 && person != 1) t = 3;
    std::string aux;
    if (negated)
      aux = tc < group.negatedThreshold ? iru(VerbTense::Negative)
                                        : JoinSuffix(context_, group.negativeFuture, suffix, 1);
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
    case TenseCode::Passive(TenseCode::Present):
      if (negated) {
        result = JoinSuffix(context_, inf + kPpatta.str(), kIllai.str(), 1);
      } else {
        VerbGenerator generator(dictionary_, context_.Flags);
        VerbArgs args{VerbTense::Present, person, call.Cnt, call.Gender, 0, 0, 0, 0, 0, false, false};
        result = Tamilverb(generator, inf + kPpattu.str(), args);
      }
      break;
    case TenseCode::Passive(TenseCode::Past):
      result = negated ? JoinSuffix(context_, inf + kPpatta.str(), kIllai.str(), 1)
                       : Concat(inf + kPpatttta.str(), suffix);
      break;
    case TenseCode::Passive(TenseCode::Modal1):
      result = inf + (negated ? pattavillai : kPpattalaam.str());
      break;
    case TenseCode::Passive(TenseCode::Modal2):
      result = inf + (negated ? pattavillai : kPpattum.str());
      break;
    case TenseCode::Passive(TenseCode::Continuous):
    case TenseCode::Passive(TenseCode::PastContinuous):
      result = inf + kPpattttukonnttuBlank.str() + iru(negated ? VerbTense::Negative : tc - 24);
      break;
    case TenseCode::Passive(TenseCode::Perfect):
    case TenseCode::Passive(TenseCode::PastPerfect):
      result = JoinSuffix(context_, inf + patttu, iru(negated ? VerbTense::Negative : tc - 28), 1);
      break;
    case TenseCode::Passive(TenseCode::PerfectModal1):
      result = inf + perfectModal + (negated ? kVillai.str() : laam);
      break;
    case TenseCode::Passive(TenseCode::PerfectModal2):
      result = negated ? inf + perfectModal + kVillai.str()
                       : JoinSuffix(context_, inf + patttu, iru(VerbTense::Future), 1);
      break;
    default:
      break;
  }

  call.WorkingTamil = result;
  call.StoredStemPath = true;
}

}  // namespace orunel
