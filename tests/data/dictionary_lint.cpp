/*
 * Runs consistency checks over an opened dictionary database, each walking rows in rowid order so
 * that its report comes out in a stable order, and returns one line of text per problem. Some
 * checks do all the filtering in one query, while others fetch candidate rows and then ask a
 * counting query about each one. The verb check also reads a tab-separated verb list from disk.
 * The checks share no state and may run in any order. Every query shown is a select, so none of
 * the checks changes the database.
 */
#include "dictionary_lint.h"

#include "shipped_dictionary.h"

namespace orunel::testing {

std::vector<std::string> VerbRowsWithoutRoot(SqlDatabase& db) {
  std::vector<std::string> problems;
  // The where clause keeps rows of vid 1 or 2 unless they have a wordid that some verb or verbold
  // row names. So two kinds of row come out: rows with a null wordid, and rows whose wordid has no
  // root. In the fixture, "jump" (no wordid) and "swim" (wordid 8, with no verb row) are of these
  // kinds. The loop tells the two kinds apart.
  Recordset rows = db.OpenRecordset(
      "select eword, wordid, vid, tense from word where vid in (1, 2) and not (wordid is not null and "
      "(exists (select 1 from verb where verb.Wordid = word.wordid) or "
      "exists (select 1 from verbold where verbold.Wordid = word.wordid))) order by rowid");
  for (; !rows.Eof(); rows.MoveNext()) {
    const std::string eword = rows.Field("eword").AsText();
    // A null wordid is acceptable only for the two exemptions below; anything else is reported as
    // a bare form.
    if (rows.Field("wordid").IsNull()) {
      // The auxiliaries (tense 4 to 6) and the copula's present participle are consumed by the
      // clause analysis or carry their root in tword; they need no verb row.
      const long long tense = rows.Field("tense").AsInt();
      // The fixture's "will" row carries tense 4, so it is skipped here rather than reported.
      const bool auxiliary = tense >= 4 && tense <= 6;
      // This asks whether the word has any row with vid 2 and this exact tword, not whether the
      // current row has them. So any row of the same English word with vid 2 qualifies, as long as
      // that row is vid 2 itself.
      const bool copulaParticiple =
          rows.Field("vid").AsInt() == 2 &&
          db.Scalar("select count(*) from word where eword = ? and vid = 2 and tword = ?",
                    {eword, std::string("\xDE\xBC")})
                  .AsInt() > 0;
      if (auxiliary || copulaParticiple) continue;
      problems.push_back(eword + ": verb form without a wordid");
    } else {
      // This is reached only when the wordid is present but names neither a verb nor a verbold
      // row.
      problems.push_back(eword + ": wordid " + rows.Field("wordid").AsText() + " has no verb or verbold row");
    }
  }
  return problems;
}

std::vector<std::string> VerbFormsSplitOverWordIds(SqlDatabase& db, const std::filesystem::path& verbList) {
  std::vector<std::string> problems;
  for (const auto& row : ReadTsvRows(verbList)) {
    // Cells 1 to 5 are indexed below, so a short row is reported and skipped instead of read out
    // of range.
    if (row.size() < 6) {
      problems.push_back("verb list row with " + std::to_string(row.size()) + " cells");
      continue;
    }
    const std::string& present = row[1];
    // The present form's id comes from its first row with vid above 0, by rowid. A null result is
    // reported as "no verb row", and its forms are then not checked.
    const SqlValue presentId =
        db.Scalar("select wordid from word where eword = ? and vid > 0 order by rowid", {present});
    if (presentId.IsNull()) {
      problems.push_back(present + ": no verb row");
      continue;
    }
    // Cells 2 to 4 are matched by eword and cell 5 by altword. In the test, "goes" is found only
    // as the altword of go's row (wordid 6), so it passes. "went" is a row of its own with wordid
    // 7, so it is reported as "has wordid 7, not 6".
    for (size_t i = 2; i <= 5; ++i) {
      const std::string& form = row[i];
      const char* column = i == 5 ? "altword" : "eword";
      Recordset ids = db.OpenRecordset(
          std::string("select wordid from word where ") + column + " = ? and vid > 0 order by rowid", {form});
      if (ids.Eof()) {
        problems.push_back(present + ": the form " + form + " has no row");
        continue;
      }
      // Only the first matching row by rowid is compared, so a later row of the same form with
      // another wordid goes unnoticed.
      if (ids.Field(0) != presentId)
        problems.push_back(present + ": the form " + form + " has wordid " + ids.Field(0).AsText() +
                           ", not " + presentId.AsText());
    }
  }
  return problems;
}

std::vector<std::string> PhraseIdsWithoutWordRow(SqlDatabase& db) {
  std::vector<std::string> problems;
  Recordset phrases = db.OpenRecordset("select eword, prepid from phrase order by rowid");
  for (; !phrases.Eof(); phrases.MoveNext()) {
    // An empty prepid makes the loop below run zero times, so "able to" yields nothing.
    const std::string id = phrases.Field("prepid").AsText();
    // An empty id drops the phrase's words on purpose ("able to").
    size_t start = 0;
    // The id is split on single blanks. For "BY is", the first pass finds the blank at 2, takes
    // "BY" and moves start to 3. The second pass finds no blank, takes "is" up to the end (5), and
    // the loop ends at 6.
    while (start < id.size()) {
      size_t blank = id.find(' ', start);
      if (blank == std::string::npos) blank = id.size();
      const std::string piece = id.substr(start, blank - start);
      start = blank + 1;
      // Doubled blanks would give empty pieces; they are skipped rather than looked up.
      if (piece.empty()) continue;
      // A plural id is found through the altword of its singular's row.
      if (db.Scalar("select count(*) from word where eword = ? or altword = ?", {piece, piece}).AsInt() == 0)
        problems.push_back(phrases.Field("eword").AsText() + ": id " + id + " has no word row for " + piece);
    }
  }
  return problems;
}

std::vector<std::string> HomographsWithoutNounSense(SqlDatabase& db) {
  std::vector<std::string> problems;
  Recordset rows = db.OpenRecordset("select eword from word where vid > 0 and tword = 'N' order by rowid");
  for (; !rows.Eof(); rows.MoveNext()) {
    const std::string eword = rows.Field(0).AsText();
    // Only a non-verb sense with tsno -1 counts. A missing sense and a sense with another tsno
    // therefore give the same line.
    if (db.Scalar("select count(*) from ambigue where eword = ? and vid < 1 and tsno = -1", {eword})
            .AsInt() == 0)
      problems.push_back(eword + ": marked N but has no other sense with tsno -1");
  }
  return problems;
}

std::vector<std::string> DuplicateRows(SqlDatabase& db) {
  std::vector<std::string> problems;
  // Grouping by lower(eword) makes rows that differ only in letter case count as repeats. tword
  // and wordid are not grouped, so the fixture's two "book" rows, which differ only in their Tamil
  // text, count as two rows with the same codes. In SQLite the eword shown is taken from one row
  // of the group. ambigue also groups by tsno, so different senses of one word are not repeats.
  const char* queries[] = {
      "select eword, count(*) from word group by lower(eword), vid, nid, evid, pid, oid, tense having "
      "count(*) > 1",
      "select eword, count(*) from ambigue group by lower(eword), vid, nid, evid, pid, oid, tense, tsno "
      "having count(*) > 1"};
  for (const char* sql : queries)
    for (Recordset rows = db.OpenRecordset(sql); !rows.Eof(); rows.MoveNext())
      problems.push_back(rows.Field(0).AsText() + ": " + rows.Field(1).AsText() +
                         " rows with the same codes");
  return problems;
}

}  // namespace orunel::testing
