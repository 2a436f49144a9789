// The steps around the conjugation: auxiliary split, clause flags, passive, strong stem, aspect,
// negative future, modal forms and the finishing of the form.
#include "morphology/clause_endings.h"
#include "morphology/kutriyalukaram.h"
#include "morphology/participles.h"
#include "morphology/sandhi.h"
#include "morphology/strong_stem.h"
#include "morphology/verb_call.h"
#include "morphology/verb_letters.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

std::string Iru() {
  return tam({222, 188});
}
std::string KonnTtu() {
  return tam({170, 232, 163, 135, 180});
}

bool IsStrict(std::string word) {
  return IsKutriyalukaram(word, 1);
}

// An auxiliary that a compound root ends in: vi ttu, i ru, ko ttu, ko ll, pe rru.
bool EndsInAuxiliary(const LetterParts& l1, const LetterParts& l2) {
  const bool ttuOrRu = HasParts(l1, 5, 5) || HasParts(l1, 12, 5);
  if (ttuOrRu && l2.vv == 3) return true;
  if (ttuOrRu && HasParts(l2, 1, 10)) return true;
  if (HasParts(l1, 16, 0) && HasParts(l2, 1, 10)) return true;
  return HasParts(l1, 17, 5) && HasParts(l2, 9, 7);
}

// The root a nested infinitive is built on: the plain root when the call will make the strong
// stem itself, the working root otherwise.
std::string NestedRoot(const VerbCall& call) {
  return call.args.Transitive == 1 && call.args.SPTrans != 1 ? call.plain : call.root;
}

VerbArgs NestedInfinitiveArgs(int conti = 0, int perfect = 0, int voice = 0) {
  VerbArgs nested;
  nested.Tense = VerbTense::Infinitive;
  nested.Conti = conti;
  nested.Perfect = perfect;
  nested.Voice = voice;
  nested.Auto = true;
  return nested;
}

std::string ModalWord(int tense) {
  switch (tense) {
    case VerbTense::Prohibitive:
      return tam({195, 236, 163, 182});
    case VerbTense::Obligative:
      return tam({171, 245, 135, 180, 139});
    case VerbTense::Abilitative:
      return tam({186, 174, 187, 139});
    case VerbTense::PastAbilitative:
      return tam({186, 174, 137, 238, 182});
    case VerbTense::NegativeAbilitative:
      return tam({186, 174, 242, 77, 153, 172, 244});
    case VerbTense::PresentNegativeAbilitative:
      return tam({186, 174, 242, 163, 182});
    case VerbTense::PastObligative:
      return tam({171, 245, 135, 174, 74, 188, 137, 238, 182});
    case VerbTense::WaivedObligative:
      return tam({171, 245, 135, 236, 163, 139});
    default:
      return "";
  }
}

// The form without its last two letters, then the consonant of its second-to-last letter with
// vowel, then tail. A form whose letter has no code is left as it is.
std::string ReplaceLastSyllable(const std::string& form, int vowel, const std::string& tail) {
  const LetterParts x = PartsOf(SecondToLastLetter(form));
  if (!x.HasCode()) return form;
  return WithoutLastLetters(form, 2) + Fuse(x.cc, vowel) + tail;
}

// The participial noun of the form the relative clause built: from the future (வருவான்: வருபவர்,
// வருவது; படிப்பான்: படிப்பவர், படிப்பது), the past or a present aspect (வந்தது: வந்தவர், வந்தது)
// or the negative participle (வராத: வராதவர், வராதது); an object takes ஐ (வருபவரை, விரும்புவதை);
// people take கள் (வந்தவர்கள்).
std::string ParticipialNounOf(const VerbCall& call, const std::string& form, ParticipialNoun kind) {
  const bool person = kind == ParticipialNoun::Person || kind == ParticipialNoun::PersonObject ||
                      kind == ParticipialNoun::People;
  // வர், or வர்கள் for people
  const std::string var = kind == ParticipialNoun::People ? tam({245, 152, 232, 156}) : tam({245, 152});
  std::string noun;
  if (call.participialFuture)
    noun = person ? WithoutLastLetters(form, 2) + tam({240}) + var : ReplaceLastSyllable(form, 1, tam({182}));
  else if (call.relativeWithoutTu)
    noun = person ? WithoutLastLetters(form, 1) + var : form;
  else
    noun = form + (person ? var : tam({182}));  // the negative participle
  const bool object = kind == ParticipialNoun::PersonObject || kind == ParticipialNoun::ThingObject;
  return object ? Tamil_Concat(noun, tam({228})) : noun;
}

std::string ApplyAspect(const VerbCall& call, const std::string& form) {
  std::string t = call.aspectParticiple;
  const std::string withKonnTtu = LastLetters(t, 3) == KonnTtu() ? t : Tamil_Concat(t, KonnTtu());
  if (call.conti == 1 && call.perfect == 1)
    return withKonnTtu + " " + Tamil_Concat(tam({222, 188, 137, 182}), std::string(form));
  if (call.perfect == 1) return Tamil_Concat(t, std::string(form));
  return withKonnTtu + " " + form;
}

std::string ApplyCondition(VerbCall& call, std::string form) {
  ClauseFlags& flags = call.gen.Flags();
  if (flags.ConditionalClause != 0) {
    if (call.negativeCondition)
      form = Tamil_Concat(form, tam({221, 77, 134, 236, 163, 153}));
    else
      form = ReplaceLastSyllable(form, 2, tam({153}));
    flags.ConditionalClause = 0;
  } else if (call.negativeInfinitive) {
    form = Tamil_Concat(form, tam({221, 241, 76, 188, 130, 232}));
  }
  if (flags.CauseClause != 0) {
    const std::string taal = tam({238, 163, 153});  // தால்
    if (call.negativeCause)
      form = Tamil_Concat(form, tam({221, 238}) + taal);  // வர -> வராததால்
    else if (call.causeClause && call.args.Tense == VerbTense::Past)
      form = WithCauseTaal(PastParticipleOfNeuter(form));  // வந்தது -> வந்ததால், விளையாடியது -> விளையாடியதால்
    else if (call.causeClause)
      form = ReplaceLastSyllable(form, 1, taal);  // வருவான் -> வருவதால்
    flags.CauseClause = 0;
  }
  if (flags.RelativeClause != 0) {
    if (call.negativeRelative) form = Tamil_Concat(form, tam({221, 238}));  // படிக்க -> படிக்காத
    if (flags.Participial != ParticipialNoun::None)
      form = ParticipialNounOf(call, form, flags.Participial);
    else if (call.relativeWithoutTu)
      form = WithoutLastLetters(form, 1);
    flags.RelativeClause = 0;
    flags.Participial = ParticipialNoun::None;
  }
  if (flags.WhenClause != 0) {
    if (call.whenClause && call.args.Tense == VerbTense::Past) form = PastParticipleOfNeuter(form);
    if (call.whenClause) form = WithPothu(form);
    flags.WhenClause = 0;
  }
  return form;
}

}  // namespace

void SplitAuxiliary(VerbCall& call) {
  const int n = LetterCount(call.root);
  if (n < 2) return;
  if (!EndsInAuxiliary(PartsOf(LastLetter(call.root)), PartsOf(LetterBeforeLast(call.root)))) return;
  call.prefix = WithoutLastLetters(call.root, 2);
  call.root = LastLetters(call.root, 2);
}

void ApplyClauseFlags(VerbCall& call) {
  if (call.autoCall) return;
  VerbArgs& a = call.args;
  ClauseFlags& flags = call.gen.Flags();
  if (flags.ConditionalClause != 0) {
    if (a.Tense == VerbTense::Negative || a.Tense == VerbTense::NegativeFuture) {
      a.Tense = VerbTense::Infinitive;
      call.negativeCondition = true;
    } else {
      a.Tense = VerbTense::Past;
    }
    if (flags.NegatedCondition != 0) {
      a.Tense = VerbTense::Infinitive;
      call.negativeCondition = true;
      flags.NegatedCondition = 0;
    }
    a.Cnt = 1;
    return;
  }
  const bool affirmative =
      a.Tense == VerbTense::Present || a.Tense == VerbTense::Past || a.Tense == VerbTense::Future;
  if (flags.CauseClause != 0 && (affirmative || a.Tense == VerbTense::Negative)) {
    // The verbal noun takes ஆல்: the past on the past neuter (வந்தது -> வந்ததால்), the present
    // and the future on the future (வருவான் -> வருவதால்), the negative on the infinitive (வராததால்).
    a.Gender = VerbGender::Masculine;
    if (a.Tense == VerbTense::Negative) {
      a.Tense = VerbTense::Infinitive;
      call.negativeCause = true;
    } else if (a.Tense == VerbTense::Past) {
      a.Gender = VerbGender::Neuter;
    } else {
      a.Tense = VerbTense::Future;
    }
    a.Person = 3;
    a.Cnt = 1;
    call.causeClause = true;
    return;
  }
  if (flags.RelativeClause != 0 &&
      (affirmative || a.Tense == VerbTense::Negative || a.Tense == VerbTense::NegativeFuture)) {
    // The relative participle: the past neuter without its tu (வென்றது -> வென்ற, வாங்கியது ->
    // வாங்கிய; the past relative slot gives the rules' பேச where Tamil says பேசிய), a present
    // aspect the same way (இருக்கிறது -> இருக்கிற), a simple present or future as the habitual
    // future (வசிக்கும், புறப்படும்), a negative on the infinitive (படிக்காத).
    a.Person = 3;
    a.Cnt = 1;
    a.Gender = VerbGender::Neuter;
    if (a.Tense == VerbTense::Negative || a.Tense == VerbTense::NegativeFuture) {
      a.Tense = VerbTense::Infinitive;
      a.Gender = VerbGender::Masculine;
      call.negativeRelative = true;
    } else if (a.Tense == VerbTense::Past ||
               (a.Tense == VerbTense::Present && (call.conti || call.perfect))) {
      call.relativeWithoutTu = true;
    } else if (flags.Participial != ParticipialNoun::None) {
      // The participial noun is made from the future masculine (வருவான், படிப்பான்).
      a.Tense = VerbTense::Future;
      a.Gender = VerbGender::Masculine;
      call.participialFuture = true;
    } else {
      a.Tense = VerbTense::Future;
    }
    return;
  }
  if (flags.WhenClause != 0 && affirmative) {
    // The past neuter without its tu (போனது -> போன) or the future (வரும்), to take போது.
    if (a.Tense != VerbTense::Past) a.Tense = VerbTense::Future;
    a.Person = 3;
    a.Cnt = 1;
    a.Gender = VerbGender::Neuter;
    call.whenClause = true;
    return;
  }
  if (a.Tense == VerbTense::NegativeInfinitive) {
    a.Tense = VerbTense::Infinitive;
    call.negativeInfinitive = true;
  } else if (a.Tense == VerbTense::Purposive) {
    call.purposive = true;
    a.Tense = VerbTense::Future;
    a.Person = 3;
    a.Cnt = 1;
    a.Gender = VerbGender::Masculine;
  }
}

void PreparePassive(VerbCall& call) {
  VerbArgs nested = NestedInfinitiveArgs();
  nested.Person = 2;
  nested.Cnt = 1;
  nested.Gender = 1;
  call.passiveInfinitive = NestedTamilverb(call, call.root, nested, false);
  call.root = tam({240, 180});  // pa ttu, conjugated in the strong class
  call.args.SPTrans = 0;
  call.args.Transitive = 1;
}

void ApplyStrongStem(VerbCall& call) {
  if (call.args.Transitive != 1 || call.args.SPTrans == 1) return;
  if (IsStrict(call.root)) call.args.Transitive = 0;
  call.root = StrongStem(call.root);
}

void PrepareAspect(VerbCall& call) {
  std::string base = IsStrict(call.plain) ? call.root : call.plain;
  call.aspectParticiple = ContiPreFix(call.gen, base, call.args.Transitive, call.args.SPTrans);
  if (call.args.Transitive == 0 && call.args.SPTrans == 1) call.args.SPTrans = 0;
  call.root = Iru();
  call.args.Transitive = 0;
}

void PrepareNegativeFuture(VerbCall& call) {
  call.negativeFutureBase = NestedTamilverb(call, NestedRoot(call), NestedInfinitiveArgs(), true);
  call.args.SPTrans = 0;
  call.args.Transitive = 0;
  call.root = tam({241, 163, 134, 180});  // maa tt ttu
}

bool IsModalTense(int tense) {
  return !ModalWord(tense).empty();
}

std::string ModalForm(VerbCall& call) {
  const int tense = call.args.Tense;
  const bool withAspect = tense == VerbTense::Abilitative || tense == VerbTense::PastAbilitative ||
                          tense == VerbTense::NegativeAbilitative ||
                          tense == VerbTense::PresentNegativeAbilitative;
  const VerbArgs nested =
      withAspect ? NestedInfinitiveArgs(call.conti, call.perfect, call.voice) : NestedInfinitiveArgs();
  std::string infinitive = NestedTamilverb(call, NestedRoot(call), nested, true);
  call.root = ModalWord(tense);
  return Tamil_Concat(infinitive, std::string(call.root));
}

std::string FinishForm(VerbCall& call, std::string form) {
  if (call.args.Tense == VerbTense::NegativeFuture)
    form = Tamil_Concat(std::string(call.negativeFutureBase), form);
  if (call.conti == 1 || call.perfect == 1) form = ApplyAspect(call, form);
  if (call.voice == 1) form = Tamil_Concat(call.passiveInfinitive + tam({138}), form);
  if (!call.autoCall) {
    form = ApplyCondition(call, std::move(form));
    ClauseFlags& flags = call.gen.Flags();
    if (flags.EvenIfClause != 0) {
      form = Tamil_Concat(form, tam({224, 139, 32, 195, 236}));
      flags.EvenIfClause = 0;
    }
    if (flags.ConcessionClause != 0) {
      form = Tamil_Concat(form, tam({224, 139}));  // உம்
      flags.ConcessionClause = 0;
    }
  }
  if (call.purposive) form = ReplaceLastSyllable(form, 1, tam({238, 159, 176}));
  return call.prefix + form;
}

}  // namespace orunel
