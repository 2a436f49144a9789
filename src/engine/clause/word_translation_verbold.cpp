// Word translation: verb forms assembled from the stored stems of table verbold, for verbs that
// have no root and class for the generator.
#include "dictionary/verb_lookups.h"
#include "engine/clause/word_call.h"
#include "engine/clause/word_translation.h"
#include "morphology/suffix_join.h"
#include "morphology/verb_generator.h"
#include "tamil/tam_literal.h"

namespace orunel {
namespace {

struct StoredStems {
  std::string one, two, three, four, five, inf;
};

// The person suffix of the stored-stem forms; may replace the result (the imperative and the
// neuter plural present take a stem of their own).
std::string PersonSuffix(const StoredStems& stems, int person, int cnt, int gender, int tense, int OSPCmd,
                         std::string& result) {
  if (person == 1) return cnt == 1 ? tam({227, 161}) : tam({230, 139});
  if (person == 2) {
    if (cnt == 1 && tense != 5) {
      // The bare singular is the imperative of the simple present only; every other tense keeps
      // its ending (you sat: uttkaarndtaay, not uttkaarndta).
      if (OSPCmd == 0 && tense == 1) {
        result = stems.one;
        return "";
      }
      return tam({221, 140});
    }
    if (OSPCmd == 0 && tense == 1) {
      result = stems.three;
      return tam({131, 232, 156});
    }
    return tam({223, 152, 232, 156});
  }
  if (person != 3) return "";
  std::string suffix = gender == 1   ? tam({221, 161})
                       : gender == 2 ? tam({221, 156})
                       : gender == 3 ? tam({221, 152})
                                     : tam({220, 182});
  if (cnt == 2 && gender == 3) {
    suffix = tam({221, 152, 232, 156});
  } else if (cnt == 2 && gender == 4 && tense == 1) {
    suffix = tam({220, 249});
    result = stems.two + tam({65, 161, 193});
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
  const std::string laam = tam({244, 163, 139});
  std::string result;

  // The base form by tense code; the tests run in order and a code turned into 50 matches no later one.
  if (tc == -1) result = Concat(stems.inf, tam({221, 241, 76, 188, 130, 232}));
  if (tc == 0) {
    result = stems.inf;
    call.root = stems.two;
  }
  if (tc == 1) result = stems.two + tam({65, 193});
  if (tc == 2) result = stems.five;
  if (tc == 3 && modal == 1) result = stems.two;
  if (tc == 3 && modal == 2 && negated) {
    result = stems.inf + tam({130, 195, 236, 163, 182});
    tc = 50;
  }
  if (tc == 3 && modal == 2 && !negated) {
    result = stems.inf + tam({32, 171, 245, 135, 180, 139});
    tc = 50;
  }
  if (tc == 4 && person != 1) result = stems.two;
  if (tc == 3 && person == 1 && modal < 1) result = stems.two;
  if (tc == 3 && person > 1 && modal < 1) result = stems.inf + laam;
  if (tc == 4 && person == 1) result = stems.inf + laam;
  if (tc == 5) result = stems.four + tam({130, 170, 232, 163, 135, 180});
  if (tc >= 6 && tc <= 8) result = stems.four + tam({170, 232, 163, 135, 180});
  if (tc >= 9 && tc <= 12) result = stems.four;
  if (tc >= 13 && tc <= 16) result = stems.four + tam({170, 232, 163, 135, 174, 188, 137, 182});

  const std::string suffix =
      PersonSuffix(stems, person, call.Cnt, call.Gender, tc, context_.Options.OSPCmd, result);

  if (negated && tc < 5) {
    result = stems.inf;
    call.root = stems.two;
  }

  if (tc == 3 || tc == 4) {
    if (negated) {
      if (person == 3 && call.Gender == 4)
        result = JoinSuffix(context_, WithoutLastLetters(call.root, 1), tam({221, 182}), 1);
      else
        result += JoinSuffix(context_, tam({241, 163, 134}), suffix, 1);
    } else if (!((tc == 4 && person == 1) || (tc == 3 && person != 1 && modal < 1))) {
      result = JoinSuffix(context_, result, suffix, 1);
    }
  } else if (tc == 1 || tc == 2) {
    result = negated ? JoinSuffix(context_, result, tam({222, 153, 172, 244}), 1) : Concat(result, suffix);
  }

  auto iru = [&](int tense) {
    VerbGenerator generator(dictionary_, context_.Flags);
    VerbArgs args{tense, person, call.Cnt, call.Gender, 0, 0, 0, 0, 0, false, false};
    return Tamilverb(generator, tam({222, 188}), args);
  };

  // The auxiliary iru of the continuous and perfect codes.
  struct AuxiliaryGroup {
    int base;
    int negatedThreshold;
    std::string negativeFuture;
    bool joinBySuffix;
  };
  const AuxiliaryGroup groups[] = {
      {4, 7, tam({222, 188, 130, 232, 32, 241, 163, 134}), false},
      {8, 11, tam({222, 188, 130, 232, 32, 241, 163, 134}), true},
      {12, 14, tam({222, 188, 137, 70, 188, 130, 232, 32, 241, 163, 134}), false},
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
  const std::string pattavillai = tam({138, 240, 236, 77, 153, 172, 244});
  const std::string patttu = tam({138, 240, 134, 180});
  const std::string perfectModal = tam({138, 240, 134, 174, 188, 130, 232});
  switch (tc) {
    case 21:
      if (negated) {
        result = JoinSuffix(context_, inf + tam({138, 240, 236}), tam({222, 153, 172, 244}), 1);
      } else {
        VerbGenerator generator(dictionary_, context_.Flags);
        VerbArgs args{1, person, call.Cnt, call.Gender, 0, 0, 0, 0, 0, false, false};
        result = Tamilverb(generator, inf + tam({138, 240, 180}), args);
      }
      break;
    case 22:
      result = negated ? JoinSuffix(context_, inf + tam({138, 240, 236}), tam({222, 153, 172, 244}), 1)
                       : Concat(inf + tam({138, 240, 134, 236}), suffix);
      break;
    case 23:
      result = inf + (negated ? pattavillai : tam({138, 240, 236, 244, 163, 139}));
      break;
    case 24:
      result = inf + (negated ? pattavillai : tam({138, 240, 180, 139}));
      break;
    case 25:
    case 26:
      result = inf + tam({138, 240, 134, 180, 170, 232, 163, 135, 180, 32}) + iru(negated ? -1 : tc - 24);
      break;
    case 29:
    case 30:
      result = JoinSuffix(context_, inf + patttu, iru(negated ? -1 : tc - 28), 1);
      break;
    case 31:
      result = inf + perfectModal + (negated ? tam({77, 153, 172, 244}) : laam);
      break;
    case 32:
      result = negated ? inf + perfectModal + tam({77, 153, 172, 244})
                       : JoinSuffix(context_, inf + patttu, iru(3), 1);
      break;
    default:
      break;
  }

  call.WorkingTamil = result;
  call.StoredStemPath = true;
}

}  // namespace orunel
