/*
 * Forwards each call to the dictionary's shared connection when one is open; while the dictionary
 * has no connection, constructing, destroying and both release calls do nothing.
 */
#include "dictionary/dictionary_reads.h"

namespace orunel {

HeldDictionaryReads::HeldDictionaryReads(Dictionary& dictionary) : dictionary_(dictionary) {
  if (dictionary_.DictDb) dictionary_.DictDb->HoldReads(true);
}

HeldDictionaryReads::~HeldDictionaryReads() {
  if (dictionary_.DictDb) dictionary_.DictDb->HoldReads(false);
}

void ReleaseDictionaryReads(Dictionary& dictionary) {
  if (dictionary.DictDb) dictionary.DictDb->ReleaseReads();
}

void ReleaseDictionaryReadsIfWritten(Dictionary& dictionary) {
  if (dictionary.DictDb) dictionary.DictDb->ReleaseReadsIfWritten();
}

}  // namespace orunel
