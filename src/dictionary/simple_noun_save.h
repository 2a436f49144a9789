#pragma once
// The simple noun form's save: one row of table `user` with the English word, its Tamil word and the
// nid of its number and class (vid, evid and pid 0).
#include <string>

#include "dictionary/dictionary_writer.h"

namespace orunel {

class SqlDatabase;

enum class SimpleNounNumber { Singular = 1, Plural = 2 };
enum class SimpleNounClass { Masculine = 1, Feminine = 2, PlaceOrThing = 3 };

// What the simple noun form holds: the words as typed and the options chosen.
struct SimpleNounEntry {
  std::string English;
  std::string Tamil;  // TAM text
  SimpleNounNumber Number = SimpleNounNumber::Singular;
  SimpleNounClass Class = SimpleNounClass::Masculine;
};

// 5 singular masculine, 6 singular feminine, 8 singular place or thing, 7 any plural.
int SimpleNounNid(SimpleNounNumber number, SimpleNounClass nounClass);

// True when `user` or `word` holds the English word already.
bool SimpleNounExists(SqlDatabase& db, const std::string& english);

// Writes the row; a failure writes nothing and says why.
WriteResult SaveSimpleNoun(SqlDatabase& db, const std::string& english, const std::string& tamil, int nid);

}  // namespace orunel
