/*
 * Answers the spell check's two questions through the dictionary's connection. WordOrUserHolds
 * tries three exact-match queries in turn. SpellingSuggestions runs the four passes of kPasses in
 * order over one shared list: each pass cuts the missed word into ever shorter beginnings or
 * endings, builds a LIKE pattern for each, and AddNew appends the unseen matches until the list
 * passes that pass's cap. Because the list is shared, a later pass's cap counts the words of the
 * earlier passes as well.
 */
#include "dictionary/spelling_lookups.h"

#include <algorithm>

#include "dictionary/lookup_support.h"
#include "platform/byte_text.h"

namespace orunel {
namespace {

enum class Match { Beginning, Ending };

struct SuggestionPass {
  const char* sql;
  Match match;
  // A cap counts the whole list, not the pass's own words: after a first pass that stopped at 21
  // words, the second may add about 20 more before passing 40.
  size_t cap;
};

// Matches are read in stored order; the length counts characters as the user typed them.
constexpr SuggestionPass kPasses[] = {
    {"SELECT eword FROM word WHERE eword LIKE ? ESCAPE '\\' AND length(eword) BETWEEN ? AND ? ORDER BY rowid",
     Match::Beginning, 20},
    {"SELECT eword FROM word WHERE eword LIKE ? ESCAPE '\\' AND length(eword) BETWEEN ? AND ? ORDER BY rowid",
     Match::Ending, 40},
    {"SELECT eword FROM user WHERE eword LIKE ? ESCAPE '\\' AND length(eword) BETWEEN ? AND ? ORDER BY rowid",
     Match::Beginning, 60},
    {"SELECT eword FROM user WHERE eword LIKE ? ESCAPE '\\' AND length(eword) BETWEEN ? AND ? ORDER BY rowid",
     Match::Ending, 80},
};

std::string Pattern(Match match, const std::string& part) {
  // For "ca" a beginning gives "ca%" and an ending "%ca"; EscapeLike makes the word's own
  // wildcards literal, to go with ESCAPE '\' in the queries.
  return match == Match::Beginning ? EscapeLike(part) + "%" : "%" + EscapeLike(part);
}

// The search text of each query of a pass: the word, then one character shorter each time.
std::vector<std::string> SearchTexts(Match match, const std::string& word) {
  std::vector<std::string> parts;
  // For "cat" a beginning gives "cat", "ca", "c" and an ending "cat", "at", "t"; an empty word
  // gives no parts.
  for (size_t length = word.size(); length >= 1; --length)
    parts.push_back(match == Match::Beginning ? word.substr(0, length) : word.substr(word.size() - length));
  return parts;
}

// The dictionary compares English words without regard to case, and so does the list.
bool Listed(const std::vector<std::string>& list, const std::string& eword) {
  const auto same = [&eword](const std::string& listed) {
    return listed.size() == eword.size() &&
           std::equal(listed.begin(), listed.end(), eword.begin(),
                      [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
  };
  return std::any_of(list.begin(), list.end(), same);
}

// Adds the words not listed yet; false once the list holds more than cap.
bool AddNew(SqlDatabase& db, const SuggestionPass& pass, const std::string& part, long long length,
            std::vector<std::string>& list) {
  // The bounds come from the whole missed word's length, not from part, so every search of a pass
  // keeps words of about the typed word's length, e.g. 4 to 6 for a word of 5.
  for (Recordset rows = db.OpenRecordset(pass.sql, {Pattern(pass.match, part), length - 1, length + 1});
       !rows.Eof(); rows.MoveNext()) {
    std::string eword = rows.Field(0).AsText();
    if (Listed(list, eword)) continue;
    list.push_back(std::move(eword));
    // false makes the caller leave the whole pass, not just this search text; the word that passed
    // the cap stays, so the list ends at cap plus one.
    if (list.size() > pass.cap) return false;
  }
  return true;
}

}  // namespace

bool WordOrUserHolds(Dictionary& dictionary, const std::string& eword) {
  static const SqlQuery inWord("SELECT EXISTS (SELECT 1 FROM word WHERE eword = ?)");
  static const SqlQuery inWordAltword("SELECT EXISTS (SELECT 1 FROM word WHERE altword = ?)");
  static const SqlQuery inUser("SELECT EXISTS (SELECT 1 FROM user WHERE eword = ?)");
  // The queries run in this order, and || stops at the first that finds the word.
  return lookup_support::Count(dictionary, inWord, {eword}) > 0 ||
         lookup_support::Count(dictionary, inWordAltword, {eword}) > 0 ||
         lookup_support::Count(dictionary, inUser, {eword}) > 0;
}

std::vector<std::string> SpellingSuggestions(Dictionary& dictionary, const std::string& Missedwrd) {
  std::vector<std::string> list;
  SqlDatabase* db = lookup_support::Connection(dictionary);
  // With no open connection or an empty word no query runs.
  if (!db || Missedwrd.empty()) return list;
  const auto length = static_cast<long long>(Missedwrd.size());
  for (const SuggestionPass& pass : kPasses) {
    for (const std::string& part : SearchTexts(pass.match, Missedwrd))
      if (!AddNew(*db, pass, part, length, list)) break;
  }
  return list;
}

}  // namespace orunel
