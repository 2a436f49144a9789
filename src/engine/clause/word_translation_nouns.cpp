// Word translation: personal pronouns, the noun path, the common tail (plural, case marking and
// the copula after a word), the output record and the result.
#include "dictionary/word_lookups.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/marks.h"
#include "engine/clause/numeric_text.h"
#include "engine/clause/tam_words.h"
#include "engine/clause/word_call.h"
#include "engine/clause/word_translation.h"
#include "morphology/letter_parts.h"
#include "morphology/suffix_join.h"
#include "tamil/tam_table_word.h"
#include "tamil/tamil_text.h"

namespace orunel {

using namespace tam_words;

namespace {
// The Tamil this file writes.
constexpr TamTableWord kKall{232, 156};                          // கள்
constexpr TamTableWord kKonnttee{170, 232, 163, 135, 171, 236};  // கொண்டே
constexpr TamTableWord kPoola{171, 240, 163, 244};               // போல
constexpr TamTableWord kTan{238, 161};                           // தன்
constexpr TamTableWord kTangal{238, 131, 232, 156};              // தங்கள்
constexpr TamTableWord kUtaiya{224, 172, 236, 242};              // உடைய

// The extra sense number a reflexive pronoun takes from the word after it: a preposition (or the
// mark of an implied one) gives one sense, the agent's "by" another.
int ReflexiveOffset(const Lexicon& lexicon, const std::string& next) {
  const CaseMark mark = CaseMarkOfLookedUp(next);
  if (lexicon.Is(next, WordClass::ReflexivePreposition) || StandsForAPreposition(mark)) return 5;
  return mark == CaseMark::Agent ? 2 : 0;
}

// A possessive pronoun that ends the subject stands for the thing owned (mine is red): a thing,
// whoever owns it.
bool OwnedThingSubject(const Lexicon& lexicon, const WordCall& call) {
  return call.part == Constituent::Subject && !call.HasNext() &&
         lexicon.Is(call.s1, WordClass::PossessivePronoun);
}

bool IsNounLike(const RowCodes& row) {
  return (row.nid > Nid::None && row.oid <= Oid::Adjective) ||
         (row.nid == Nid::None && row.oid == Oid::Adjective);
}

// A third-person possessive before its noun whose person, number and gender (its row's nid) are
// those of the clause's own subject refers back to that subject: தன், plural தங்கள் ("he lost his
// purse": அவன் தன் பணப்பையை, never அவனுடைய). Another person's possessive ("she met his brother")
// stays.
bool RefersToOwnSubject(const Lexicon& lexicon, const WordCall& call, int ownSubjectClass) {
  if (call.part == Constituent::Subject || !call.HasNext() || !IsNounLike(call.NextRow)) return false;
  const WordClassEntry* possessive = lexicon.Entry(call.s1, WordClass::Possessive);
  return possessive && possessive->person == 3 && call.WorkingRow.nid != Nid::None &&
         call.WorkingRow.nid == ownSubjectClass;
}

// The sense of a reflexive that is its verb's object: the stem that takes the accusative (என்னை,
// நம்மை, உன்னை, தன்னை, தங்களை); nothing for any other word.
std::optional<int> ObjectReflexiveSense(const Lexicon& lexicon, const std::string& word,
                                        const UserOptions& options) {
  const WordClassEntry* reflexive = lexicon.Entry(word, WordClass::Reflexive);
  if (!reflexive) return std::nullopt;
  const bool plural = reflexive->number == "plural";
  if (reflexive->person == 2) return options.OYou == 0 ? 7 : 8;
  if (reflexive->person == 1 && plural) return options.OFPerP == 0 ? 5 : 6;
  return plural ? 7 : 5;
}

// Whether the clause part is a copula clause whose predicate noun names persons (are they your
// friends: அவர்கள், never அவை): the last noun before the copula is a person's. The question puts
// the pronoun and its predicate in one part, so no agreement has been met when "they" is read.
bool PredicateNamesPersons(const AttributeTable& part) {
  int predicate = -1;
  for (int k = 0; k < part.Count(); ++k) {
    if (part.Number(k, kAttrVid) == Vid::Copula) {
      if (predicate < 0) return false;
      const int nid = part.Number(predicate, kAttrNid);
      return nid == Nid::Masculine || nid == Nid::Feminine || nid == Nid::Plural;
    }
    if (part.Number(k, kAttrVid) == Vid::None && part.Number(k, kAttrOid) == Oid::Other &&
        part.Number(k, kAttrNid) > Nid::None)
      predicate = k;
  }
  return false;
}

// The sense of "they"/"them"/"their" (0 avai, 1 avarkal) that a plural noun's agreement class
// calls for, or -1 when no plural noun has set it.
int PluralPronounSenseByAgreement(int pluralGender) {
  if (pluralGender == 2) return 0;
  return pluralGender >= 1 ? 1 : -1;
}

// A plain noun that names people as a group (people, police, staff): a plural of the human
// class, unlike "they", whose class the preference decides, and unlike a number word.
// "everybody" is such a noun too, though it carries the adjective class for its sense choice.
bool IsHumanGroupNoun(const WordRecord& row) {
  return (row.oid == Oid::Other || row.eword == "everybody") && row.nid == Nid::Plural &&
         row.evid == Evid::HumanPlural && row.tense != RowTense::NumberWord;
}

// The thing a possessive owns: அவனுடைய gives அவனுடையது, and a stem (என், உன்) takes -உடைய
// first (என்னுடையது, never என்து). A genitive in -இன் stays as it is.
std::string OwnedThing(TranslationContext& context, const std::string& possessive) {
  const bool onStem = PartsOf(LastLetters(possessive, 1)).cls == "M";
  const std::string owner = onStem ? JoinSuffix(context, possessive, kUtaiya.str(), 1) : possessive;
  context.Word.CaseSuffixFlag = 0;
  return PartsOf(LastLetters(owner, 1)).cls == "M" ? possessive : owner + kTu.str();
}

}  // namespace

// A question whose question word is the subject carries the verb and its object in the subject
// (who wrote this letter: இந்தக் கடிதத்தை எழுதியது யார்?, who called you: உன்னை அழைத்தது
// யார்?); the object keeps its case there. A subject pronoun of a clause inside it (the book
// that he wrote) is no object.
bool WordTranslator::ObjectInQuestionedSubject(const WordCall& call) const {
  const ClauseContext& clause = context_.Clause;
  if (call.part != Constituent::Subject || !clause.QuestionWordAsked || clause.Mood != Mood::Statement ||
      !call.HasNext() || call.NextRow.vid <= Vid::None || call.NextRow.vid == Vid::Copula)
    return false;
  return call.WorkingRow.oid != Oid::PersonalPronoun ||
         context_.Words().Is(call.s1, WordClass::ObjectPronoun);
}

bool WordTranslator::PronounStemInQuestionedSubject(const WordCall& call) const {
  const ClauseContext& clause = context_.Clause;
  if (call.part != Constituent::Subject || !clause.QuestionWordAsked || clause.Mood != Mood::Statement ||
      !call.HasNext())
    return false;
  return call.NextRow.pid == Pid::Preposition || ObjectInQuestionedSubject(call);
}

void WordTranslator::TranslatePersonalPronoun(WordCall& call) {
  if (call.WorkingRow.nid <= Nid::None || call.WorkingRow.oid != Oid::PersonalPronoun) return;
  const UserOptions& options = context_.Options;
  ClauseContext& clause = context_.Clause;
  WordContext& word = context_.Word;
  const std::string& s1 = call.s1;
  const RowCodes& next = call.NextRow;
  std::optional<int>& sense = call.PronounSense;

  switch (call.WorkingRow.nid) {
    case Nid::FirstSingular:
      sense = options.OFPer;
      if (s1 == "me" && call.part == Constituent::Subject && !PronounStemInQuestionedSubject(call)) {
        sense = 1;
      } else if (s1 == "me" && call.HasNext()) {
        sense = next.vid == Vid::Copula ? 1 : 0;
        if (next.vid == Vid::Copula) call.NoPossessiveEnding = true;
      }
      break;
    case Nid::FirstPlural:
      sense = s1 == "us" && call.part == Constituent::Subject && !PronounStemInQuestionedSubject(call) ? 2
              : clause.HearerLeftOut                                                                   ? 1
                                     : options.OFPerP;
      break;
    case Nid::Second:
      if (PhraseMarkOfLookedUp(s1) == PhraseMark::WhoAreYou) window_.LoadUserOptions(context_.Options);
      sense = options.OYou;
      if (call.part != Constituent::Subject || PronounStemInQuestionedSubject(call)) {
        *sense += 2;
        if (s1 == "yourself") *sense += ReflexiveOffset(context_.Words(), call.Sufstr);
      }
      break;
    case Nid::Masculine:
      sense = options.OHe + clause.AntecedentState;
      clause.AntecedentState = 0;
      if (s1 == "himself") *sense += ReflexiveOffset(context_.Words(), call.Sufstr);
      break;
    case Nid::Feminine:
      if (clause.AntecedentState > 0) {
        sense = options.OShe + clause.AntecedentState - 1;
        clause.AntecedentState = 0;
      } else {
        sense = options.OShe;
        if (call.HasNext() && (!IsNounLike(next) || next.evid == Evid::Unclassified))
          call.NoPossessiveEnding = true;
      }
      if (s1 == "herself") *sense += ReflexiveOffset(context_.Words(), call.Sufstr);
      break;
    case Nid::Plural: {
      const int first = clause.FirstNounClass;
      if ((first == Nid::Masculine && options.OHe == 0) || (first == Nid::Feminine && options.OShe == 0)) {
        sense = first;
      } else if (first == Nid::FirstSingular) {
        sense = options.OFPer == 0 ? 5 : 6;
      } else if (first == Nid::Second && options.OYou == 0) {
        sense = options.OSPer == 0 ? 5 : 6;
      } else {
        if (clause.AntecedentState != 0) call.NoPossessiveEnding = true;
        if (clause.AntecedentState == 2) clause.AntecedentState = 0;
        sense = options.OThey + clause.AntecedentState;
        clause.AntecedentState = 0;
      }
      if (s1 == "them") sense = options.OThey;
      // A plural noun met earlier in the sentence has already fixed the verb's agreement (boys:
      // rational, trees: neuter); the pronoun takes the same class, so that "they" never reads
      // avai before a rational ending.
      if (const int agreed = PluralPronounSenseByAgreement(word.PluralGender); agreed >= 0 && sense <= 1)
        sense = agreed;
      else if (s1 == "they" && PredicateNamesPersons(context_.ClauseAttributes)) {
        // அவை (sense 0, 2) becomes அவர்கள் (1, 3), and the verb agrees with persons (இருந்தார்களா).
        if (sense == 0 || sense == 2) *sense += 1;
        word.PluralGender = 1;
      }
      break;
    }
    case Nid::NonHuman:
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
      if (s1 == "itself") *sense += ReflexiveOffset(context_.Words(), call.Sufstr);
      break;
    case Nid::FollowsPronoun:
      sense = word.LastPronounSense;
      break;
    default:
      break;
  }

  if (clause.ReflexiveObject && call.part != Constituent::Subject)
    if (const std::optional<int> own = ObjectReflexiveSense(context_.Words(), s1, options)) sense = own;

  word.LastPronounSense = sense.value_or(0);
  if (clause.ThreeWordPattern) sense = 7;
  if (sense) SenseQuery(call, *sense);
  if (RefersToOwnSubject(context_.Words(), call, clause.OwnSubjectClass))
    call.WorkingRow.tword = call.WorkingRow.nid == Nid::Plural ? kTangal.str() : kTan.str();

  // A possessive before "be", or standing as the subject, stands for the thing owned (அவனுடையது);
  // mine, yours, ours and theirs have that form already (என்னுடையது, never என்னுடையதுது).
  const bool standsAlone =
      call.HasNext() ? next.vid >= Vid::Copula : OwnedThingSubject(context_.Words(), call);
  if (!standsAlone || call.NoPossessiveEnding ||
      !(context_.Words().Is(s1, WordClass::PossessivePronoun) ||
        context_.Words().Is(s1, WordClass::Possessive)))
    return;
  std::string& owned = call.WorkingRow.tword;
  if (LastLetters(owned, 1) != kTu.view()) owned = OwnedThing(context_, owned);
  // The predicate of a plural subject owns as many: things (these books are mine: என்னுடையவை) or
  // persons (the boys are his: அவனுடையவர்கள்).
  if (call.part != Constituent::Subject && clause.SubjectClass == Nid::Plural && word.PluralGender >= 1 &&
      LastLetters(owned, 1) == kTu.view())
    owned = WithoutLastLetters(owned, 1) + (word.PluralGender == 1 ? kVarkall.str() : kVai.str());
}

void WordTranslator::MarkCountedUnit(WordCall& call) {
  if (call.WorkingRow.tense != RowTense::Unit) return;
  const WordRecord* before = context_.WordRecords.LastAppended();
  call.CountedUnit = before && (before->tense == RowTense::NumberWord || IsNumberWord(before->eword));
}

void WordTranslator::NounPath(WordCall& call) {
  call.WorkingTamil = call.WorkingRow.tword;
  // "this" and "that" with no noun after them stand for the thing itself ("what is this", "he
  // gave me that", "this (is) your book"): the pronoun i tu / a tu, not the determiner i nda.
  if ((call.s1 == "this" || call.s1 == "that") &&
      (!call.HasNext() || call.NextRow.vid > Vid::None || call.NextRow.oid == Oid::PersonalPronoun))
    call.WorkingTamil = call.s1 == "this" ? kItu.str() : kAtu.str();
  AskMeaning(call);

  ClauseContext& clause = context_.Clause;
  WordContext& word = context_.Word;
  const WordRecord& row = call.WorkingRow;
  const bool unclassified = row.nid == Nid::NonHuman && row.evid == Evid::Unclassified;
  if (((call.part == Constituent::Subject && !word.PronounSeen) ||
       clause.SubjectClass <= SubjectClass::Unknown) &&
      row.nid > Nid::None && !unclassified) {
    auto makePlural = [&] {
      switch (clause.SubjectClass) {
        case Nid::FirstSingular:
          clause.SubjectClass = Nid::FirstPlural;
          break;
        case Nid::Masculine:
        case Nid::Feminine:
          clause.SubjectClass = Nid::Plural;
          word.PluralGender = 1;
          break;
        case Nid::Plural:
          if (word.PluralGender != 2) word.PluralGender = 1;
          break;
        case Nid::NonHuman:
          clause.SubjectClass = Nid::Plural;
          word.PluralGender = 2;
          break;
        default:
          break;
      }
    };
    if (!word.SubjectAnd && call.FoundByAltword && !call.CountedUnit) {
      clause.SubjectClass = row.nid;
      makePlural();
    } else if (!word.SubjectAnd) {
      // "all", and the count after a pronoun (we everyone: all of us), count the persons the
      // subject already named: the verb agrees with those (நாம் அனைவரும் வந்தோம்).
      if (row.nid == Nid::NonHuman && row.evid < Evid::Unclassified)
        clause.SubjectClass = Nid::NonHuman;
      else if (row.nid < Nid::NonHuman &&
               !((call.s1 == "all" || PhraseMarkOfLookedUp(call.s1) == PhraseMark::Everyone) &&
                 clause.SubjectClass > SubjectClass::Unknown))
        clause.SubjectClass = row.nid;
      if (IsHumanGroupNoun(row)) word.PluralGender = 1;
      if (OwnedThingSubject(context_.Words(), call)) clause.SubjectClass = Nid::NonHuman;
    } else {
      if (clause.SubjectClass <= SubjectClass::Unknown || row.nid > clause.SubjectClass)
        clause.SubjectClass = row.nid;
      makePlural();
    }
  }
  if (clause.FirstNounClass == Nid::None) clause.FirstNounClass = row.nid;
}

void WordTranslator::CommonTail(WordCall& call) {
  ClauseContext& clause = context_.Clause;
  WordContext& word = context_.Word;
  std::string& tamil = call.WorkingTamil;

  const std::string key = DictionaryKey(call.s1);
  call.LookAheadRow = FirstRowFrom(rows_, dictionary_, LookupTable::Word, LookupColumn::Eword, key);
  if (!call.LookAheadRow) {
    call.LookAheadRow = FirstRowFrom(rows_, dictionary_, LookupTable::Word, LookupColumn::Altword, key);
    if (call.LookAheadRow) {
      call.FoundByAltword = true;
    } else {
      call.FoundByAltword = false;
      call.LookAheadRow = FirstRowFrom(rows_, dictionary_, LookupTable::User, LookupColumn::Eword, key);
    }
  }
  RowCodes tail;
  if (call.LookAheadRow) {
    const WordRecord& row = call.WorkingRow;
    tail = {row.vid, row.nid, row.evid, row.pid, row.oid, true};
  }
  call.TailRow = tail;

  if (call.FoundByAltword && !call.CountedUnit &&
      (ReadCodes(call.LookAheadRow).vid <= Vid::None || call.FromHeldWord)) {
    tamil = JoinSuffix(context_, tamil, kKall.str(), 1);
    if (call.part == Constituent::Subject) word.PluralMarked = 2;
  }

  if (call.HasNext()) {
    const RowCodes& next = call.NextRow;
    auto copula = [&] {
      // A relative clause keeps its copula, which becomes the participle (விமானியாக இருக்கும்).
      const bool relative = context_.Flags.RelativeClause != 0;
      // A command says its "be" (be a good boy: நல்ல பையனாக இரு), which the noun takes -ஆக before.
      const bool commandBe = context_.Words().Is(DictionaryKey(call.Sufstr), WordClass::BaseCopula) &&
                             clause.SubjectClass == Nid::Second && context_.Options.OSPCmd == 0 &&
                             clause.Mood == Mood::Statement;
      if (clause.TenseCode == TenseCode::Present && next.vid == Vid::Copula && !relative && !commandBe) {
        if (clause.Mood > Mood::Statement) tamil = JoinSuffix(context_, tamil, kAa.str(), 2);
        word.LookupMode = true;
      } else if (commandBe) {
        // The noun's own ending (தெருவாக, பையனாக), not a vowel merged into its last.
        tamil = JoinSuffix(context_, tamil, kAaka.str(), 1);
      } else if (next.vid == Vid::Copula && call.TailRow.vid <= Vid::None) {
        // A verb's form takes no -ஆக: an infinitive made an adverb (இருக்காக, செய்யாக) is no word.
        tamil = Concat(tamil, kAaka.str());
      }
    };
    // An object pronoun keeps its object case across an adverb that stands between it and the
    // verb ("meet you tomorrow": உன்னை நாளை, not the genitive உன்).
    // "you" and "it" are objects only in a statement whose subject is another person ("are you
    // there?" keeps நீ, "it is late" அது).
    const Lexicon& lexicon = context_.Words();
    const bool subjectToo = lexicon.Is(call.s1, WordClass::SubjectPronoun);
    const bool objectForm =
        lexicon.Is(call.s1, WordClass::ObjectPronoun) &&
        (!subjectToo || (clause.Mood == Mood::Statement && clause.SubjectClass != call.WorkingRow.nid));
    // So does a noun after the subject when the clause's own verb has an object ("climbed the
    // hill slowly": குன்றை மெதுவாக).
    const bool objectNoun = clause.VerbWithObject && !subjectToo;
    const bool adverbBeforeVerb = call.part != Constituent::Subject && (objectForm || objectNoun) &&
                                  next.vid == Vid::None && next.nid == Nid::None && next.pid == Pid::None &&
                                  next.oid == Oid::Adverb;
    if ((tail.nid >= Nid::FirstSingular && tail.nid <= Nid::NonHuman && tail.evid < Evid::Unclassified) ||
        clause.CaseContext == CaseContext::Pending) {
      if ((call.part != Constituent::Subject || ObjectInQuestionedSubject(call)) &&
          ((next.vid > Vid::None && next.vid != Vid::Copula) || adverbBeforeVerb)) {
        if (word.AndCase) {
          word.AndCase = false;
        } else if (clause.ReflexiveObject || !context_.Words().Is(call.s1, WordClass::Reflexive)) {
          if (clause.CaseContext == CaseContext::None) {
            // "everybody" as an object takes the case and keeps its clitic after it: அனைவரையும்.
            const bool everyone = tamil == kAnaivar.view() || tamil == kOvvoruvar.view();
            // The question word stays bare as an object (என்ன சொன்னாய்?); என்னவை is no Tamil word.
            const bool questionWhat = call.s1 == "what";
            if ((call.WorkingRow.oid != Oid::Adjective || everyone) && !questionWhat && !call.CountedUnit) {
              tamil = JoinSuffix(context_, tamil, kAi.str(),
                                 call.WorkingRow.tense == RowTense::NumberWord ? kObjectNumeral : tail.evid);
              if (everyone) tamil = Concat(tamil, kUm.str());
            }
          } else if (clause.CaseContext == CaseContext::Joined) {
            clause.CaseContext = CaseContext::Pending;
          } else if (clause.CaseContext == CaseContext::Pending) {
            if (LastLetters(tamil, 3) != kKonnttee.view() && tail.pid < Pid::Preposition)
              tamil = JoinSuffix(context_, tamil, kAi.str(), 2);
            clause.CaseContext = CaseContext::None;
          }
        }
      }
      copula();
    } else if (tail.vid > Vid::None && next.vid > Vid::None) {
      copula();
      if (next.vid != Vid::Copula && LastLetters(tamil, 3) != kKonnttee.view() && tamil != kPoola.view()) {
        const std::string last = LastLetters(tamil, 1);
        const std::string secondLast = LastLetters(WithoutLastLetters(tamil, 1), 1);
        if (GetVowelIdx(secondLast) == 1 && last == kTu.view())
          tamil = JoinSuffix(context_, tamil, kAi.str(), 2);
      }
    } else if (tail.vid <= Vid::None && next.vid == Vid::Copula && tail.oid == Oid::Adjective) {
      tamil = Concat(tamil, kAaka.str());
    }
    if (tail.nid > Nid::None && call.s1 != "all") word.AndCase = false;
  }

  if (call.s1 == "and") word.AndCase = true;
  // A plural person noun speaks for the verb's agreement only as its subject: "the teacher reads
  // to the children" agrees with the teacher (படிக்கிறார்), not with the children.
  const bool pluralPersons = call.WorkingRow.nid == Nid::Plural && call.WorkingRow.evid == Evid::HumanPlural;
  if (call.s1 == "they" || (pluralPersons && call.part == Constituent::Subject)) word.TheySeen = true;
}

void WordTranslator::AppendRecord(WordCall& call) {
  if (call.WorkingTamil.empty() || call.ToStore) return;
  const WordRecord& row = call.WorkingRow;
  WordRecord& record = context_.CurrentRecord;
  record = WordRecord{row.eword, call.WorkingTamil, row.vid,   row.nid,    row.evid,
                      row.pid,   row.oid,           row.tense, row.altword};
  if (context_.Word.CaseSuffixFlag == -1) {
    record.nid = Nid::CaseMarked;
    context_.Word.CaseSuffixFlag = 0;
  }
  context_.WordRecords.Append(record);
}

void WordTranslator::FinishResult(WordCall& call) {
  ClauseContext& clause = context_.Clause;
  call.result = call.WorkingTamil;
  // A leading "no" before its "and": the subject's class is its noun's, and the "and" no list's.
  if (PhraseMarkOfLookedUp(call.s1) == PhraseMark::NotAny &&
      context_.Words().Is(call.Sufstr, WordClass::AdditiveCoordinator)) {
    clause.SubjectClass = SubjectClass::Unknown;
    context_.Word.SubjectAnd = false;
  }
  if (context_.Words().Is(call.s1, WordClass::Negative)) clause.SubjectClass = SubjectClass::Nobody;
  if (clause.SubjectClass == Nid::NonHuman) clause.WhatQuestion = false;
}

}  // namespace orunel
