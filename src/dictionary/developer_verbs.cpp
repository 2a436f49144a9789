/*
 * Adds new verbs to the dictionary for the developers' tools. Each entry point first checks its
 * input: the four required English forms, the model or the ticks, and the Tamil meaning. It also
 * checks that the present form has no `word` row yet, and otherwise returns Refused, AlreadyInWord
 * or Failed with a reason before anything is written. WriteVerb then takes the next wordid and,
 * inside MaintenanceSave::Run, runs the `word` rows followed by the caller's tail statements for
 * that wordid. Afterwards the caller's read-back counts what was found under the new wordid.
 */
#include "dictionary/developer_verbs.h"

#include "dictionary/maintenance_save.h"
#include "platform/sql_database.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// Indices into EnglishVerbForms; index 0, the present form, has no constant of its own.
constexpr int kPast = 1;
constexpr int kPastParticiple = 2;
constexpr int kPresentParticiple = 3;
constexpr int kThirdPerson = 4;

// Every result built here carries wordid 0; only WriteVerb's success sets a real wordid.
DeveloperSaveResult Outcome(DeveloperSaveOutcome outcome, std::string reason = {}) {
  return {outcome, 0, std::move(reason)};
}

// Forms are compared and written without leading and trailing blanks, so a form made only of
// blanks counts as empty.
std::string Form(const EnglishVerbForms& forms, int index) {
  return TrimmedBlanks(forms[static_cast<size_t>(index)]);
}

// A verb needs all four forms; the -s form may be missing.
std::optional<std::string> MissingForm(const EnglishVerbForms& forms) {
  // Indexed by form index 0 to kPresentParticiple; the -s form at kThirdPerson is never checked.
  const char* names[] = {"present", "past", "past participle", "present participle"};
  for (int i = 0; i <= kPresentParticiple; ++i)
    if (Form(forms, i).empty()) return std::string("the ") + names[i] + " form is empty";
  return std::nullopt;
}

// nullopt means the present form is free; otherwise this is the result to return at once, Failed
// when the count could not be read.
std::optional<DeveloperSaveResult> PresentInWord(SqlDatabase& db, const EnglishVerbForms& forms) {
  const std::optional<long long> count =
      CountOf(db, "SELECT count(*) FROM word WHERE eword = ?", {Form(forms, 0)});
  if (!count) return Outcome(DeveloperSaveOutcome::Failed, DictionaryFailureReason(db));
  if (*count > 0)
    return Outcome(DeveloperSaveOutcome::AlreadyInWord, "'" + Form(forms, 0) + "' is already in table word");
  return std::nullopt;
}

// Runs the word rows and then the statements built for the new wordid, in one transaction; the
// rows written must all be found under the new wordid afterwards.
using TailStatements = std::function<std::vector<ShownStatement>(long long wordid)>;
using TailReadBack = std::function<int(SqlDatabase& db, long long wordid)>;

// newId is set by the write step and read by the read-back step, so the read-back is only
// meaningful after the write step has run.
DeveloperSaveResult WriteVerb(SqlDatabase& db, const EnglishVerbForms& forms, const TailStatements& tail,
                              const TailReadBack& tailReadBack, const StatementObserver& beforeEach) {
  long long newId = 0;
  const WriteResult result = MaintenanceSave::Run(
      db,
      [&](SqlDatabase& conn) {
        // The id is read on conn inside the write step, in the same transaction as the rows that
        // use it.
        const std::optional<long long> id = NextWordId(conn);
        if (!id) return WriteResult::Failed("");
        newId = *id;
        std::vector<ShownStatement> statements = VerbWordRowStatements(forms, newId);
        // The word rows come first, then the tail; SaveGeneratedVerb's compverb copy depends on
        // its verb row already being written.
        for (ShownStatement& more : tail(newId)) statements.push_back(std::move(more));
        for (const ShownStatement& statement : statements) {
          // beforeEach is optional; SaveGeneratedVerb passes nullptr.
          if (beforeEach) beforeEach(statement.Text());
          // The first failing statement ends the step with Failed, and the statements after it do
          // not run.
          if (!statement.Run(conn)) return WriteResult::Failed("");
        }
        // The number of statements written, e.g. 4 for three word rows and one verbold row; the
        // read-back below counts the same rows.
        return WriteResult::Written(static_cast<int>(statements.size()));
      },
      [&](SqlDatabase& conn) {
        // One word row is found per form written, so this count drops by one when the past
        // participle row was skipped.
        const long long words = conn.Scalar("SELECT count(*) FROM word WHERE wordid = ?", {newId}).AsInt();
        return static_cast<int>(words) + tailReadBack(conn, newId);
      });
  // On failure result.error becomes the reason.
  if (!result.ok) return Outcome(DeveloperSaveOutcome::Failed, result.error);
  return {DeveloperSaveOutcome::Saved, newId, {}};
}

// table is pasted into the SQL text; the callers pass only the fixed names "verbold", "verb" and
// "compverb".
int CountWhereWordid(SqlDatabase& db, const char* table, long long wordid) {
  return static_cast<int>(
      db.Scalar(std::string("SELECT count(*) FROM ") + table + " WHERE Wordid = ?", {wordid}).AsInt());
}

// The model's stems, each behind the prefix; a stem without a value stays empty, prefix and all.
std::optional<std::array<std::string, 6>> ModelStems(SqlDatabase& db, double Pattern, const std::string& Pre,
                                                     std::string& why) {
  // Only the first row by rowid is used when several verbold rows share the model's wordid.
  const Recordset model = db.OpenRecordset(
      "SELECT one, two, three, four, five, inf FROM verbold WHERE Wordid = ? ORDER BY rowid", {Pattern});
  if (!model.Ok()) {
    why = model.Error();
    return std::nullopt;
  }
  // A model with no row is a refusal whose reason names Pattern, not a failure.
  if (model.Eof()) {
    why = "table verbold has no row with wordid " + ShownStatement{"?", {Pattern}}.Text();
    return std::nullopt;
  }
  std::array<std::string, 6> stems;
  for (size_t i = 0; i < stems.size(); ++i) {
    const SqlValue stem = model.Field(static_cast<int>(i));
    // A non-null stem gets Pre in front, e.g. Pre "un" and stem "do" give "undo"; a null stem
    // stays "".
    if (!stem.IsNull()) stems[i] = Pre + stem.AsText();
  }
  return stems;
}

std::optional<VerbClassCodes> ModelClass(SqlDatabase& db, double Pattern, std::string& why) {
  const Recordset model = db.OpenRecordset(
      "SELECT NoOfformat, Intrans, trans FROM verb WHERE Wordid = ? ORDER BY rowid", {Pattern});
  if (!model.Ok()) {
    why = model.Error();
    return std::nullopt;
  }
  if (model.Eof()) {
    why = "table verb has no row with wordid " + ShownStatement{"?", {Pattern}}.Text();
    return std::nullopt;
  }
  // The new verb takes the model's three class codes unchanged.
  return VerbClassCodes{static_cast<int>(model.Field("NoOfformat").AsInt()),
                        static_cast<int>(model.Field("Intrans").AsInt()),
                        static_cast<int>(model.Field("trans").AsInt())};
}

}  // namespace

// E.g. walk, walked, walked, walking, walks give three rows: walk (vid 1, tense 0, altword walks),
// walked (vid 1, tense 1) and walking (vid 2, tense 3). tense is the form index, so 2 is absent
// when the past participle row is skipped.
std::vector<ShownStatement> VerbWordRowStatements(const EnglishVerbForms& forms, long long wordid) {
  std::vector<ShownStatement> rows;
  for (int i = 0; i <= kPresentParticiple; ++i) {
    // A past participle like the past form gets no row of its own.
    if (i == kPastParticiple && Form(forms, kPastParticiple) == Form(forms, kPast)) continue;
    // Only the present participle row gets vid 2; every other form gets 1.
    const int vid = i == kPresentParticiple ? 2 : 1;
    // The -s form is stored only as the present row's altword; the other rows get a single blank,
    // as tword does.
    const std::string altword = i == 0 ? Form(forms, kThirdPerson) : " ";
    rows.push_back(
        {"insert into word (eword, tword, vid, nid, evid, pid, oid, tense, altword, wordid) "
         "values (?, ' ', ?, 0, 0, 0, 0, ?, ?, ?)",
         {Form(forms, i), vid, i, altword, wordid}});
  }
  return rows;
}

// max(wordid) is read as a double and truncated before one is added, e.g. 41 gives 42.
std::optional<long long> NextWordId(SqlDatabase& db) {
  const Recordset highest = db.OpenRecordset("SELECT max(wordid) FROM word");
  if (!highest.Ok()) return std::nullopt;
  // An empty table yields one row with a null max, so both cases start the numbering at 1.
  if (highest.Eof() || highest.Field(0).IsNull()) return 1;
  return static_cast<long long>(highest.Field(0).AsDouble()) + 1;
}

// Checks run in order: the forms, the present form's absence from word, then per type the model's
// row and that type's own field; the first failure is returned.
DeveloperSaveResult AddVerbFromModel(SqlDatabase& db, const ModelVerbSource& source,
                                     const std::string& modelType, double Pattern, const std::string& Pre,
                                     const StatementObserver& beforeEach) {
  if (const auto missing = MissingForm(source.Forms)) return Outcome(DeveloperSaveOutcome::Refused, *missing);
  if (auto present = PresentInWord(db, source.Forms)) return *present;
  std::string why;
  std::string meaning = source.TamilMeaning;
  // Type "O" needs the verbold model row and a non-blank VerbOldEword; the Tamil meaning plays no
  // part.
  if (modelType == "O") {
    const auto stems = ModelStems(db, Pattern, Pre, why);
    if (!stems) return Outcome(DeveloperSaveOutcome::Refused, why);
    const std::string eword = TrimmedBlanks(source.VerbOldEword);
    if (eword.empty()) return Outcome(DeveloperSaveOutcome::Refused, "the English word is empty");
    return WriteVerb(
        db, source.Forms,
        [&](long long wordid) {
          // Built by appending, not from a braced list: GCC 12 at -O2 warns falsely about the
          // std::variant inside a SqlValue copied out of an initializer list.
          SqlParams values;
          // Eight values in the order of the eight placeholders: eword, the six stems, then
          // wordid.
          values.reserve(stems->size() + 2);
          values.emplace_back(eword);
          for (const std::string& stem : *stems) values.emplace_back(stem);
          values.emplace_back(wordid);
          return std::vector<ShownStatement>{
              {"insert into verbold (eword, one, two, three, four, five, inf, Wordid) "
               "values (?, ?, ?, ?, ?, ?, ?, ?)",
               std::move(values)}};
        },
        [](SqlDatabase& conn, long long wordid) { return CountWhereWordid(conn, "verbold", wordid); },
        beforeEach);
  }
  // Type "N" takes the class codes from the model's verb row and needs a meaning with positive
  // TamilLen; the row stores source.TamilMeaning as given, untrimmed.
  if (modelType == "N") {
    const auto codes = ModelClass(db, Pattern, why);
    if (!codes) return Outcome(DeveloperSaveOutcome::Refused, why);
    if (TamilLen(meaning, -1) <= 0)
      return Outcome(DeveloperSaveOutcome::Refused, "the Tamil meaning is empty");
    return WriteVerb(
        db, source.Forms,
        [&](long long wordid) {
          return std::vector<ShownStatement>{
              {"insert into verb (Wordid, tword, NoOfformat, Intrans, trans) values (?, ?, ?, ?, ?)",
               {wordid, source.TamilMeaning, codes->NoOfformat, codes->Intrans, codes->trans}}};
        },
        [](SqlDatabase& conn, long long wordid) { return CountWhereWordid(conn, "verb", wordid); },
        beforeEach);
  }
  // Any other type, including lower-case "o" or "n", is refused, but only after the forms and word
  // checks have already run.
  return Outcome(DeveloperSaveOutcome::Refused,
                 "the model type must be O (a verbold row) or N (a verb row), not '" + modelType + "'");
}

std::optional<VerbClassCodes> GeneratedVerbClass(const std::array<bool, 3>& ticks) {
  // The fourth tick is always false here, since the generation tool offers only three candidates.
  const VerbClassCodes codes = VerbClassesFromTicks({ticks[0], ticks[1], ticks[2], false});
  if (codes.NoOfformat < 1 || codes.NoOfformat > 3) return std::nullopt;
  return codes;
}

// Checks run as forms, ticks, meaning, then word, so a verb already present is reported only when
// its input is otherwise sound.
DeveloperSaveResult SaveGeneratedVerb(SqlDatabase& db, const GeneratedVerb& verb, bool markForRecheck) {
  if (const auto missing = MissingForm(verb.Forms)) return Outcome(DeveloperSaveOutcome::Refused, *missing);
  const std::optional<VerbClassCodes> codes = GeneratedVerbClass(verb.Ticks);
  if (!codes)
    return Outcome(DeveloperSaveOutcome::Refused,
                   "Tick the weak form, a strong form, or the weak form and one strong form.");
  std::string meaning = verb.TamilMeaning;
  if (TamilLen(meaning, -1) <= 0) return Outcome(DeveloperSaveOutcome::Refused, "the Tamil meaning is empty");
  if (auto present = PresentInWord(db, verb.Forms)) return *present;
  return WriteVerb(
      db, verb.Forms,
      [&](long long wordid) {
        std::vector<ShownStatement> statements{
            {"insert into verb (Wordid, tword, NoOfformat, Intrans, trans) values (?, ?, ?, ?, 0)",
             {wordid, verb.TamilMeaning, codes->NoOfformat, codes->Intrans}}};
        // The copy is an INSERT ... SELECT from the verb row inserted just before it in this list,
        // so it must stay after that statement.
        if (markForRecheck)
          statements.push_back(
              {"insert into compverb (Wordid, tword, NoOfformat, Intrans, trans) "
               "select Wordid, tword, NoOfformat, Intrans, trans from verb where Wordid = ?",
               {wordid}});
        return statements;
      },
      [markForRecheck](SqlDatabase& conn, long long wordid) {
        // With markForRecheck one compverb row is expected on top of the verb row, e.g. three word
        // rows plus 1 plus 1 give 5.
        return CountWhereWordid(conn, "verb", wordid) +
               (markForRecheck ? CountWhereWordid(conn, "compverb", wordid) : 0);
      },
      nullptr);
}

}  // namespace orunel
