#pragma once
// The checks of the lexicon's sources (wordclass, verbtrait, prepending, adjframe, framepredicate) beyond
// their column types: a class the translator knows, the values a cell may hold, the forms a class needs.
#include <string>
#include <vector>

namespace orunel {

// Why the row of this table is malformed; "" when it is sound or the table is no lexicon table.
std::string LexiconRowFault(const std::string& table, const std::vector<std::string>& cells);

}  // namespace orunel
