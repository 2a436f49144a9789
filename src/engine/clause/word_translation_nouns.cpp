// Word translation: personal pronouns, the noun path, the common tail (plural, case marking and
// the copula after a word), the output record and the result.
#include "dictionary/word_lookups.h"
#include "engine/clause/word_call.h"
#include "engine/clause/word_translation.h"
#include "morphology/suffix_join.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

bool IsReflexivePreposition(const std::string& word) {
  return IsOneOf(
      word, {"with", "of", "to",    "till",    "in",     "since",  "after",   "among", "than",  "oto", "ofor",
             "for",  "at", "below", "beneath", "beyond", "within", "against", "about", "balso", "as"});
}

// The extra sense number a reflexive pronoun takes from the word after it.
int ReflexiveOffset(const std::string& next) {
  if (IsReflexivePreposition(next)) return 5;
  return next == "oby" ? 2 : 0;
}

bool IsNounLike(const RowCodes& row) {
  return (row.nid > 0 && row.oid <= 2) || (row.nid == 0 && row.oid == 2);
}

}  // namespace

void WordTranslator::TranslatePersonalPronoun(WordCall& call) {
  if (call.WorkingRow.nid <= 0 || call.WorkingRow.oid != 1) return;
  const UserOptions& options = context_.Options;
  ClauseContext& clause = context_.Clause;
  WordContext& word = context_.Word;
  const std::string& s1 = call.s1;
  const RowCodes& next = call.NextRow;
  std::optional<int>& sense = call.PronounSense;

  switch (call.WorkingRow.nid) {
    case 1:
      sense = options.OFPer;
      if (s1 == "me" && call.part == 0) {
        sense = 1;
      } else if (s1 == "me" && call.HasNext()) {
        sense = next.vid == 5 ? 1 : 0;
        if (next.vid == 5) call.NoPossessiveEnding = true;
      }
      break;
    case 2:
      sense = s1 == "us" && call.part == 0 ? 2 : options.OFPerP;
      break;
    case 3:
      if (s1 == "whoareyou") host_.LoadUserOptions(context_.Options);
      sense = options.OYou;
      if (call.part != 0) {
        *sense += 2;
        if (s1 == "yourself") *sense += ReflexiveOffset(call.Sufstr);
      }
      break;
    case 5:
      sense = options.OHe + clause.AntecedentState;
      clause.AntecedentState = 0;
      if (s1 == "himself") *sense += ReflexiveOffset(call.Sufstr);
      break;
    case 6:
      if (clause.AntecedentState > 0) {
        sense = options.OShe + clause.AntecedentState - 1;
        clause.AntecedentState = 0;
      } else {
        sense = options.OShe;
        if (call.HasNext() && (!IsNounLike(next) || next.evid == 3)) call.NoPossessiveEnding = true;
      }
      if (s1 == "herself") *sense += ReflexiveOffset(call.Sufstr);
      break;
    case 7: {
      const int first = clause.FirstNounClass;
      if ((first == 5 && options.OHe == 0) || (first == 6 && options.OShe == 0)) {
        sense = first;
      } else if (first == 1) {
        sense = options.OFPer == 0 ? 5 : 6;
      } else if (first == 3 && options.OYou == 0) {
        sense = options.OSPer == 0 ? 5 : 6;
      } else {
        if (clause.AntecedentState != 0) call.NoPossessiveEnding = true;
        if (clause.AntecedentState == 2) clause.AntecedentState = 0;
        sense = options.OThey + clause.AntecedentState;
        clause.AntecedentState = 0;
      }
      if (s1 == "them") sense = options.OThey;
      break;
    }
    case 8:
      if (clause.AntecedentState > 4) {
        clause.AntecedentState -= 4;
        sense = clause.AntecedentState;
      } else if ((s1 == "these" || s1 == "those") && clause.AntecedentState == 0) {
        if (call.HasNext())
          sense = IsNounLike(next) ? 0 : options.OThey == 0 ? 1 : 2;
        else
          sense = options.OThey;
      } else {
        sense = clause.AntecedentState;
      }
      clause.AntecedentState = 0;
      call.NoPossessiveEnding = true;
      if (s1 == "itself") *sense += ReflexiveOffset(call.Sufstr);
      break;
    case 10:
      sense = word.LastPronounSense;
      break;
    default:
      break;
  }

  word.LastPronounSense = sense.value_or(0);
  if (clause.ThreeWordPattern == -1) sense = 7;
  if (sense) SenseQuery(call, *sense);

  if (call.HasNext() && !call.NoPossessiveEnding &&
      IsOneOf(s1, {"mine", "ours", "yours", "his", "her", "its", "theirs"}) && next.vid >= 5)
    call.WorkingRow.tword += tam({182});
}

void WordTranslator::NounPath(WordCall& call) {
  call.WorkingTamil = call.WorkingRow.tword;
  // "this" and "that" with no noun after them stand for the thing itself ("what is this", "he
  // gave me that", "this (is) your book"): the pronoun i tu / a tu, not the determiner i nda.
  if ((call.s1 == "this" || call.s1 == "that") &&
      (!call.HasNext() || call.NextRow.vid > 0 || call.NextRow.oid == 1))
    call.WorkingTamil = call.s1 == "this" ? tam({222, 182}) : tam({220, 182});
  AskMeaning(call);

  ClauseContext& clause = context_.Clause;
  WordContext& word = context_.Word;
  const WordRecord& row = call.WorkingRow;
  const bool unclassified = row.nid == 8 && row.evid == 3;
  if (((call.part == 0 && word.PronounSeen == 0) || clause.SubjectClass <= 0) && row.nid > 0 &&
      !unclassified) {
    auto makePlural = [&] {
      switch (clause.SubjectClass) {
        case 1:
          clause.SubjectClass = 2;
          break;
        case 5:
        case 6:
          clause.SubjectClass = 7;
          word.PluralGender = 1;
          break;
        case 7:
          if (word.PluralGender != 2) word.PluralGender = 1;
          break;
        case 8:
          clause.SubjectClass = 7;
          word.PluralGender = 2;
          break;
        default:
          break;
      }
    };
    if (word.SubjectAnd == 0 && call.FoundByAltword) {
      clause.SubjectClass = row.nid;
      makePlural();
    } else if (word.SubjectAnd == 0) {
      if (row.nid == 8 && row.evid < 3)
        clause.SubjectClass = 8;
      else if (row.nid < 8 && !(call.s1 == "all" && clause.SubjectClass > 0))
        clause.SubjectClass = row.nid;
    } else {
      if (clause.SubjectClass <= 0 || row.nid > clause.SubjectClass) clause.SubjectClass = row.nid;
      makePlural();
    }
  }
  if (clause.FirstNounClass == 0) clause.FirstNounClass = row.nid;
}

void WordTranslator::CommonTail(WordCall& call) {
  ClauseContext& clause = context_.Clause;
  WordContext& word = context_.Word;
  std::string& tamil = call.WorkingTamil;

  call.LookAheadRow = FirstWordRow(dictionary_, LookupTable::Word, LookupColumn::Eword, call.s1);
  if (!call.LookAheadRow) {
    call.LookAheadRow = FirstWordRow(dictionary_, LookupTable::Word, LookupColumn::Altword, call.s1);
    if (call.LookAheadRow) {
      call.FoundByAltword = true;
    } else {
      call.FoundByAltword = false;
      call.LookAheadRow = FirstWordRow(dictionary_, LookupTable::User, LookupColumn::Eword, call.s1);
    }
  }
  RowCodes tail;
  if (call.LookAheadRow) {
    const WordRecord& row = call.WorkingRow;
    tail = {row.vid, row.nid, row.evid, row.pid, row.oid, true};
  }
  call.TailRow = tail;

  if (call.FoundByAltword && (ReadCodes(call.LookAheadRow).vid < 1 || call.FromHeldWord)) {
    tamil = JoinSuffix(context_, tamil, tam({232, 156}), 1);
    if (call.part == 0) word.PluralMarked = 2;
  }

  if (call.HasNext()) {
    const RowCodes& next = call.NextRow;
    auto copula = [&] {
      if (clause.TenseCode == 1 && next.vid == 5) {
        if (clause.Mood > 0) tamil = JoinSuffix(context_, tamil, tam({221}), 2);
        word.LookupMode = -1;
      } else if (next.vid == 5) {
        tamil = Concat(tamil, tam({221, 232}));
      }
    };
    if ((tail.nid >= 1 && tail.nid <= 8 && tail.evid < 3) || clause.CaseContext == 2) {
      if (call.part != 0 && next.vid > 0 && next.vid != 5) {
        if (word.AndCase != 0) {
          word.AndCase = 0;
        } else if (!IsOneOf(call.s1, {"myself", "ourself", "yourself", "himself", "herself", "theirself",
                                      "themself", "itself"})) {
          if (clause.CaseContext == 0) {
            if (call.WorkingRow.oid != 2) tamil = JoinSuffix(context_, tamil, tam({228}), tail.evid);
          } else if (clause.CaseContext == 1) {
            clause.CaseContext = 2;
          } else if (clause.CaseContext == 2) {
            if (LastLetters(tamil, 3) != tam({170, 232, 163, 135, 171, 236}) && tail.pid < 1)
              tamil = JoinSuffix(context_, tamil, tam({228}), 2);
            clause.CaseContext = 0;
          }
        }
      }
      copula();
    } else if (tail.vid > 0 && next.vid > 0) {
      copula();
      if (next.vid != 5 && LastLetters(tamil, 3) != tam({170, 232, 163, 135, 171, 236}) &&
          tamil != tam({171, 240, 163, 244})) {
        const std::string last = LastLetters(tamil, 1);
        const std::string secondLast = LastLetters(WithoutLastLetters(tamil, 1), 1);
        if (GetVowelIdx(secondLast) == 1 && last == tam({182}))
          tamil = JoinSuffix(context_, tamil, tam({228}), 2);
      }
    } else if (tail.vid <= 0 && next.vid == 5 && tail.oid == 2) {
      tamil = Concat(tamil, tam({221, 232}));
    }
    if (tail.nid > 0 && call.s1 != "all") word.AndCase = 0;
  }

  if (call.s1 == "and") word.AndCase = -1;
  if (call.s1 == "they" || (call.WorkingRow.nid == 7 && call.WorkingRow.evid == 1)) word.TheySeen = -1;
}

void WordTranslator::AppendRecord(WordCall& call) {
  if (call.WorkingTamil.empty() || call.ToStore) return;
  const WordRecord& row = call.WorkingRow;
  WordRecord& record = context_.CurrentRecord;
  record = WordRecord{row.eword, call.WorkingTamil, row.vid,   row.nid,    row.evid,
                      row.pid,   row.oid,           row.tense, row.altword};
  if (context_.Word.CaseSuffixFlag == -1) {
    record.nid = 131;
    context_.Word.CaseSuffixFlag = 0;
  }
  context_.WordRecords.Append(record);
}

void WordTranslator::FinishResult(WordCall& call) {
  ClauseContext& clause = context_.Clause;
  call.result = call.WorkingTamil;
  if (call.s1 == "which" && call.Sufstr == "and") {
    clause.SubjectClass = 0;
    context_.Word.SubjectAnd = 0;
  }
  if (IsOneOf(call.s1, {"nobody", "nothing", "nowhere"})) clause.SubjectClass = 11;
  if (clause.SubjectClass == 8) clause.WhatQuestion = 0;
}

}  // namespace orunel
