/*
 * Finds faults in a translation that can be seen without a reference, given the English sentence
 * and its Tamil output. FindUnseenFaults splits both texts into words with their edge punctuation
 * trimmed, then runs a fixed series of checks. It records at most one finding per fault kind, each
 * with the word or words that show it. The checks are: cause or time forms without an English cue,
 * continuous forms without -ing or while, dangling connectors, non-words, question marks that
 * disagree with the English, English letters, and verb-only English words whose verb is absent
 * from the Tamil. The last check needs a VerbOnlyWords, which caches, per English word, the Tamil
 * beginnings of its verb forms and, per word pair, whether a dictionary phrase starts there.
 */
#include "unseen_faults.h"

#include <algorithm>

#include "dictionary/dictionary_db.h"
#include "dictionary/lexicon.h"
#include "dictionary/phrase_lookups.h"
#include "dictionary/verb_lookups.h"
#include "dictionary/word_lookups.h"
#include "garbled_tails.h"
#include "morphology/clause_flags.h"
#include "morphology/verb_generator.h"
#include "non_words.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

struct FaultText {
  std::string_view name;
  std::string_view meaning;
};

// FaultName and FaultMeaning index this array by the UnseenFault value, so entry i describes the
// fault whose value is i.
constexpr std::array<FaultText, kUnseenFaultCount> kFaultTexts{{
    {"cause-or-time",
     "a cause (-ததால், -வதால்) or time form (-போது) where the English has no because, since, so, when, while "
     "..."},
    {"continuous", "a -கொண்டே form where the English has no -ing form and no while"},
    {"dangling-connector", "a connector with no clause after it to join (garbled tails)"},
    {"non-word", "a word that is no Tamil word (non_words.h, the closed classes' forms included)"},
    {"question-without-mark", "an English question whose Tamil has no ?"},
    {"mark-without-question", "an English statement or command whose Tamil has ?"},
    {"english-letters", "English letters left in the Tamil"},
    {"verb-as-noun",
     "a word the dictionary has only as a verb, with no form of that verb in the Tamil (read as a noun, or "
     "lost)"},
    {"partly-analysed",
     "a sentence the analysis could not read whole: words in no constituent or a clause without a verb (the "
     "run's status line counts it)"},
}};

bool EndsWith(std::string_view word, std::string_view end) {
  return word.size() >= end.size() && word.substr(word.size() - end.size()) == end;
}

// A Tamil vowel sign or the virama (U+0BBE to U+0BCD, U+0BD7).
bool IsSign(std::string_view codePoint) {
  // Every Tamil sign is three UTF-8 bytes. E0 AE BE–BF is U+0BBE–U+0BBF, E0 AF 80–8D is
  // U+0BC0–U+0BCD, and E0 AF 97 is U+0BD7.
  if (codePoint.size() != 3 || static_cast<unsigned char>(codePoint[0]) != 0xE0) return false;
  const auto second = static_cast<unsigned char>(codePoint[1]);
  const auto third = static_cast<unsigned char>(codePoint[2]);
  return (second == 0xAE && third >= 0xBE) || (second == 0xAF && (third <= 0x8D || third == 0x97));
}

bool IsPunctuation(char c) {
  return c == '.' || c == ',' || c == '?' || c == '!' || c == ';' || c == ':' || c == '"' || c == '\'' ||
         c == '(' || c == ')';
}

// Splits on space, tab and newline only. Leading and trailing punctuation of each piece is dropped
// and inner punctuation is kept, so "don't" stays whole and "\"Where?\"" becomes where. A piece
// made only of punctuation yields no word. Only ASCII capitals are lowered, so Tamil bytes pass
// through unchanged.
std::vector<std::string> Words(std::string_view text, bool lowerCase) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    size_t first = 0;
    while (first < word.size() && IsPunctuation(word[first])) ++first;
    size_t last = word.size();
    while (last > first && IsPunctuation(word[last - 1])) --last;
    if (last > first) words.push_back(word.substr(first, last - first));
    word.clear();
  };
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n') {
      flush();
      continue;
    }
    word += lowerCase && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  flush();
  return words;
}

bool HasAnyOf(const std::vector<std::string>& words, std::initializer_list<std::string_view> wanted) {
  return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
    return std::find(wanted.begin(), wanted.end(), word) != wanted.end();
  });
}

// The word without a doubled stop that sandhi put at its end (கொண்டேச் → கொண்டே).
std::string_view WithoutSandhi(std::string_view word) {
  // Strips at most one stop, the first that matches. The word must be longer than the stop, so a
  // lone க் is kept as it is.
  for (std::string_view stop : {"க்", "ச்", "த்", "ப்"})
    if (word.size() > stop.size() && EndsWith(word, stop)) return word.substr(0, word.size() - stop.size());
  return word;
}

// The cause forms -ததால், -வதால், -பதால், -னதால் (a bare consonant before தால்); the conditional
// வந்தால் has the virama there.
bool IsCauseForm(std::string_view word) {
  constexpr std::string_view thaal = "தால்";
  // CodePointBefore looks at the code point just before தால். For -ததால் that is the consonant த,
  // so the word counts as a cause form. In வந்தால் it is the virama, which is no consonant, so the
  // word does not count.
  return EndsWith(word, thaal) && word.size() > thaal.size() &&
         IsUnicodeTamilConsonant(CodePointBefore(word, thaal.size()));
}

// -போது after a relative participle (வந்தபோது, இருக்கும்போது); இப்போது and its kin have ப் before it.
bool IsTimeForm(std::string_view word) {
  constexpr std::string_view pothu = "போது";
  // A bare போது is not a time form. The word passes with a consonant before போது (வந்தபோது) or
  // with ம் before it (இருக்கும்போது). இப்போது has the virama of ப் before போது and fails both
  // tests.
  if (!EndsWith(word, pothu) || word.size() == pothu.size()) return false;
  const std::string_view before = CodePointBefore(word, pothu.size());
  return IsUnicodeTamilConsonant(before) || EndsWith(word.substr(0, word.size() - pothu.size()), "ம்");
}

// An English -ing form: a word in -ing of five letters or more that is no noun of that shape.
bool IsIngForm(std::string_view word) {
  // Needs at least five bytes, so sing and king are not taken. Words in -thing (something,
  // nothing) and the listed nouns are excluded. Callers pass lower-cased words.
  if (word.size() < 5 || !EndsWith(word, "ing") || EndsWith(word, "thing")) return false;
  for (std::string_view noun :
       {"during", "morning", "evening", "spring", "string", "ceiling", "bring", "sting"})
    if (word == noun) return false;
  return true;
}

bool HasEnglishLetters(std::string_view tamil) {
  return std::any_of(tamil.begin(), tamil.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// An English question without its "?": a question word first (where is she heading), or an
// auxiliary before a subject (is he there, did the bus come).
bool AskedByItsForm(const std::vector<std::string>& words) {
  if (words.empty()) return false;
  // The first word is tested on its own by wrapping it in a one-element vector.
  if (HasAnyOf({words[0]}, {"what", "where", "when", "who", "whom", "whose", "which", "why", "how"}))
    return true;
  // "did the bus come" is a question, since did is an auxiliary and the is a subject word. "did
  // well" is not, and neither is a lone "is".
  if (words.size() < 2 || !HasAnyOf({words[0]}, {"is",    "are",   "am",     "was", "were",  "do",    "does",
                                                 "did",   "have",  "has",    "had", "can",   "could", "will",
                                                 "would", "shall", "should", "may", "might", "must"}))
    return false;
  return HasAnyOf({words[1]}, {"i",     "you",    "he",      "she",     "it",       "we",       "they",
                               "the",   "a",      "an",      "this",    "that",     "these",    "those",
                               "my",    "your",   "his",     "her",     "its",      "our",      "their",
                               "there", "anyone", "anybody", "someone", "somebody", "everyone", "everybody"});
}

std::string EnglishQuestionEnd(std::string_view english) {
  while (!english.empty() && (english.back() == ' ' || english.back() == '"')) english.remove_suffix(1);
  return english.empty() ? "" : std::string(1, english.back());
}

}  // namespace

std::string_view FaultName(UnseenFault fault) {
  return kFaultTexts[static_cast<size_t>(fault)].name;
}

std::string_view FaultMeaning(UnseenFault fault) {
  return kFaultTexts[static_cast<size_t>(fault)].meaning;
}

// The result for each English word, empty or not, is stored in known_, and the returned reference
// points into that map. A word is verb-only when it is no auxiliary, copula, modal, do or perfect
// auxiliary, has word rows but no ambiguity rows, and every row has a positive vid and a blank or
// missing tword.
const std::vector<std::string>& VerbOnlyWords::Beginnings(const std::string& englishWord) {
  const auto known = known_.find(englishWord);
  if (known != known_.end()) return known->second;
  std::vector<std::string> beginnings;
  const Lexicon& lexicon = dictionary_.WordLexicon();
  const bool auxiliary =
      lexicon.Is(englishWord, WordClass::Auxiliary) || lexicon.Is(englishWord, WordClass::Copula) ||
      lexicon.Is(englishWord, WordClass::Modal) || lexicon.Is(englishWord, WordClass::DoAuxiliary) ||
      lexicon.Is(englishWord, WordClass::PerfectAuxiliary);
  const std::vector<WordRow> rows =
      WordRows(dictionary_, LookupTable::Word, LookupColumn::Eword, englishWord);
  const bool verbOnly =
      !auxiliary && !rows.empty() && AmbigueRows(dictionary_, englishWord).empty() &&
      std::all_of(rows.begin(), rows.end(), [](const WordRow& row) {
        return row.vid.value_or(0) > 0 && row.tword.value_or(" ").find_first_not_of(' ') == std::string::npos;
      });
  // A verb of a dative frame (know: எனக்குத் தெரியும்) says itself with another predicate.
  const long long wordid = rows.empty() ? 0 : rows.front().wordid.AsInt();
  // A frame starting with "dative" leaves the beginnings empty, so FindUnseenFaults skips the
  // word. wordid is 0 only when there are no rows, and then verbOnly is already false.
  if (verbOnly && VerbFrame(dictionary_, wordid).rfind("dative", 0) != 0) {
    if (const auto verb = FirstVerbRow(dictionary_, rows.front().wordid))
      beginnings = FormBeginnings(verb->tword, wordid);
  }
  return known_.emplace(englishWord, std::move(beginnings)).first->second;
}

std::vector<std::string> VerbOnlyWords::FormBeginnings(const std::string& root, long long wordid) {
  std::vector<std::string> beginnings;
  // add converts the form to plain Unicode, drops trailing blanks, and cuts drop bytes off the end
  // only when more than three bytes would remain. A 12-byte form with drop 9 is kept whole,
  // because 12 is not more than 12. An empty form is not added.
  auto add = [&](std::string tam, size_t drop) {
    std::string form = TamToPlainUnicode(tam);
    while (!form.empty() && form.back() == ' ') form.pop_back();
    if (form.size() > drop + 3) form.resize(form.size() - drop);
    if (!form.empty()) beginnings.push_back(form);
  };
  const std::string words = TamToPlainUnicode(root);
  const size_t blank = words.find_first_of(' ');
  // A root of several words yields only its first word, with no generated forms. A final sign is
  // cut off only when that word is longer than six bytes, which is two Tamil code points.
  if (blank != std::string::npos && blank > 0) {
    std::string first = words.substr(0, blank);
    if (first.size() > 6 && IsSign(first.substr(first.size() - 3))) first.resize(first.size() - 3);
    beginnings.push_back(first);
    return beginnings;
  }
  std::vector<std::string> roots = {root};
  // The intransitive root, when the traits name one, gets the same beginnings as the root.
  if (const std::string intransitive = dictionary_.WordLexicon().TraitsOf(wordid).intransitive;
      !intransitive.empty())
    roots.push_back(intransitive);
  // A verb that has a person do something shows the root of that frame (made me buy: வாங்க என்னை
  // வைத்தாள், let her drive: ஓட்ட அவளை விடு).
  const VerbTraits::Complement complement = dictionary_.WordLexicon().TraitsOf(wordid).complement;
  if (complement == VerbTraits::Complement::Causative || complement == VerbTraits::Complement::Let)
    roots.push_back(UnicodeToTam(complement == VerbTraits::Complement::Let ? "விடு" : "வை").value_or(""));
  ClauseFlags flags;
  VerbGenerator generator(dictionary_, flags);
  constexpr size_t kSign = 3;  // the root's last sign gives way to the endings (ஆராய்: ஆராய்ந்த)
  // Three code points of three bytes each: ே, ன and the virama.
  constexpr size_t kPastEnding = 9;  // -ேன்: the past stem stays (சொன்ன)
  // Six code points: க, ி, ற, ே, ன and the virama, at three bytes each.
  constexpr size_t kPresentEnding = 18;  // -கிறேன்: the stem before the tense (வரு, கேட்), less its sign
  for (const std::string& verbRoot : roots) {
    const std::string plain = TamToPlainUnicode(verbRoot);
    // The root itself is a beginning, less its last sign when it ends in one. ஆராய் loses its
    // virama and gives ஆராய, which ஆராய்ந்த begins with.
    add(verbRoot, IsSign(plain.substr(plain.size() >= kSign ? plain.size() - kSign : 0)) ? kSign : 0);
    // Tries three settings of Transitive and SPTrans, (0,0), (1,0) and (1,1), so the stems of each
    // transitivity are collected.
    for (const auto& [transitive, spTrans] : {std::pair{0, 0}, {1, 0}, {1, 1}}) {
      add(FirstPersonPast(generator, verbRoot, transitive, spTrans), kPastEnding);
      VerbArgs args{.Tense = VerbTense::Present,
                    .Person = 1,
                    .Cnt = 1,
                    .Gender = VerbGender::Masculine,
                    .Transitive = transitive,
                    .SPTrans = spTrans};
      std::string present = TamToPlainUnicode(Tamilverb(generator, std::string(verbRoot), args));
      // A present form must end in -கிறேன் and be at least 24 bytes long. வருகிறேன் (30 bytes) is
      // cut to வரு, then, because ு is a sign, to வர.
      if (!EndsWith(present, "கிறேன்") || present.size() < kPresentEnding + 2 * kSign) continue;
      present.resize(present.size() - kPresentEnding);
      if (IsSign(present.substr(present.size() - kSign))) present.resize(present.size() - kSign);
      beginnings.push_back(present);
    }
  }
  return beginnings;
}

// Caches the phrase lookup under "word next". The split check passes next as "* x".
bool VerbOnlyWords::BeginPhrase(const std::string& word, const std::string& next) {
  const std::string both = word + " " + next;
  const auto known = phrases_.find(both);
  if (known != phrases_.end()) return known->second;
  return phrases_.emplace(both, CountPhrasesStartingWith(dictionary_, both) > 0).first->second;
}

std::vector<FaultFinding> FindUnseenFaults(const std::string& english, const std::string& tamil,
                                           const ClosedClassForms* closedClasses, VerbOnlyWords* verbs) {
  std::vector<FaultFinding> found;
  // Only the English words are lower-cased, so the English word lists below match
  // case-insensitively and the Tamil words stay as written.
  const std::vector<std::string> englishWords = Words(english, true);
  const std::vector<std::string> tamilWords = Words(tamil, false);

  for (const std::string& word : tamilWords) {
    // Each Tamil word loses a final sandhi stop before the form tests, so கொடுத்ததால்ப் still
    // reads as a cause form.
    const std::string_view bare = WithoutSandhi(word);
    const bool cause = IsCauseForm(bare);
    const bool time = IsTimeForm(bare);
    if ((cause && !HasAnyOf(englishWords, {"because", "since", "as", "so", "therefore", "thus", "hence",
                                           "due", "owing", "cause", "caused", "causes", "reason", "why",
                                           "thanks", "consequently", "result"})) ||
        (time && !HasAnyOf(englishWords, {"when", "whenever", "while", "as", "during", "once", "until",
                                          "till", "after", "before", "since"}))) {
      found.push_back({UnseenFault::CauseOrTime, word});
      // Only the first offending word is reported. as and since count as cues for both cause forms
      // and time forms.
      break;
    }
  }
  // Any single -ing word in the English, or while or whilst, allows every -கொண்டே form.
  const bool continuousReading = HasAnyOf(englishWords, {"while", "whilst"}) ||
                                 std::any_of(englishWords.begin(), englishWords.end(),
                                             [](const std::string& w) { return IsIngForm(w); });
  for (const std::string& word : tamilWords)
    if (EndsWith(WithoutSandhi(word), "கொண்டே") && !continuousReading) {
      found.push_back({UnseenFault::Continuous, word});
      break;
    }
  // Only the first garbled tail is reported, together with its reason.
  if (const auto tails = FindGarbledTails(tamil); !tails.empty())
    found.push_back({UnseenFault::DanglingConnector, tails.front().words + " (" + tails.front().why + ")"});
  if (const auto nonWords = FindNonWords(tamil, closedClasses); !nonWords.empty())
    found.push_back({UnseenFault::NonWord, nonWords.front().word + " (" + nonWords.front().why + ")"});
  // A ? is needed in the Tamil only when the English ends in ?, ignoring trailing blanks and
  // quotes.
  if (EnglishQuestionEnd(english) == "?" && tamil.find('?') == std::string::npos)
    found.push_back({UnseenFault::QuestionWithoutMark, ""});
  // A ? in the Tamil is a fault only when the English has no ? anywhere and does not read as a
  // question by its form.
  if (english.find('?') == std::string::npos && !AskedByItsForm(englishWords) &&
      tamil.find('?') != std::string::npos)
    found.push_back({UnseenFault::MarkWithoutQuestion, ""});
  if (HasEnglishLetters(tamil)) {
    std::string letters;
    // The finding lists every Tamil word that holds an ASCII letter, separated by blanks.
    for (const std::string& word : tamilWords)
      if (HasEnglishLetters(word)) letters += (letters.empty() ? "" : " ") + word;
    found.push_back({UnseenFault::EnglishLetters, letters});
  }
  // Runs only when verbs is given, and stops at the first verb-as-noun finding.
  for (size_t i = 0; verbs && i < englishWords.size(); ++i) {
    // An -ing form standing as a noun (stop the bleeding) is English's own noun reading.
    if (IsIngForm(englishWords[i])) continue;
    const std::vector<std::string>& beginnings = verbs->Beginnings(englishWords[i]);
    // Skips a word with no beginnings, and a word that starts a dictionary phrase with the next
    // word or ends one with the previous word.
    if (beginnings.empty() ||
        (i + 1 < englishWords.size() && verbs->BeginPhrase(englishWords[i], englishWords[i + 1])) ||
        (i > 0 && verbs->BeginPhrase(englishWords[i - 1], englishWords[i])))
      continue;
    // A phrasal verb with its object between (let her down: let * down).
    bool split = false;
    // Tries the word against the words two and three places ahead, written as "word * x". For "let
    // her down" with i at let, j = i+2 is down, which gives "let * down".
    for (size_t j = i + 2; j < englishWords.size() && j <= i + 3 && !split; ++j)
      split = verbs->BeginPhrase(englishWords[i], "* " + englishWords[j]);
    if (split) continue;
    const bool asVerb = std::any_of(tamilWords.begin(), tamilWords.end(), [&](const std::string& w) {
      // Inside a word too: a compound verb (விட்டுக்கொடு) holds its root.
      return std::any_of(beginnings.begin(), beginnings.end(),
                         [&](const std::string& b) { return w.find(b) != std::string::npos; });
    });
    if (!asVerb) {
      // beginnings is non-empty here, as checked above, so front() is valid.
      found.push_back({UnseenFault::VerbAsNoun, englishWords[i] + " (" + beginnings.front() + "-)"});
      break;
    }
  }
  return found;
}

}  // namespace orunel
