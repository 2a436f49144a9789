#pragma once
// Saving a new verb from the verb wizard: one `word` row per distinct English form under a new
// wordid, and one `verb` row with the Tamil root and the conjugation classes ticked. A form the
// dictionary already holds keeps its old rows as further senses in `ambigue` and is written again
// marked ambiguous (tword "N"). All of it is one transaction: it is written whole or not at all.
#include <array>
#include <string>

#include "dictionary/dictionary_writer.h"
#include "dictionary/english_verb_forms.h"

namespace orunel {

class SqlDatabase;

// The wizard's ticks: weak, strong, strong of the special sub-class, weak of the special sub-class.
enum VerbTick { kTickWeak = 0, kTickStrong = 1, kTickStrongSpecial = 2, kTickWeakSpecial = 3 };

struct VerbEntry {
  EnglishVerbForms Forms;  // present, past, past participle, present participle, -s form
  std::string TamilRoot;   // TAM text
  std::array<bool, 4> Ticks{};
};

// The `verb` row's class columns from the ticks.
struct VerbClassCodes {
  int NoOfformat = 0;  // 1 weak, 2 strong, 3 both, 0 nothing ticked
  int Intrans = 0;     // 1: the strong form is of the special sub-class
  int trans = 0;       // 1: the weak form is of the special sub-class
};
VerbClassCodes VerbClassesFromTicks(const std::array<bool, 4>& ticks);

// True when the present form already has a `word` row whose wordid has a `verb` or `verbold` row.
bool IsVerbAlready(SqlDatabase& db, const std::string& present);

// Writes the verb, or nothing with the reason: an empty form, a present form that already is a
// verb, or a statement that failed.
WriteResult SaveVerb(DictionaryWriter& writer, const VerbEntry& entry);

}  // namespace orunel
