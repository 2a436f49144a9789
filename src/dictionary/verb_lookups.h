#pragma once
// Lookups in the verb tables: verb (the Tamil root and class of a verb), verbold (the stored stems
// of verbs that have no root for the generator) and the lists resverb and natverb. Word ids are
// bound parameters; "first" is the first row stored. When the dictionary is not open or a query
// fails, a lookup finds nothing: no row, a count of 0, false.
#include <optional>
#include <string>

#include "platform/sql_value.h"

namespace orunel {

class Dictionary;

// One row of verb. An empty cell reads as "" or 0, as its readers take it.
struct VerbRow {
  std::string tword;  // the Tamil root (TAM text)
  int NoOfformat = 0;
  int Intrans = 0;
  int trans = 0;

  bool operator==(const VerbRow&) const = default;
};

// One row of verbold: the stems of one verb (TAM text). An empty cell reads as "".
struct VerbOldRow {
  std::string eword;
  std::string one, two, three, four, five, inf;

  bool operator==(const VerbOldRow&) const = default;
};

// The first row of verb with this word id.
std::optional<VerbRow> FirstVerbRow(Dictionary& dictionary, const SqlValue& wordid);

// The frame cell of the first verb row with this word id ("" when the row has none or there is
// no row): how the verb's subject and object stand in Tamil.
std::string VerbFrame(Dictionary& dictionary, long long wordid);

// Rows of verbold by English word, and by word id; the first row with this word id.
int CountVerbOldByEword(Dictionary& dictionary, const std::string& eword);
int CountVerbOldByWordid(Dictionary& dictionary, long long wordid);
std::optional<VerbOldRow> FirstVerbOldRow(Dictionary& dictionary, long long wordid);

// Whether the word id is listed in resverb (a second clause part then joins the first with a
// blank), or in natverb (the verb takes no separate subject pronoun).
bool ListedInResverb(Dictionary& dictionary, double wordid);
bool ListedInNatverb(Dictionary& dictionary, double wordid);

}  // namespace orunel
