#pragma once
// The developers' bulk verb additions. Both write one `word` row per English form of a new verb under
// a new wordid (no past participle row when it equals the past form) and then one row with its Tamil
// data, all in one transaction:
//  - from a model verb: a `verbold` row of the model's stems with a prefix ("O"), or a `verb` row of
//    the typed Tamil meaning with the model's conjugation class ("N");
//  - from the generation tool: a `verb` row with the class ticked among the candidate past forms,
//    and, for a verb marked wrong, a copy of that row in `compverb` for the checking tool.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/english_verb_forms.h"
#include "dictionary/shown_statement.h"
#include "dictionary/verb_save.h"

namespace orunel {

class SqlDatabase;

enum class DeveloperSaveOutcome {
  Saved,          // every row written and read back
  AlreadyInWord,  // the present form has a `word` row already: nothing written
  Refused,        // the input cannot make a sound verb: nothing written (reason says why)
  Failed,         // a statement failed: nothing written (reason says why)
};

struct DeveloperSaveResult {
  DeveloperSaveOutcome outcome = DeveloperSaveOutcome::Failed;
  long long wordid = 0;  // the new verb's wordid when saved
  std::string reason;
};

// The source of a verb added from a model: the boxes of the generation tool or of the verb wizard.
struct ModelVerbSource {
  EnglishVerbForms Forms;    // present, past, past participle, present participle, -s form
  std::string VerbOldEword;  // the English word of the `verbold` row
  std::string TamilMeaning;  // TAM text, for the `verb` row
};

// The `word` rows of a new verb with the given wordid. Forms are English and are written without
// their leading and trailing blanks.
std::vector<ShownStatement> VerbWordRowStatements(const EnglishVerbForms& forms, long long wordid);

// One more than the highest wordid of `word`, 1 for an empty table; nullopt when it cannot be read.
std::optional<long long> NextWordId(SqlDatabase& db);

// Adds the verb of source from the model verb Pattern of the given type ("O" verbold, "N" verb; case
// counts). Before any statement runs, everything is checked: the forms, the model type and the
// model's row. beforeEach sees each statement's text just before it runs.
DeveloperSaveResult AddVerbFromModel(SqlDatabase& db, const ModelVerbSource& source,
                                     const std::string& modelType, double Pattern, const std::string& Pre,
                                     const StatementObserver& beforeEach);

// The generation tool's verb: the English forms, the Tamil meaning and the ticks of its three
// candidates (weak, strong, strong of the special sub-class).
struct GeneratedVerb {
  EnglishVerbForms Forms;
  std::string TamilMeaning;  // TAM text
  std::array<bool, 3> Ticks{};
};

// The class codes of the ticks, or nullopt for a combination that names no class (NoOfformat
// outside 1-3: nothing ticked, or both strong candidates).
std::optional<VerbClassCodes> GeneratedVerbClass(const std::array<bool, 3>& ticks);

// Saves the generation tool's verb; with markForRecheck its new `verb` row is also copied into
// `compverb`, in the same transaction.
DeveloperSaveResult SaveGeneratedVerb(SqlDatabase& db, const GeneratedVerb& verb, bool markForRecheck);

}  // namespace orunel
