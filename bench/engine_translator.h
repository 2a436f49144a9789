#pragma once
// The engine on the shipped dictionary with a host that answers nothing, for the benchmarks that
// translate without a window or time the window beside it.
#include <filesystem>
#include <string>

#include "dictionary/dictionary_db.h"
#include "engine/clause/translation_context.h"
#include "engine/sentence/sentence_translator.h"
#include "engine/support/scripted_host.h"

namespace orunel::bench {

// The scripted host records every call for tests (the options loaded for each sentence, the
// selection font of each word); a window keeps no such list, so neither its time nor its memory
// belongs to the figures. No options are stored here, so each sentence starts from the defaults,
// as in the window (a question or a polite command changes them for its own sentence only).
class QuietHost final : public orunel::testing::ScriptedHost {
 public:
  void LoadUserOptions(orunel::UserOptions& options) override { options = orunel::UserOptions{}; }
  void SetTamilSelectionFont(const std::string&) override {}
};

struct Translator {
  orunel::Dictionary dictionary{std::filesystem::path(ORUNEL_BENCH_PROGRAM_DIR)};
  orunel::TranslationContext context;
  QuietHost host;
  orunel::SentenceTranslator engine{context, dictionary, {host, host, host, host}};

  // The dictionary is opened here, before anything is timed.
  Translator() {
    host.settings["Options/Ask for User Option"] = "0";
    context.OnWindowLoad();
    dictionary.EnsureOpen();
  }
  const std::string& Translate(const std::string& english) {
    host.englishPane = english;
    engine.TranslateCommand();
    return host.tamilPane;
  }
  // True when the last run asked the user nothing and translated every sentence.
  bool RanWithoutStop() const {
    return host.questions.empty() && host.statusPanels[1] == "Translation completed";
  }
};

}  // namespace orunel::bench
