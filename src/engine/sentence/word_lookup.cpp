// The per-word lookup: every word of the sentence is looked up in tables word (by eword, then by
// altword) and user, and gets a row of WordAttributes. Words found in table word are marked for
// the verb/noun pass, two kinds of question-word pairs are merged, and the verb counts are kept.
// Words no table holds go to the special-word branches.
#include <string>

#include "dictionary/word_codes.h"
#include "dictionary/word_lookups.h"
#include "engine/clause/marks.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/sentence/infinitive_complements.h"
#include "engine/sentence/sentence_translator.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// A code into a cell; a Null code leaves the cell as it is.
void SetFromCode(WordAttributeTable& table, int r, int column, const std::optional<int>& code) {
  if (code) table.Set(r, column, std::to_string(*code));
}

// vid, nid, evid, pid, oid and tense of the row into cells 1 to 5 and 7.
void FillCodes(WordAttributeTable& table, int r, const WordRow& row) {
  SetFromCode(table, r, kAttrVid, row.vid);
  SetFromCode(table, r, kAttrNid, row.nid);
  SetFromCode(table, r, kAttrEvid, row.evid);
  SetFromCode(table, r, kAttrPid, row.pid);
  SetFromCode(table, r, kAttrOid, row.oid);
  table.Set(r, kAttrTense, "0");
  SetFromCode(table, r, kAttrTense, row.tense);
}

}  // namespace

SentenceTranslator::LookupEnd SentenceTranslator::LookUpWords(SentenceCall& call) {
  auto& words = context_.Buffers.SentenceWords;
  std::string& CurrentWord = context_.Buffers.CurrentWord;
  const int last = static_cast<int>(words.size()) - 1;
  call.WordAttributes.Reset(last + 1);
  call.VerbNounFlags.assign(static_cast<size_t>(last + 1), false);
  call.CarriedReadings.assign(static_cast<size_t>(last + 1), HeldReading::None);
  call.Memory = &memory_;
  call.WordRowCount = 0;
  bool LeadingTo = false;
  int againIndex = -1;
  int addAttempts = 0;

  for (int i = 0; i <= last; ++i) {
    const int r = call.WordRowCount;
    CurrentWord = words[static_cast<size_t>(i)];
    if (LowerAscii(CurrentWord) == "by" || PhraseMarkOf(CurrentWord) == PhraseMark::Ability)
      call.BySeen = true;
    // A held word's token: how the sentence this clause was cut from read the word goes with it.
    HeldReading carriedReading = HeldReading::None;
    if (IsHeldWordToken(CurrentWord)) {
      carriedReading = memory_.HeldAs(CurrentWord);
      CurrentWord = GetTempApp(CurrentWord);
    }
    if (CurrentWord.empty()) continue;

    call.WordAttributes.Set(r, kAttrByAltword, "0");
    // A token of held text is no English word: the Translate command strips its mark from the
    // user's text, so no table holds it, and it is read as held text at once.
    if (CurrentWord.front() != kTokenMark) {
      // The sentence this one was cut from looked most of its words up already.
      memory_.SeeTurn(releasingHosts_.Turns());
      bool carried = false;
      const LookedUpWord& looked = memory_.Rows(dictionary_, DictionaryKey(CurrentWord), carried);
      ++(carried ? run_.Work.RowsCarried : run_.Work.RowsLookedUp);
      if (looked.ByAltword) call.WordAttributes.Set(r, kAttrByAltword, "1");
      if (looked.Row) {
        call.CarriedReadings[static_cast<size_t>(r)] = carriedReading;
        FillWordRow(call, i, r, LeadingTo, looked.ChoiceMeaning, *looked.Row);
        continue;
      }
      if (looked.UserRow) {
        FillUserRow(call, r, *looked.UserRow);
        continue;
      }
      // Found nowhere because a lookup failed: the dictionary is damaged, not the word missing.
      if (StopOnDictionaryFailure()) return LookupEnd::GivenUp;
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
      case SpecialEnd::PhraseAdded:
        return LookupEnd::PhraseAdded;
      case SpecialEnd::Extension:
        return LookupEnd::Extension;
      case SpecialEnd::GivenUp:
        return LookupEnd::GivenUp;
    }
  }
  return LookupEnd::Done;
}

std::optional<WordRow> SentenceTranslator::FirstRow(LookupTable table, LookupColumn column,
                                                    const std::string& key) {
  if (sentenceDepth_ == 0) return FirstWordRow(dictionary_, table, column, key);
  memory_.SeeTurn(releasingHosts_.Turns());
  return memory_.FirstRow(dictionary_, table, column, key);
}

void SentenceTranslator::FillUserRow(SentenceCall& call, int r, const WordRow& row) {
  WordAttributeTable& table = call.WordAttributes;
  table.Set(r, kAttrWord, context_.Buffers.CurrentWord);
  FillCodes(table, r, row);
  call.WordRowCount = r + 1;
}

void SentenceTranslator::FillWordRow(SentenceCall& call, int i, int r, bool& LeadingTo, bool ChoiceMeaning,
                                     const WordRow& row) {
  auto& words = context_.Buffers.SentenceWords;
  std::string& CurrentWord = context_.Buffers.CurrentWord;
  WordAttributeTable& table = call.WordAttributes;
  const WordRow* record = &row;
  auto setWord = [&](int index, const std::string& text) {
    if (index >= 0 && index < static_cast<int>(words.size())) words[static_cast<size_t>(index)] = text;
  };

  setWord(i, CurrentWord);
  table.Set(r, kAttrWord, CurrentWord);
  FillCodes(table, r, *record);
  if (!record->wordid.IsNull()) table.Set(r, kAttrWordid, record->wordid.AsText());

  // "to" opening the sentence before a base verb form: the verb's present participle stands for both.
  std::optional<WordRow> participle;
  if (LeadingTo) {
    LeadingTo = false;
    call.CarriedReadings[static_cast<size_t>(r)] = HeldReading::None;
    if (table.Number(r, kAttrVid) == Vid::VerbForm && table.Number(r, kAttrTense) == RowTense::Present) {
      participle = FirstPresentParticipleRow(dictionary_, record->wordid);
      setWord(r - 1, "");
      if (participle) {
        CurrentWord = participle->eword.value_or("");
        setWord(r, CurrentWord);
        table.Set(r, kAttrWord, CurrentWord);
        FillCodes(table, r, *participle);
        record = &*participle;
      }
    }
  }

  // The word cell holds CurrentWord here: the senses whose eword or altword is the word.
  const int senseCount = memory_.SenseCount(dictionary_, DictionaryKey(CurrentWord));

  // Marking for the verb/noun pass.
  const std::string tword = record->tword.value_or("");
  const int recordVid = record->vid.value_or(0);
  auto flag = [&](bool value) { call.VerbNounFlags[static_cast<size_t>(r)] = value; };
  // After the "to" of a verb that takes an infinitive, the word is a verb; after the "to" of a verb
  // that asks for an action, the verb is the action asked.
  const VerbTraits::Complement complement =
      r > 0 ? ComplementOfTo(context_.Words(), table, r - 1) : VerbTraits::Complement::None;
  const Lexicon& lexicon = context_.Words();
  const bool afterTo = r > 0 && lexicon.Is(table.Text(r - 1, kAttrWord), WordClass::InfinitiveMarker);
  const bool intentVerb = call.IntentGoTo && r >= 2 && afterTo &&
                          (table.Text(r - 2, kAttrWord) == "go" || table.Text(r - 2, kAttrWord) == "went");
  // The action asked for is a verb as well (asked me to close the door: not the adjective close).
  const bool infinitive = complement == VerbTraits::Complement::Infinitive ||
                          complement == VerbTraits::Complement::Request || intentVerb;
  if (complement == VerbTraits::Complement::Request && recordVid > Vid::None)
    context_.Clause.RequestedAction = true;
  if (r == 0) {
    if (ChoiceMeaning && table.Number(r, kAttrVid) > Vid::None) flag(true);
  } else if (ChoiceMeaning) {
    if (table.Number(r, kAttrVid) > Vid::None) {
      flag(true);
      if ((tword == "V" || infinitive) && afterTo) flag(false);
    }
  } else {
    const int tense = table.Number(r, kAttrTense);
    const int prevVid = table.Number(r - 1, kAttrVid);
    const int prevTense = table.Number(r - 1, kAttrTense);
    const int prevNid = table.Number(r - 1, kAttrNid);
    if (!afterTo && (tense == RowTense::Present || tense == RowTense::SettledByContext) &&
        recordVid > Vid::None && senseCount > 0 &&
        (prevVid == Vid::None || (tword == "N" && prevVid > Vid::None)) &&
        (prevTense == RowTense::Present || (prevNid > Nid::None && prevTense == RowTense::PastParticiple) ||
         (tword == "N" && prevTense > RowTense::Present)))
      flag(true);
    if (afterTo && !infinitive && (tword == "N" || table.Text(r, kAttrByAltword) == "1")) flag(true);
  }

  const int lastIndex = static_cast<int>(words.size()) - 1;
  // A question word with a preposition at the end ("what is he looking at"): the two are held
  // together in row 0, and the rows in between move up by one.
  if (r > 0 && r == lastIndex && lastIndex > 1 && table.Number(r, kAttrPid) == Pid::Preposition &&
      table.Number(0, kAttrOid) == Oid::QuestionWord) {
    // The rows move: what was carried is decided again where it now stands.
    call.CarriedReadings.assign(call.CarriedReadings.size(), HeldReading::None);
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
    const bool forAfter =
        table.Text(r, kAttrWord) == "for" && table.Number(r - 1, kAttrOid) == Oid::QuestionWord;
    const bool forBefore =
        table.Text(r - 1, kAttrWord) == "for" && table.Number(r, kAttrOid) == Oid::QuestionWord;
    if (forAfter || forBefore) {
      call.CarriedReadings.assign(call.CarriedReadings.size(), HeldReading::None);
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
  if (vid > Vid::None && !call.VerbNounFlags[static_cast<size_t>(r)]) ++call.PlainVerbCount;
  if (vid > Vid::None && vid != Vid::Copula && table.Number(r, kAttrEvid) == 0) ++call.MainVerbCount;
  if (vid == Vid::Copula &&
      (i == 0 || !context_.Words().Is(words[static_cast<size_t>(i - 1)], WordClass::InfinitiveMarker)))
    ++call.Vid5Count;
  if (i == 0 && context_.Words().Is(CurrentWord, WordClass::InfinitiveMarker)) LeadingTo = true;
  call.WordRowCount = r + 1;
}

}  // namespace orunel
