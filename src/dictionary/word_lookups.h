#pragma once
// Lookups in the word tables word, ambigue and user on the shared dictionary connection. The word
// is always a bound parameter; eword and altword compare without regard to case; "first" is the
// first row stored. When the dictionary is not open or a query fails, a lookup finds nothing: no
// row, an empty list, a count of 0, false.
#include <optional>
#include <string>
#include <vector>

#include "platform/sql_value.h"

namespace orunel {

class Dictionary;

enum class LookupTable { Word, Ambigue, User };
enum class LookupColumn { Eword, Altword };

// One row of word, ambigue or user, by column. A cell left empty in the dictionary is Null and
// reads as std::nullopt: several readers keep a value of their own then, where "" or 0 would
// overwrite it.
struct WordRow {
  std::optional<std::string> eword;
  std::optional<std::string> tword;  // TAM text
  std::optional<int> vid;
  std::optional<int> nid;
  std::optional<int> evid;
  std::optional<int> pid;
  std::optional<int> oid;
  std::optional<int> tense;
  std::optional<std::string> altword;
  // word and user: the word id as stored (a number, not always whole; Null when empty).
  // ambigue rows have none.
  SqlValue wordid;
  // ambigue: the sense number; word and user rows have none.
  std::optional<int> tsno;

  bool operator==(const WordRow&) const = default;
};

// The rows of the table whose column equals the word, in stored order.
std::vector<WordRow> WordRows(Dictionary& dictionary, LookupTable table, LookupColumn column,
                              const std::string& word);
std::optional<WordRow> FirstWordRow(Dictionary& dictionary, LookupTable table, LookupColumn column,
                                    const std::string& word);

// The first row of word by eword, else of word by altword (byAltword set), else of user by eword.
struct WordSearch {
  std::optional<WordRow> row;
  bool byAltword = false;
};
WordSearch FindWordRow(Dictionary& dictionary, const std::string& word);

// The first row of word with this word id, vid 2 and tense 3: the verb's present participle.
std::optional<WordRow> FirstPresentParticipleRow(Dictionary& dictionary, const SqlValue& wordid);
// A row of word with this word id, vid 1 and tense 1: the verb has a past form of its own (came),
// unlike a verb whose past is its base form (hurt, read, put).
bool HasOwnPastRow(Dictionary& dictionary, const SqlValue& wordid);
// Rows of word whose eword equals the word.
int CountWordRows(Dictionary& dictionary, const std::string& eword);

// The rows of ambigue whose eword or altword equals the word, in stored order.
std::vector<WordRow> AmbigueRows(Dictionary& dictionary, const std::string& word);
// The first of them, or the first with sense number tsno.
std::optional<WordRow> FirstAmbigueRow(Dictionary& dictionary, const std::string& word,
                                       std::optional<int> tsno);
// How many of them there are, or how many with sense number tsno.
int CountAmbigueRows(Dictionary& dictionary, const std::string& word);
int CountAmbigueRows(Dictionary& dictionary, const std::string& word, int tsno);
// Rows of ambigue whose eword (only) equals the word; WithOid: only those whose oid is not 0.
int CountAmbigueByEword(Dictionary& dictionary, const std::string& eword);
int CountAmbigueByEwordWithOid(Dictionary& dictionary, const std::string& eword);
// Whether ambigue offers a meaning for the user to choose: a row whose column equals the word,
// with vid below 1 and sense number -1.
bool HasChoiceMeaning(Dictionary& dictionary, LookupColumn column, const std::string& word);

}  // namespace orunel
