#pragma once
// Keys that clash in the dictionary sources. An entry of several words is known by a generated key
// ("wrd" or "pap" and six or more digits, "s" after them for its plural): its row of table word
// holds the key as eword and the plural key as altword, and the phrases that name the entry point
// at that row. Two rows holding one key make one entry answer with the other's meaning.
#include <filesystem>
#include <string>
#include <vector>

namespace orunel {

// True for a whole cell that is a generated key or a generated plural key.
bool IsGeneratedKey(const std::string& cell);

// "word.tsv:<line>: the key <key> is already the key of line <line>" for every row of word.tsv that
// names a key (as its eword or altword, in any case) that an earlier row names; empty when there is
// no clash or no word.tsv. The rows are read as the compiler reads them (a header, comment lines).
std::vector<std::string> KeyClashes(const std::filesystem::path& wordSource);

}  // namespace orunel
