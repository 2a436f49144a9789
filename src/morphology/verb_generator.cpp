/*
 * Builds one inflected form of a Tamil verb root. Tamilverb first passes a DepthGuard, puts a
 * default root in place of a blank one and opens the dictionary if needed. The permissive tense is
 * built by calling Tamilverb again for the infinitive and appending a fixed suffix. Every other
 * tense goes to BuildForm, which splits the root at blanks and runs a fixed order of VerbCall
 * steps on the last word only. NestedTamilverb lets those steps call the generator again, copying
 * the shared arguments in before the call and back out after it.
 */
#include "morphology/verb_generator.h"

#include <vector>

#include "morphology/sandhi.h"
#include "morphology/verb_call.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// The root conjugated for an empty or blank RootWord: ce y.
std::string DefaultRoot() {
  return tam({170, 234, 140});
}

// Leave runs in the destructor even when Enter failed, so the generator's depth always returns to
// its value before the call.
class DepthGuard {
 public:
  explicit DepthGuard(VerbGenerator& gen) : gen_(gen), ok_(gen.Enter()) {}
  ~DepthGuard() { gen_.Leave(); }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  bool ok() const { return ok_; }

 private:
  VerbGenerator& gen_;
  bool ok_;
};

// Steps 4 to 15 on a RootWord that is trimmed and not empty.
std::string BuildForm(VerbGenerator& gen, const std::string& rootWord, VerbArgs& args) {
  VerbCall call(gen, args);
  // SplitAtBlanks always returns at least one item, so pieces.back() is valid.
  std::vector<std::string> pieces = SplitAtBlanks(rootWord);
  call.root = pieces.back();

  SplitAuxiliary(call);
  ApplyClauseFlags(call);
  if (call.voice == 1) PreparePassive(call);
  // The copy is taken after PreparePassive and before ApplyStrongStem.
  call.plain = call.root;
  ApplyStrongStem(call);
  if (call.conti == 1 || call.perfect == 1) PrepareAspect(call);
  if (args.Tense == VerbTense::NegativeFuture) PrepareNegativeFuture(call);

  std::string form = IsModalTense(args.Tense) ? ModalForm(call) : Conjugate(call);
  form = FinishForm(call, std::move(form));

  // Only the last word is inflected; the words in front of it come back unchanged.
  pieces.back() = form;
  return JoinWithBlanks(pieces);
}

}  // namespace

void VerbGenerator::EnsureDictionary() {
  if (dictionary_.DictOpened == 0) dictionary_.OpenDictionary();
}

// The root is taken by value, so the nested call's write-back to its RootWord never reaches the
// caller.
std::string NestedTamilverb(VerbCall& call, std::string root, VerbArgs nested, bool sharePerson) {
  nested.Transitive = call.args.Transitive;
  nested.SPTrans = call.args.SPTrans;
  if (sharePerson) {
    nested.Person = call.args.Person;
    nested.Cnt = call.args.Cnt;
    nested.Gender = call.args.Gender;
  }
  std::string form = Tamilverb(call.gen, root, nested);
  // The nested call's write-backs become the outer call's, as if the outer call had made them
  // itself.
  call.args.Transitive = nested.Transitive;
  call.args.SPTrans = nested.SPTrans;
  if (sharePerson) {
    call.args.Person = nested.Person;
    call.args.Cnt = nested.Cnt;
    call.args.Gender = nested.Gender;
  }
  return form;
}

std::string Tamilverb(VerbGenerator& generator, std::string& RootWord, VerbArgs& args) {
  DepthGuard guard(generator);
  // A call past kMaxDepth returns "" and builds nothing.
  if (!guard.ok()) return "";

  // Restored after BuildForm. The permissive branch returns before that point, so RootWord keeps
  // its substituted value there.
  const std::string kept = RootWord;
  if (TamilLen(RootWord, -1) < 1) RootWord = DefaultRoot();
  generator.EnsureDictionary();

  if (args.Tense == VerbTense::Permissive) {
    // The nested call does the rest, restoring RootWord to its trimmed value.
    VerbArgs infinitive = args;
    infinitive.Tense = VerbTense::Infinitive;
    // The nested infinitive reads none of the caller's person, number or gender.
    infinitive.Person = infinitive.Cnt = infinitive.Gender = 0;
    infinitive.Auto = false;
    infinitive.VerbAddBoo = false;
    std::string form = Tamilverb(generator, RootWord, infinitive);
    // Only these two write-backs of the nested call are passed on to the caller.
    args.Transitive = infinitive.Transitive;
    args.SPTrans = infinitive.SPTrans;
    return Tamil_Concat(form, tam({244, 163, 139}));
  }

  std::string form = BuildForm(generator, RootWord, args);
  RootWord = kept;
  return form;
}

}  // namespace orunel
