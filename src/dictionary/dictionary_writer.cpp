#include "dictionary/dictionary_writer.h"

#include "dictionary/dictionary_db.h"
#include "platform/sql_database.h"

namespace orunel {

SqlDatabase* DictionaryWriter::Connection() const {
  if (db_) return db_;
  return dictionary_ ? dictionary_->DictDb.get() : nullptr;
}

namespace {

bool MetDamage(const SqlDatabase& db) {
  return db.LastFailureWasDamage() || SqlDatabase::IsDamageCode(db.ReadFailureCode());
}

}  // namespace

std::string DictionaryFailureReason(const SqlDatabase& db) {
  if (db.LastFailureWasBusy()) return "The dictionary is busy in another program. Try again in a moment.";
  if (MetDamage(db)) return "The dictionary file " + db.File().string() + " is damaged.";
  return db.LastError();
}

WriteResult DictionaryWriter::Save(const WriteStep& write, const ReadBack& readBack) {
  SqlDatabase* db = Connection();
  // The shared connection is there only once the checked open took the file: a file it refused
  // is refused here with the same reason.
  if (!db && dictionary_ && !dictionary_->LastOpenError().empty())
    return WriteResult::Failed(dictionary_->LastOpenError());
  if (!db) return WriteResult::Failed("the dictionary is not open");
  if (db->IsReadOnly())
    return WriteResult::Failed(dictionary_ ? dictionary_->ReadOnlyMessage()
                                           : "the dictionary " + db->File().string() + " is read-only");
  // Rolled back on every return before the commit.
  Transaction transaction(*db);
  if (!transaction.Active())
    return WriteResult::Failed(db->LastFailureWasBusy()
                                   ? DictionaryFailureReason(*db)
                                   : "the change could not start: " + DictionaryFailureReason(*db));

  const WriteResult written = write(*db);
  // A damaged page met on the way is the reason, whatever step met it.
  if (!written.ok)
    return WriteResult::Failed(written.error.empty() || MetDamage(*db) ? DictionaryFailureReason(*db)
                                                                       : written.error);
  const int found = readBack(*db);
  if (found != written.rowsWritten)
    return WriteResult::Failed(MetDamage(*db)
                                   ? DictionaryFailureReason(*db)
                                   : std::to_string(written.rowsWritten) + " rows were written but " +
                                         std::to_string(found) + " read back");
  if (!transaction.Commit()) {
    const std::string why = "the change could not be committed: " + DictionaryFailureReason(*db);
    // A failed commit leaves the transaction open: close it, so that nothing half-written stays.
    db->Rollback();
    return WriteResult::Failed(why);
  }
  return WriteResult::Written(written.rowsWritten);
}

}  // namespace orunel
