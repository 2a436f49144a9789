#include "non_words.h"

#include <array>

#include "closed_class_forms.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

// A word whose first code point is a Tamil vowel sign or the virama (U+0BBE to U+0BCD, U+0BD7):
// an ending split from the word it belongs to. In UTF-8 these are E0 AE BE-BF, E0 AF 80-8D and 97.
bool StartsWithCombiningSign(std::string_view word) {
  if (word.size() < 3 || static_cast<unsigned char>(word[0]) != 0xE0) return false;
  const auto second = static_cast<unsigned char>(word[1]);
  const auto third = static_cast<unsigned char>(word[2]);
  return (second == 0xAE && third >= 0xBE) || (second == 0xAF && (third <= 0x8D || third == 0x97));
}

// Case endings written as words of their own. (-ஓடு is left out: standing alone it is the verb
// "run", ஓடு, and the noun "tile".)
constexpr std::array<std::string_view, 7> kLoneEndings = {"ஐ", "இல்", "க்கு", "உக்கு", "இன்", "இலிருந்து", "ஆல்"};

// A word that cannot take an ending in this shape, and the shapes that would put one on it. The
// word is written without its final virama where the ending's vowel sign takes its place.
struct BadStem {
  std::string_view stem;
  std::string_view why;
  std::vector<std::string_view> endings;
};

const std::vector<std::string_view> kVowelEndings = {"ை",   "ைவிட", "ுக்கு", "ில்",  "ிலிருந்து", "ின்",
                                                     "ிடம்", "ால்",   "ோடு",  "ுடன்", "ுக்காக",    "ுடைய"};
const std::vector<std::string_view> kYEndings = {"யை",  "யைவிட", "யுக்கு", "யில்",  "யிலிருந்து",
                                                 "யின்", "யிடம்",  "யால்",   "யோடு", "யுடன்"};
const std::vector<std::string_view> kVEndings = {"வை",  "வைவிட", "வுக்கு", "வில்",  "விலிருந்து",
                                                 "வின்", "விடம்",  "வால்",   "வோடு", "வுடன்"};
// After a demonstrative or adjective in -a: the vowel signs, -க்கு, and -வ- with an ending (an
// adjective's noun form is -அது or -அவன், never -அவில்).
const std::vector<std::string_view> kAdjectiveEndings = {"ை",   "ுக்கு", "க்கு",   "ில்",  "ிலிருந்து",
                                                         "ின்",  "ிடம்",  "ால்",    "ோடு", "ுடன்",
                                                         "வில்", "வின்",  "வுக்கு", "வால்", "விலிருந்து"};

const std::vector<BadStem>& BadStems() {
  static const std::vector<BadStem> stems = [] {
    std::vector<BadStem> list;
    const char* pronoun = "ending on a nominative pronoun";
    // நான், நாம், நாங்கள், நீங்கள் take endings on என், நம், எங்கள், உங்கள்; நீ on உன்.
    for (std::string_view stem : {"நான", "நாம", "நாங்கள", "நீங்கள"})
      list.push_back({stem, pronoun, kVowelEndings});
    list.push_back({"நீ", pronoun, kYEndings});
    // இது, அது, எது take endings on இத், அத், எத் (இதை, அதில்), never on -உவ-.
    for (std::string_view stem : {"இது", "அது", "எது"}) list.push_back({stem, pronoun, kVEndings});
    const char* adjective = "ending on an adjective or demonstrative";
    for (std::string_view stem : {"இந்த", "அந்த", "எந்த", "பெரிய", "சிறிய", "புதிய", "பழைய", "நல்ல", "கெட்ட"})
      list.push_back({stem, adjective, kAdjectiveEndings});
    // "and" takes no ending: மற்றுமுக்கு.
    list.push_back({"மற்றும", "ending on a conjunction", kVowelEndings});
    return list;
  }();
  return stems;
}

// Endings written twice over. (-இலில் is left out: ரயில், கோயில் take -இல் as they should.)
constexpr std::array<std::string_view, 4> kStackedEndings = {"க்குக்கு", "க்குவுக்கு", "ினின்", "த்தைத்தை"};

// An adjective in -ந்த, -ஆன, -ட்ட, -இய or -ற்ற given an ending through -வ- (சிறந்தவின், கெட்டவுக்கு):
// its noun form is -அது or -அவன் (சிறந்ததின், கெட்டதுக்கு). -அவை stays: பெரியவை is "the big ones".
constexpr std::array<std::string_view, 5> kAdjectiveShapes = {"ந்த", "ான", "ட்ட", "ிய", "ற்ற"};
constexpr std::array<std::string_view, 4> kVCaseEndings = {"வின்", "வில்", "வுக்கு", "வால்"};

// Pronoun datives built on the accusative stem: the dative of என், உன் is எனக்கு, உனக்கு.
constexpr std::array<std::string_view, 2> kWrongDatives = {"என்னுக்கு", "உன்னுக்கு"};

// Case endings a noun form in -ஆனது takes on -ஆனது itself: சதுரமானதிடம், never சதுரமானதனிடம்,
// சதுரமானிடம் or, with the genitive under the ending, சதுரமானதினிடம். (-ஆனதனால், because it
// became, the accusative -ஆனதனை and the genitive alone, அழகானதின் மதிப்பு, are Tamil.)
const std::vector<std::string_view> kAnaEndings = {"ுக்கு", "ில்",  "ிலிருந்து", "ின்",   "ிடம்",
                                                   "ோடு",  "ுடன்", "ுக்காக",    "ைவிட", "ை"};
// The -ஆன adjectives of -அம் nouns and of -பு nouns (சதுரமான, சிவப்பான) given an ending straight on
// -ஆன; மான், வான், யானை end otherwise.
constexpr std::array<std::string_view, 2> kAnaAdjectives = {"மான", "ப்பான"};

bool StartsWithAnyOf(std::string_view rest, const std::vector<std::string_view>& endings, size_t skipLast) {
  for (size_t i = 0; i + skipLast < endings.size(); ++i)
    if (rest.substr(0, endings[i].size()) == endings[i]) return true;
  return false;
}

// With the closed classes, a noun of the dictionary in -மான் or -ப்பான் (துளைப்பான்: a drill) with
// its ending (துளைப்பானை) is no -ஆன adjective with one.
bool HasEndingOnAnaForm(std::string_view word, const ClosedClassForms* closedClasses) {
  // Two letters at least before the -ஆன: மானை, மானுக்கு (the deer) stand alone.
  constexpr size_t kTwoLetters = 6;
  for (std::string_view stem : {"ானதன", "ானதின"})
    for (size_t at = word.find(stem); at != std::string_view::npos; at = word.find(stem, at + 1))
      if (at >= kTwoLetters && StartsWithAnyOf(word.substr(at + stem.size()), kAnaEndings, 2)) return true;
  for (std::string_view adjective : kAnaAdjectives)
    for (size_t at = word.find(adjective); at != std::string_view::npos; at = word.find(adjective, at + 1)) {
      if (at < kTwoLetters || !StartsWithAnyOf(word.substr(at + adjective.size()), kAnaEndings, 0)) continue;
      const std::string noun = std::string(word.substr(0, at + adjective.size())) + "்";
      if (!closedClasses || !closedClasses->IsDictionaryWord(noun)) return true;
    }
  return false;
}

bool StartsWith(std::string_view word, std::string_view start) {
  return word.substr(0, start.size()) == start;
}

// உன்னா- with anything but the instrumental (உன்னால், உன்னாலேயே): உன்னாவை, உன்னாக்கு.
bool IsWrongUnnaForm(std::string_view word) {
  return StartsWith(word, "உன்னா") && !StartsWith(word, "உன்னால");
}

// The genitive on the accusative stem of நான், நீ: என்னின், உன்னின் (என், என்னுடைய is meant). The
// comparative என்னினும் is Tamil.
bool IsGenitiveOnPronounStem(std::string_view word) {
  for (std::string_view stem : {"என்னின்", "உன்னின்"})
    if (StartsWith(word, stem) && !StartsWith(word, std::string(stem.substr(0, stem.size() - 3)) + "ும்"))
      return true;
  return false;
}

// With the closed classes, a word of the dictionary that ends in the shape (வானவில்: rainbow)
// is no adjective with an ending, nor are its own forms (வானவில்களை).
bool HasAdjectiveWithVEnding(std::string_view word, const ClosedClassForms* closedClasses) {
  for (std::string_view shape : kAdjectiveShapes)
    for (std::string_view ending : kVCaseEndings) {
      const std::string both = std::string(shape) + std::string(ending);
      for (size_t at = word.find(both); at != std::string_view::npos; at = word.find(both, at + 1)) {
        // -வில்லை is a verb's negative (அறியவில்லை, நீந்தவில்லை), not a locative.
        if (word.substr(at + both.size(), std::string_view("லை").size()) == "லை") continue;
        if (closedClasses && closedClasses->IsDictionaryWord(word.substr(0, at + both.size()))) continue;
        return true;
      }
    }
  return false;
}

// A Tamil consonant without a vowel sign: it carries the inherent -அ.
bool EndsInBareConsonant(std::string_view text) {
  return !text.empty() && IsUnicodeTamilConsonant(CodePointBefore(text, 0));
}

// The infinitive இருக்க made an adverb with -ஆக (இருக்காக இருந்தது): no Tamil word.
bool IsInfinitiveMadeAdverb(std::string_view word) {
  return StartsWith(word, "இருக்காக");
}

// A case ending through -வ- on an adverb in -ஏ (அங்கேவில், வெளியேவில், இங்கேவிலிருந்து): the adverb
// of place is its own case (அங்கே) and its noun takes the ending (அங்கிருந்து, வெளியில்). -வை stays
// (சேவை, தேவை), and so does a verb's negative -வில்லை.
constexpr std::array<std::string_view, 8> kEeVEndings = {"ேவில்", "ேவிலிருந்து", "ேவின்",  "ேவுக்கு",
                                                         "ேவால்", "ேவோடு",      "ேவுடன்", "ேவிடம்"};

bool HasEndingOnEeAdverb(std::string_view word) {
  for (std::string_view ending : kEeVEndings)
    for (size_t at = word.find(ending); at != std::string_view::npos; at = word.find(ending, at + 1))
      if (word.substr(at + ending.size(), std::string_view("லை").size()) != "லை") return true;
  return false;
}

// A case ending after the clitic -உம் (மிகவுமில், இரண்டுமில்): the clitic comes last (இரண்டிலும்).
// (-உமால் is left out: திருமால்; -உமை: பொறுமை, அருமை; -உமிடம்: தங்குமிடம், a participle's place.)
constexpr std::array<std::string_view, 6> kUmEndings = {"ுமில்",   "ுமிலிருந்து", "ுமின்",
                                                        "ுமுக்கு", "ுமோடு",      "ுமுடன்"};

bool HasEndingAfterUm(std::string_view word) {
  for (std::string_view ending : kUmEndings)
    if (word.find(ending) != std::string_view::npos) return true;
  return false;
}

// பற்றி after a stem with no case (என்னப்பற்றி): it takes the accusative (என்னைப்பற்றி).
bool IsPattriWithoutCase(std::string_view word) {
  constexpr std::string_view pattri = "ப்பற்றி";
  const size_t at = word.find(pattri);
  return at != std::string_view::npos && at > 0 && EndsInBareConsonant(word.substr(0, at));
}

bool IsPunctuation(char c) {
  return c == '.' || c == ',' || c == '?' || c == '!' || c == ';' || c == ':' || c == '"' || c == '\'' ||
         c == '(' || c == ')';
}

std::string_view WithoutPunctuation(std::string_view word) {
  while (!word.empty() && IsPunctuation(word.front())) word.remove_prefix(1);
  while (!word.empty() && IsPunctuation(word.back())) word.remove_suffix(1);
  return word;
}

std::string_view WhyNotAWord(std::string_view word, const ClosedClassForms* closedClasses) {
  if (StartsWithCombiningSign(word)) return "orphan ending";
  for (std::string_view ending : kLoneEndings)
    if (word == ending) return "orphan ending";
  for (const BadStem& bad : BadStems()) {
    if (word.substr(0, bad.stem.size()) != bad.stem) continue;
    const std::string_view rest = word.substr(bad.stem.size());
    for (std::string_view ending : bad.endings)
      if (rest.substr(0, ending.size()) == ending) return bad.why;
  }
  if (HasAdjectiveWithVEnding(word, closedClasses)) return "ending on an adjective or demonstrative";
  for (std::string_view wrong : kWrongDatives)
    if (word.substr(0, wrong.size()) == wrong) return "ending on a pronoun's wrong stem";
  if (IsWrongUnnaForm(word) || IsGenitiveOnPronounStem(word)) return "ending on a pronoun's wrong stem";
  if (HasEndingOnAnaForm(word, closedClasses)) return "ending on an -ஆன form";
  // A possessive pronoun's -உடையது takes the ending itself (என்னுடையதை), never the genitive.
  if (word.find("ுடையதின்") != std::string_view::npos) return "genitive on a possessive";
  if (IsInfinitiveMadeAdverb(word)) return "infinitive made an adverb";
  if (HasEndingOnEeAdverb(word)) return "ending on an adverb in -ஏ";
  if (HasEndingAfterUm(word)) return "ending after -உம்";
  // ஒரு takes no clitic: ஒன்றும், ஒருவரும்.
  if (word == "ஒரும்") return "clitic on the numeral adjective ஒரு";
  if (IsPattriWithoutCase(word)) return "பற்றி without the accusative";
  for (std::string_view stacked : kStackedEndings)
    if (word.find(stacked) != std::string_view::npos) return "stacked endings";
  return "";
}

// A noun of the dictionary in -க்கு with its dative or -உள் (விளக்குக்கு, கணக்குக்குப், விளக்குக்குள்),
// one in -க் with its dative (ஈராக்குக்கு), or one in -இன் with its genitive (வயலினின், ராபினின்),
// which the shape of stacked endings cannot tell from them.
bool IsDictionaryNounWithEnding(std::string_view word, const ClosedClassForms& closedClasses) {
  constexpr std::string_view ku = "க்கு";
  constexpr std::string_view deadK = "க்";
  const size_t stacked = word.find("க்குக்கு");
  if (stacked != std::string_view::npos &&
      (closedClasses.IsDictionaryWord(word.substr(0, stacked + ku.size())) ||
       closedClasses.IsDictionaryWord(word.substr(0, stacked + deadK.size()))))
    return true;
  const size_t genitive = word.find("ினின்");
  return genitive != std::string_view::npos &&
         closedClasses.IsDictionaryWord(std::string(word.substr(0, genitive)) + "ின்");
}

}  // namespace

std::vector<NonWord> FindNonWords(std::string_view unicodeTamil, const ClosedClassForms* closedClasses) {
  std::vector<NonWord> found;
  size_t start = 0;
  while (start < unicodeTamil.size()) {
    size_t end = unicodeTamil.find_first_of(" \n\t", start);
    if (end == std::string_view::npos) end = unicodeTamil.size();
    const std::string_view word = WithoutPunctuation(unicodeTamil.substr(start, end - start));
    if (!word.empty()) {
      std::string_view why = WhyNotAWord(word, closedClasses);
      if (why == "stacked endings" && closedClasses && IsDictionaryNounWithEnding(word, *closedClasses))
        why = "";
      const std::string base = why.empty() && closedClasses ? closedClasses->MisusedBase(word) : "";
      if (!why.empty()) found.push_back({std::string(word), std::string(why)});
      if (!base.empty()) found.push_back({std::string(word), "no form of " + base});
    }
    start = end + 1;
  }
  return found;
}

}  // namespace orunel
