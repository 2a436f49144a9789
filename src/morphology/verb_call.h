#pragma once
// The working state of one Tamilverb call and its steps, shared by the generator's sources.
#include <string>

#include "morphology/verb_codes.h"
#include "morphology/verb_generator.h"

namespace orunel {

struct VerbCall {
  VerbCall(VerbGenerator& generator, VerbArgs& arguments)
      : gen(generator),
        args(arguments),
        conti(arguments.Conti),
        perfect(arguments.Perfect),
        voice(arguments.Voice),
        autoCall(arguments.Auto),
        verbAddBoo(arguments.VerbAddBoo) {}

  VerbGenerator& gen;
  VerbArgs& args;  // the caller's codes, written back as the steps say

  // Never changed by the generator; kept apart so no step can write them back.
  const int conti;
  const int perfect;
  const int voice;
  const bool autoCall;
  const bool verbAddBoo;

  std::string root;    // the working root
  std::string plain;   // the root after the passive preparation, before the strong stem
  std::string prefix;  // the letters in front of a split auxiliary

  bool negativeCondition = false;
  bool whenClause = false;
  bool causeClause = false;
  bool negativeCause = false;
  bool negativeRelative = false;
  bool relativeWithoutTu = false;  // the relative participle is the neuter form without its tu
  bool participialFuture = false;  // the participial noun is made from the future (வருவான்: வருபவர்)
  bool negativeInfinitive = false;
  bool purposive = false;

  std::string passiveInfinitive;   // s: the infinitive a passive is built on
  std::string aspectParticiple;    // t: the verbal participle of the aspect
  std::string negativeFutureBase;  // o: the infinitive of the negative future
};

// A nested call of the generator on a copy of root. Transitive and SPTrans are shared with the
// caller's codes (their changes come back); so are Person, Cnt and Gender when sharePerson.
std::string NestedTamilverb(VerbCall& call, std::string root, VerbArgs nested, bool sharePerson);

// Steps around the conjugation.
void SplitAuxiliary(VerbCall& call);         // step 5
void ApplyClauseFlags(VerbCall& call);       // step 6
void PreparePassive(VerbCall& call);         // step 7
void ApplyStrongStem(VerbCall& call);        // step 9
void PrepareAspect(VerbCall& call);          // step 10
void PrepareNegativeFuture(VerbCall& call);  // step 11
bool IsModalTense(int tense);
std::string ModalForm(VerbCall& call);                     // step 12
std::string FinishForm(VerbCall& call, std::string form);  // step 14

// Step 13: the irregular or regular conjugation of the working root.
std::string Conjugate(VerbCall& call);

}  // namespace orunel
