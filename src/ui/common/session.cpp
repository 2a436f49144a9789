/*
 * Builds the shared state, falling back to an in-memory settings store when none is given. The
 * lock-key state and the word frequencies are made only when first asked for, then kept.
 */
#include "ui/common/session.h"

namespace orunel {

Session::Session(std::unique_ptr<SettingsStore> settings, std::filesystem::path programFolder,
                 std::string appName)
    : settings_(settings ? std::move(settings) : std::make_unique<MemorySettingsStore>()),
      programFolder_(std::move(programFolder)),
      appName_(std::move(appName)),
      dictionary_(programFolder_) {
  // programFolder_ is declared before dictionary_, so it is initialised before the dictionary is
  // built from it.
  dictionary_.RememberChecksIn(*settings_, appName_);
}

KeyboardState& Session::LockKeys() {
  if (!lockKeys_) lockKeys_ = MakeSystemKeyboardState();
  return *lockKeys_;
}

const WordFrequencies& Session::Frequencies() {
  if (!frequencies_) frequencies_ = WordFrequencies::Load(programFolder_ / kWordFrequencyFile);
  return *frequencies_;
}

}  // namespace orunel
