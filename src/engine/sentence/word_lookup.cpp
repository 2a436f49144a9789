// The per-word lookup: every word of the sentence is looked up in tables word (by eword, then by
// altword) and user, and gets a row of WordAttributes. Words found in table word are marked for
// the verb/noun pass, two kinds of question-word pairs are merged, and the verb counts are kept.
// Words no table holds go to the special-word branches.
#include <string>

#include "dictionary/dictionary_schema.h"
#include "engine/clause/dictionary_lookup.h"
#include "engine/clause/english_text.h"
#include "engine/sentence/sentence_translator.h"

namespace orunel {
namespace {

bool Found(const Recordset& rows) {
  return !rows.Bof();
}

// A user-added meaning offered for choice: a row of ambigue with vid below 1 and tsno -1.
bool HasChoiceMeaning(Dictionary& dictionary, const char* column, const std::string& word) {
  if (!dictionary.DictDb) return false;
  const std::string sql =
      std::string("SELECT * FROM ambigue WHERE ") + column + " = ? AND vid < 1 AND tsno = -1 ORDER BY rowid";
  return Found(dictionary.DictDb->OpenRecordset(sql, {word}));
}

// A field into a cell; a Null field leaves the cell as it is.
void SetFromField(WordAttributeTable& table, int r, int column, const Recordset& rows, int field) {
  const SqlValue value = rows.Field(field);
  if (!value.IsNull()) table.Set(r, column, value.AsText());
}

// vid, nid, evid, pid, oid and tense of the current row into cells 1 to 5 and 7.
void FillCodes(WordAttributeTable& table, int r, const Recordset& rows) {
  SetFromField(table, r, kAttrVid, rows, kVidField);
  SetFromField(table, r, kAttrNid, rows, kNidField);
  SetFromField(table, r, kAttrEvid, rows, kEvidField);
  SetFromField(table, r, kAttrPid, rows, kPidField);
  SetFromField(table, r, kAttrOid, rows, kOidField);
  table.Set(r, kAttrTense, "0");
  SetFromField(table, r, kAttrTense, rows, kTenseField);
}

}  // namespace

SentenceTranslator::LookupEnd SentenceTranslator::LookUpWords(SentenceCall& call) {
  auto& words = context_.Buffers.SentenceWords;
  std::string& CurrentWord = context_.Buffers.CurrentWord;
  const int last = static_cast<int>(words.size()) - 1;
  call.WordAttributes.Reset(last + 1);
  call.VerbNounFlags.assign(static_cast<size_t>(last + 1), false);
  call.WordRowCount = 0;
  bool LeadingTo = false;
  int againIndex = -1;
  int addAttempts = 0;

  for (int i = 0; i <= last; ++i) {
    const int r = call.WordRowCount;
    CurrentWord = words[static_cast<size_t>(i)];
    if (LowerAscii(CurrentWord) == "by") call.BySeen = true;
    if (IsHeldWordToken(CurrentWord)) CurrentWord = GetTempApp(CurrentWord);
    if (CurrentWord.empty()) continue;

    bool ChoiceMeaning = HasChoiceMeaning(dictionary_, "eword", CurrentWord);
    Recordset& lookup = context_.Buffers.LookupRecordset;
    lookup = LookupRows(dictionary_, LookupTable::Word, LookupColumn::Eword, CurrentWord);
    call.WordAttributes.Set(r, kAttrByAltword, "0");
    if (!Found(lookup)) {
      ChoiceMeaning = HasChoiceMeaning(dictionary_, "altword", CurrentWord);
      lookup = LookupRows(dictionary_, LookupTable::Word, LookupColumn::Altword, CurrentWord);
      if (Found(lookup)) call.WordAttributes.Set(r, kAttrByAltword, "1");
    }
    if (Found(lookup)) {
      FillWordRow(call, i, r, LeadingTo, ChoiceMeaning);
      continue;
    }
    lookup = LookupRows(dictionary_, LookupTable::User, LookupColumn::Eword, CurrentWord);
    if (Found(lookup)) {
      FillUserRow(call, r);
      continue;
    }
    switch (SpecialWord(call, i, r)) {
      case SpecialEnd::Next:
        break;
      case SpecialEnd::SkipNext:
        ++i;
        break;
      case SpecialEnd::Again:
        // The word was added to the dictionary: look it up once more, into the same row.
        addAttempts = i == againIndex ? addAttempts + 1 : 1;
        againIndex = i;
        if (addAttempts >= kMaxAddAttempts) return LookupEnd::GivenUp;
        --i;
        break;
      case SpecialEnd::Extension:
        return LookupEnd::Extension;
      case SpecialEnd::GivenUp:
        return LookupEnd::GivenUp;
    }
  }
  return LookupEnd::Done;
}

void SentenceTranslator::FillUserRow(SentenceCall& call, int r) {
  WordAttributeTable& table = call.WordAttributes;
  table.Set(r, kAttrWord, context_.Buffers.CurrentWord);
  FillCodes(table, r, context_.Buffers.LookupRecordset);
  call.WordRowCount = r + 1;
}

void SentenceTranslator::FillWordRow(SentenceCall& call, int i, int r, bool& LeadingTo, bool ChoiceMeaning) {
  auto& words = context_.Buffers.SentenceWords;
  std::string& CurrentWord = context_.Buffers.CurrentWord;
  WordAttributeTable& table = call.WordAttributes;
  const Recordset* record = &context_.Buffers.LookupRecordset;
  auto setWord = [&](int index, const std::string& text) {
    if (index >= 0 && index < static_cast<int>(words.size())) words[static_cast<size_t>(index)] = text;
  };

  setWord(i, CurrentWord);
  table.Set(r, kAttrWord, CurrentWord);
  FillCodes(table, r, *record);
  SetFromField(table, r, kAttrWordid, *record, kWordidField);

  // "to" opening the sentence before a base verb form: the verb's present participle stands for both.
  Recordset participle;
  if (LeadingTo) {
    LeadingTo = false;
    if (table.Number(r, kAttrVid) == 1 && table.Number(r, kAttrTense) == 0) {
      if (dictionary_.DictDb)
        participle = dictionary_.DictDb->OpenRecordset(
            "SELECT * FROM word WHERE wordid = ? AND vid = 2 AND tense = 3 ORDER BY rowid",
            {record->Field(kWordidField)});
      setWord(r - 1, "");
      if (Found(participle)) {
        CurrentWord = participle.Field(0).AsText();
        setWord(r, CurrentWord);
        table.Set(r, kAttrWord, CurrentWord);
        FillCodes(table, r, participle);
        record = &participle;
      }
    }
  }

  long long senseCount = 0;
  if (dictionary_.DictDb)
    senseCount = dictionary_.DictDb
                     ->Scalar("SELECT count(*) FROM ambigue WHERE eword = ? OR altword = ?",
                              {table.Text(r, kAttrWord), CurrentWord})
                     .AsInt();

  // Marking for the verb/noun pass.
  const std::string tword = record->Field(kTwordField).AsText();
  const long long recordVid = record->Field(kVidField).AsInt();
  auto flag = [&](bool value) { call.VerbNounFlags[static_cast<size_t>(r)] = value; };
  if (r == 0) {
    if (ChoiceMeaning && table.Number(r, kAttrVid) > 0) flag(true);
  } else if (ChoiceMeaning) {
    if (table.Number(r, kAttrVid) > 0) {
      flag(true);
      if (tword == "V" && table.Text(r - 1, kAttrWord) == "to") flag(false);
    }
  } else {
    const bool afterTo = table.Text(r - 1, kAttrWord) == "to";
    const int tense = table.Number(r, kAttrTense);
    const int prevVid = table.Number(r - 1, kAttrVid);
    const int prevTense = table.Number(r - 1, kAttrTense);
    const int prevNid = table.Number(r - 1, kAttrNid);
    if (!afterTo && (tense == 0 || tense == 9) && recordVid > 0 && senseCount > 0 &&
        (prevVid == 0 || (tword == "N" && prevVid > 0)) &&
        (prevTense == 0 || (prevNid > 0 && prevTense == 2) || (tword == "N" && prevTense > 0)))
      flag(true);
    if (afterTo && (tword == "N" || table.Text(r, kAttrByAltword) == "1")) flag(true);
  }

  const int lastIndex = static_cast<int>(words.size()) - 1;
  // A question word with a preposition at the end ("what is he looking at"): the two are held
  // together in row 0, and the rows in between move up by one.
  if (r > 0 && r == lastIndex && lastIndex > 1 && table.Number(r, kAttrPid) == 1 &&
      table.Number(0, kAttrOid) == 5) {
    table.Set(0, kAttrWord, GetAppIdx(table.Text(0, kAttrWord) + " " + table.Text(r, kAttrWord), false));
    for (int column = kAttrVid; column <= kAttrPid; ++column) table.Set(0, column, "0");
    table.Set(0, kAttrOid, "5");
    table.Set(0, kAttrNoMeaning, "0");
    for (int k = lastIndex; k >= 2; --k) {
      table.SetRow(k, table.GetRow(k - 1));
      setWord(k, words[static_cast<size_t>(k - 1)]);
    }
    setWord(1, "");
    table.Set(1, kAttrWord, "");
    for (int column = kAttrVid; column <= kAttrNoMeaning; ++column) table.Set(1, column, "0");
  }
  // A question word next to "for": held together in the first of the two rows.
  if (r > 0 && lastIndex >= 2) {
    const bool forAfter = table.Text(r, kAttrWord) == "for" && table.Number(r - 1, kAttrOid) == 5;
    const bool forBefore = table.Text(r - 1, kAttrWord) == "for" && table.Number(r, kAttrOid) == 5;
    if (forAfter || forBefore) {
      const std::string questionWord = forAfter ? table.Text(r - 1, kAttrWord) : table.Text(r, kAttrWord);
      table.Set(r - 1, kAttrWord, GetAppIdx(questionWord + " " + "for", false));
      for (int column = kAttrVid; column <= kAttrPid; ++column) table.Set(r - 1, column, "0");
      table.Set(r - 1, kAttrOid, "5");
      table.Set(r - 1, kAttrNoMeaning, "0");
      setWord(r, "");
      table.Set(r, kAttrWord, "");
      for (int column = kAttrVid; column <= kAttrNoMeaning; ++column) table.Set(r, column, "0");
    }
  }

  const int vid = table.Number(r, kAttrVid);
  if (vid > 0 && !call.VerbNounFlags[static_cast<size_t>(r)]) ++call.PlainVerbCount;
  if (vid > 0 && vid != 5 && table.Number(r, kAttrEvid) == 0) ++call.MainVerbCount;
  if (vid == 5 && (i == 0 || words[static_cast<size_t>(i - 1)] != "to")) ++call.Vid5Count;
  if (i == 0 && CurrentWord == "to") LeadingTo = true;
  call.WordRowCount = r + 1;
}

}  // namespace orunel
