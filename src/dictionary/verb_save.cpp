/*
 * Writes a new verb: SaveVerb gives the writer one callback that runs VerbWriter::Write and one
 * that recounts the rows written. Write checks the English forms, takes the next word id, and
 * writes a word row for each form and then the verb row with class codes from the ticks. A form
 * already held under another word id first has those rows moved to ambigue, and is then written
 * with tword "N". marked_ carries that mark to a later form of the same spelling in this save.
 * rows_ counts each row inserted and becomes the result.
 */
#include "dictionary/verb_save.h"

#include <vector>

#include "platform/byte_text.h"
#include "platform/sql_database.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// These are indexes into entry_.Forms and also the tense written with each row; index 1 is the
// past.
constexpr int kPresent = 0;
constexpr int kPastParticiple = 2;
constexpr int kPresentParticiple = 3;

// A form this save has marked ambiguous, with the oid its old rows carried.
struct MarkedForm {
  std::string key;  // lower case, as the dictionary compares English words
  long long oid;
};

class VerbWriter {
 public:
  VerbWriter(SqlDatabase& db, const VerbEntry& entry) : db_(db), entry_(entry) {}

  WriteResult Write(long long& newId);

 private:
  std::string Form(int i) const { return TrimmedBlanks(entry_.Forms[static_cast<size_t>(i)]); }
  bool NextWordId(long long& newId);
  WriteResult WriteForm(const std::string& form, int tense, long long newId);
  // Moves the rows the form had before this save into `ambigue`; false when the copy or the delete
  // did not take every row.
  bool MoveToAmbigue(const std::string& form, long long newId, long long existing);
  bool InsertWordRow(const std::string& form, const char* tword, int tense, long long oid, long long newId);

  SqlDatabase& db_;
  const VerbEntry& entry_;
  std::vector<MarkedForm> marked_;
  int rows_ = 0;
};

bool VerbWriter::NextWordId(long long& newId) {
  Recordset count = db_.OpenRecordset("SELECT count(*) FROM word");
  if (!count.Ok()) return false;
  // An empty table starts at 1. Otherwise max(wordid) is read as a double and truncated, so 41 and
  // 41.5 both give 42.
  if (count.Field(0).AsInt() <= 0) {
    newId = 1;
    return true;
  }
  Recordset highest = db_.OpenRecordset("SELECT max(wordid) FROM word");
  if (!highest.Ok()) return false;
  newId = static_cast<long long>(highest.Field(0).AsDouble()) + 1;
  return true;
}

WriteResult VerbWriter::Write(long long& newId) {
  for (int i = kPresent; i <= kPresentParticiple; ++i)
    if (Form(i).empty()) return WriteResult::Failed("an English form of the verb is empty");
  if (IsVerbAlready(db_, Form(kPresent)))
    return WriteResult::Failed("'" + Form(kPresent) + "' is already a verb in the dictionary");
  if (!NextWordId(newId)) return WriteResult::Failed("");

  for (int i = kPresent; i <= kPresentParticiple; ++i) {
    // A past participle like the past is not written again; the pass writes the present participle.
    if (i == kPastParticiple && Form(kPastParticiple) == Form(1)) i = kPresentParticiple;
    const WriteResult written = WriteForm(Form(i), i, newId);
    if (!written.ok) return written;
  }

  const VerbClassCodes codes = VerbClassesFromTicks(entry_.Ticks);
  if (!db_.Execute("INSERT INTO verb (Wordid, tword, NoOfformat, Intrans, trans) VALUES (?, ?, ?, ?, ?)",
                   {newId, entry_.TamilRoot, codes.NoOfformat, codes.Intrans, codes.trans}))
    return WriteResult::Failed("");
  // The verb row counts too, so the result is the word rows plus one.
  return WriteResult::Written(++rows_);
}

WriteResult VerbWriter::WriteForm(const std::string& form, int tense, long long newId) {
  // Rows under the new id are left out, so a form this save already wrote is not seen as old.
  const SqlValue existing =
      db_.Scalar("SELECT count(*) FROM word WHERE eword = ? AND wordid <> ?", {form, newId});
  if (existing.IsNull()) return WriteResult::Failed("");
  const std::string key = LowerAscii(form);

  if (existing.AsInt() > 0) {
    long long oid = 0;
    Recordset first = db_.OpenRecordset("SELECT oid FROM word WHERE eword = ? AND wordid <> ? ORDER BY rowid",
                                        {form, newId});
    if (!first.Ok()) return WriteResult::Failed("");
    // Only a positive oid from the first old row is carried over; otherwise the oid is 0.
    if (first.Field(0).AsInt() > 0) oid = first.Field(0).AsInt();
    if (!MoveToAmbigue(form, newId, existing.AsInt()))
      return WriteResult::Failed("the old rows of '" + form +
                                 "' could not be moved to ambigue: " + db_.LastError());
    // The old rows are gone now, so a later form with the same lowercase spelling, such as the
    // past "put" after the present, finds none and is marked through this entry.
    marked_.push_back({key, oid});
    return InsertWordRow(form, "N", tense, oid, newId) ? WriteResult::Written(rows_)
                                                       : WriteResult::Failed("");
  }
  // Written ambiguous a moment ago in this save (a past like its present): this row is too.
  for (const MarkedForm& marked : marked_)
    if (marked.key == key)
      return InsertWordRow(form, "N", tense, marked.oid, newId) ? WriteResult::Written(rows_)
                                                                : WriteResult::Failed("");
  // A form held by no other word id gets tword as a single blank and oid 0.
  return InsertWordRow(form, " ", tense, 0, newId) ? WriteResult::Written(rows_) : WriteResult::Failed("");
}

bool VerbWriter::MoveToAmbigue(const std::string& form, long long newId, long long existing) {
  // The old senses get the next sense number, or -1 while there is none above 0.
  long long tsno = -1;
  const SqlValue highest = db_.Scalar("SELECT max(tsno) FROM ambigue WHERE eword = ?", {form});
  // For example, a highest tsno of 2 gives 3, while no row, 0 or -1 leave it at -1. All the old
  // rows get this one number.
  if (!highest.IsNull() && highest.AsInt() != 0 && highest.AsInt() != -1) tsno = highest.AsInt() + 1;

  if (!db_.Execute("INSERT INTO ambigue (eword, tword, vid, nid, evid, pid, oid, altword, tsno) "
                   "SELECT eword, tword, vid, nid, evid, pid, oid, altword, ? FROM word "
                   "WHERE eword = ? AND wordid <> ? ORDER BY rowid",
                   {tsno, form, newId}))
    return false;
  // Each step must touch exactly the count WriteForm saw, so a copy that falls short fails before
  // any delete.
  if (db_.Changes() != existing) return false;
  if (!db_.Execute("DELETE FROM word WHERE eword = ? AND wordid <> ?", {form, newId})) return false;
  return db_.Changes() == existing;
}

bool VerbWriter::InsertWordRow(const std::string& form, const char* tword, int tense, long long oid,
                               long long newId) {
  const int vid = tense == kPresentParticiple ? 2 : 1;
  // Only the present row carries the -s form as its altword. Present participles get vid 2 and the
  // other forms vid 1.
  const std::string alt = tense == kPresent ? TrimmedBlanks(entry_.Forms[4]) : " ";
  if (!db_.Execute("INSERT INTO word VALUES (?, ?, ?, 0, 0, 0, ?, ?, ?, ?)",
                   {form, tword, vid, oid, tense, alt, newId}))
    return false;
  ++rows_;
  return true;
}

}  // namespace

VerbClassCodes VerbClassesFromTicks(const std::array<bool, 4>& ticks) {
  VerbClassCodes codes;
  // Weak plus strong gives 3, and a weak-special tick alone gives NoOfformat 1 and trans 1. A
  // strong-special tick adds 2 and also sets Intrans.
  if (ticks[kTickWeak]) codes.NoOfformat = 1;
  if (ticks[kTickWeakSpecial]) {
    codes.NoOfformat = 1;
    codes.trans = 1;
  }
  if (ticks[kTickStrong]) codes.NoOfformat += 2;
  if (ticks[kTickStrongSpecial]) codes.NoOfformat += 2;
  if (ticks[kTickStrongSpecial]) codes.Intrans = 1;
  return codes;
}

bool IsVerbAlready(SqlDatabase& db, const std::string& present) {
  const SqlValue count = db.Scalar(
      "SELECT count(*) FROM word WHERE eword = ? AND (wordid IN (SELECT Wordid FROM verb) "
      "OR wordid IN (SELECT Wordid FROM verbold))",
      {TrimmedBlanks(present)});
  return count.AsInt() > 0;
}

WriteResult SaveVerb(DictionaryWriter& writer, const VerbEntry& entry) {
  // Write sets it and the check callback reads it, so the check must run after the write.
  long long newId = 0;
  return writer.Save(
      [&](SqlDatabase& db) {
        VerbWriter verbWriter(db, entry);
        return verbWriter.Write(newId);
      },
      [&](SqlDatabase& db) {
        // After a full write this sum equals Write's result: every word row under newId plus the
        // one verb row.
        const long long words = db.Scalar("SELECT count(*) FROM word WHERE wordid = ?", {newId}).AsInt();
        const long long verbs =
            db.Scalar("SELECT count(*) FROM verb WHERE Wordid = ? AND tword = ?", {newId, entry.TamilRoot})
                .AsInt();
        return static_cast<int>(words + verbs);
      });
}

}  // namespace orunel
