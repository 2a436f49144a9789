// Word translation: subject-class bookkeeping, the pronominal endings of a predicate adjective,
// "from", and the person, number and gender a verb is conjugated for.
#include <algorithm>

#include "dictionary/word_lookups.h"
#include "engine/clause/verb_lists.h"
#include "engine/clause/word_call.h"
#include "engine/clause/word_translation.h"
#include "tamil/tam_literal.h"

namespace orunel {
namespace {

const std::string kVan = tam({245, 161});
const std::string kVar = tam({245, 152});
const std::string kVall = tam({245, 156});
const std::string kVarkall = tam({245, 152, 232, 156});
const std::string kVaikall = tam({172, 245, 232, 156});

// The ending of a predicate adjective before the copula, by subject class.
std::string PronounSubjectEnding(int subjectClass, const UserOptions& options, const WordContext& word) {
  switch (subjectClass) {
    case 1:
      return kVan;
    case 2:
    case 4:
      return kVarkall;
    case 3:
      if (word.SubjectAnd == -1) return kVarkall;
      if (options.OYou == 1) return kVar;
      return options.OSPer == 0 ? kVan : kVall;
    case 5:
      return options.OHe == 0 ? kVan : kVar;
    case 6:
      return options.OShe == 0 ? kVall : kVar;
    case 7:
      if (word.PluralGender == 2) return kVaikall;
      if (word.PluralGender >= 1) return kVarkall;
      if (word.TheySeen == -1) return options.OThey == 0 ? kVaikall : kVarkall;
      return kVar;
    case 8:
      return tam({182});
    default:
      return "";
  }
}

// The ending of a predicate adjective before an auxiliary verb, by subject class.
std::string AuxiliaryEnding(int subjectClass) {
  switch (subjectClass) {
    case 1:
    case 3:
    case 5:
      return kVan;
    case 2:
    case 4:
    case 7:
      return kVarkall;
    case 6:
      return kVall;
    case 8:
      return kVaikall;
    default:
      return "";
  }
}

}  // namespace

void WordTranslator::KeepSubjectClass(WordCall& call) {
  ClauseContext& clause = context_.Clause;
  WordContext& word = context_.Word;
  if (word.LookupMode2 == -1 && (call.s1 == "s" || call.WorkingRow.pid > 0)) clause.SubjectClass = 0;
  if (call.part > 0 && clause.SubjectClass == 0) word.LookupMode2 = -1;
  if (clause.FirstNounClass == -1) clause.SubjectClass = 0;
}

void WordTranslator::ShapePredicateAdjective(WordCall& call) {
  if (call.WorkingRow.oid != 2 || call.WorkingRow.nid != 0 || !call.HasNext()) return;
  ClauseContext& clause = context_.Clause;
  WordContext& word = context_.Word;
  if (call.part == 0 || clause.SubjectClass <= 0) clause.SubjectClass = clause.FirstNounClass;

  const RowCodes& next = call.NextRow;
  if (next.vid == 5) {
    const bool pluralSubject = word.PluralMarked == 2 || word.SubjectAnd == -1;
    if ((clause.SubjectClass == 5 || clause.SubjectClass == 6 || clause.SubjectClass == 8) && pluralSubject) {
      word.PluralGender = clause.SubjectClass == 8 ? 2 : 1;
      clause.SubjectClass = 7;
    }
    call.WorkingRow.tword += PronounSubjectEnding(clause.SubjectClass, context_.Options, word);
  } else if (next.vid > 0 && next.evid > 0) {
    call.WorkingRow.tword += AuxiliaryEnding(clause.SubjectClass);
  } else if (next.vid > 0) {
    // Before an ordinary verb the adjective is read as the adverb of the same word, if it has one.
    const std::vector<WordRow> senses = AmbigueRows(dictionary_, call.s1);
    const auto adverb = std::find_if(senses.begin(), senses.end(),
                                     [](const WordRow& sense) { return sense.oid.value_or(0) == 3; });
    call.LookAheadRow = adverb == senses.end() ? std::nullopt : std::optional<WordRow>(*adverb);
    if (!call.LookAheadRow) return;
    call.s1 = call.LookAheadRow->eword.value_or("");
    call.WorkingRow.eword = call.s1;
    TakeRow(call.WorkingRow, *call.LookAheadRow, false);
  }
}

void WordTranslator::TranslateFrom(WordCall& call) {
  if (call.s1 != "from" || !call.HasNext()) return;
  const RowCodes& next = call.NextRow;
  if (next.vid == 5) {
    call.WorkingRow.tword += tam({32, 245, 137, 182});
  } else if (next.nid > 0 || (next.vid == 0 && next.nid == 0 && next.evid == 0 && next.pid == 0)) {
    call.WorkingRow.tword += tam({32, 245, 137, 238});
  }
}

void WordTranslator::SetVerbPerson(WordCall& call) {
  const int subjectClass = context_.Clause.SubjectClass;
  const UserOptions& options = context_.Options;
  const WordContext& word = context_.Word;
  call.Person = call.Cnt = call.Gender = 0;
  switch (subjectClass) {
    case 0:
    case 8:
      call.Person = 3;
      call.Gender = 4;
      call.Cnt = 1;
      return;
    case 3:
      call.Person = 2;
      call.Cnt = options.OYou == 0 ? 1 : 2;
      if (word.SubjectAnd == -1) call.Cnt = 2;
      return;
    case 5:
      call.Person = 3;
      call.Gender = options.OHe == 0 ? 1 : 3;
      call.Cnt = 1;
      return;
    case 6:
      call.Person = 3;
      call.Gender = options.OShe == 0 ? 2 : 3;
      call.Cnt = 1;
      return;
    case 7:
      call.Person = 3;
      if (word.PluralGender == 1)
        call.Gender = 3;
      else if (word.PluralGender == 2)
        call.Gender = 4;
      else
        call.Gender = options.OThey == 0 && word.TheySeen == -1 ? 4 : 3;
      call.Cnt = word.PluralGender < 1 && word.TheySeen == 0 ? 1 : 2;
      return;
    default:
      if (subjectClass <= 2) {
        call.Person = 1;
        call.Cnt = subjectClass;
      }
      return;
  }
}

void WordTranslator::SetVerbIdFlags(WordCall& call) {
  std::string wordId = "0";
  call.verbWordId = 0;
  if (const std::optional<WordRow> row =
          FirstWordRow(dictionary_, LookupTable::Word, LookupColumn::Eword, call.s1)) {
    const SqlValue& id = row->wordid;
    wordId = id.AsText();
    if (!id.IsNull() && !wordId.empty()) call.verbWordId = id.AsInt();
  }
  std::string natverbId = wordId;
  context_.Word.NatVerbFlag = NatVerb(dictionary_, natverbId) ? -1 : 0;
  const bool instrumental =
      call.verbWordId > 0 && std::find(kInstrumentalWordIds.begin(), kInstrumentalWordIds.end(),
                                       static_cast<int>(call.verbWordId)) != kInstrumentalWordIds.end();
  context_.Word.InstrumentalVerb = instrumental ? -1 : 0;
}

}  // namespace orunel
