#pragma once
// The verbal participle (ce y -> ce y tu), the imperative, and two builders kept for the verb
// form: the infinitive with u m and the third person preview.
#include <string>

#include "morphology/verb_generator.h"

namespace orunel {

// The verbal participle of inwrd in the class InTrans / SPTrans. The irregular roots have fixed
// participles; for the others it is cut from the first person singular past. inwrd comes back
// unchanged; InTrans and SPTrans receive what that past's nested call writes back to its class.
std::string ContiPreFix(VerbGenerator& generator, std::string& inwrd, int& InTrans, int& SPTrans);
// The same in the weak class, for a caller that keeps no class.
std::string ContiPreFix(VerbGenerator& generator, std::string& inwrd);

struct ImperativeArgs {
  int InTrans = 0;  // 1: strong class
  int SPTrans = 0;
  int Conti = 0;
  int Perfect = 0;
  int Resp = 0;  // not 0: the polite plural
};

// The imperative: the root itself, or its polite plural in ng ka ll, with the aspects.
// inwrd is trimmed in place, and becomes i ru for an aspect and then the strong stem in the strong
// class. A polite plural of a root ending in a long vowel other than ai (vaa, poo, ...) has no form
// and gives the empty string (the aspects then stand on their own).
std::string GetComm(VerbGenerator& generator, std::string& inwrd, ImperativeArgs args = {});

// The weak infinitive with u m (ce y -> ce y yu m); strong 1 first makes word the strong stem,
// in the caller's variable too.
std::string InfinitiveUmForm(VerbGenerator& generator, std::string& word, int strong);

// The third person participial noun or form the verb form previews from its meaning text:
// meaning is the Tamil meaning of the verb (the text of TxtTMean), word the stem to inflect,
// slot a tense-marker slot (class x 4 + tense) and personIndex 0-5 for a va n, a va ll, a va r,
// a va r ka ll, a tu, a na. A fourth code would never be read, so none is taken.
std::string ThirdPersonPreview(VerbGenerator& generator, const std::string& meaning, std::string& word,
                               int slot, int personIndex);

}  // namespace orunel
