#pragma once
// The application's shared state: the settings store, the dictionary, and the exchange fields through
// which windows hand values to each other around a modal Show. One Session lives for the program;
// windows get it by reference, and a test builds a fresh one.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "dictionary/dictionary_db.h"
#include "dictionary/suggestion_ranking.h"
#include "platform/settings_store.h"
#include "tamil/keyboard_session.h"
#include "ui/common/keyboard_state.h"

namespace orunel {

class Session {
 public:
  Session(std::unique_ptr<SettingsStore> settings, std::filesystem::path programFolder, std::string appName);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  SettingsStore& Settings() { return *settings_; }
  Dictionary& Dict() { return dictionary_; }
  // The keyboard mode, layout and composition that every Tamil field of the program shares.
  KeyboardSession& Keyboard() { return keyboard_; }
  // The lock keys (Scroll Lock, Caps Lock, Num Lock) as the platform reports them; a test sets them.
  KeyboardState& LockKeys();
  void SetLockKeys(std::unique_ptr<KeyboardState> keys) { lockKeys_ = std::move(keys); }
  const std::filesystem::path& ProgramFolder() const { return programFolder_; }
  // The word frequencies shipped beside the program, read on first use: the spell check ranks each
  // misspelled word's suggestions by them.
  const WordFrequencies& Frequencies();
  // The settings store's application name: the executable's name.
  const std::string& AppName() const { return appName_; }

  // True while the splash screen is shown as the About box.
  bool AboutMode = false;
  // The word type chosen for a new dictionary word, as the open dictionary form reads it: 0 none,
  // 1 Verb ... 7 Idiom & Phrase. The main window's host sets it while a form is open.
  int NewWordType = 0;
  // The script of the last key typed into the post editor or the find dialog: 1 English, 2 Tamil.
  // The find dialog's boxes start in its font.
  int ScriptState = 1;
  // The post editor's first activations in this run; only the first copies Caps Lock onto its panel.
  int ActivationCount = 0;
  // Whose boxes a verb addition from a model reads: 1 after the verb generation tool loaded, 0 after
  // the verb wizard loaded.
  int VerbGenMode = 0;

 private:
  std::unique_ptr<SettingsStore> settings_;
  std::filesystem::path programFolder_;
  std::string appName_;
  Dictionary dictionary_;
  KeyboardSession keyboard_;
  std::unique_ptr<KeyboardState> lockKeys_;  // made on first use: it asks which platform runs
  std::optional<WordFrequencies> frequencies_;
};

}  // namespace orunel
