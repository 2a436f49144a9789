// The rendering rule preposition_endings: a preposition, the genitive "of" and the possessive s
// become the case ending of the word before them or a postposition after it; a preposition with no
// word to take its ending says its adverb or its postposition alone.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "dictionary/word_codes.h"
#include "engine/clause/adverb_prepositions.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/marks.h"
#include "engine/clause/renderer.h"
#include "engine/clause/rendering.h"
#include "engine/clause/tam_words.h"
#include "engine/clause/word_call.h"
#include "morphology/case_suffix.h"
#include "morphology/letter_parts.h"
#include "morphology/suffix_join.h"
#include "morphology/verb_letters.h"
#include "platform/byte_text.h"
#include "tamil/letter_codes.h"
#include "tamil/tamil_text.h"

namespace orunel::rendering {

using namespace tam_words;

namespace {

// The ending the preposition gives a noun of this class (its evid; a verb counts as a place).
std::string EndingFor(const PrepositionEnding& ending, int nounClass, bool instrumentalVerb) {
  if (instrumentalVerb && ending.instrument) return *ending.instrument;
  const std::optional<std::string>* own = nounClass == Evid::HumanSingular ? &ending.person
                                          : nounClass == Evid::HumanPlural ? &ending.living
                                          : nounClass == Evid::Place       ? &ending.thing
                                                                           : nullptr;
  if (own && own->has_value() && !(*own)->empty()) return **own;
  return ending.ending.value_or("");
}

// English prepositions whose record disappears once the previous word has taken the ending.
bool IsRemovedPreposition(const Lexicon& lexicon, const std::string& word) {
  const PrepositionEnding* ending = lexicon.EndingOf(DictionaryKey(word));
  return ending && ending->replaces;
}

// Plural pronouns carry the class of a plural (evid 1), which would give "by" the locative i l;
// as agents they take aa l like a singular person: a va rr rraa l, nda m maa l, a va r ka llaa l.
bool IsPluralAgentPronoun(const std::string& word) {
  return word == kAvai.view() || word == kIvai.view() || word == kEvai.view() || word == kNaam.view() ||
         word == kNaangkall.view() || word == kNiingkall.view() || word == kAvarkall.view() ||
         word == kIvarkall.view();
}

// A stored form of அது on its stem அதன்- (அதனுடன், அதனின், அதனிடம்).
bool OnAtanStem(std::string form) {
  std::vector<std::string> letters = SplitLetters(form);
  std::string na = kAtana.str();
  const std::vector<std::string> stem = SplitLetters(na);
  return letters.size() > 2 && letters[0] == stem[0] && letters[1] == stem[1] &&
         PartsOf(letters[2]).cc == PartsOf(stem[2]).cc;
}

// A demonstrative left without its noun stands for the thing itself, whose genitive is its stem
// (of this: இதன், never இந்தவின்); nothing for any other word.
std::optional<std::string> DemonstrativeGenitive(const std::string& tword) {
  if (tword == kIndta.view()) return TamTableWord{222, 238, 161}.str();  // இதன்
  if (tword == kAndta.view()) return TamTableWord{220, 238, 161}.str();  // அதன்
  if (tword == kEndta.view()) return TamTableWord{226, 238, 161}.str();  // எதன்
  return std::nullopt;
}

// Deletes one record; a list holding only its spare stays as it is.
void RemoveWordRecord(WordRecordList& records, int index) {
  if (records.Size() > 1) records.Remove(index);
}

// A Tamil word that opens with a vowel letter (an ending: இன், இல், ஆல், உக்கு).
bool StartsWithVowel(std::string word) {
  const std::vector<std::string> letters = SplitLetters(word);
  if (letters.empty()) return false;
  const std::string kind = PartsOf(letters.front()).cls;
  return kind == "U" || kind == "u";
}

// An adjective left without its noun becomes a noun in -அது and takes the ending as அது does:
// சிறந்த + அதன் gives சிறந்ததன், ஏழையான + அதற்கு gives ஏழையானதற்கு, பழைய + அதைவிட gives
// பழையதைவிட (never சிறந்தவின், பழையவுக்கு). The longest head of the ending that அது has a stored
// form for is joined that way; the rest (விட, அருகில்) follows as it stands.
std::string AttachToBareAdjective(TranslationContext& context, const std::string& adjective,
                                  const std::string& ending, int joinClass) {
  // An adjective in -ஆன takes the ending on -ஆனது itself (சரியானதுடன், never சரியானதனுடன்).
  const bool inAana =
      adjective.size() >= kAana.view().size() &&
      adjective.compare(adjective.size() - kAana.view().size(), kAana.view().size(), kAana.view()) == 0;
  for (size_t length = ending.size(); length > 0; --length) {
    const std::string asAtu = ASsSufAlter(kAtu.str(), ending.substr(0, length));
    // (The instrumental stays on அதன்: சதுரமானதனால், because it became square.)
    if (inAana && OnAtanStem(asAtu) && ending.substr(0, length) != kAal.view()) break;
    if (!asAtu.empty())
      return adjective + asAtu.substr(kAtu.str().size() - kTu.str().size()) + ending.substr(length);
  }
  return JoinSuffix(context, adjective + kTu.str(), ending, joinClass);
}

}  // namespace

// The class the previous word gives a preposition or the possessive "s".
int Renderer::BaseClass(int i) {
  const WordRecord& previous = at(i - 1);
  int wordClass = previous.evid;
  if (previous.vid > Vid::None) wordClass = Evid::Place;
  if (previous.eword == "to" && context_.Clause.VerbPresent == VerbPresent::CopulaDropped)
    wordClass = Evid::Place;
  // The one given or shown to (show us the way, give them food) is a person, whose pronoun takes
  // the dative (எங்களுக்கு, அவர்களுக்கு): the class of a plural is for the verb's agreement.
  if (previous.oid == Oid::PersonalPronoun && CaseMarkOfLookedUp(at(i).eword) == CaseMark::To &&
      !context_.Words().Is(previous.eword, WordClass::Reflexive))
    wordClass = Evid::HumanSingular;
  return wordClass;
}

// An adjective left without its noun (a demonstrative becomes its pronoun further on).
bool Renderer::IsBareAdjective(int i) {
  std::string tword = at(i).tword;
  return at(i).oid == Oid::Adjective && GetVowelIdx(LastLetters(tword, 1)) == kVowelA &&
         !IsDemonstrativeAdjective(tword);
}

// A verb's infinitive or an adverb in -அ (வருந்த, கிட்டத்தட்ட) takes no case ending: it would
// join through -வ- (வருந்தவின், கிட்டத்தட்டவில்), which makes no word.
bool Renderer::TakesNoEnding(int i) {
  const WordRecord& record = at(i);
  return ((record.vid > Vid::None || record.oid == Oid::Adverb) &&
          GetVowelIdx(LastLetters(record.tword, 1)) == kVowelA) ||
         EndsInEeOrUm(record) || EndsInLocative(record);
}

// After an adverb in the locative a preposition's words stand as they are (வெளிநாட்டில் இருந்து
// வந்த: that came from abroad); only a lone case ending would have joined the adverb.
bool Renderer::KeepsItsPostposition(int i) {
  if (i == 0 || !EndsInLocative(at(i - 1))) return false;
  const std::vector<std::string> words = SplitAtBlanks(at(i).tword);
  return !words.empty() && !IsLoneCaseEnding(words.front());
}

// An adverb in the locative -இல் already says where or when (இறுதியில்: at the end of the day):
// a preposition's ending after it would stack on it (இறுதியிலில்), which makes no word.
bool Renderer::EndsInLocative(const WordRecord& record) const {
  return record.nid == Nid::None && record.oid == Oid::Adverb && record.vid == Vid::None &&
         LastLetters(record.tword, 1) == kIl.str().substr(1) &&
         VowelBeforeLastLetter(record.tword) == kVowelI;
}

// A word that is no noun and ends in the emphatic -ஏ or in -உம் (அங்கே, கீழே, ஒரே, வந்துகொண்டே;
// மிகவும், எப்போதும், எங்கும்) already says its place or its measure: a case ending would join
// through -வ- or after the clitic (அங்கேவில், மிகவுமில்), which makes no word.
// (மற்றும், "and", is left to the coordination below.)
// A noun or pronoun is left to the join, which puts its ending before the clitic (யாருக்கும்,
// எதைப் பற்றியும்) or through -ய- (கஃபேயில்).
bool Renderer::EndsInEeOrUm(const WordRecord& record) const {
  if (record.nid > Nid::None || record.oid == Oid::PersonalPronoun || record.tword == kMarrrrum.view())
    return false;
  const std::string last = LastLetters(record.tword, 1);
  return GetVowelIdx(last) == kVowelEe ||
         (last == kUm.str().substr(1) && VowelBeforeLastLetter(record.tword) == kVowelU);
}

// A passage held in brackets or quotes, translated on its own: no ending joins it.
bool Renderer::IsHeldPassage(int i) {
  const std::string& tword = at(i).tword;
  return !tword.empty() && (tword.back() == ')' || tword.back() == '"');
}

// False when the record before says nothing (a preposition whose noun took its own ending):
// an ending there would stand as a word of its own.
bool Renderer::AttachTo(int i, int wordClass) {
  if (IsBlank(i - 1) || TakesNoEnding(i - 1) || IsHeldPassage(i - 1)) return false;
  std::string toAlter = at(i - 1).tword;
  const bool bareAdjective = IsBareAdjective(i - 1);
  WordRecord preposition = at(i);
  std::string own = preposition.tword;
  const bool numberWord = at(i - 1).tense == RowTense::NumberWord;
  at(i - 1).tword =
      AttachPostposition(context_, toAlter, preposition, wordClass, own, numberWord, bareAdjective);
  preposition.tword = own;
  at(i) = preposition;
  if (context_.Word.CaseSuffixFlag != 0) {
    at(i - 1).nid = Nid::CaseMarked;
    context_.Word.CaseSuffixFlag = 0;
  }
  // A noun that took -ஆக (நிமிடங்களாக, ஆசிரியராக) is an adverbial form from here on; a pronoun's
  // is told by its English word instead.
  if (at(i - 1).oid != Oid::PersonalPronoun && EndsInAaka(at(i - 1).tword) && !EndsInAaka(toAlter))
    at(i - 1).nid = Nid::CaseMarked;
  return true;
}

// First pass. A record that moves into the current position after a removal is visited too.
void Renderer::AttachPrepositions() {
  int i = 0;
  while (i <= ub()) {
    // The genitive "of" (in) joined here is not joined a second time as a postposition below
    // (arisiyinin for arisiyin, "of rice").
    bool genitiveJoined = false;
    // A noun whose ending the preposition just before took takes no second ending from the next
    // ("of the mean of the population": மக்கள்தொகையின், never மக்கள்தொகையினின்); a postposition
    // of its own still follows (வீட்டுக்கு வரை).
    if (at(i).pid != Pid::Preposition) endingTaker_ = -1;
    const bool tookOneAlready = i > 0 && i - 1 == endingTaker_ && BeginsWithACaseEnding(at(i));
    if (at(i).tword == kIn.view() && tookOneAlready) {
      // Said by the ending the noun took.
    } else if (at(i).tword == kIn.view() && CountsFromItsGroup(i) &&
               RunRule(ClauseRule::CountFromGroup, [&] { TakeTheCountFromItsGroup(i); })) {
      genitiveJoined = true;
    } else if (at(i).tword == kIn.view()) {
      // An adjective that word order put between the noun and "of" never takes the genitive
      // (சிறந்தவின்): it goes after it, and the noun takes it.
      if (i >= 2 && at(i - 1).oid == Oid::Adjective && at(i - 1).nid == Nid::None &&
          at(i - 2).nid > Nid::None) {
        std::swap(at(i - 1), at(i));
        --i;
      }
      // An adjective left without its noun takes it as a noun in -அது (நல்லதின், never நல்லவின்).
      // A possessive is a genitive already (அவர்களின், never அவர்களினின்); a word emptied
      // before it (the possessive s that its noun took) takes nothing.
      if (i > 0 && !IsPossessive(context_.Words(), at(i - 1).eword) && !IsBlank(i - 1) &&
          !TakesNoEnding(i - 1))
        at(i - 1).tword =
            IsBareAdjective(i - 1) ? JoinSuffix(context_, at(i - 1).tword + kTu.str(), kIn.str(), 1)
            : DemonstrativeGenitive(at(i - 1).tword) ? *DemonstrativeGenitive(at(i - 1).tword)
                                                     : JoinSuffix(context_, at(i - 1).tword, kIn.str(), 1);
      at(i).tword.clear();
      genitiveJoined = i > 0;
      if (genitiveJoined) endingTaker_ = i - 1;
    }
    if (i > 0) {
      if (IsAndAfterNumber(i) && RunRule(ClauseRule::AndInNumbers, [&] { RemoveWordRecord(records_, i); }))
        continue;
      // "one" before its noun, or before an adjective of it (one big house, one cup of tea), is ஒரு.
      if (at(i - 1).tense == RowTense::NumberWord && (at(i).nid > Nid::None || at(i).oid == Oid::Adjective) &&
          at(i - 1).tword == kOnrru.view())
        at(i - 1).tword = kOru.str();
      if (!at(i).tword.empty() && at(i).tword.back() == '.' && IsAnd(i - 1)) {
        RemoveWordRecord(records_, i - 1);
        --i;
      }
    }
    // "and" takes no ending either (over and over: மேல், never மற்றுமின் மேல்), unless a noun
    // before it takes it (coordinated_endings, below).
    const bool afterAnd =
        i >= 1 && at(i - 1).tword == kMarrrrum.view() &&
        !(rules_.IsOn(ClauseRule::CoordinatedEndings) && i >= 2 && at(i - 2).nid > Nid::None);
    if (at(i).pid == Pid::Preposition &&
        (i == 0 || at(i - 1).vid > Vid::None || at(i - 1).pid == Pid::Preposition || afterAnd ||
         IsBlank(i - 1) || TakesNoEnding(i - 1) || tookOneAlready || IsHeldPassage(i - 1))) {
      // No word before it takes the ending (a verb, or a preposition whose noun took its own):
      // the adverb use ("ran inside": உள்ளே ஓடினார்கள்).
      if (const std::optional<std::string> adverb = AdverbReading(at(i).eword)) {
        at(i).tword = *adverb;
        at(i).pid = Pid::None;
        at(i).oid = Oid::Adverb;
      } else if (!KeepsItsPostposition(i) &&
                 WithoutItsEnding(at(i), !VerbalNounBefore(i) || tookOneAlready)) {
        at(i).pid = Pid::None;
        at(i).oid = Oid::Adverb;
      }
      // Nothing left of it: it goes, as it would have once its noun took its ending.
      if (tookOneAlready && IsBlank(i) && records_.Size() > 1) {
        RemoveWordRecord(records_, i);
        continue;
      }
      // A postposition said alone takes no ending of a preposition after it (போது, never போதுவால்).
      if (at(i).pid != Pid::Preposition && !IsBlank(i)) endingTaker_ = i;
    }
    if (EndingBeforeCoordinatedNoun(i) &&
        RunRule(ClauseRule::CoordinatedEndings, [&] { GiveEachNounItsEnding(i); }))
      --i;
    if (at(i).pid == Pid::Preposition) {
      if (i > 0 && !genitiveJoined) {
        int wordClass = BaseClass(i);
        const bool hasNext = i < ub();
        if (at(i).eword == "of" && i < ub() - 1 &&
            (context_.Words().Is(at(i + 1).eword, WordClass::Quantifier) ||
             context_.Words().Is(at(i + 1).eword, WordClass::IndefinitePerson) ||
             PhraseMarkOfLookedUp(at(i + 1).eword) == PhraseMark::Everyone || at(i + 1).eword == "which"))
          wordClass = Evid::Place;
        // "as" after a verb form or before an adjective compares (ஐப் போலவே), else it says
        // the role (ஆக): the living class's ending of the lexicon.
        if (at(i).eword == "as") {
          wordClass = at(i - 1).tense >= RowTense::Past && at(i - 1).tense <= RowTense::PresentParticiple
                          ? Evid::HumanPlural
                          : Evid::Place;
          if (hasNext && at(i + 1).oid == Oid::Adjective) wordClass = Evid::HumanPlural;
        }
        const bool attached = AttachTo(i, wordClass);
        if (attached) endingTaker_ = i - 1;
        if (attached && coordinatedEndings_ > 0)
          RunRule(ClauseRule::CoordinatedEndings, [&] {
            AttachUm(at(i - 1));
            --coordinatedEndings_;
          });
      }
      lastPreposition_ = i;
      if (IsRemovedPreposition(context_.Words(), at(i).eword) && records_.Size() > 1) {
        RemoveWordRecord(records_, i);
        continue;
      }
    } else if (context_.Words().Is(at(i).eword, WordClass::PossessiveMarker) && i > 0) {
      // The possessive s with no word to take it says nothing.
      if (!AttachTo(i, BaseClass(i))) at(i).tword.clear();
    }
    ++i;
  }
}

// A preposition with no word before it to take its ending ("the fish flipped over", "come in")
// says its postposition alone (மேல், வழியாக); an ending with nothing after it goes (இன் மேல், இல்
// would stand as endings of no word), as does one that says nothing ("on" after "opposite"), so
// that it joins no postposition before it. False when the preposition has neither.
// With anyEnding false (a verb form before it, which takes an ending as a noun: வாழ்வதற்காக,
// செலவழிப்பதில்), only the ending the preposition's row names goes, and a preposition that says
// nothing stays to give the verb its ending.
bool Renderer::WithoutItsEnding(WordRecord& preposition, bool anyEnding) {
  if (!anyEnding && !BeginsWithItsNamedEnding(preposition)) return false;
  if (!BeginsWithAnEnding(preposition)) return false;
  std::vector<std::string> words = SplitAtBlanks(preposition.tword);
  if (!words.empty()) words.erase(words.begin());
  preposition.tword = JoinWithBlanks(words);
  return true;
}

// Whether the preposition's Tamil begins with a case ending, which joins the word before it (இன்,
// க்கு, உக்கு வெளியே), or says nothing at all; வரை and விட are words of their own.
bool Renderer::BeginsWithACaseEnding(const WordRecord& preposition) {
  if (preposition.tword.find_first_not_of(' ') == std::string::npos) return true;
  const std::vector<std::string> words = SplitAtBlanks(preposition.tword);
  return IsLoneCaseEnding(words.front()) || StartsWithVowel(words.front());
}

// The ending column of the preposition's row begins its Tamil, or two words that begin with a
// vowel do (இன் மேல்).
bool Renderer::BeginsWithItsNamedEnding(const WordRecord& preposition) {
  const std::vector<std::string> words = SplitAtBlanks(preposition.tword);
  if (words.empty() || words.front().empty()) return false;
  const PrepositionEnding* ending = context_.Words().EndingOf(DictionaryKey(preposition.eword));
  return (ending && ending->ending && *ending->ending == words.front()) ||
         (words.size() >= 2 && StartsWithVowel(words.front()));
}

// Whether the preposition's Tamil begins with one of its endings (or says nothing at all).
bool Renderer::BeginsWithAnEnding(const WordRecord& preposition) {
  if (preposition.tword.find_first_not_of(' ') == std::string::npos) return true;
  const std::vector<std::string> words = SplitAtBlanks(preposition.tword);
  const PrepositionEnding* ending = context_.Words().EndingOf(DictionaryKey(preposition.eword));
  // Any of its endings: "by" ends in இல், a person's in ஆல்.
  const bool ownEnding =
      (ending && std::ranges::any_of(std::array{&ending->ending, &ending->person, &ending->living,
                                                &ending->thing, &ending->instrument},
                                     [&](const auto* one) { return *one && **one == words.front(); })) ||
      (words.size() == 1 && IsLoneCaseEnding(words.front()));
  return ownEnding || (words.size() >= 2 && StartsWithVowel(words.front()));
}

std::string AttachPostpositionTo(TranslationContext& context, std::string& toAlter, WordRecord& record,
                                 int wordClass, std::string& Sufstr, bool numberWord, bool bareAdjective) {
  const bool everyone = toAlter == kAnaivar.view() || toAlter == kOvvoruvar.view();
  TrimBlanks(toAlter);
  TrimBlanks(record.eword);
  // A demonstrative left without its noun stands for the thing itself: the ending goes on the
  // pronoun (from this: இதிலிருந்து, never இந்தவில்).
  if (toAlter == kIndta.view()) toAlter = kItu.str();
  if (toAlter == kAndta.view()) toAlter = kAtu.str();
  if (toAlter == kEndta.view()) toAlter = kEtu.str();
  const std::string& e = record.eword;
  const int joinClass = numberWord ? kObjectNumeral : wordClass;
  auto attach = [&](const std::string& ending) {
    return bareAdjective ? AttachToBareAdjective(context, toAlter, ending, joinClass)
                         : JoinSuffix(context, toAlter, ending, joinClass);
  };
  std::string result = toAlter;

  if (const PrepositionEnding* ending = context.Words().EndingOf(DictionaryKey(e));
      ending && ending->ending) {
    // An agent takes ஆல் like a person: a plural pronoun (which has the class of a plural) and,
    // after "by", a demonstrative (அதால்).
    const bool demonstrative = toAlter == kAtu.view() || toAlter == kItu.view() || toAlter == kEtu.view();
    // The ability's doer takes it as after "by" (அதால் முடியும்).
    const bool by = e == "by" || PhraseMarkOfLookedUp(e) == PhraseMark::Ability;
    const bool agent = (by || CaseMarkOfLookedUp(e) == CaseMark::Agent) &&
                       (IsPluralAgentPronoun(toAlter) || (by && demonstrative));
    const std::string chosen =
        EndingFor(*ending, agent ? Evid::HumanSingular : wordClass, context.Word.InstrumentalVerb);
    // The clitic of an alternative joins the word as it stands, not its oblique stem (ஆங்கிலமோ,
    // never ஆங்கிலத்தோ).
    const bool clitic = CaseMarkOfLookedUp(e) == CaseMark::Either;
    if (!chosen.empty()) result = clitic ? Concat(toAlter, chosen) : attach(chosen);
    if (!chosen.empty() && !ending->follows.empty()) {
      // The postposition is a word of its own: the ending before it doubles its stop as before
      // any word (உணவுக்குப் பிறகு, எனக்குப் பிறகு).
      std::string follows = ending->follows;
      result = Santhi(result, follows) + " " + ending->follows;
    }
  } else if (!Sufstr.empty()) {
    // An own Tamil already used up (the possessive s after its in) attaches nothing, not a blank.
    // A postposition after an ending (உக்கு அருகில்) joins the ending alone, so that a pronoun takes
    // its stored form: எனக்கு அருகில், never என்னுக்கு அருகில்.
    const size_t blank = Sufstr.find(' ');
    if (bareAdjective)
      result = AttachToBareAdjective(context, toAlter, Sufstr, joinClass);
    else if (blank != std::string::npos && ASsSufAlter(toAlter, Sufstr).empty() &&
             !ASsSufAlter(toAlter, Sufstr.substr(0, blank)).empty())
      result = JoinSuffix(context, toAlter, Sufstr.substr(0, blank), joinClass) + Sufstr.substr(blank);
    else
      result = JoinSuffix(context, toAlter, Sufstr, joinClass);
    Sufstr.clear();
  }
  // உம் follows the accusative before விட: அனைவரையும்விட, never அனைவரைவிடும்.
  if (everyone && e == "than") return Concat(attach(kAi.str()), kUm.str()) + kVitta.str();
  if (everyone) result = Concat(result, kUm.str());
  return result;
}

}  // namespace orunel::rendering

namespace orunel {

std::string AttachPostposition(TranslationContext& context, std::string& toAlter, WordRecord& record,
                               int wordClass, std::string& Sufstr, bool numberWord, bool bareAdjective) {
  return rendering::AttachPostpositionTo(context, toAlter, record, wordClass, Sufstr, numberWord,
                                         bareAdjective);
}

}  // namespace orunel
