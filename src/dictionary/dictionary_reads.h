#pragma once
// The reads of a Translate run: one read transaction at a time on the shared connection instead of
// a lock per query, and each lookup answered from memory when it is asked again while the file is
// unchanged. Before anything that may write the dictionary (a dictionary window, pending events),
// the run releases the transaction so that the word written there is seen afterwards.
#include "dictionary/dictionary_db.h"

namespace orunel {

// Holds the reads from construction to destruction.
class HeldDictionaryReads {
 public:
  explicit HeldDictionaryReads(Dictionary& dictionary);
  ~HeldDictionaryReads();
  HeldDictionaryReads(const HeldDictionaryReads&) = delete;
  HeldDictionaryReads& operator=(const HeldDictionaryReads&) = delete;

 private:
  Dictionary& dictionary_;
};

// Ends the held read transaction, if one is open; the next lookup begins a fresh one.
void ReleaseDictionaryReads(Dictionary& dictionary);
// Ends it before the next lookup only if the dictionary (or any file) was written meanwhile by this
// process: another window, a form's own connection.
void ReleaseDictionaryReadsIfWritten(Dictionary& dictionary);

}  // namespace orunel
