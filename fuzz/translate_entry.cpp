// The whole Translate command as the main window runs it, over the built dictionary, with a host
// that answers every dialogue as a user who closes it: no word is ever added.
#include <cstring>
#include <string>

#include "dictionary/dictionary_db.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/clause/translation_context.h"
#include "engine/clause/user_option_range.h"
#include "engine/sentence/sentence_translator.h"
#include "engine/support/scripted_host.h"
#include "fuzz_check.h"
#include "fuzz_entry_points.h"

namespace orunel::fuzz {
namespace {

// Opened once: the fuzzer runs millions of inputs against the same file, which it never writes.
Dictionary& BuiltDictionary() {
  static Dictionary dictionary(ORUNEL_FUZZ_PROGRAM_DIR);
  if (dictionary.DictOpened == 0) dictionary.OpenDictionary();
  Check(dictionary.DictOpened == -1);
  return dictionary;
}

// Bits 0-12 of the first two bytes set the two-valued preferences in the dialog's order, bits
// 13-14 OTense (taken modulo its three values), bit 15 "Ask for User Option". The preferences
// loader lets no other value through, so none other is tried here.
void SetPreferences(testing::ScriptedHost& host, const uint8_t* data, size_t size) {
  unsigned bits = 0;
  if (size >= 2) bits = data[0] | (data[1] << 8);
  int bit = 0;
  for (const auto& [name, member] : kUserOptionFields) {
    if (std::string_view(name) == "OTense") continue;
    host.storedOptions[name] = (bits >> bit++) & 1;
  }
  host.storedOptions["OTense"] = static_cast<int>((bits >> 13) & 3) % (UserOptionMax("OTense") + 1);
  host.settings["Options/Ask for User Option"] = (bits >> 15) & 1 ? "1" : "0";
}

}  // namespace

void Translate(const uint8_t* data, size_t size) {
  Dictionary& dictionary = BuiltDictionary();
  TranslationContext context;
  context.OnWindowLoad();
  testing::ScriptedHost host;
  SetPreferences(host, data, size);
  const size_t textStart = size >= 2 ? 2 : size;
  host.englishPane.assign(reinterpret_cast<const char*>(data) + textStart, size - textStart);

  SentenceTranslator engine(context, dictionary, {host, host, host, host});
  Check(engine.TranslateCommand());
  Check(!engine.Running());
  Check(host.tamilPaneEnabled);
  Check(host.statusPanels[1].rfind("Translation completed", 0) == 0);
  Check(host.progressValue >= 0 && host.progressValue <= 100);
  // The held parts' tokens are the engine's own and never reach the user.
  Check(host.tamilPane.find(kTokenMark) == std::string::npos);
  Check(host.clausePane.find(kTokenMark) == std::string::npos);
  for (const std::string& question : host.questions) Check(question.find(kTokenMark) == std::string::npos);
}

}  // namespace orunel::fuzz
