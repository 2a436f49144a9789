#pragma once
// WordAttributes: the sentence translator's table of looked-up words, one row per word with ten
// text cells, and the predicates the lookup uses (IsApp, IsV; IsArt lives with the token helpers).
#include <array>
#include <string>
#include <vector>

#include "dictionary/dictionary_db.h"
#include "dictionary/lexicon.h"
#include "engine/clause/attribute_table.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/clause/text_cell_table.h"

namespace orunel {

// The ten AttributeCell cells of each word.
inline constexpr int kWordAttributeColumns = kAttrWordid + 1;

class WordAttributeTable : public TextCellTable<kWordAttributeColumns> {
 public:
  using Row = Entry;
  int Rows() const { return Count(); }
  const Row& GetRow(int row) const { return Get(row); }
  void SetRow(int row, const Row& values) { Put(row, values); }
};

// Whether a word can stand for an abbreviation. isMid: the word is not the last of its sentence.
// False unless the text is one blank-free piece; then true for an "SSB" token, for a word ending in
// "." in mid-sentence, and for any last word.
bool IsApp(const std::string& ApSent, bool IsMid);
// A clock time such as "5:30": digits with a colon (and perhaps a full stop), nothing else.
bool IsClockTime(const std::string& word);

// Whether table word takes the word for a verb: its first row's vid is above 0. A word the table
// lacks, or a dictionary that cannot be read, also counts as a verb.
bool IsV(Dictionary& dictionary, const std::string& Eword);

// A word that opens a subject (the, my, this, he, someone, every, there, which): after an opening
// auxiliary or modal it makes the clause ask (is there, can the boy, are these).
bool OpensSubject(const Lexicon& lexicon, const std::string& word);

}  // namespace orunel
