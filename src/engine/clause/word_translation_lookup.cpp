// Word translation: the next word's row, placeholder tokens, the dropped word, the lookup of the
// current word, the context flags, the sense choice and the meaning chooser.
#include <algorithm>
#include <vector>

#include "dictionary/word_codes.h"
#include "dictionary/word_lookups.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/clock_times.h"
#include "engine/clause/marks.h"
#include "engine/clause/numeric_text.h"
#include "engine/clause/placeholder_tokens.h"
#include "engine/clause/tam_words.h"
#include "engine/clause/word_call.h"
#include "engine/clause/word_translation.h"
#include "platform/byte_text.h"
#include "platform/one_of.h"
#include "tamil/tamil_text.h"

namespace orunel {

using namespace tam_words;

namespace {

// A noun or present participle follows (a next word without a row counts as one).
bool NextIsNounLike(const RowCodes& next) {
  if (!next.found) return true;
  return next.vid == Vid::PresentParticiple || (next.oid == Oid::Adjective && next.nid == Nid::None) ||
         (next.oid <= Oid::Adjective && next.nid > Nid::None);
}

// "for" a length of time with a perfect verb (have lived here for six years, has been raining for
// three days) is the time so far: ஆறு ஆண்டுகளாக. With a past verb the length stays bare (stayed for
// two weeks: இரண்டு வாரங்கள்).
bool LastsUpToNow(const std::string& held, int tenseCode) {
  if (!StartsWith(held, "for ") || !ReadHeldDuration(held)) return false;
  return OneOf(tenseCode,
               {TenseCode::Perfect, TenseCode::PerfectContinuous, TenseCode::Passive(TenseCode::Perfect)});
}

}  // namespace

void WordTranslator::ReadNextWordRow(WordCall& call) {
  if (IsHeldTimeAdverbialToken(context_.Buffers.HeldParts, call.Sufstr)) {
    call.LookAheadRow.reset();
    call.NextRow = RowCodes{Vid::None, Nid::None, 0, Pid::None, Oid::Adverb, true};
    return;
  }
  if (IsHeldWordToken(call.Sufstr)) {
    call.Sufstr = GetTempApp(context_.Buffers, call.Sufstr);
    call.LookAheadRow =
        FirstRowFrom(rows_, dictionary_, LookupTable::Ambigue, LookupColumn::Eword, call.Sufstr);
    if (!call.LookAheadRow) {
      call.LookAheadRow =
          FirstRowFrom(rows_, dictionary_, LookupTable::Ambigue, LookupColumn::Altword, call.Sufstr);
      call.NextFoundByAltword = call.LookAheadRow.has_value();
    }
  } else {
    WordSearch found = FindWordRowFrom(rows_, dictionary_, DictionaryKey(call.Sufstr));
    call.LookAheadRow = std::move(found.row);
    call.NextFoundByAltword = found.byAltword;
  }
  call.NextRow = ReadCodes(call.LookAheadRow);
}

bool WordTranslator::TranslateHeldAbbreviation(WordCall& call) {
  if (!IsHeldTextToken(call.s1)) return false;
  const std::optional<size_t> index = TokenNumber(call.s1, kHeldTextPrefix);
  const auto& held = context_.Buffers.HeldParts;
  // The words of a held text's reading (ToStore) read no held text in turn, so no reading can run
  // in circles: there a token reads as nothing.
  if (index && *index < held.size() && heldTexts_ && !call.ToStore) {
    call.WorkingTamil = heldTexts_->ReadHeldText(held[*index]);
    // People named by a clause (வந்தவர்கள்): as the subject, a verb of persons, plural; one
    // person named so (வந்தவர்) takes the verb of one spoken of with respect (பெறுவார்). The
    // passage is the subject itself: no word after it may take its place as the verb's subject
    // (நேற்று வந்தவர் என் நண்பர், whose "my" is no first person).
    const std::optional<size_t> passage = TokenNumber(held[*index], kPassagePrefix);
    const auto listed = [&](const std::vector<size_t>& parts) {
      return passage && std::find(parts.begin(), parts.end(), *passage) != parts.end();
    };
    const bool people = listed(context_.Buffers.PeopleParts);
    const bool person = listed(context_.Buffers.PersonParts);
    if (call.part == Constituent::Subject && (people || person)) {
      context_.Clause.SubjectClass = Nid::Plural;
      context_.Word.PluralGender = people ? 1 : 0;
      context_.Word.PluralMarked = people ? 2 : 0;
    }
    if (LastsUpToNow(held[*index], context_.Clause.TenseCode)) {
      call.WorkingTamil = Concat(call.WorkingTamil, kAaka.str());
      // An adverb from here on, so that a stop after its ஆக doubles (நேரமாகக் காத்திரு).
      call.WorkingRow.oid = Oid::Adverb;
    }
  }
  if (call.HasNext() && call.NextRow.vid == Vid::Copula) context_.Word.LookupMode = true;
  return true;
}

bool WordTranslator::DropWord(WordCall& call) {
  WordContext& word = context_.Word;
  if (!word.LookupMode || word.LookupMode2) return false;
  if (context_.Clause.Negation == Negation::NegatedClause) {
    call.result = kIllai.str();
    word.VerbNegated = true;
  }
  context_.Clause.VerbPresent = VerbPresent::CopulaDropped;
  word.LookupMode = false;
  return true;
}

bool WordTranslator::FindCurrentWord(WordCall& call) {
  SentenceBuffers& buffers = context_.Buffers;
  std::string& s1 = call.s1;
  std::optional<WordRow> row;
  if (IsHeldWordToken(s1)) {
    s1 = GetTempApp(buffers, s1);
    call.FromHeldWord = true;
    row = FirstRowFrom(rows_, dictionary_, LookupTable::Ambigue, LookupColumn::Eword, s1);
    // A plural held as a noun ("the leaves") is its noun sense's altword: the word table's first
    // row of that altword may be the verb it is also a form of (leave), whose meaning is blank.
    if (!row) {
      row = FirstRowFrom(rows_, dictionary_, LookupTable::Ambigue, LookupColumn::Altword, s1);
      if (row) {
        call.FoundByAltword = true;
        s1 = row->eword.value_or("");
      }
    }
  } else {
    row = FirstRowFrom(rows_, dictionary_, LookupTable::Word, LookupColumn::Eword, DictionaryKey(s1));
  }
  buffers.CurrentWord = s1;

  if (!row) {
    row = FirstRowFrom(rows_, dictionary_, LookupTable::Word, LookupColumn::Altword, DictionaryKey(s1));
    if (row && (row->vid.value_or(0) < 1 || call.FromHeldWord)) {
      call.FoundByAltword = true;
      s1 = row->eword.value_or("");
    }
  }

  if (call.FromHeldWord) {
    std::optional<WordRow> sense = FirstAmbigueRow(dictionary_, DictionaryKey(s1), std::nullopt);
    if (IsBarePredicate(call))
      if (std::optional<WordRow> adjective = AdjectiveSense(s1)) sense = std::move(adjective);
    if (sense) {
      TakeRow(call.WorkingRow, *sense, false);
    } else if (row) {
      // A held plural of a word with one sense ("kind to animals") takes its own row, rather than
      // vanishing and leaving its plural ending alone (கள்ளிடம்).
      TakeRow(call.WorkingRow, *row, true);
    }
    if (row) {
      s1 = row->eword.value_or("");
      call.WorkingRow.eword = s1;
    }
    return true;
  }

  if (row) {
    MarkTamilFont();
    s1 = row->eword.value_or("");
    TakeRow(call.WorkingRow, *row, true);
    return true;
  }
  call.FoundByAltword = false;
  if (const std::optional<WordRow> userRow =
          FirstRowFrom(rows_, dictionary_, LookupTable::User, LookupColumn::Eword, DictionaryKey(s1))) {
    MarkTamilFont();
    TakeRow(call.WorkingRow, *userRow, true);
    call.WorkingRow.altword.clear();
    return true;
  }
  if (IsNumberWord(s1)) {
    call.WorkingRow = WordRecord{s1, s1, 0, 8, 3, 0, 0, 2, ""};
    return true;
  }
  return false;
}

void WordTranslator::SetContextFlags(WordCall& call) {
  WordContext& word = context_.Word;
  const WordRecord& row = call.WorkingRow;
  if (call.part == Constituent::Subject && row.pid > Pid::None) word.SubjectAnd = false;
  if (row.oid == Oid::QuestionWord) {
    word.PronounSeen = true;
    call.questionWord = call.s1;
  }
  word.PrevWasNoun = word.IsNoun;
  word.IsNoun = row.nid > Nid::None;
  if (context_.Clause.FirstNounClass == Nid::None) context_.Clause.FirstNounClass = row.nid;
}

// A word that "be" has before it and no determiner or adjective (the bag is light), in Tamil order
// right before the copula: it says a state, not a thing.
bool WordTranslator::IsBarePredicate(const WordCall& call) {
  if (!call.HasNext() || call.NextRow.vid != Vid::Copula) return false;
  const WordRecord* before = context_.WordRecords.LastAppended();
  return !before ||
         (!context_.Words().Is(before->eword, WordClass::Determiner) && before->oid != Oid::Adjective);
}

std::optional<WordRow> WordTranslator::AdjectiveSense(const std::string& english) {
  for (const WordRow& sense : AmbigueRows(dictionary_, DictionaryKey(english)))
    if (sense.oid.value_or(Oid::Other) == Oid::Adjective && sense.nid.value_or(Nid::None) == Nid::None)
      return sense;
  return std::nullopt;
}

bool WordTranslator::SenseQuery(WordCall& call, int tsno) {
  call.LookAheadRow = FirstAmbigueRow(dictionary_, DictionaryKey(call.s1), tsno);
  if (!call.LookAheadRow) {
    call.WorkingRow.altword.clear();
    return false;
  }
  call.s1 = call.LookAheadRow->eword.value_or("");
  call.WorkingRow.eword = call.s1;
  TakeRow(call.WorkingRow, *call.LookAheadRow, false);
  return true;
}

void WordTranslator::ChooseSense(WordCall& call) {
  const WordRecord& row = call.WorkingRow;
  if (!(row.oid == Oid::QuestionWord || (row.oid == Oid::Adjective && row.nid > Nid::None))) return;
  const std::string& s1 = call.s1;

  if (!call.HasNext()) {
    if ((context_.Words().Is(s1, WordClass::Quantifier) || s1 == "everybody") &&
        context_.Clause.SubjectClass > SubjectClass::Unknown && context_.Word.PluralGender != 1)
      SenseQuery(call, 1);
    return;
  }

  const RowCodes& next = call.NextRow;
  if (NextIsNounLike(next)) {
    if (IsOneOf(s1, {"few", "some", "little"})) {
      const bool pluralNext = call.NextFoundByAltword || (next.nid == Nid::Plural && next.evid == 1);
      SenseQuery(call, pluralNext ? 1 : 2);
    } else {
      SenseQuery(call, 1);
    }
    if (call.questionWord && *call.questionWord == call.s1) context_.Word.PronounSeen = false;
  } else {
    const std::string key = DictionaryKey(s1);
    const int minusOne = CountAmbigueRows(dictionary_, key, -1);
    const int one = CountAmbigueRows(dictionary_, key, 1);
    if (minusOne > 0 && one > 0)
      SenseQuery(call, context_.Words().Is(context_.CurrentRecord.eword, WordClass::Article) ? -1 : 1);
  }
  if (call.s1 == "how" && (next.oid == Oid::Adjective || next.oid == Oid::Adverb)) SenseQuery(call, 0);
}

void WordTranslator::AskMeaning(WordCall& call) {
  if (call.FromHeldWord || context_.Options.OAmb != 1) return;
  const int choices = CountAmbigueRows(dictionary_, DictionaryKey(call.s1), -1);
  if (choices < 1) return;

  MeaningExchange& exchange = context_.Meaning;
  const WordRecord& row = call.WorkingRow;
  exchange.AmbWord = call.s1;
  const std::string keptTword = exchange.AmbRecord.tword;
  exchange.AmbRecord = row;
  exchange.AmbRecord.tword = keptTword;
  exchange.AmbTword = call.WorkingTamil;
  host_.ShowMeaningChooser(exchange);
  // A chooser that found nothing to offer answers with an empty word: the current meaning stays,
  // rather than the word vanishing from the translation.
  if (exchange.AmbWord.empty()) return;

  call.WorkingTamil = exchange.AmbWord;
  const std::string workingTword = call.WorkingRow.tword;
  call.WorkingRow = exchange.AmbRecord;
  call.WorkingRow.tword = workingTword;
}

}  // namespace orunel
