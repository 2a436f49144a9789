/*
 * Wraps the clause, turn and new-word hosts so that each forwarded call first counts a turn and
 * ends the dictionary's read transaction, then hands the call on and returns its result unchanged.
 */
#include "engine/sentence/read_releasing_hosts.h"

#include "dictionary/dictionary_reads.h"

namespace orunel {

// The release happens before the window call, so a word saved in the window is read afresh
// afterwards.
void ReadReleasingHosts::Release() {
  ++turnCount_;
  ReleaseDictionaryReads(dictionary_);
}

void ReadReleasingHosts::ShowMessage(const std::string& text) {
  Release();
  clause_.ShowMessage(text);
}
// This one-argument AddNoun goes to the clause host; the overload taking a WordType goes to the
// new-word host.
bool ReadReleasingHosts::AddNoun(const std::string& englishWord) {
  Release();
  return clause_.AddNoun(englishWord);
}
void ReadReleasingHosts::ShowMeaningChooser(MeaningExchange& exchange) {
  Release();
  clause_.ShowMeaningChooser(exchange);
}

// Pending events seldom write the dictionary: the run's read transaction ends only if they did.
void ReadReleasingHosts::ProcessPendingEvents() {
  // The turn is counted even when nothing was written and no reads were released, so Turns still
  // rises.
  ++turnCount_;
  ReleaseDictionaryReadsIfWritten(dictionary_);
  turns_.ProcessPendingEvents();
}
void ReadReleasingHosts::ShowPreferences() {
  Release();
  turns_.ShowPreferences();
}

bool ReadReleasingHosts::AskYesNo(const std::string& text) {
  Release();
  return newWords_.AskYesNo(text);
}
bool ReadReleasingHosts::AskYesNoQuestion(const std::string& text) {
  Release();
  return newWords_.AskYesNoQuestion(text);
}
WordType ReadReleasingHosts::ChooseWordType() {
  Release();
  return newWords_.ChooseWordType();
}
bool ReadReleasingHosts::AddVerb(const std::string& englishWord, WordType type) {
  Release();
  return newWords_.AddVerb(englishWord, type);
}
bool ReadReleasingHosts::AddNoun(const std::string& englishWord, WordType type) {
  Release();
  return newWords_.AddNoun(englishWord, type);
}
bool ReadReleasingHosts::AddPhrase(const std::string& englishWord, WordType type) {
  Release();
  return newWords_.AddPhrase(englishWord, type);
}

}  // namespace orunel
