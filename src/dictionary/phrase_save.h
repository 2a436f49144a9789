#pragma once
// The phrase form's save. A preposition of one word becomes a row of table word; a preposition with
// a blank, and every idiom or phrase, becomes a row of table phrase under a generated id ("pap" + six
// digits) plus a row of table word under that id. Both rows are written in one transaction. The word
// row of every entry is marked as a preposition, idiom or phrase (pid 1); an idiom's says by its oid
// that it is an adverb, a word of its own (word_lookups.h reads it so).
#include <string>

#include "dictionary/dictionary_writer.h"

namespace orunel {

class SqlDatabase;

enum class PhraseKind { Preposition, IdiomPhrase };

// The prefix of the ids the form generates for its phrases.
inline constexpr const char* kPhraseKeyPrefix = "pap";

// What the phrase form saves: the English text as typed and its Tamil meaning (TAM text).
struct PhraseEntry {
  PhraseKind kind = PhraseKind::IdiomPhrase;
  std::string english;
  std::string tword;
};

// Refuses an empty English or Tamil text, and an English text the dictionary already holds as a
// preposition or phrase (the reason says which).
WriteResult SavePhrase(SqlDatabase& db, PhraseKind kind, const std::string& english,
                       const std::string& tword);
inline WriteResult SavePhrase(SqlDatabase& db, const PhraseEntry& entry) {
  return SavePhrase(db, entry.kind, entry.english, entry.tword);
}

// Copies every generated-id phrase that has a meaning into table prewithtam (English, Tamil, id),
// leaving out the rows prewithtam already holds. rowsWritten counts the rows added.
WriteResult CopyPhraseMeanings(SqlDatabase& db);

}  // namespace orunel
