// Word translation: subject-class bookkeeping, the pronominal endings of a predicate adjective,
// "from", and the person, number and gender a verb is conjugated for.
#include <algorithm>

#include "dictionary/word_lookups.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/marks.h"
#include "engine/clause/tam_words.h"
#include "engine/clause/verb_lists.h"
#include "engine/clause/word_call.h"
#include "engine/clause/word_translation.h"
#include "morphology/letter_parts.h"
#include "morphology/verb_codes.h"
#include "platform/one_of.h"
#include "tamil/tam_table_word.h"

namespace orunel {

using namespace tam_words;

namespace {
// The Tamil this file writes.
constexpr TamTableWord kBlankVandta{32, 245, 137, 238};  // " வந்த"
constexpr TamTableWord kBlankVandtu{32, 245, 137, 182};  // " வந்து"
constexpr TamTableWord kVaikall{172, 245, 232, 156};     // வைகள்
constexpr TamTableWord kVall{245, 156};                  // வள்
constexpr TamTableWord kVan{245, 161};                   // வன்
constexpr TamTableWord kVar{245, 152};                   // வர்

constexpr TamTableWord kNa{249};  // ன

// An adjective in ஆன before the "as" of "become" (கோபமான, வசதியான) without its ஆன, ending in the
// consonant that ஆக then joins (கோபம், வசதிய், களைப்பு: கோபமாக, வசதியாக, களைப்பாக); left whole, the joining wrote
// கோபமானவாக. Any other adjective comes back as it is.
std::string BeforeAaka(std::string adjective) {
  std::vector<std::string> letters = SplitLetters(adjective);
  const int n = static_cast<int>(letters.size());
  if (n < 3 || letters.back() != kNa.view()) return adjective;
  const LetterParts aa = PartsOf(letters[static_cast<size_t>(n - 2)]);
  if (!aa.HasCode() || aa.vv != 2) return adjective;
  // After a doubled consonant the stem ends in its u (களைப்பு), which ஆக replaces.
  const LetterParts before = PartsOf(letters[static_cast<size_t>(n - 3)]);
  const int stemVowel = before.HasCode() && before.vv == 0 && before.cc == aa.cc ? 5 : 0;
  return JoinLetters(letters, 0, n - 3) + Fuse(aa.cc, stemVowel);
}

// The ending of a predicate adjective before the copula, by subject class.
std::string PronounSubjectEnding(int subjectClass, const UserOptions& options, const WordContext& word) {
  switch (subjectClass) {
    case Nid::FirstSingular:
      return kVan.str();
    case Nid::FirstPlural:
    case 4:
      return kVarkall.str();
    case Nid::Second:
      if (word.SubjectAnd) return kVarkall.str();
      if (options.OYou == 1) return kVar.str();
      return options.OSPer == 0 ? kVan.str() : kVall.str();
    case Nid::Masculine:
      return options.OHe == 0 ? kVan.str() : kVar.str();
    case Nid::Feminine:
      return options.OShe == 0 ? kVall.str() : kVar.str();
    case Nid::Plural:
      if (word.PluralGender == 2) return kVaikall.str();
      if (word.PluralGender >= 1) return kVarkall.str();
      if (word.TheySeen) return options.OThey == 0 ? kVaikall.str() : kVarkall.str();
      return kVar.str();
    case Nid::NonHuman:
      return kTu.str();
    default:
      return "";
  }
}

// The ending of a predicate adjective before an auxiliary verb, by subject class.
std::string AuxiliaryEnding(int subjectClass) {
  switch (subjectClass) {
    case Nid::FirstSingular:
    case Nid::Second:
    case Nid::Masculine:
      return kVan.str();
    case Nid::FirstPlural:
    case 4:
    case Nid::Plural:
      return kVarkall.str();
    case Nid::Feminine:
      return kVall.str();
    case Nid::NonHuman:
      return kVaikall.str();
    default:
      return "";
  }
}

}  // namespace

void WordTranslator::KeepSubjectClass(WordCall& call) {
  ClauseContext& clause = context_.Clause;
  WordContext& word = context_.Word;
  if (word.LookupMode2 && (call.s1 == "s" || call.WorkingRow.pid > Pid::None))
    clause.SubjectClass = SubjectClass::Unknown;
  if (call.part != Constituent::Subject && clause.SubjectClass == SubjectClass::Unknown)
    word.LookupMode2 = true;
  if (clause.FirstNounClass == -1) clause.SubjectClass = SubjectClass::Unknown;
}

std::optional<WordRow> WordTranslator::AdverbSense(const std::string& english, bool thingState) {
  const std::vector<WordRow> senses = AmbigueRows(dictionary_, DictionaryKey(english));
  const auto adverb = std::find_if(senses.begin(), senses.end(), [&](const WordRow& sense) {
    return sense.oid.value_or(Oid::Other) == Oid::Adverb &&
           (sense.tsno.value_or(0) == SenseNo::ThingState) == thingState;
  });
  return adverb == senses.end() ? std::nullopt : std::optional<WordRow>(*adverb);
}

void WordTranslator::ShapePredicateAdjective(WordCall& call) {
  if (call.WorkingRow.oid != Oid::Adjective || call.WorkingRow.nid != Nid::None || !call.HasNext()) return;
  if (call.Sufstr == "as") {
    call.WorkingRow.tword = BeforeAaka(call.WorkingRow.tword);
    return;
  }
  ClauseContext& clause = context_.Clause;
  WordContext& word = context_.Word;
  if (call.part == Constituent::Subject || clause.SubjectClass <= SubjectClass::Unknown)
    clause.SubjectClass = clause.FirstNounClass;

  const RowCodes& next = call.NextRow;
  if (next.vid == Vid::Copula) {
    const bool pluralSubject = word.PluralMarked == 2 || word.SubjectAnd;
    if (OneOf(clause.SubjectClass, {Nid::Masculine, Nid::Feminine, Nid::NonHuman}) && pluralSubject) {
      word.PluralGender = clause.SubjectClass == Nid::NonHuman ? 2 : 1;
      clause.SubjectClass = Nid::Plural;
    }
    // A thing's state before "be" is the adverb of the adjective, where the dictionary has one
    // (நன்றாக இருக்கிறது, கதவு திறந்திருந்தது), or its own state sense where the adverb says
    // something else (long: நீளமாக, not நீண்ட நேரம்). A person keeps the adjective: "he is good"
    // is நல்லவன், not நன்றாக (well).
    if (clause.SubjectClass == Nid::NonHuman || word.PluralGender == 2) {
      std::optional<WordRow> adverb = AdverbSense(call.s1, true);
      if (!adverb) adverb = AdverbSense(call.s1);
      if (adverb) {
        TakeRow(call.WorkingRow, *adverb, false);
        return;
      }
    }
    // An adjective in ஆன says its state before "be" as ADJ-ஆக இரு (சூடாக இருக்கிறது, கோபமாக
    // இருந்தார்): the ஆக follows in the noun path. With a pronominal ending it read சூடானதாக.
    const std::string stem = BeforeAaka(call.WorkingRow.tword);
    if (stem != call.WorkingRow.tword) {
      call.WorkingRow.tword = stem;
      return;
    }
    call.WorkingRow.tword += PronounSubjectEnding(clause.SubjectClass, context_.Options, word);
  } else if (next.vid > Vid::None && next.evid > 0) {
    call.WorkingRow.tword += AuxiliaryEnding(clause.SubjectClass);
  } else if (next.vid > Vid::None) {
    // Before an ordinary verb the adjective is read as the adverb of the same word, if it has one.
    call.LookAheadRow = AdverbSense(call.s1);
    if (!call.LookAheadRow) return;
    call.s1 = call.LookAheadRow->eword.value_or("");
    call.WorkingRow.eword = call.s1;
    TakeRow(call.WorkingRow, *call.LookAheadRow, false);
  }
}

void WordTranslator::ShapeAdjectiveAsNoun(WordCall& call) {
  const WordRecord& row = call.WorkingRow;
  if (row.oid != Oid::Adjective || row.nid != Nid::None || call.HasNext() ||
      call.part == Constituent::VerbGroup)
    return;
  const std::vector<WordRow> senses = AmbigueRows(dictionary_, DictionaryKey(call.s1));
  const auto noun = std::find_if(senses.begin(), senses.end(), [](const WordRow& sense) {
    return sense.nid.value_or(Nid::None) > Nid::None && sense.oid.value_or(Oid::Other) == Oid::Other;
  });
  if (noun != senses.end()) TakeRow(call.WorkingRow, *noun, false);
}

// A state in a verb's participle (திறந்து) says "is not" with the verb's own negative, where the
// dictionary gives one: கடை திறக்கவில்லை, not திறந்து இல்லை; the renderer lets it stand for
// the copula's இல்லை.
// "was not" keeps the participle (திறந்திருக்கவில்லை).
void WordTranslator::ShapeNegatedState(WordCall& call) {
  const WordRecord& row = call.WorkingRow;
  if (row.oid != Oid::Adverb || row.tense != RowTense::PastParticiple || !call.HasNext()) return;
  const ClauseContext& clause = context_.Clause;
  if (call.NextRow.vid != Vid::Copula || clause.Negation != Negation::NegatedClause ||
      clause.TenseCode != TenseCode::Present)
    return;
  const std::vector<WordRow> senses = AmbigueRows(dictionary_, DictionaryKey(call.s1));
  const auto negative = std::find_if(senses.begin(), senses.end(), [](const WordRow& sense) {
    return sense.oid.value_or(Oid::Other) == Oid::Adverb &&
           sense.tense.value_or(0) == RowTense::StateNegative;
  });
  if (negative == senses.end()) return;
  TakeRow(call.WorkingRow, *negative, false);
}

// "from" before a noun says where the thing came from (இந்தியாவிலிருந்து வந்த மனிதன்); a question
// word after it is the subject of the verb (மரத்திலிருந்து என்ன விழுந்தது).
void WordTranslator::TranslateFrom(WordCall& call) {
  if (call.s1 != "from" || !call.HasNext()) return;
  const RowCodes& next = call.NextRow;
  if (next.vid == Vid::Copula) {
    call.WorkingRow.tword += kBlankVandtu.str();
  } else if ((next.nid > Nid::None && next.oid != Oid::QuestionWord) ||
             (next.vid == Vid::None && next.nid == Nid::None && next.evid == 0 && next.pid == Pid::None)) {
    call.WorkingRow.tword += kBlankVandta.str();
  }
}

void WordTranslator::SetVerbPerson(WordCall& call) {
  const int subjectClass = context_.Clause.SubjectClass;
  const UserOptions& options = context_.Options;
  const WordContext& word = context_.Word;
  call.Person = call.Cnt = call.Gender = 0;
  switch (subjectClass) {
    case SubjectClass::Unknown:
    case Nid::NonHuman:
      call.Person = 3;
      call.Gender = VerbGender::Neuter;
      call.Cnt = 1;
      return;
    case Nid::Second:
      call.Person = 2;
      call.Cnt = options.OYou == 0 ? 1 : 2;
      if (word.SubjectAnd) call.Cnt = 2;
      return;
    case Nid::Masculine:
      call.Person = 3;
      call.Gender = options.OHe == 0 ? VerbGender::Masculine : VerbGender::Rational;
      call.Cnt = 1;
      return;
    case Nid::Feminine:
      call.Person = 3;
      call.Gender = options.OShe == 0 ? VerbGender::Feminine : VerbGender::Rational;
      call.Cnt = 1;
      return;
    case Nid::Plural:
      call.Person = 3;
      if (word.PluralGender == 1)
        call.Gender = VerbGender::Rational;
      else if (word.PluralGender == 2)
        call.Gender = VerbGender::Neuter;
      else
        call.Gender = options.OThey == 0 && word.TheySeen ? VerbGender::Neuter : VerbGender::Rational;
      call.Cnt = word.PluralGender < 1 && !word.TheySeen ? 1 : 2;
      return;
    default:
      if (subjectClass <= Nid::FirstPlural) {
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
          FirstRowFrom(rows_, dictionary_, LookupTable::Word, LookupColumn::Eword, DictionaryKey(call.s1))) {
    const SqlValue& id = row->wordid;
    wordId = id.AsText();
    if (!id.IsNull() && !wordId.empty()) call.verbWordId = id.AsInt();
  }
  std::string natverbId = wordId;
  context_.Word.NatVerbFlag = NatVerb(dictionary_, natverbId);
  context_.Word.InstrumentalVerb =
      call.verbWordId > 0 && context_.Words().TraitsOf(call.verbWordId).instrument;
}

}  // namespace orunel
