#pragma once
// The closed word classes and preposition endings of the shipped dictionary, for a fixture
// dictionary: they are the grammar of English the rules ask about, not vocabulary, so a small
// dictionary of test words gets them as dict.dat has them. Verb traits are keyed by the shipped
// word ids and stay out: a fixture gives the traits of its own verbs.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "dictionary/dictionary_db.h"

namespace orunel::testing {

// The lexicon of the built dict.dat, for a test of a rule over the shipped word ids.
inline const Lexicon& ShippedDictionaryLexicon() {
  static Dictionary dictionary{std::filesystem::path(ORUNEL_TEST_PROGRAM_DIR)};
  if (dictionary.DictOpened == 0) dictionary.OpenDictionary();
  return dictionary.WordLexicon();
}

inline std::string ShippedSource(const std::string& table) {
  std::ifstream in(std::filesystem::path(ORUNEL_TEST_SOURCE_DIR) / "data" / "dictionary" / (table + ".tsv"),
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// tables with the shipped wordclass, prepending and framepredicate added where the test gives
// none of its own.
inline std::map<std::string, std::string> WithShippedLexicon(std::map<std::string, std::string> tables) {
  for (const char* table : {"wordclass", "prepending", "framepredicate"})
    if (tables.count(table) == 0) tables[table] = ShippedSource(table);
  return tables;
}

}  // namespace orunel::testing
