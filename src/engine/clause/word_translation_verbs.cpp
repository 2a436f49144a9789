// Word translation: the verb phase. Finds the verb's root and class, normalises the clause's
// tense code into the generator's codes, handles coordination, and chooses between a finite
// verb, an imperative, an infinitive, a participle and a verbal noun.
#include <algorithm>

#include "dictionary/verb_lookups.h"
#include "dictionary/word_lookups.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/marks.h"
#include "engine/clause/tam_words.h"
#include "engine/clause/verb_lists.h"
#include "engine/clause/word_call.h"
#include "engine/clause/word_translation.h"
#include "morphology/participles.h"
#include "morphology/suffix_join.h"
#include "morphology/verb_generator.h"
#include "platform/byte_text.h"
#include "tamil/tam_table_word.h"
#include "tamil/tamil_text.h"

namespace orunel {

using namespace tam_words;

namespace {

// The Tamil this file writes.
constexpr TamTableWord kAtillai{220, 70, 153, 172, 244};  // அதில்லை
constexpr TamTableWord kIru{222, 188};                    // இரு
constexpr TamTableWord kKol{170, 232, 163, 156};          // கொள்
constexpr TamTableWord kAtaal{220, 238, 163, 153};        // அதால்
constexpr TamTableWord kKal{232, 156};                    // கள்
// The negative imperative's endings after the infinitive's a lengthened to aa (vara -> varaatee).
constexpr TamTableWord kAaTee{163, 171, 238};                              // ாதே
constexpr TamTableWord kAaTiirkal{163, 98, 152, 232, 156};                 // ாதீர்கள்
constexpr TamTableWord kBlankPoruttttu{32, 170, 240, 163, 188, 134, 180};  // " பொருட்டு"
constexpr TamTableWord kPati{240, 174};                                    // படி
constexpr TamTableWord kVidu{77, 180};                                     // விடு
constexpr TamTableWord kIrukkum{222, 188, 130, 176, 139};                  // இருக்கும்
constexpr TamTableWord kTal{238, 153};                                     // தல்
constexpr TamTableWord kVatu{245, 182};                                    // வது

}  // namespace

std::string WordTranslator::Generate(WordCall& call, int tense, int person, int cnt, int gender, int conti,
                                     int perfect, int voice) {
  VerbGenerator generator(dictionary_, context_.Flags);
  VerbArgs args{tense,   person, cnt,   gender, call.Transitive, call.SPTrans, conti,
                perfect, voice,  false, false};
  std::string form = Tamilverb(generator, call.root, args);
  // The class arguments are the verb's own working values: the generator's rewrites stay.
  call.Transitive = args.Transitive;
  call.SPTrans = args.SPTrans;
  return form;
}

std::string WordTranslator::GenerateFinite(WordCall& call) {
  VerbGenerator generator(dictionary_, context_.Flags);
  VerbArgs args{context_.Clause.TenseCode,
                call.Person,
                call.Cnt,
                call.Gender,
                call.Transitive,
                call.SPTrans,
                call.Conti,
                call.Perfect,
                call.Voice,
                false,
                false};
  std::string form = Tamilverb(generator, call.root, args);
  // The tense is the clause's own field: a rewrite by the generator holds for the next words.
  context_.Clause.TenseCode = args.Tense;
  call.Person = args.Person;
  call.Cnt = args.Cnt;
  call.Gender = args.Gender;
  call.Transitive = args.Transitive;
  call.SPTrans = args.SPTrans;
  return form;
}

// The future stem: the third person masculine future without its ending, closed by the dead
// consonant of its tense marker (ceyvaan -> ceyv).
std::string WordTranslator::FutureStem(WordCall& call) {
  std::string future = Generate(call, VerbTense::Future, 3, 1, VerbGender::Masculine, 0, 0, 0);
  const std::string secondLast = LastLetters(WithoutLastLetters(future, 1), 1);
  const std::string code = LetterToCode(secondLast);
  std::string dead = code.size() >= 3 ? CodeToLetter("T" + code.substr(1, 2) + "00") : "";
  if (dead == kInvalidLetterCode) dead.clear();
  return WithoutLastLetters(future, 2) + dead;
}

// A negated simple present: the copula is illai ("is not at home" is not "was not"), any other
// verb the habitual verbal noun with illai (saappidu-vatillai). The generator's write-backs of
// the finite form stay as they were.
std::string WordTranslator::PresentNegative(WordCall& call) {
  if (call.root == kIru.view()) return kIllai.str();
  // Generate rewrites only the class arguments, so only they are put back.
  const int transitive = call.Transitive, spTrans = call.SPTrans;
  std::string form = Concat(FutureStem(call), kAtillai.str());
  call.Transitive = transitive;
  call.SPTrans = spTrans;
  return form;
}

void WordTranslator::FindVerbSource(WordCall& call) {
  if (call.verbWordId <= 0) {
    const std::optional<WordRow> row =
        FirstRowFrom(rows_, dictionary_, LookupTable::Word, LookupColumn::Eword, DictionaryKey(call.s1));
    if (row && row->vid.value_or(Vid::None) == Vid::Copula) call.root = row->tword.value_or("");
    return;
  }
  const std::optional<VerbRow> verb = FirstVerbRow(dictionary_, call.verbWordId);
  // A row without a root holds only the verb's case frame; its forms are stored stems.
  if (!verb || verb->tword.empty()) {
    BuildStoredStemForm(call);
    return;
  }
  call.root = verb->tword;
  // A verb that has a person do something takes the root of that frame, of the strong class:
  // made him wait: வைத்தான், let him go: விடு.
  const VerbTraits::Complement personVerb = context_.Clause.PersonVerb;
  if (call.part == Constituent::VerbGroup &&
      (personVerb == VerbTraits::Complement::Causative || personVerb == VerbTraits::Complement::Let) &&
      context_.Words().TraitsOf(call.verbWordId).complement == personVerb) {
    call.root = context_.Clause.PersonVerb == VerbTraits::Complement::Let ? kVidu.str() : kVai.str();
    call.Transitive = 1;
    call.SPTrans = 0;
    return;
  }
  // Without an object a verb of two uses takes the weak root of its intransitive one (மழை
  // நின்றது, கண்ணாடி உடைந்தது), where the lexicon gives one.
  if (call.part == Constituent::VerbGroup && context_.Clause.ObjectlessVerb) {
    std::string intransitive = context_.Words().TraitsOf(call.verbWordId).intransitive;
    if (!intransitive.empty()) {
      call.root = std::move(intransitive);
      call.Transitive = VerbClass::Weak;
      call.SPTrans = 0;
      return;
    }
  }
  const int format = verb->NoOfformat;
  if (format == 2 || format == 3) {
    call.Transitive = format == 2 || context_.Word.PrevWasNoun ? 1 : 0;
    call.SPTrans = verb->Intrans;
  } else if (format == 1) {
    call.SPTrans = verb->trans;
  }
}

// A verb whose object is a reflexive takes its -க்கொள் form (தன்னைக் காயப்படுத்திக்கொண்டான்): its
// verbal participle with கொள், which the generator conjugates as the auxiliary it ends in.
void WordTranslator::TakeReflexiveForm(WordCall& call) {
  if (!context_.Clause.ReflexiveObject || call.part != Constituent::VerbGroup || call.StoredStemPath ||
      call.root.empty())
    return;
  VerbGenerator generator(dictionary_, context_.Flags);
  int transitive = call.Transitive, spTrans = call.SPTrans;
  std::string root = call.root;
  call.root = Concat(ContiPreFix(generator, root, transitive, spTrans), kKol.str());
  call.Transitive = VerbClass::Weak;
  call.SPTrans = 0;
}

bool WordTranslator::FirstPersonWillIsFuture(int person) const {
  const ClauseContext& clause = context_.Clause;
  return person == 1 && clause.Mood == Mood::Statement && clause.ModalKind == ModalKind::None &&
         !clause.MayModal;
}

void WordTranslator::NormaliseVerbSetting(WordCall& call) {
  ClauseContext& clause = context_.Clause;
  int& tense = clause.TenseCode;
  if (call.vTense == "verb") {
    if (tense > TenseCode::PassiveOffset) {
      tense -= TenseCode::PassiveOffset;
      call.Voice = 1;
    }
    if (tense >= TenseCode::Continuous && tense <= TenseCode::ContinuousModal2) {
      tense -= 4;
      call.Conti = 1;
    } else if (tense >= TenseCode::Perfect && tense <= TenseCode::PerfectModal2) {
      tense -= 8;
      call.Perfect = 1;
    } else if (tense >= TenseCode::PerfectContinuous && tense <= TenseCode::PerfectContinuousModal2) {
      tense -= 12;
      call.Perfect = 1;
      call.Conti = 1;
    }
  }
  // The field now holds the generator's Tense (present, past, and the two modal codes as future
  // and permissive). With a modal auxiliary, the second and third person swap the future and the
  // permissive.
  if (call.Person != 1 && clause.ModalKind == ModalKind::None && !clause.MayModal) {
    if (tense == VerbTense::Future)
      tense = VerbTense::Permissive;
    else if (tense == VerbTense::Permissive)
      tense = VerbTense::Future;
  }
  if (FirstPersonWillIsFuture(call.Person) && tense == VerbTense::Permissive) tense = VerbTense::Future;
  const bool negated = clause.Negation == Negation::NegatedClause;
  const bool presentCopula = tense == VerbTense::Present;
  call.PresentNegation = negated && tense == VerbTense::Present && call.Conti == 0 && call.Perfect == 0 &&
                         call.Voice == 0 && clause.ModalKind == ModalKind::None && !clause.MayModal &&
                         context_.Flags.ConditionalClause == 0 &&
                         !context_.Words().TraitsOf(call.verbWordId).stative;
  if (negated)
    tense = tense < VerbTense::Future || call.Voice == 1 ? VerbTense::Negative : VerbTense::NegativeFuture;
  // The second modal code of the second kind is the obligation of the past ("had to").
  if (clause.ModalKind == ModalKind::Kind2)
    tense = tense == VerbTense::Permissive ? VerbTense::PastObligative : VerbTense::Obligative;
  if (clause.ModalKind == ModalKind::Waived) tense = VerbTense::WaivedObligative;
  // A copula form moves present and past on to the abilitative codes; negated, the present is
  // the inability of now (வர முடியாது), the past that of then (வர முடியவில்லை).
  if (clause.ModalKind == ModalKind::CopulaForm) tense += 5;
  if (clause.ModalKind == ModalKind::CopulaForm && negated)
    tense = presentCopula ? VerbTense::PresentNegativeAbilitative : VerbTense::NegativeAbilitative;
  if (clause.ModalKind == ModalKind::Kind2 && negated) tense = VerbTense::Prohibitive;
}

void WordTranslator::ChooseFormKind(WordCall& call) {
  auto testSeries = [&] {
    const std::optional<WordRow>& row = call.LookAheadRow;
    if (!row) return;
    const RowCodes codes = ReadCodes(row);
    auto notListed = [&] {
      std::string id = row->wordid.AsText();
      return id.empty() || !ResVerb(dictionary_, id);
    };
    if (codes.nid > Nid::None) {
      call.VerbFormKind = 1;
    } else if (call.Sufstr == "while") {
      call.VerbFormKind = 2;
      if (notListed()) call.NextNotListed = true;
    } else if (codes.pid > Pid::None) {
      call.VerbFormKind = 2;
    } else if (codes.vid > Vid::None && codes.vid != Vid::Copula) {
      call.VerbFormKind = 2;
      if (notListed()) call.NextNotListed = true;
    }
  };

  ClauseContext& clause = context_.Clause;
  if (clause.VerbsReadAsThings && call.part == Constituent::VerbGroup && call.HasNext() &&
      !call.StoredStemPath) {
    ReadVerbAsThing(call);
    call.VerbFormKind = -1;  // finished
    return;
  }
  if (call.NextRow.vid == Vid::None && clause.TenseCode == VerbTense::Permissive && !call.StoredStemPath) {
    if (call.HasNext()) testSeries();
    if (call.VerbFormKind == 0) {
      call.WorkingTamil = GenerateFinite(call);
      call.VerbFormKind = -1;  // finished
      return;
    }
  }
  if (call.HasNext()) {
    testSeries();
  } else if (call.part != Constituent::Rest && (call.part == Constituent::Subject ||
                                                (call.WrdPos == 1 && clause.TenseCode == TenseCode::None))) {
    // A verb closing the subject is a verbal noun, and the subject becomes a thing.
    call.VerbFormKind = 2;
    clause.SubjectClass = Nid::NonHuman;
  }
}

// A verb before the clause's own in a group no rule reads (ReadGroupByOneVerb) is a thing: its
// noun sense where the dictionary has one (cut: வெட்டு, cuts: வெட்டுகள்), else its verbal noun
// (இழுப்பது).
void WordTranslator::ReadVerbAsThing(WordCall& call) {
  const std::string key = DictionaryKey(call.s1);
  std::optional<WordRow> noun;
  bool plural = false;
  for (const WordRow& row : AmbigueRows(dictionary_, key))
    if (row.vid.value_or(Vid::None) == Vid::None && row.nid.value_or(Nid::None) > Nid::None) {
      noun = row;
      plural = LowerAscii(row.eword.value_or("")) != LowerAscii(key);
      break;
    }
  if (noun && !noun->tword.value_or("").empty()) {
    call.WorkingTamil = plural ? Concat(*noun->tword, kKal.str()) : *noun->tword;
  } else {
    call.WorkingTamil = Concat(FutureStem(call), kAtu.str());
  }
  call.WorkingRow.vid = Vid::None;
  call.WorkingRow.nid = Nid::NonHuman;
}

bool WordTranslator::TranslateVerb(WordCall& call) {
  FindVerbSource(call);
  TakeReflexiveForm(call);
  ClauseContext& clause = context_.Clause;
  const UserOptions& options = context_.Options;

  SavedVerbSetting& saved = context_.Word.SavedVerb;
  if (clause.RightConjunct && saved.ForbidsRight) clause.Negation = Negation::NegatedClause;
  // A second-person simple present is an imperative unless the preferences say otherwise. A clause
  // that a condition opened commands nothing, nor one that a time, a cause or a concession opened
  // and that stands alone (when you come: வரும்போது); joined by "and" to a command, its verb is the
  // command's participle (when you come and sit: வந்து உட்கார்).
  const ClauseFlags& flags = context_.Flags;
  const bool opened = (flags.WhenClause != 0 || flags.CauseClause != 0 || flags.ConcessionClause != 0) &&
                      clause.ConnectorWord != "and" && !clause.RightConjunct;
  // A relative clause describes its noun: its verb is the participle, never a command.
  const bool relative = flags.RelativeClause != 0;
  // A tensed copula ("you are right") states: the command says "be" (be quiet).
  const WordClassEntry* be = context_.Words().Entry(call.s1, WordClass::Copula);
  const bool tensedBe = be && !be->tense.empty();
  const bool command = options.OSPCmd == 0 && call.Person == 2 && !tensedBe &&
                       clause.TenseCode == TenseCode::Present && clause.Mood == Mood::Statement &&
                       clause.LeadingWhCount == 0 && flags.ConditionalClause == 0 && !opened && !relative;
  const bool imperative = command && !call.StoredStemPath;
  // "Sit and wait": the left verb of a command is the participle (உட்கார்ந்து காத்திரு); "Don't sit
  // and wait" forbids the whole, so the right verb takes the prohibition.
  const bool leftOfCommand = imperative && clause.ConnectorWord == "and";
  const bool forbidsRight = leftOfCommand && clause.Negation == Negation::NegatedClause;
  // A verb of stored stems forbids from its stored infinitive (விழாதே); its other commands are
  // stored forms.
  if (command && call.StoredStemPath && clause.Negation == Negation::NegatedClause &&
      clause.ConnectorWord != "and" && !call.StoredInfinitive.empty()) {
    call.WorkingTamil = call.StoredInfinitive + (call.Cnt > 1 ? kAaTiirkal.str() : kAaTee.str());
    return true;
  }
  if (imperative && !leftOfCommand) {
    if (clause.Negation == Negation::NegatedClause) {
      // "Don't V" forbids: V-aatee (polite V-aatiirkal); -kkuutaatu stays with must not.
      call.WorkingTamil = Generate(call, VerbTense::Infinitive, 0, 0, 0, 0, 0, 0) +
                          (call.Cnt > 1 ? kAaTiirkal.str() : kAaTee.str());
    } else {
      VerbGenerator generator(dictionary_, context_.Flags);
      const std::string root = call.root;
      call.WorkingTamil = GetComm(generator, call.root, ImperativeArgs{0, 0, 0, 0, call.Cnt - 1});
      // A root the polite plural has no form of (வா, போ) is not lost: it keeps its plain form.
      if (call.WorkingTamil.empty() && call.Cnt > 1) {
        call.root = root;
        call.WorkingTamil = GetComm(generator, call.root);
      }
    }
    return true;
  }

  NormaliseVerbSetting(call);

  if (clause.RightConjunct) {
    clause.Mood = saved.Mood;
    // The right clause keeps its own negation ("I was busy and did not see the time").
    const bool ownNegation = clause.Negation == Negation::NegatedClause && clause.TenseCode < 0;
    if (!ownNegation) clause.TenseCode = saved.TenseCode;
    call.Person = saved.Person;
    call.Cnt = saved.Cnt;
    call.Gender = saved.Gender;
    call.Conti = saved.Conti;
    call.Perfect = saved.Perfect;
    call.Voice = saved.Voice;
  }
  if (clause.ConnectorWord == "and" || clause.ConnectorWord == "or") {
    saved = SavedVerbSetting{call.root,    clause.TenseCode, call.Person,  call.Cnt,
                             call.Gender,  call.Transitive,  call.SPTrans, call.Conti,
                             call.Perfect, call.Voice,       clause.Mood,  forbidsRight};
  }
  if (clause.ConnectorWord == "and") {
    // The left verb becomes the verbal participle; the right verb carries tense and person.
    clause.Mood = Mood::Statement;
    // A verb of stored stems has its participle stored (விழுந்து): the generator would take the
    // stored infinitive for a root (விழந்து).
    if (call.StoredStemPath && !call.StoredParticiple.empty()) {
      call.WorkingTamil = call.StoredParticiple;
      return false;
    }
    VerbGenerator generator(dictionary_, context_.Flags);
    call.WorkingTamil = ContiPreFix(generator, call.root, call.Transitive, call.SPTrans);
    return false;
  }

  ChooseFormKind(call);
  if (call.VerbFormKind != -1) BuildForm(call);
  return true;
}

void WordTranslator::BuildForm(WordCall& call) {
  ClauseContext& clause = context_.Clause;
  const UserOptions& options = context_.Options;
  const bool stored = call.StoredStemPath;
  const bool ingRow = call.WorkingRow.vid == Vid::PresentParticiple;
  std::string& result = call.WorkingTamil;
  const std::string atu = kAtu.str();
  const std::string vatu = kVatu.str();
  const std::string ataal = kAtaal.str();

  if (call.VerbFormKind == 0) {
    if (stored) return;
    if (call.part == Constituent::VerbGroup) {
      const bool relative = context_.Flags.RelativeClause != 0;
      const ParticipialNoun participial = context_.Flags.Participial;
      const int transitive = call.Transitive, spTrans = call.SPTrans;
      result = GenerateFinite(call);
      if (call.PresentNegation && relative) {
        // A relative clause's "does not eat" is the negative participle (சாப்பிடாத), as its
        // "did not" is: the generator reads the flag again.
        call.Transitive = transitive;
        call.SPTrans = spTrans;
        context_.Flags.RelativeClause = -1;
        context_.Flags.Participial = participial;
        result = Generate(call, VerbTense::Negative, 3, 1, VerbGender::Masculine, 0, 0, 0);
      } else if (call.PresentNegation) {
        result = PresentNegative(call);
      }
    } else if (call.part == Constituent::Rest && clause.RequestedAction && !clause.DroppedNot) {
      // The action asked for: the future relative participle with படி (மூடும்படி).
      result = Generate(call, VerbTense::Future, 3, 1, VerbGender::Neuter, 0, 0, 0) + kPati.str();
    } else if (call.part == Constituent::Rest && clause.LeadingWhCount > 0 && clause.VerbGroupCount == 0 &&
               !stored && !clause.DroppedNot) {
      // A question word with only an infinitive (how to swim, what to do) asks for the action as a
      // thing: the verbal noun (எப்படி நீந்துவது, என்ன செய்வது).
      result = Concat(FutureStem(call), atu);
    } else if (call.part == Constituent::Rest && clause.InOrderTo) {
      result = Generate(call, VerbTense::Future, 3, 1, VerbGender::Neuter, 0, 0, 0) + kBlankPoruttttu.str();
    } else if (call.part == Constituent::Rest) {
      int tense = clause.DroppedNot   ? VerbTense::NegativeInfinitive
                  : options.OInf == 0 ? VerbTense::Infinitive
                                      : VerbTense::Purposive;
      result =
          Generate(call, tense, call.Person, call.Cnt, call.Gender, call.Conti, call.Perfect, call.Voice);
    } else if (context_.Flags.WhenClause != 0) {
      // A time clause without a subject (when crossing the street): its verb takes போது.
      result = Generate(call, VerbTense::Future, 3, 1, VerbGender::Neuter, 0, 0, 0);
    } else {
      // A verb in the subject names the action (talking sweet: பேசுவது): the verbal noun, with no
      // ஆல் of a cause the English does not have.
      result = Concat(FutureStem(call), atu);
    }
    return;
  }

  if (call.VerbFormKind == 1) {
    if (stored) {
      result = Concat(call.root, kUm.str());
      return;
    }
    std::string y0, y1;
    if (ingRow) {
      y0 = Generate(call, VerbTense::Future, 3, 1, VerbGender::Neuter, 0, 0, 0);
      y1 = call.NextNotListed ? Generate(call, VerbTense::Future, 3, 1, VerbGender::Neuter, 1, 0, 0) : y0;
    } else {
      y0 = y1 = WithoutLastLetters(Generate(call, VerbTense::Past, 3, 1, VerbGender::Neuter, 0, 0, 0), 1);
    }
    const std::string key = DictionaryKey(call.s1);
    const int senses =
        ingRow ? CountAmbigueByEwordWithOid(dictionary_, key) : CountAmbigueByEword(dictionary_, key);
    if (senses < 1) {
      result = y0;
      return;
    }
    const std::optional<WordRow> sense =
        FirstRowFrom(rows_, dictionary_, LookupTable::Ambigue, LookupColumn::Eword, key);
    result = sense ? sense->tword.value_or("") : "";
    if (LastLetters(result, 2) == kTal.view()) result = y1;
    return;
  }

  // Kind 2: verbal noun or adverbial form.
  std::string base;
  if (stored)
    base = result;
  else if (ingRow)
    base = FutureStem(call);
  else
    base = WithoutLastLetters(Generate(call, VerbTense::Past, 3, 1, VerbGender::Neuter, 0, 0, 0), 1);
  // A verb of stored stems makes its verbal noun on the present stem (தேவைப்படுவது); the root may be
  // its infinitive by the clause's tense.
  auto verbalNoun = [&] {
    if (!stored) return Concat(base, atu);
    return Concat(call.StoredPresentStem.empty() ? call.root : call.StoredPresentStem, vatu);
  };

  if (call.part == Constituent::Subject) {
    result = verbalNoun();
  } else if (((call.part == Constituent::Rest || call.part == Constituent::VerbGroup) &&
              call.Sufstr == "by") ||
             call.NextNotListed) {
    if (!ingRow && !stored && call.NextNotListed && call.Sufstr != "while" && call.Sufstr != "by") {
      // A verb form before another verb that the English does not make continuous: the two
      // actions in turn (பிடித்துத் திறக்க), not a -கொண்டே form of a while it does not have.
      VerbGenerator generator(dictionary_, context_.Flags);
      result = ContiPreFix(generator, call.root, call.Transitive, call.SPTrans);
      call.NextNotListed = false;
      return;
    }
    std::string continuous = Generate(call, VerbTense::Present, 3, 1, VerbGender::Masculine, 1, 0, 0);
    const std::string firstWord = continuous.substr(0, continuous.find(' '));
    result = Concat(firstWord, call.Sufstr == "while" ? kIrukkum.str() : kEe.str());
    // The "by" or the verb after it has been rendered with this word.
    if (!call.NextNotListed) context_.Word.LookupMode = true;
    call.NextNotListed = false;
  } else if ((call.part == Constituent::Rest || call.part == Constituent::VerbGroup) &&
             (call.HasNext() || clause.ImperativeCheck == 1)) {
    result = verbalNoun();
  } else if (clause.TenseCode == TenseCode::None) {
    // A verb no rule gave a tense (French cooking, a casual meeting) names the action: the
    // verbal noun, with no ஆல் of a cause the English does not have, also where the group holds
    // a clause of its own.
    result = verbalNoun();
  } else {
    result = Concat(base, ataal);
  }
}

}  // namespace orunel
