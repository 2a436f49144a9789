#include "engine/clause/rendering.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/clause/adverb_prepositions.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/marks.h"
#include "engine/clause/stop_doubling.h"
#include "engine/clause/tam_words.h"
#include "engine/clause/word_call.h"
#include "morphology/kutriyalukaram.h"
#include "morphology/letter_parts.h"
#include "morphology/sandhi.h"
#include "morphology/suffix_join.h"
#include "platform/byte_text.h"
#include "tamil/letter_codes.h"
#include "tamil/tam_table_word.h"
#include "tamil/tamil_text.h"

namespace orunel {

using namespace tam_words;

namespace {
// The Tamil this file writes.
constexpr TamTableWord kAnaittu{220, 172, 249, 136, 182};      // அனைத்து
constexpr TamTableWord kAvai{220, 172, 245};                   // அவை
constexpr TamTableWord kAvarkall{220, 245, 152, 232, 156};     // அவர்கள்
constexpr TamTableWord kEllaa{226, 153, 244, 163};             // எல்லா
constexpr TamTableWord kEndta{226, 137, 238};                  // எந்த
constexpr TamTableWord kEtu{226, 182};                         // எது
constexpr TamTableWord kEvai{226, 172, 245};                   // எவை
constexpr TamTableWord kIn{222, 161};                          // இன்
constexpr TamTableWord kIl{222, 153};                          // இல்
constexpr TamTableWord kIrandu{222, 243, 135, 180};            // இரண்டு
constexpr TamTableWord kIru{222, 188};                         // இரு
constexpr TamTableWord kAal{221, 153};                         // ஆல்
constexpr TamTableWord kAana{163, 249};                        // -ான
constexpr TamTableWord kAtana{220, 238, 249};                  // அதன-
constexpr TamTableWord kIndta{222, 137, 238};                  // இந்த
constexpr TamTableWord kAndta{220, 137, 238};                  // அந்த
constexpr TamTableWord kIvai{222, 172, 245};                   // இவை
constexpr TamTableWord kIvarkall{222, 245, 152, 232, 156};     // இவர்கள்
constexpr TamTableWord kMarrrrum{241, 159, 193, 139};          // மற்றும்
constexpr TamTableWord kNaam{239, 163, 139};                   // நாம்
constexpr TamTableWord kNaangkall{239, 163, 131, 232, 156};    // நாங்கள்
constexpr TamTableWord kNam{239, 139};                         // நம்
constexpr TamTableWord kEngkall{226, 131, 232, 156};           // எங்கள்
constexpr TamTableWord kNiingkall{99, 131, 232, 156};          // நீங்கள்
constexpr TamTableWord kOnrru{229, 161, 193};                  // ஒன்று
constexpr TamTableWord kOru{229, 188};                         // ஒரு
constexpr TamTableWord kOvvoru{229, 154, 170, 245, 163, 188};  // ஒவ்வொரு
constexpr TamTableWord kUkku{224, 130, 176};                   // உக்கு
constexpr TamTableWord kVitta{77, 236};                        // விட

constexpr int kConsK = 1;

bool IsLongVowel(int vowel) {
  return vowel == 2 || vowel == 4 || vowel == 6 || vowel == 8 || vowel == 11;
}

// The vowel of the letter before a word's last letter (0 when that letter is dead).
int VowelBeforeLastLetter(const std::string& tword) {
  const std::string lastTwo = LastLetters(tword, 2);
  return GetVowelIdx(lastTwo.substr(0, lastTwo.size() - LastLetters(tword, 1).size()));
}

// Pronouns whose accusative and dative double a following stop (அதைக் கொடு, எனக்குப் பிடிக்கும்).
bool IsObjectPronoun(const Lexicon& lexicon, const std::string& word) {
  if (lexicon.Is(word, WordClass::ObjectPronoun)) return true;
  const WordClassEntry* demonstrative = lexicon.Entry(word, WordClass::Demonstrative);
  return demonstrative && demonstrative->number == kSingularNumber;
}

// The pronoun's form ends in the accusative ai or the dative ku.
bool EndsInAccusativeOrDative(const std::string& tword) {
  return GetVowelIdx(LastLetters(tword, 1)) == kVowelAi || LastLetters(tword, 2) == kUkku.str().substr(1);
}

// The adverbial or purposive ending -ஆக (மெதுவாக, எனக்காக, நிமிடங்களாக), after which Tamil doubles
// a following stop: மெதுவாகப் போ, எனக்காகக் காத்திரு.
bool EndsInAaka(const std::string& tword) {
  const std::string last = LastLetters(tword, 1);
  return GetConsIdx(last) == kConsK && GetVowelIdx(last) == kVowelA &&
         VowelBeforeLastLetter(tword) == kVowelAa;
}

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

bool IsPossessive(const Lexicon& lexicon, const std::string& word) {
  return lexicon.Is(word, WordClass::Possessive) || lexicon.Is(word, WordClass::PossessivePronoun);
}

// Deletes one record; a list holding only its spare stays as it is.
void RemoveWordRecord(WordRecordList& records, int index) {
  if (records.Size() > 1) records.Remove(index);
}

// ஒவ்வொரு and எல்லா give their noun உம் (எல்லாக் குழந்தைகளும்), also once எல்லா took the
// doubled stop of that noun.
bool GivesItsNounUm(const std::string& tword) {
  if (tword == kOvvoru.view() || tword == kEllaa.view()) return true;
  return WithoutLastLetters(tword, 1) == kEllaa.view() && GetVowelIdx(LastLetters(tword, 1)) == 0;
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

// A Tamil word that opens with a vowel letter (an ending: இன், இல், ஆல், உக்கு).
bool StartsWithVowel(std::string word) {
  const std::vector<std::string> letters = SplitLetters(word);
  if (letters.empty()) return false;
  const std::string kind = PartsOf(letters.front()).cls;
  return kind == "U" || kind == "u";
}

// இந்த, அந்த, எந்த take no clitic: the உம் of the phrase goes to its noun (எல்லா இந்தப்
// புத்தகங்களும், எந்தப் பதிலும்; never இந்தும்).
bool IsDemonstrativeAdjective(const std::string& tword) {
  return tword == kIndta.view() || tword == kAndta.view() || tword == kEndta.view();
}

void AttachUm(WordRecord& record) {
  // The numeral adjective ஒரு takes the clitic on its noun form: ஒன்றும், never ஒரும்.
  if (record.tword == kOru.view()) record.tword = kOnrru.str();
  record.tword = Concat(record.tword, kUm.str());
}

std::string AttachToBareAdjective(TranslationContext& context, const std::string& adjective,
                                  const std::string& ending, int joinClass);

class Renderer {
 public:
  explicit Renderer(TranslationContext& context) : context_(context), records_(context.WordRecords) {}

  std::string Render() {
    PutDemonstrativesBeforeQuantifiers();
    AttachPrepositions();
    return JoinOutput();
  }

 private:
  WordRecord& at(int i) { return records_[i]; }
  int ub() const { return records_.UpperBound(); }

  bool IsAnd(int i) { return context_.Words().Is(at(i).eword, WordClass::AdditiveCoordinator); }

  // The class the previous word gives a preposition or the possessive "s".
  int BaseClass(int i) {
    const WordRecord& previous = at(i - 1);
    int wordClass = previous.evid;
    if (previous.vid > Vid::None) wordClass = Evid::Place;
    if (previous.eword == "to" && context_.Clause.VerbPresent == VerbPresent::CopulaDropped)
      wordClass = Evid::Place;
    return wordClass;
  }

  // A record with no Tamil left (blanks only).
  bool IsBlank(int i) { return at(i).tword.find_first_not_of(' ') == std::string::npos; }

  // An adjective left without its noun (a demonstrative becomes its pronoun further on).
  bool IsBareAdjective(int i) {
    std::string tword = at(i).tword;
    return at(i).oid == Oid::Adjective && GetVowelIdx(LastLetters(tword, 1)) == kVowelA &&
           !IsDemonstrativeAdjective(tword);
  }

  // A verb's infinitive or an adverb in -அ (வருந்த, கிட்டத்தட்ட) takes no case ending: it would
  // join through -வ- (வருந்தவின், கிட்டத்தட்டவில்), which makes no word.
  bool TakesNoEnding(int i) {
    const WordRecord& record = at(i);
    return ((record.vid > Vid::None || record.oid == Oid::Adverb) &&
            GetVowelIdx(LastLetters(record.tword, 1)) == kVowelA) ||
           EndsInEeOrUm(record);
  }

  // A word that is no noun and ends in the emphatic -ஏ or in -உம் (அங்கே, கீழே, ஒரே, வந்துகொண்டே;
  // மிகவும், எப்போதும், எங்கும்) already says its place or its measure: a case ending would join
  // through -வ- or after the clitic (அங்கேவில், மிகவுமில்), which makes no word.
  // (மற்றும், "and", is left to the coordination below.)
  // A noun or pronoun is left to the join, which puts its ending before the clitic (யாருக்கும்,
  // எதைப் பற்றியும்) or through -ய- (கஃபேயில்).
  bool EndsInEeOrUm(const WordRecord& record) const {
    if (record.nid > Nid::None || record.oid == Oid::PersonalPronoun || record.tword == kMarrrrum.view())
      return false;
    const std::string last = LastLetters(record.tword, 1);
    return GetVowelIdx(last) == kVowelEe ||
           (last == kUm.str().substr(1) && VowelBeforeLastLetter(record.tword) == kVowelU);
  }

  // A passage held in brackets or quotes, translated on its own: no ending joins it.
  bool IsHeldPassage(int i) {
    const std::string& tword = at(i).tword;
    return !tword.empty() && (tword.back() == ')' || tword.back() == '"');
  }

  // False when the record before says nothing (a preposition whose noun took its own ending):
  // an ending there would stand as a word of its own.
  bool AttachTo(int i, int wordClass) {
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

  // "of" between a group and a count taken from it (two of them, some of my friends, none of
  // them): the group takes இல் (அவற்றில் இரண்டு, என் நண்பர்களில் சில, அவற்றில் எதுவும்), never
  // the genitive. "all of" keeps it.
  bool CountsFromItsGroup(int i) {
    if (i == 0 || i + 1 >= ub() || at(i).eword != "of" || at(i - 1).nid <= Nid::None) return false;
    const WordRecord& count = at(i + 1);
    const Lexicon& words = context_.Words();
    const bool none =
        words.Is(count.eword, WordClass::Negative) && words.Is(count.eword, WordClass::IndefiniteThing);
    return count.tense == RowTense::NumberWord || none ||
           (words.Is(count.eword, WordClass::Quantifier) && count.eword != "all");
  }

  // A word whose -ஆக is an ending (an adverb row, a postposition such as காரணமாக, a word that took
  // the ending), never a noun that merely ends in those letters.
  bool IsAdverbialAaka(const WordRecord& record) const {
    return EndsInAaka(record.tword) &&
           (record.oid == Oid::Adverb || record.pid == Pid::Preposition || record.nid == Nid::CaseMarked ||
            IsObjectPronoun(context_.Words(), record.eword));
  }

  // Tamil points before it counts: "all these boys" is இந்த எல்லாப் பையன்களும், "both these
  // boys" இந்த இரண்டு பையன்களும் (never எல்லா இந்தப் பையன்களும்). The noun keeps the உம். The
  // quantifier is told by its row (a counting adjective: all, both, some), as "both" is one too.
  void PutDemonstrativesBeforeQuantifiers() {
    const Lexicon& words = context_.Words();
    for (int i = 0; i + 2 <= ub(); ++i) {
      const WordRecord& demonstrative = at(i + 1);
      const WordRecord& after = at(i + 2);
      const bool beforeItsNoun = after.nid > Nid::None || after.oid == Oid::Adjective;
      if (IsQuantifier(at(i)) && !words.Is(at(i).eword, WordClass::Demonstrative) &&
          words.Is(demonstrative.eword, WordClass::Demonstrative) &&
          IsDemonstrativeAdjective(demonstrative.tword) && beforeItsNoun)
        std::swap(at(i), at(i + 1));
    }
  }

  // First pass. A record that moves into the current position after a removal is visited too.
  void AttachPrepositions() {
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
      } else if (at(i).tword == kIn.view() && CountsFromItsGroup(i)) {
        // "we" as the group takes the ending on its oblique stem (நம்மில், எங்களில்; never நாமில்).
        std::string group = at(i - 1).tword;
        if (group == kNaam.view()) group = kNam.str();
        if (group == kNaangkall.view()) group = kEngkall.str();
        at(i - 1).tword = JoinSuffix(context_, group, kIl.str(), 1);
        at(i).tword.clear();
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
        if (IsAnd(i) && at(i - 1).tense == RowTense::NumberWord && records_.Size() > 1) {
          RemoveWordRecord(records_, i);
          continue;
        }
        // "one" before its noun, or before an adjective of it (one big house, one cup of tea), is ஒரு.
        if (at(i - 1).tense == RowTense::NumberWord &&
            (at(i).nid > Nid::None || at(i).oid == Oid::Adjective) && at(i - 1).tword == kOnrru.view())
          at(i - 1).tword = kOru.str();
        if (!at(i).tword.empty() && at(i).tword.back() == '.' && IsAnd(i - 1)) {
          RemoveWordRecord(records_, i - 1);
          --i;
        }
      }
      // "and" takes no ending either (over and over: மேல், never மற்றுமின் மேல்), unless a noun
      // before it takes it ("for us and for them", below).
      const bool afterAnd =
          i >= 1 && at(i - 1).tword == kMarrrrum.view() && !(i >= 2 && at(i - 2).nid > Nid::None);
      if (at(i).pid == Pid::Preposition &&
          (i == 0 || at(i - 1).vid > Vid::None || at(i - 1).pid == Pid::Preposition || afterAnd ||
           IsBlank(i - 1) || TakesNoEnding(i - 1) || tookOneAlready || IsHeldPassage(i - 1))) {
        // No word before it takes the ending (a verb, or a preposition whose noun took its own):
        // the adverb use ("ran inside": உள்ளே ஓடினார்கள்).
        if (const std::optional<std::string> adverb = AdverbReading(at(i).eword)) {
          at(i).tword = *adverb;
          at(i).pid = Pid::None;
          at(i).oid = Oid::Adverb;
        } else if (WithoutItsEnding(at(i), !VerbalNounBefore(i) || tookOneAlready)) {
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
      if (at(i).pid == Pid::Preposition && i >= 2 && IsAnd(i - 1) && at(i - 2).nid > Nid::None) {
        // "for us and for them": the first ending belongs to the noun before "and", which a case
        // ending never takes; each noun takes its ending and உம் in place of "and"
        // (அவனுக்காகவும் அவளுக்காகவும், never மற்றுமுக்காக).
        std::swap(at(i - 1), at(i));
        --i;
        at(i + 1).tword.clear();
        coordinatedEndings_ = 2;
      }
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
          if (attached && coordinatedEndings_ > 0) {
            AttachUm(at(i - 1));
            --coordinatedEndings_;
          }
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
  bool WithoutItsEnding(WordRecord& preposition, bool anyEnding) {
    if (!anyEnding && !BeginsWithItsNamedEnding(preposition)) return false;
    if (!BeginsWithAnEnding(preposition)) return false;
    std::vector<std::string> words = SplitAtBlanks(preposition.tword);
    if (!words.empty()) words.erase(words.begin());
    preposition.tword = JoinWithBlanks(words);
    return true;
  }

  // Whether the preposition's Tamil begins with a case ending, which joins the word before it (இன்,
  // க்கு, உக்கு வெளியே), or says nothing at all; வரை and விட are words of their own.
  bool BeginsWithACaseEnding(const WordRecord& preposition) {
    if (preposition.tword.find_first_not_of(' ') == std::string::npos) return true;
    const std::vector<std::string> words = SplitAtBlanks(preposition.tword);
    return IsLoneCaseEnding(words.front()) || StartsWithVowel(words.front());
  }

  // The ending column of the preposition's row begins its Tamil, or two words that begin with a
  // vowel do (இன் மேல்).
  bool BeginsWithItsNamedEnding(const WordRecord& preposition) {
    const std::vector<std::string> words = SplitAtBlanks(preposition.tword);
    if (words.empty() || words.front().empty()) return false;
    const PrepositionEnding* ending = context_.Words().EndingOf(DictionaryKey(preposition.eword));
    return (ending && ending->ending && *ending->ending == words.front()) ||
           (words.size() >= 2 && StartsWithVowel(words.front()));
  }

  // A verb form before record i that takes endings as a noun does (not an infinitive in -அ).
  bool VerbalNounBefore(int i) { return i > 0 && at(i - 1).vid > Vid::None && !TakesNoEnding(i - 1); }

  // Whether the preposition's Tamil begins with one of its endings (or says nothing at all).
  bool BeginsWithAnEnding(const WordRecord& preposition) {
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

  // From p up to the first noun other than "all" and a demonstrative (whose row is a noun's too:
  // அந்த கெட்ட கனவும், never அந்தும்); the last element when there is none.
  int NextNoun(int p) {
    int j = p;
    while (j < ub() &&
           !(at(j).nid > Nid::None && at(j).eword != "all" && !IsDemonstrativeAdjective(at(j).tword)))
      ++j;
    return j;
  }

  // The word that takes the உம் meant for the word at i: its noun, past a demonstrative or an
  // adjective of it (இந்த எல்லாப் பழைய புத்தகங்களும், never பழையும் புத்தகங்கள்).
  int UmBearer(int i) {
    const bool adjectiveOfNoun = at(i).oid == Oid::Adjective && at(i).nid == Nid::None;
    return IsDemonstrativeAdjective(at(i).tword) || adjectiveOfNoun ? NextNoun(i + 1) : i;
  }

  bool IsAfterPrepositions(int i) const { return i > lastPreposition_ || (lastPreposition_ == 0 && i == 0); }

  void Coordinate(int i, const std::string& output) {
    bool& umPending = context_.Word.UmPending;
    const bool beforeLast = i < ub() - 1;
    if (output.empty()) {
      if (!beforeLast || !IsAfterPrepositions(i) || (at(i + 1).tword != kMarrrrum.view() && !umPending))
        return;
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

  bool NeedsJoin(int i) {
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
  int NextSpoken(int i) {
    int j = i + 1;
    while (j <= ub() && at(j).tword.find_first_not_of(' ') == std::string::npos) ++j;
    return j;
  }

  // A quantifier: an adjective row that stands for a number of things (சில, எல்லா, அனைத்து).
  static bool IsQuantifier(const WordRecord& record) {
    return record.oid == Oid::Adjective && record.nid > Nid::None && record.nid != Nid::CaseMarked &&
           record.altword.empty();
  }

  // The words whose own form decides the doubling (stop_doubling.h): a demonstrative before its
  // noun, பற்றி before what follows it, a quantifier that doubles before its noun.
  bool DoublesByItsForm(int i) {
    const WordRecord& a = at(i);
    const int next = NextSpoken(i);
    if (next > ub()) return false;
    const WordRecord& b = at(next);
    if (IsDemonstrativeDeterminer(a.tword) || EndsInParrri(a.tword)) return true;
    return IsQuantifier(a) && (b.nid > Nid::None || b.oid == Oid::Adjective) &&
           QuantifierDoublesStop(a.tword);
  }

  void Join(int i) {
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

  std::string JoinOutput() {
    std::string output;
    for (int i = 0; i <= ub() - 1; ++i) {
      if (at(i).tword.empty()) continue;
      if (at(i).tword == kAnaivar.view() || at(i).tword == kOvvoruvar.view()) AttachUm(at(i));
      // "both" before its noun counts it and gives it உம் (இரண்டு பையன்களும்; never இரண்டும் பையன்கள்).
      if (at(i).eword == "both" && NextSpoken(i) < ub() && at(NextSpoken(i)).nid > Nid::None) {
        at(i).tword = kIrandu.str();
        if (const int bearer = UmBearer(NextSpoken(i)); bearer < ub()) AttachUm(at(bearer));
      }
      if (i > 0 && GivesItsNounUm(at(i - 1).tword) && !(i < ub() - 1 && at(i + 1).tword == kMarrrrum.view()))
        if (const int bearer = UmBearer(i); bearer < ub()) AttachUm(at(bearer));
      Coordinate(i, output);
      // Told before the join, which may give it the doubled stop of its noun (அனைத்துப்).
      const bool anaittu = at(i).tword == kAnaittu.view();
      if (NeedsJoin(i)) Join(i);
      // A record whose Tamil is only blanks (a preposition such as "on" that says nothing after
      // the case ending it attached) adds no word and no run of blanks.
      if (at(i).tword.find_first_not_of(' ') != std::string::npos) {
        if (!output.empty()) output += ' ';
        output += at(i).tword;
      }
      if (anaittu && i >= searchPosition_) {
        allRequest_ = true;
        searchPosition_ = i + 1;
      }
    }
    return output;
  }

  TranslationContext& context_;
  WordRecordList& records_;
  int lastPreposition_ = 0;
  // The record that took the ending of the preposition after it, while prepositions follow it.
  int endingTaker_ = -1;
  // The endings of "P X and P Y" still to take உம் after their case ending.
  int coordinatedEndings_ = 0;
  int searchPosition_ = 0;
  bool allRequest_ = false;
};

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

std::string RenderTamilRecords(TranslationContext& context) {
  return Renderer(context).Render();
}

std::string AttachPostposition(TranslationContext& context, std::string& toAlter, WordRecord& record,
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

}  // namespace orunel
