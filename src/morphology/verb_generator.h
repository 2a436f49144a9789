#pragma once
// The Tamil verb generator: one inflected form of a verb root for tense, person, number, gender,
// conjugation class, aspect and voice, with the clause-level conditional, negated conditional and
// even-if forms.
//
//   VerbGenerator generator(dictionary, context.Flags);
//   VerbArgs args{.Tense = VerbTense::Past, .Person = 3};
//   std::string form = Tamilverb(generator, root, args);   // ce y -> ce y taa n
//
// Tamilverb writes some arguments back (see VerbArgs and the notes below); the same arguments and
// clause flags always give the same form.
#include <string>

#include "dictionary/dictionary_db.h"
#include "morphology/clause_flags.h"
#include "morphology/verb_codes.h"

namespace orunel {

// What the generator reaches besides its arguments: the dictionary it opens when it is not open
// yet, and the clause flags of the translation context, which it consumes.
class VerbGenerator {
 public:
  VerbGenerator(Dictionary& dictionary, ClauseFlags& flags) : dictionary_(dictionary), flags_(flags) {}

  ClauseFlags& Flags() { return flags_; }
  Dictionary& dictionary() { return dictionary_; }

  // Opens the dictionary unless DictOpened is already set (a failed open is retried next time).
  void EnsureDictionary();

  // Nested calls of the generator go through Enter/Leave; past kMaxDepth a call builds nothing.
  static constexpr int kMaxDepth = 12;
  bool Enter() { return ++depth_ <= kMaxDepth; }
  void Leave() { --depth_; }

 private:
  Dictionary& dictionary_;
  ClauseFlags& flags_;
  int depth_ = 0;
};

// The form of RootWord (TAM text; several blank-separated words inflect only the last one) for
// args. Write-backs the callers rely on:
//  - RootWord is as it came in, except with Tense 4, where it is left trimmed (ce y when empty);
//  - Tense becomes 2 or 0 while a conditional clause is pending, 0 for -111, 3 for 111;
//  - Person, Cnt, Gender become 3, 1, 1 for 111; Cnt becomes 1 with a pending conditional;
//  - Transitive becomes 1 for the passive, 0 for a strong root ending in a strict
//    kutriyalukaram, for the aspects and the negative future, and -1 becomes 0 unless Tense is 2;
//  - SPTrans becomes 0 for the passive, the negative future and a weak-class aspect.
// With Auto false the call reads the clause flags and resets those it has used.
std::string Tamilverb(VerbGenerator& generator, std::string& RootWord, VerbArgs& args);
inline std::string Tamilverb(VerbGenerator& generator, std::string&& RootWord, VerbArgs& args) {
  return Tamilverb(generator, RootWord, args);
}

// "I <root>-ed" (first person, singular, masculine past) in the conjugation class that Transitive
// and SPTrans choose: the form the verb tools show so that a class can be judged by its past.
// verbAdd is the generator's VerbAddBoo (the first form of a new verb).
inline std::string FirstPersonPast(VerbGenerator& generator, const std::string& root, int Transitive,
                                   int SPTrans, bool verbAdd = false) {
  VerbArgs args{.Tense = VerbTense::Past,
                .Person = 1,
                .Cnt = 1,
                .Gender = VerbGender::Masculine,
                .Transitive = Transitive,
                .SPTrans = SPTrans,
                .Conti = 0,
                .Perfect = 0,
                .Voice = 0,
                .Auto = false,
                .VerbAddBoo = verbAdd};
  return Tamilverb(generator, std::string(root), args);
}

}  // namespace orunel
