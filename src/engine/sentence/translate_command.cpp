// The Translate command: prepares the run, gives the English pane's text to the text driver and
// reports the end in the status bar.
#include <cstdlib>
#include <string>

#include "dictionary/dictionary_reads.h"
#include "engine/clause/marks.h"
#include "engine/clause/numeric_text.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/sentence/sentence_bounds.h"
#include "engine/sentence/sentence_translator.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// Lower case for the Windows-1252 letters the English pane can hold.
std::string LowerEnglish(std::string text) {
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((c >= 'A' && c <= 'Z') || (byte >= 192 && byte <= 222 && byte != 215))
      c = static_cast<char>(byte + 32);
    else if (byte == 138 || byte == 140 || byte == 142)
      c = static_cast<char>(byte + 16);
    else if (byte == 159)
      c = static_cast<char>(255);
  }
  return text;
}

// A "." before every line break (CR LF) that neither starts the text nor follows a ".", so that
// every line ends its last sentence.
std::string FullStopsBeforeLineBreaks(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    if (at > 0 && text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' && text[at - 1] != '.')
      result.push_back('.');
    result.push_back(text[at]);
  }
  return result;
}

bool AsksForPreferences(const std::string& setting) {
  return IsNumericText(setting) && std::strtod(setting.c_str(), nullptr) == 1;
}

bool EndsWithAborted(const std::string& status) {
  static const std::string kAborted = "Aborted !";
  return status.size() >= kAborted.size() &&
         status.compare(status.size() - kAborted.size(), kAborted.size(), kAborted) == 0;
}

// Marks the run active for its whole length, whatever way it ends.
class ActiveRun {
 public:
  explicit ActiveRun(TranslationRun& run) : run_(run) { run_.Active = true; }
  ~ActiveRun() { run_.Active = false; }
  ActiveRun(const ActiveRun&) = delete;
  ActiveRun& operator=(const ActiveRun&) = delete;

 private:
  TranslationRun& run_;
};

// Said after "Translation completed" when sentences were given up, so that the run does not look
// complete.
std::string NotTranslatedNote(int count) {
  if (count <= 0) return "";
  if (count == 1) return " | 1 sentence not translated";
  return " | " + std::to_string(count) + " sentences not translated";
}

// Said after "Translation completed" when the analysis could not read sentences whole: their
// Tamil is there, but it is no clean translation.
std::string PartlyAnalysedNote(int count) {
  if (count <= 0) return "";
  if (count == 1) return " | 1 sentence was only partly analysed";
  return " | " + std::to_string(count) + " sentences were only partly analysed";
}

// What the end of the run adds when sentences were left out for their length.
std::string LongSentencesNote(int leftOut) {
  if (leftOut == 0) return "";
  return " | " + std::to_string(leftOut) + (leftOut == 1 ? " sentence" : " sentences") + " of more than " +
         std::to_string(kMaxSentenceWords) + " words left out";
}

}  // namespace

bool SentenceTranslator::TranslateCommand() {
  if (run_.Active) return false;
  ActiveRun active(run_);
  HeldDictionaryReads reads(dictionary_);

  if (AsksForPreferences(hosts_.Run.ReadSetting("Options", "Ask for User Option", "1")))
    hosts_.Turns.ShowPreferences();
  hosts_.Run.SetStatusText(1, "Translation is in process");
  hosts_.Run.SetAbortRequested(false);
  hosts_.Run.SetProgressRange(0, 100);
  hosts_.Run.SetProgressValue(0);
  hosts_.Run.SetStatusText(2, "");
  hosts_.Run.SetTamilPaneEnabled(false);
  context_.Buffers.ClearHeldParts();
  run_.LongSentencesLeftOut = 0;
  hosts_.Run.ClearTamilPane();
  context_.OnTranslateCommand();
  run_.NotTranslated = 0;
  run_.PartlyAnalysed = 0;
  run_.UnlistedWordNote.clear();
  run_.DictionaryFailure.clear();
  dictionary_.ClearReadFailure();

  const std::string pane = hosts_.Run.EnglishPaneText();
  run_.EnglishPaneLength = TrimmedBlanks(pane).size();
  std::string text = LowerEnglish(FullStopsBeforeLineBreaks(pane));
  // The token and mark bytes are the engine's own: typed text never carries them.
  std::erase(text, kTokenMark);
  EraseMarkBytes(text);
  Traan(text, false, false);

  if (!run_.DictionaryFailure.empty()) {
    hosts_.Run.SetStatusText(1, "Translation stopped | " + run_.DictionaryFailure);
    hosts_.Run.SetStatusText(2, "");
  } else if (!EndsWithAborted(hosts_.Run.StatusText(1))) {
    hosts_.Run.SetStatusText(
        1, "Translation completed" + run_.UnlistedWordNote + NotTranslatedNote(run_.NotTranslated) +
               PartlyAnalysedNote(run_.PartlyAnalysed) + LongSentencesNote(run_.LongSentencesLeftOut));
    hosts_.Run.SetStatusText(2, "");
  }
  hosts_.Run.SetTamilPaneEnabled(true);
  return true;
}

}  // namespace orunel
