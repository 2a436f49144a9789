// The rendering rule um_clitic: "and" between words becomes the clitic உம் on each, and all,
// each, both and everyone give their noun உம்.
#include "dictionary/word_codes.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/renderer.h"
#include "engine/clause/tam_words.h"
#include "engine/clause/word_call.h"
#include "morphology/letter_parts.h"
#include "morphology/verb_letters.h"
#include "tamil/letter_codes.h"
#include "tamil/tamil_text.h"

namespace orunel::rendering {

using namespace tam_words;

namespace {

// ஒவ்வொரு and எல்லா give their noun உம் (எல்லாக் குழந்தைகளும்), also once எல்லா took the
// doubled stop of that noun.
bool GivesItsNounUm(const std::string& tword) {
  if (tword == kOvvoru.view() || tword == kEllaa.view()) return true;
  return WithoutLastLetters(tword, 1) == kEllaa.view() && GetVowelIdx(LastLetters(tword, 1)) == 0;
}

}  // namespace

// The உம் that a quantifier gives its noun: அனைவர் and ஒவ்வொருவர் take it themselves, "both"
// before its noun counts it and gives it உம் (இரண்டு பையன்களும்; never இரண்டும் பையன்கள்), and
// ஒவ்வொரு and எல்லா give it to the noun after them unless "and" follows.
void Renderer::GiveQuantifierUm(int i) {
  if (at(i).tword == kAnaivar.view() || at(i).tword == kOvvoruvar.view()) AttachUm(at(i));
  if (at(i).eword == "both" && NextSpoken(i) < ub() && at(NextSpoken(i)).nid > Nid::None) {
    at(i).tword = kIrandu.str();
    if (const int bearer = UmBearer(NextSpoken(i)); bearer < ub()) AttachUm(at(bearer));
  }
  if (i > 0 && GivesItsNounUm(at(i - 1).tword) && !(i < ub() - 1 && at(i + 1).tword == kMarrrrum.view()))
    if (const int bearer = UmBearer(i); bearer < ub()) AttachUm(at(bearer));
}

// From p up to the first noun other than "all" and a demonstrative (whose row is a noun's too:
// அந்த கெட்ட கனவும், never அந்தும்); the last element when there is none.
int Renderer::NextNoun(int p) {
  int j = p;
  while (j < ub() &&
         !(at(j).nid > Nid::None && at(j).eword != "all" && !IsDemonstrativeAdjective(at(j).tword)))
    ++j;
  return j;
}

// The word that takes the உம் meant for the word at i: its noun, past a demonstrative or an
// adjective of it (இந்த எல்லாப் பழைய புத்தகங்களும், never பழையும் புத்தகங்கள்).
int Renderer::UmBearer(int i) {
  const bool adjectiveOfNoun = at(i).oid == Oid::Adjective && at(i).nid == Nid::None;
  return IsDemonstrativeAdjective(at(i).tword) || adjectiveOfNoun ? NextNoun(i + 1) : i;
}

void Renderer::Coordinate(int i, const std::string& output) {
  bool& umPending = context_.Word.UmPending;
  const bool beforeLast = i < ub() - 1;
  if (output.empty()) {
    if (!beforeLast || !IsAfterPrepositions(i) || (at(i + 1).tword != kMarrrrum.view() && !umPending)) return;
    if (IsDemonstrativeAdjective(at(i).tword)) {
      // Its noun takes the உம் (எந்தப் பேருந்தும்); the "and" goes at once, so that the
      // demonstrative joins its noun.
      if (at(i + 1).tword == kMarrrrum.view()) at(i + 1).tword.clear();
      umPending = true;
      return;
    }
    AttachUm(at(i));
    umPending = false;
    return;
  }
  if (beforeLast && i > lastPreposition_) {
    if (at(i + 1).tword == kMarrrrum.view() || umPending) {
      AttachUm(at(NextNoun(i)));
      umPending = false;
    }
  } else if (i > lastPreposition_ && umPending) {
    AttachUm(at(NextNoun(i)));
    umPending = false;
  }
  // "all" (anaittu) gives the clitic to the one noun after it, unless a conjunction follows it.
  if (allRequest_) {
    const int noun = NextNoun(searchPosition_);
    if (noun < ub() && !(noun + 1 <= ub() && at(noun + 1).tword == kMarrrrum.view())) AttachUm(at(noun));
    searchPosition_ = noun;
    allRequest_ = false;
  }
  if (at(i).tword == kMarrrrum.view() && IsAfterPrepositions(i)) {
    at(i).tword.clear();
    umPending = true;
    allRequest_ = false;
  }
}

}  // namespace orunel::rendering
