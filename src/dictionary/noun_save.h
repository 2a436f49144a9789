#pragma once
// The noun form's save: a noun, adjective, article or adverb becomes a row of table word, or a further
// sense of a word already there becomes a row of table ambigue (tsno -1). An entry of several words
// is stored under a generated phrase id ("wrd" + six digits, "s" after it for its plural). Each save
// is one transaction on the form's own connection and succeeds only when its rows are read back.
#include <optional>
#include <string>

#include "dictionary/dictionary_writer.h"

namespace orunel {

class SqlDatabase;

// The word class of the form's (hidden) word-type list, as its item data.
enum class NounWordClass : int { None = 0, Noun = 1, Adjective = 2, Article = 3, Adverb = 4 };
enum class NounNumberChoice { Singular, Plural };
// None: no class option is selected (the form cleared them).
enum class NounClassChoice { None, Male, Female, CommonGender, NonHuman, PlaceOrThing };

struct NounCodes {
  int nid = 0;
  int evid = 0;
  int oid = 0;
  bool operator==(const NounCodes&) const = default;
};

// The codes of a noun from its number and class.
NounCodes NounCodesFor(NounNumberChoice number, NounClassChoice nounClass);
// The codes written for an entry: with a plural, or for a noun (also when no class was chosen), the
// noun codes; an adjective oid 2, an adverb oid 3, an article all 0.
NounCodes EntryCodes(NounWordClass wordClass, bool hasPlural, NounNumberChoice number,
                     NounClassChoice nounClass);

// What the form saves: the English text (one word or several), its optional plural, the Tamil
// meaning (TAM text) and the codes. Texts are already trimmed of blanks.
struct NounEntry {
  std::string english;
  std::string plural;
  std::string tword;
  NounCodes codes;
};

// The key an entry is stored under: the English word itself, or for several words the phrase id
// that table phrase already holds for them (nullopt: a new id is drawn when it is saved).
struct NounKey {
  bool multiWord = false;
  std::optional<std::string> eword;
};
NounKey NounKeyFor(SqlDatabase& db, const std::string& english);
// True when table word holds the key; nullopt when the count cannot be read.
std::optional<bool> WordKeyExists(SqlDatabase& db, const std::string& eword);
// The tword of the first word row with the key ("" when none).
std::string FirstTword(SqlDatabase& db, const std::string& eword);

// A new word: its phrase rows when it needs a new id, and its word row with the next wordid.
WriteResult SaveNewNoun(SqlDatabase& db, const NounEntry& entry);
// True when the key already has this Tamil meaning: a word or ambigue row with both; nullopt when
// the count cannot be read.
std::optional<bool> HasMeaning(SqlDatabase& db, const std::string& eword, const std::string& tword);
// A further sense of the key that table word holds: one ambigue row with tsno -1. A meaning the key
// already has is refused: nothing is written.
WriteResult SaveNounSense(SqlDatabase& db, const std::string& eword, const NounEntry& entry);

}  // namespace orunel
