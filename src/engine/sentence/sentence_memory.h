#pragma once
// What a sentence has looked up and decided, kept while the clauses cut from it (a relative clause,
// a free relative, the halves of a compound) are translated as sentences of their own: each word's
// rows are asked of the dictionary once per sentence, and a word the verb/noun pass held as a noun
// keeps that reading in the clause that takes its token.
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dictionary/dictionary_db.h"
#include "dictionary/word_lookups.h"

namespace orunel {

// The rows of one word, as the lookup asks for them: table word by eword, else by altword, else
// table user.
struct LookedUpWord {
  bool ChoiceMeaning = false;  // of the column that gave the row of table word (or was asked last)
  std::optional<WordRow> Row;  // table word
  bool ByAltword = false;      // Row came by altword
  std::optional<WordRow> UserRow;
};

// How the verb/noun pass left a word it held as a "Temp" token.
enum class HeldReading : unsigned char {
  None,
  Noun,
  Adjective,  // the state "be" says of its subject, at the end of a question
};

class SentenceMemory {
 public:
  // A new sentence: nothing looked up or decided yet.
  void Clear();
  // The window has had a turn (a question, a dialogue, pending events) since the rows were asked:
  // the dictionary may have changed meanwhile, so they are asked again. Decisions stay.
  void SeeTurn(long long turn);

  // The word's rows; asked of the dictionary the first time in the sentence (carried false). A
  // lookup that failed for another reason than finding no row is not kept. The answer is good
  // until the next call.
  const LookedUpWord& Rows(Dictionary& dictionary, std::string key, bool& carried);
  // How many senses table ambigue gives the word (CountAmbigueRows), asked once in the sentence for
  // a word whose rows were asked.
  int SenseCount(Dictionary& dictionary, const std::string& key);
  // The first row of the table whose column holds key (FirstWordRow), asked of the dictionary the
  // first time in the sentence: the lookup above and the clause analysis and word translation of
  // every clause ask for the same words' rows. A lookup that failed is not kept. The answer is good
  // until the next call.
  const std::optional<WordRow>& FirstRow(Dictionary& dictionary, LookupTable table, LookupColumn column,
                                         const std::string& key);

  // The verb/noun pass held a word as token, read so.
  void NoteHeld(const std::string& token, HeldReading reading) { held_[token] = reading; }
  HeldReading HeldAs(const std::string& token) const;
  // The readings noted so far, set aside while a clause that decides its own words is translated,
  // and put back after it.
  using HeldReadings = std::unordered_map<std::string, HeldReading>;
  HeldReadings SetAsideHeld() { return std::exchange(held_, {}); }
  void PutBackHeld(HeldReadings readings) { held_ = std::move(readings); }

 private:
  // A sentence has a few dozen words: a short list searched in order costs less than a hash map
  // filled and emptied for every sentence.
  struct KeptRows {
    // Asks the dictionary for the word's rows.
    KeptRows(std::string word, Dictionary& dictionary);
    // The first row of the table by the column, where the lookup asked it; nullptr where it did
    // not.
    const std::optional<WordRow>* FirstRowAsked(LookupTable table, LookupColumn column) const;
    std::string key;
    LookedUpWord rows;
    int senseCount = -1;  // not asked yet
  };
  struct KeptFirstRow {
    LookupTable table;
    LookupColumn column;
    std::string key;
    std::optional<WordRow> row;
  };
  std::vector<KeptRows> rows_;
  std::vector<KeptFirstRow> firstRows_;
  std::optional<WordRow> unkeptRow_;  // the answer of a first-row lookup that failed
  LookedUpWord unkept_;               // the answer of a lookup that failed
  HeldReadings held_;
  long long turn_ = 0;
};

}  // namespace orunel
