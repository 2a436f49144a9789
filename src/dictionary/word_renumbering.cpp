/*
 * Gives the wordids of table word the numbers 1, 2, 3 ... in eword order and carries every link
 * table's wordids along. It first refuses when any link row names a wordid that no word row has.
 * Inside MaintenanceSave::Run a Renumbering plan is built on the save's connection. The word rows
 * are rewritten by rowid and each link table is moved with the same old-to-new map. A second
 * callback then recounts the word rows inside the plan's range and the link rows that still find
 * their word.
 */
#include "dictionary/word_renumbering.h"

#include <map>
#include <optional>
#include <vector>

#include "dictionary/maintenance_save.h"
#include "platform/sql_database.h"

namespace orunel {
namespace {

// The tables that name a word by its wordid; names from this fixed list only.
struct LinkTable {
  const char* table;
  const char* column;
};
// Column names are spelled per table as they stand, since they go into the SQL text unchanged.
constexpr LinkTable kLinkTables[] = {{"verb", "Wordid"},    {"verbold", "Wordid"}, {"compverb", "Wordid"},
                                     {"resverb", "wordid"}, {"natverb", "wordid"}, {"verbtrait", "Wordid"}};

std::string LinkProblem(SqlDatabase& db, const LinkTable& link) {
  const std::string column = link.column;
  // The inner query filters out NULL wordids because NOT IN against a set holding NULL matches no
  // row, which would hide every orphan.
  const Recordset orphans = db.OpenRecordset("SELECT DISTINCT " + column + " FROM " + link.table + " WHERE " +
                                             column + " IS NOT NULL AND " + column +
                                             " NOT IN (SELECT wordid FROM word WHERE wordid IS NOT NULL)");
  if (!orphans.Ok()) return "table " + std::string(link.table) + " cannot be read: " + orphans.Error();
  // An empty string means the table has no orphan; only the first orphan value found is named in
  // the message.
  if (orphans.Eof()) return "";
  return "table " + std::string(link.table) + " has a row for wordid " + orphans.Field(0).AsText() +
         ", which no row of table word has; renumbering would tie it to another word.";
}

// New wordids keyed by the old value's text (a row without a wordid is a word of its own).
class Renumbering {
 public:
  // Reads the word rows in eword order and gives each distinct wordid its number.
  bool Plan(SqlDatabase& db) {
    // Sorting on rowid after eword keeps rows with equal English words in a fixed order, so the
    // numbering is repeatable.
    Recordset r = db.OpenRecordset("SELECT rowid, wordid FROM word ORDER BY eword, rowid");
    if (!r.Ok()) return false;
    for (; !r.Eof(); r.MoveNext()) {
      const SqlValue old = r.Field(1);
      long long assigned = 0;
      if (old.IsNull()) {
        assigned = ++given_;
      } else {
        // Old values are keyed as doubles, so 3 and 3.0 share one new number. Example: wordids 7,
        // 3, 7, NULL in that order get 1, 2, 1, 3.
        auto [at, added] = numbers_.try_emplace(old.AsDouble(), given_ + 1);
        if (added) ++given_;
        assigned = at->second;
      }
      wordRows_.push_back({r.Field(0).AsInt(), assigned});
    }
    return true;
  }

  // Gives nullopt for NULL or for a value the plan never met; MoveLinks then stops the whole save.
  std::optional<long long> NewNumber(const SqlValue& old) const {
    if (old.IsNull()) return std::nullopt;
    const auto at = numbers_.find(old.AsDouble());
    if (at == numbers_.end()) return std::nullopt;
    return at->second;
  }

  struct RowUpdate {
    long long rowid;
    long long wordid;
  };
  const std::vector<RowUpdate>& WordRows() const { return wordRows_; }
  // The count of distinct numbers handed out, which is also the highest one.
  long long Given() const { return given_; }

 private:
  std::map<double, long long> numbers_;
  std::vector<RowUpdate> wordRows_;
  // The last number handed out; every NULL row and every first sight of a value takes the next
  // one.
  long long given_ = 0;
};

// Every link row moves with its word; updated by rowid, so an old number equal to another row's new
// number is never touched twice.
std::optional<int> MoveLinks(SqlDatabase& db, const Renumbering& plan, const LinkTable& link) {
  const std::string table = link.table;
  const std::string column = link.column;
  Recordset r =
      db.OpenRecordset("SELECT rowid, " + column + " FROM " + table + " WHERE " + column + " IS NOT NULL");
  if (!r.Ok()) return std::nullopt;
  int moved = 0;
  for (; !r.Eof(); r.MoveNext()) {
    const std::optional<long long> number = plan.NewNumber(r.Field(1));
    if (!number) return std::nullopt;
    // The new number is bound as an integer, while the rowid is passed as read.
    if (!db.Execute("UPDATE " + table + " SET " + column + " = ? WHERE rowid = ?", {*number, r.Field(0)}))
      return std::nullopt;
    ++moved;
  }
  return moved;
}

}  // namespace

RenumberResult RenumberWordIds(SqlDatabase& db) {
  // A failing count, an empty word table and an orphan are all answered before any write begins.
  const std::optional<long long> words = CountOf(db, "SELECT count(*) FROM word");
  if (!words) return {RenumberResult::Outcome::Failed, 0, db.LastError()};
  if (*words <= 0) return {RenumberResult::Outcome::EmptyWordTable, 0, {}};
  for (const LinkTable& link : kLinkTables)
    if (std::string problem = LinkProblem(db, link); !problem.empty())
      return {RenumberResult::Outcome::Refused, 0, problem};

  Renumbering plan;
  // The plan is captured by reference, so the check callback reads the Given() that the write
  // callback left.
  const WriteResult result = MaintenanceSave::Run(
      db,
      [&](SqlDatabase& conn) {
        if (!plan.Plan(conn)) return WriteResult::Failed("");
        for (const auto& row : plan.WordRows())
          if (!conn.Execute("UPDATE word SET wordid = ? WHERE rowid = ?", {row.wordid, row.rowid}))
            return WriteResult::Failed("");
        // Counts one write per word row plus each link row moved.
        int written = static_cast<int>(plan.WordRows().size());
        for (const LinkTable& link : kLinkTables) {
          const std::optional<int> moved = MoveLinks(conn, plan, link);
          if (!moved) return WriteResult::Failed("");
          written += *moved;
        }
        return WriteResult::Written(written);
      },
      [&](SqlDatabase& conn) {
        // Every word row now carries a number of the plan, and every link row one of those.
        long long found =
            conn.Scalar("SELECT count(*) FROM word WHERE wordid BETWEEN 1 AND ?", {plan.Given()}).AsInt();
        // Link rows are counted only where their wordid now matches a word row.
        for (const LinkTable& link : kLinkTables)
          found += conn.Scalar(std::string("SELECT count(*) FROM ") + link.table + " WHERE " + link.column +
                               " IN (SELECT wordid FROM word)")
                       .AsInt();
        return static_cast<int>(found);
      });
  if (!result.ok) return {RenumberResult::Outcome::Failed, 0, result.error};
  // words reports how many distinct numbers were given, not how many rows changed.
  return {RenumberResult::Outcome::Renumbered, plan.Given(), {}};
}

}  // namespace orunel
