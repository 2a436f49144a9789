// The rendering rule sound_joins: words join at their boundary. A stop doubles after the forms
// that double it, number words join into one, and a state's participle and its "be" are one word.
#include <string>

#include "dictionary/word_codes.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/renderer.h"
#include "engine/clause/stop_doubling.h"
#include "engine/clause/tam_words.h"
#include "engine/clause/word_call.h"
#include "morphology/kutriyalukaram.h"
#include "morphology/letter_parts.h"
#include "morphology/sandhi.h"
#include "morphology/suffix_join.h"
#include "morphology/verb_letters.h"
#include "platform/byte_text.h"
#include "tamil/letter_codes.h"
#include "tamil/tamil_text.h"

namespace orunel::rendering {

using namespace tam_words;

namespace {

bool IsLongVowel(int vowel) {
  return vowel == 2 || vowel == 4 || vowel == 6 || vowel == 8 || vowel == 11;
}

// The pronoun's form ends in the accusative ai or the dative ku.
bool EndsInAccusativeOrDative(const std::string& tword) {
  return GetVowelIdx(LastLetters(tword, 1)) == kVowelAi || LastLetters(tword, 2) == kUkku.str().substr(1);
}

}  // namespace

// A word whose -ஆக is an ending (an adverb row, a postposition such as காரணமாக, a word that took
// the ending), never a noun that merely ends in those letters.
bool Renderer::IsAdverbialAaka(const WordRecord& record) const {
  return EndsInAaka(record.tword) &&
         (record.oid == Oid::Adverb || record.pid == Pid::Preposition || record.nid == Nid::CaseMarked ||
          IsObjectPronoun(context_.Words(), record.eword));
}

bool Renderer::NeedsJoin(int i) {
  const WordRecord& a = at(i);
  const WordRecord& b = at(i + 1);
  if (DoublesByItsForm(i)) return true;
  // A reflexive that took a case as its verb's object or recipient (தன்னை, தனக்கு) doubles it too.
  if ((IsObjectPronoun(context_.Words(), a.eword) || context_.Words().Is(a.eword, WordClass::Reflexive)) &&
      EndsInAccusativeOrDative(a.tword) && !b.tword.empty())
    return true;
  // A noun's accusative doubles the stop of an adverb between it and its verb (ஆங்கிலத்தைக்
  // கொஞ்சம் கொஞ்சமாக).
  if (a.nid == Nid::CaseMarked && GetVowelIdx(LastLetters(a.tword, 1)) == kVowelAi && b.oid == Oid::Adverb)
    return true;
  // So does it the stop of a noun after it: the person a verb makes act, before the act's object
  // (தன் சகோதரனைப் பெட்டியைத் தூக்க வைத்தான்).
  if (a.nid == Nid::CaseMarked && GetVowelIdx(LastLetters(a.tword, 1)) == kVowelAi && b.nid > Nid::None)
    return true;
  // A noun's dative doubles the stop after it too (என் மனைவிக்குக் காபி பிடிக்கும்).
  if (a.nid == Nid::CaseMarked && LastLetters(a.tword, 2) == kUkku.str().substr(1) && !b.tword.empty())
    return true;
  if (IsAdverbialAaka(a) && !b.tword.empty()) return true;
  if ((a.oid == Oid::Adverb || a.nid == Nid::CaseMarked || a.vid == Vid::VerbForm) && b.vid > Vid::None)
    return true;
  if (a.tense == RowTense::NumberWord && b.tense == RowTense::NumberWord) return true;
  if (a.nid == Nid::CaseMarked && b.oid == Oid::Adjective) return true;
  return a.nid > Nid::None && b.nid > Nid::None && !a.altword.empty() && !b.altword.empty();
}

// The index of the next record with Tamil to say (a record of blanks says nothing), or one past
// the last.
int Renderer::NextSpoken(int i) {
  int j = i + 1;
  while (j <= ub() && at(j).tword.find_first_not_of(' ') == std::string::npos) ++j;
  return j;
}

// The words whose own form decides the doubling (stop_doubling.h): a demonstrative before its
// noun, பற்றி before what follows it, a quantifier that doubles before its noun.
bool Renderer::DoublesByItsForm(int i) {
  const WordRecord& a = at(i);
  const int next = NextSpoken(i);
  if (next > ub()) return false;
  const WordRecord& b = at(next);
  if (IsDemonstrativeDeterminer(a.tword) || EndsInParrri(a.tword)) return true;
  return IsQuantifier(a) && (b.nid > Nid::None || b.oid == Oid::Adjective) && QuantifierDoublesStop(a.tword);
}

void Renderer::Join(int i) {
  WordRecord& a = at(i);
  WordRecord& b = at(i + 1);
  if (DoublesByItsForm(i)) {
    std::string next = at(NextSpoken(i)).tword;
    a.tword = Santhi(a.tword, next);
    return;
  }
  if (a.tense == RowTense::NumberWord && b.tense == RowTense::NumberWord) {
    b.tword = JoinSuffix(context_, a.tword, b.tword, 11);
    b.tense = 11;
    a.tword.clear();
    return;
  }
  // A verb's participle that says a thing's state (திறந்து, நிரம்பி) is one word with the "be"
  // after it: திறந்திருக்கிறது, நிரம்பியிருந்தது.
  if (a.oid == Oid::Adverb && a.tense == RowTense::PastParticiple && StartsWith(b.tword, kIru.str())) {
    b.tword = Tamil_Concat(a.tword, b.tword);
    a.tword.clear();
    return;
  }
  // A state's own negative (திறக்கவில்லை) says the negated copula after it.
  if (a.oid == Oid::Adverb && a.tense == RowTense::StateNegative && b.tword == kIllai.str()) {
    b.tword = a.tword;
    a.tword.clear();
    return;
  }
  if (IsAdverbialAaka(a)) {
    std::string next = b.tword;
    a.tword = Santhi(a.tword, next);
    return;
  }
  // A possessive (her book) doubles nothing; her as the object (அவளைக் கேள்) does.
  const bool pronounCase = IsObjectPronoun(context_.Words(), a.eword) && EndsInAccusativeOrDative(a.tword);
  if (a.tense == RowTense::NumberWord || (IsPossessive(context_.Words(), a.eword) && !pronounCase)) return;
  // An indefinite pronoun ends in the doubt clitic ஓ, after which nothing doubles (யாரையோ
  // பார்த்தேன், எதையோ கொடுத்தான்).
  if (context_.Words().Is(a.eword, WordClass::SomeIndefinite)) return;
  // A word ending in u after a nasal cluster (இன்று, வந்து) doubles no stop: இன்று போனான்.
  std::string own = a.tword;
  if (IsMenKutri(own)) return;
  // Nor does a place adverb ending in ee (வெளியே போனார், அங்கே போனான்), or a time adverb in -போது
  // whose u follows a long vowel (இப்போது போ; நேற்றுப் போனான் keeps its stop).
  if (a.oid == Oid::Adverb && GetVowelIdx(LastLetters(a.tword, 1)) == kVowelEe) return;
  if (a.oid == Oid::Adverb && GetVowelIdx(LastLetters(a.tword, 1)) == kVowelU &&
      IsLongVowel(VowelBeforeLastLetter(a.tword)))
    return;
  std::string next = b.tword;
  a.tword = Santhi(a.tword, next);
}

}  // namespace orunel::rendering
