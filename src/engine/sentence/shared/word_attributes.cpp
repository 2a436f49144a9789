/*
 * Text-only and lookup-based word tests: IsApp and IsClockTime look only at the characters, IsV
 * reads the word's first dictionary row, and OpensSubject asks the lexicon about ten word classes.
 */
#include "engine/sentence/shared/word_attributes.h"

#include <initializer_list>

#include "dictionary/word_lookups.h"
#include "engine/clause/attribute_table.h"
#include "engine/clause/marks.h"
#include "engine/clause/placeholder_tokens.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
bool IsApp(const std::string& ApSent, bool IsMid) {
  if (ApSent.empty() || ApSent.find(' ') != std::string::npos) return false;
  if (StartsWith(ApSent, kPassagePrefix)) return true;
  // With IsMid false this is skipped and the last line answers true, so a last word counts whether
  // or not it ends in ".".
  if (EndsWith(ApSent, ".") && IsMid) return true;
  return !IsMid;
}

bool IsClockTime(const std::string& word) {
  // "5.30" fails here; once a colon is present, any mix of digits, colons and dots passes, such as
  // "5:30.".
  if (word.find(':') == std::string::npos) return false;
  for (char c : word)
    if (!(c >= '0' && c <= '9') && c != ':' && c != '.') return false;
  return true;
}

bool IsV(Dictionary& dictionary, const std::string& Eword) {
  const std::optional<WordRow> row =
      FirstWordRow(dictionary, LookupTable::Word, LookupColumn::Eword, DictionaryKey(Eword));
  if (!row) return true;
  // A row with no vid reads as 0, which is not a verb.
  return row->vid.value_or(0) > 0;
}

bool OpensSubject(const Lexicon& lexicon, const std::string& word) {
  for (WordClass opensSubject :
       {WordClass::Article, WordClass::Determiner, WordClass::Possessive, WordClass::Demonstrative,
        WordClass::SubjectPronoun, WordClass::IndefinitePerson, WordClass::IndefiniteThing,
        WordClass::Quantifier, WordClass::PlaceDemonstrative, WordClass::QuestionWord})
    if (lexicon.Is(word, opensSubject)) return true;
  return false;
}

}  // namespace orunel
