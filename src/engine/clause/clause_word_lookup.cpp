// Clause analysis: the split of the clause part and the dictionary lookup of every word.
#include <span>
#include <string>

#include "dictionary/word_codes.h"
#include "dictionary/word_lookups.h"
#include "engine/clause/clause_analysis.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/clause_run.h"
#include "engine/clause/clock_times.h"
#include "engine/clause/marks.h"
#include "engine/clause/numeric_text.h"
#include "engine/clause/placeholder_tokens.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

struct LookupStep {
  LookupTable table;
  LookupColumn column;
};

constexpr LookupStep kHeldWordLadder[] = {{LookupTable::Ambigue, LookupColumn::Eword},
                                          {LookupTable::Ambigue, LookupColumn::Altword},
                                          {LookupTable::Word, LookupColumn::Altword},
                                          {LookupTable::User, LookupColumn::Eword}};
constexpr LookupStep kWordLadder[] = {{LookupTable::Word, LookupColumn::Eword},
                                      {LookupTable::Word, LookupColumn::Altword},
                                      {LookupTable::User, LookupColumn::Eword}};

std::string CellText(const std::optional<int>& code) {
  return code ? std::to_string(*code) : std::string();
}

// Rows 1 to 5 and 7 of a position from a dictionary row; a column without a value leaves its
// cell empty, and the tense cell reads "0" then.
void FillFromRow(AttributeTable& table, int position, const WordRow& row) {
  const std::optional<int> codes[] = {row.vid, row.nid, row.evid, row.pid, row.oid};
  for (int r = kAttrVid; r <= kAttrOid; ++r) table.Set(position, r, CellText(codes[r - kAttrVid]));
  table.Set(position, kAttrTense, row.tense ? std::to_string(*row.tense) : "0");
}

// Words that no table holds but that carry fixed classes: vid nid evid pid oid tense.
void FillFixed(AttributeTable& table, int position, int evid) {
  const int values[] = {0, 8, evid, 0, 0};
  for (int r = kAttrVid; r <= kAttrOid; ++r) table.SetNumber(position, r, values[r - kAttrVid]);
  table.SetNumber(position, kAttrTense, 0);
}

// A held clock time or length of time ("at nine", "for two weeks") is an adverbial of time, as the
// sentence's lookup codes it: no noun of a phrase, so a preposition before it stops at its own noun
// (in this street for six years: இந்தத் தெருவில், not on the years).
void FillTimeAdverbial(AttributeTable& table, int position) {
  table.SetNumber(position, kAttrNid, Nid::None);
  table.SetNumber(position, kAttrEvid, Evid::Unclassified);
  table.SetNumber(position, kAttrOid, Oid::Adverb);
}

}  // namespace

// Runs the lookup ladder for CurrentWord; the row found goes into row.
ClauseAnalyzer::LookupOutcome ClauseAnalyzer::FindInDictionary(bool heldWord, WordRow& row) {
  const std::span<const LookupStep> ladder =
      heldWord ? std::span<const LookupStep>(kHeldWordLadder) : std::span<const LookupStep>(kWordLadder);
  for (const LookupStep& step : ladder) {
    std::optional<WordRow> found = FirstRowFrom(rows_, dictionary_, step.table, step.column,
                                                DictionaryKey(context_.Buffers.CurrentWord));
    if (!found) continue;
    row = std::move(*found);
    return step.table == LookupTable::User ? LookupOutcome::InUser : LookupOutcome::InWordOrAmbigue;
  }
  return LookupOutcome::NotFound;
}

bool ClauseAnalyzer::LookUpWords(ClauseRun& run, const std::string& ss) {
  SentenceBuffers& buffers = context_.Buffers;
  buffers.SentenceWords = SplitAtBlanks(ss);
  // Only non-empty items get a position: no position of the table stands empty.
  context_.ClauseAttributes.Reset(0);
  run.m = 0;
  const std::vector<std::string> items = buffers.SentenceWords;
  for (const std::string& item : items)
    if (!LookUpOneWord(run, item)) return false;
  run.n = run.m - 1;
  return true;
}

// Looks one item up, asking the user to add it when no table holds it. False ends the analysis.
bool ClauseAnalyzer::LookUpOneWord(ClauseRun& run, const std::string& item) {
  SentenceBuffers& buffers = context_.Buffers;
  AttributeTable& table = context_.ClauseAttributes;
  for (int attempt = 0;; ++attempt) {
    buffers.CurrentWord =
        PhraseMarkOf(item) == PhraseMark::HowMuchOf ? MarkWord(PhraseMark::HowMuchOfBeforeNoun) : item;
    if (buffers.CurrentWord.empty()) return true;

    std::string token;
    if (IsHeldWordToken(buffers.CurrentWord)) {
      token = buffers.CurrentWord;
      buffers.CurrentWord = GetTempApp(buffers, token);
      // A token that holds no word is passed over like an empty item.
      if (buffers.CurrentWord.empty()) return true;
    }
    const bool held = !token.empty();

    WordRow row;
    const LookupOutcome outcome = FindInDictionary(held, row);
    const bool found = outcome != LookupOutcome::NotFound;
    const bool fromUser = outcome == LookupOutcome::InUser;

    const int position = run.m;
    if (found) {
      table.Resize(position + 1);
      table.Set(position, kAttrWord, held && !fromUser ? token : buffers.CurrentWord);
      FillFromRow(table, position, row);
      if (!fromUser && table.Number(position, kAttrVid) > Vid::None && table.Number(position, kAttrEvid) > 0)
        context_.Clause.VerbPresent = VerbPresent::Auxiliary;  // an auxiliary
      ++run.m;
      return true;
    }
    const bool numeric = IsNumberWord(buffers.CurrentWord);
    if (numeric || IsHeldTextToken(buffers.CurrentWord)) {
      table.Resize(position + 1);
      table.Set(position, kAttrWord, buffers.CurrentWord);
      FillFixed(table, position, numeric ? 3 : 0);
      if (IsHeldTimeAdverbialToken(buffers.HeldParts, buffers.CurrentWord))
        FillTimeAdverbial(table, position);
      ++run.m;
      return true;
    }

    host_.ShowMessage("'" + buffers.CurrentWord + "'" +
                      " -word not found in dictionary can we transliterate this word");
    if (!host_.AddNoun(buffers.CurrentWord)) return false;
    // Saved but still not found (for one, saved through another form): ask again, a bounded
    // number of times.
    if (attempt + 1 >= kMaxAddAttempts) return false;
  }
}

}  // namespace orunel
