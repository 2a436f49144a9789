#include "garbled_tails.h"

#include <array>

#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

bool EndsWith(std::string_view word, std::string_view end) {
  return word.size() >= end.size() && word.substr(word.size() - end.size()) == end;
}

bool StartsWith(std::string_view word, std::string_view start) {
  return word.substr(0, start.size()) == start;
}

constexpr std::string_view kVirama = "்";

// -ஆல் after த, ட, ற or ன (with or without the virama): the causal -ததால் / -வதால் / -பதால் read as
// -தால், and the conditional of a past stem (வந்தால், கேட்டால், விற்றால், போனால், என்றால்), with
// ஆனால் and அதனால். கால், பால், வால், தபால் and the other nouns in -ஆல் end otherwise; இறால் is one that
// does not, nor are பின்னால் and முன்னால் (behind, ahead), which say where.
bool IsAlConnector(std::string_view word) {
  constexpr std::string_view al = "ால்";
  if (!EndsWith(word, al) || EndsWith(word, "இறால்") || EndsWith(word, "பின்னால்") || EndsWith(word, "முன்னால்"))
    return false;
  for (std::string_view letter : {"த", "ட", "ற", "ன"}) {
    const std::string bare = std::string(letter) + std::string(al);
    const std::string joined = std::string(letter) + std::string(kVirama) + "தால்";
    if (EndsWith(word, bare) || EndsWith(word, joined)) return true;
  }
  return false;
}

// -போது after a relative participle (வந்தபோது, இருக்கும்போது); இப்போது, அப்போது and எப்போது have
// ப் before it.
bool IsPothuConnector(std::string_view word) {
  constexpr std::string_view pothu = "போது";
  if (!EndsWith(word, pothu)) return false;
  const std::string_view before = CodePointBefore(word, pothu.size());
  if (IsUnicodeTamilConsonant(before)) return true;
  return before == kVirama && EndsWith(word.substr(0, word.size() - pothu.size()), "ம்");
}

bool IsConnector(std::string_view word) {
  return word == "என்று" || IsAlConnector(word) || IsPothuConnector(word);
}

// A verb form that finishes no clause: a connector, an adverbial participle, an infinitive, an
// adverb in -ஆக, a -கொண்டே form. A sentence whose words after a connector are all of these has no
// clause for the connector to join.
bool IsNonFinite(std::string_view word) {
  if (IsConnector(word)) return true;
  constexpr std::array<std::string_view, 10> ends = {"கொண்டே", "ந்து", "த்து", "ட்டு",   "ற்று",
                                                     "ய்து",   "ாக",  "க்க",  "ும்படி", "போய்"};
  for (std::string_view end : ends)
    if (EndsWith(word, end)) return true;
  return false;
}

// A copula in -ஆக stacked on a copula connector: இருக்காக இருந்ததால்.
bool IsDoubledCopula(std::string_view word, std::string_view next) {
  return StartsWith(word, "இரு") && EndsWith(word, "ாக") && StartsWith(next, "இரு") && IsConnector(next);
}

bool IsPunctuation(char c) {
  return c == '.' || c == ',' || c == '?' || c == '!' || c == ';' || c == ':' || c == '"' || c == '\'' ||
         c == '(' || c == ')';
}

bool EndsSentence(std::string_view token) {
  while (!token.empty() && (token.back() == '"' || token.back() == '\'' || token.back() == ')'))
    token.remove_suffix(1);
  return !token.empty() &&
         (token.back() == '.' || token.back() == '?' || token.back() == '!' || token.back() == ';');
}

std::string_view WithoutPunctuation(std::string_view word) {
  while (!word.empty() && IsPunctuation(word.front())) word.remove_prefix(1);
  while (!word.empty() && IsPunctuation(word.back())) word.remove_suffix(1);
  return word;
}

// The word without a doubled hard consonant that sandhi put at its end (கொண்டேச் → கொண்டே).
std::string_view WithoutSandhi(std::string_view word) {
  for (std::string_view stop : {"க்", "ச்", "த்", "ப்"})
    if (word.size() > stop.size() && EndsWith(word, stop)) return word.substr(0, word.size() - stop.size());
  return word;
}

std::string Joined(const std::vector<std::string_view>& words, size_t from) {
  std::string text;
  for (size_t i = from; i < words.size(); ++i) text += (text.empty() ? "" : " ") + std::string(words[i]);
  return text;
}

void FindInSentence(const std::vector<std::string_view>& words, std::vector<GarbledTail>& found) {
  bool continuousSeen = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (i + 1 < words.size() && IsDoubledCopula(word, words[i + 1])) {
      found.push_back({Joined(words, i), "doubled copula"});
      return;
    }
    if (IsConnector(word)) {
      bool finiteAfter = false;
      for (size_t j = i + 1; j < words.size() && !finiteAfter; ++j)
        finiteAfter = !IsNonFinite(WithoutSandhi(words[j]));
      if (!finiteAfter) {
        found.push_back(
            {Joined(words, i), continuousSeen ? "-கொண்டே clause without its verb" : "dangling connector"});
        return;
      }
    }
    if (EndsWith(WithoutSandhi(word), "கொண்டே")) continuousSeen = true;
  }
}

}  // namespace

std::vector<GarbledTail> FindGarbledTails(std::string_view unicodeTamil) {
  std::vector<GarbledTail> found;
  std::vector<std::string_view> sentence;
  size_t start = 0;
  while (start <= unicodeTamil.size()) {
    size_t end = unicodeTamil.find_first_of(" \n\t", start);
    if (end == std::string_view::npos) end = unicodeTamil.size();
    const std::string_view token = unicodeTamil.substr(start, end - start);
    const std::string_view word = WithoutPunctuation(token);
    if (!word.empty()) sentence.push_back(word);
    const bool last = end == unicodeTamil.size();
    if ((EndsSentence(token) || last) && !sentence.empty()) {
      FindInSentence(sentence, found);
      sentence.clear();
    }
    start = end + 1;
  }
  return found;
}

}  // namespace orunel
