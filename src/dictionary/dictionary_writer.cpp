#include "dictionary/dictionary_writer.h"

#include "dictionary/dictionary_db.h"
#include "platform/sql_database.h"

namespace orunel {

SqlDatabase* DictionaryWriter::Connection() const {
  if (db_) return db_;
  return dictionary_ ? dictionary_->DictDb.get() : nullptr;
}

WriteResult DictionaryWriter::Save(const WriteStep& write, const ReadBack& readBack) {
  SqlDatabase* db = Connection();
  if (!db) return WriteResult::Failed("the dictionary is not open");
  if (db->IsReadOnly()) return WriteResult::Failed("the dictionary " + db->File().string() + " is read-only");
  // Rolled back on every return before the commit.
  Transaction transaction(*db);
  if (!transaction.Active()) return WriteResult::Failed("the change could not start: " + db->LastError());

  const WriteResult written = write(*db);
  if (!written.ok) return WriteResult::Failed(written.error.empty() ? db->LastError() : written.error);
  const int found = readBack(*db);
  if (found != written.rowsWritten)
    return WriteResult::Failed(std::to_string(written.rowsWritten) + " rows were written but " +
                               std::to_string(found) + " read back");
  if (!transaction.Commit()) {
    const std::string why = "the change could not be committed: " + db->LastError();
    // A failed commit leaves the transaction open: close it, so that nothing half-written stays.
    db->Rollback();
    return WriteResult::Failed(why);
  }
  return WriteResult::Written(written.rowsWritten);
}

}  // namespace orunel
