#pragma once
// Placeholder tokens and the texts they hold. A token is the token mark, a prefix and an index of
// five or more digits with leading zeros (see placeholder_tokens.h).
#include <optional>
#include <string>

#include "dictionary/dictionary_db.h"
#include "engine/clause/held_text_reading.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/clause/translation_context.h"

namespace orunel {

// The prefix followed by the index in five digits (more digits when it does not fit).
std::string MakeToken(const char* prefix, size_t index);
// The index named by the digits that end a token (five or more); nothing when there are fewer.
std::optional<size_t> TokenIndex(const std::string& token);
// True for the prefix followed by five or more digits (letter case significant).
bool IsToken(const std::string& text, const char* prefix);

// Holds a word settled as a noun and returns its "Temp" token.
class WordHolder {
 public:
  virtual ~WordHolder() = default;
  virtual std::string HoldWord(const std::string& word) = 0;
};

// What holding a passage asks of the sentence translator: the passage's Tamil in return mode,
// "" when passages lie too deep inside each other.
class PassageTranslator {
 public:
  virtual ~PassageTranslator() = default;
  // NoFulStopboo leaves out the "." after each sentence of the passage.
  virtual std::string TranslatePassage(const std::string& text, bool NoFulStopboo) = 0;
};

// The held texts of a sentence (the context's HeldParts and HeldWords): holding a text, a passage
// or a word gives its token, and reading a token gives the held word or the Tamil of the held text.
class HeldTextStore final : public WordHolder, public HeldTextReader {
 public:
  HeldTextStore(TranslationContext& context, Dictionary& dictionary, PassageTranslator& passages,
                HeldWordReader& words)
      : context_(context), dictionary_(dictionary), passages_(passages), words_(&words) {}

  // Holds an English text unchanged; a "tmp" token (GetAppIdx).
  std::string HoldText(const std::string& text);
  // Translates a bracketed or quoted passage at once and holds its Tamil; an "SSB" token
  // (GetAppIdx with SubStrBoo).
  std::string HoldPassage(const std::string& passage);
  // A "Temp" token (GetTempIdx).
  std::string HoldWord(const std::string& word) override;

  // The held word of a "Temp" token; "" for other text (GetTempApp).
  std::string HeldWord(const std::string& token) const;
  // The Tamil reading of a held text (an "SSB" token, an abbreviation, a time). A final "." is
  // taken off text and put back on the reading (GetIntApp).
  std::string Read(std::string& text);
  std::string ReadHeldText(const std::string& held) override;

  // The words of held texts are translated through reader.
  void SetWordReader(HeldWordReader& reader) { words_ = &reader; }

 private:
  std::string AppintReading(const std::string& text, bool& found);

  TranslationContext& context_;
  Dictionary& dictionary_;
  PassageTranslator& passages_;
  HeldWordReader* words_;
};

}  // namespace orunel
