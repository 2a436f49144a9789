#include "engine/sentence/spell_walk.h"

#include "dictionary/spelling_lookups.h"
#include "engine/clause/numeric_text.h"
#include "engine/sentence/shared/word_attributes.h"
#include "engine/sentence/text/rewrite_ladder.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// The gap that starts at i, or "" when the character there belongs to a word.
std::string GapAt(const std::string& text, size_t i) {
  if (text[i] == ' ' || text[i] == '\n') return text.substr(i, 1);
  if (text[i] != '\r') return "";
  return text.compare(i, 2, "\r\n") == 0 ? "\r\n" : "\r";
}

bool Accepted(Dictionary& dictionary, const std::string& CurrentWord) {
  return WordOrUserHolds(dictionary, CurrentWord) || IsNumberWord(CurrentWord) ||
         StartsWith(CurrentWord, "SSB");
}

// Where the word of the given index starts inside its phrase.
size_t WordOffset(const SpelledPhrase& phrase, size_t index) {
  size_t offset = 0;
  for (size_t k = 0; k < index; ++k) offset += phrase.words[k].size() + phrase.gaps[k].size();
  return offset;
}

// Writes the replaced words of a phrase that starts at start into the pane, last first so that the
// offsets of the others stay true; the words the user kept are not touched.
void WriteBack(SpellCheckHost& host, int start, const SpelledPhrase& before, const SpelledPhrase& after) {
  for (size_t i = before.words.size(); i-- > 0;) {
    if (after.words[i] == before.words[i]) continue;
    host.ReplacePaneText(start + static_cast<int>(WordOffset(before, i)),
                         static_cast<int>(before.words[i].size()), after.words[i]);
  }
}

}  // namespace

SpelledPhrase SplitPhrase(const std::string& phrase) {
  SpelledPhrase parts;
  std::string word;
  for (size_t i = 0; i < phrase.size();) {
    const std::string gap = GapAt(phrase, i);
    if (gap.empty()) {
      word.push_back(phrase[i++]);
      continue;
    }
    parts.words.push_back(std::move(word));
    word.clear();
    parts.gaps.push_back(gap);
    i += gap.size();
  }
  // An empty phrase has no words.
  if (!phrase.empty()) parts.words.push_back(std::move(word));
  return parts;
}

std::string JoinPhrase(const SpelledPhrase& phrase) {
  std::string text;
  for (size_t i = 0; i < phrase.words.size(); ++i) {
    text += phrase.words[i];
    if (i < phrase.gaps.size()) text += phrase.gaps[i];
  }
  return text;
}

SpelledPhrase SpellCheckPhrase(Dictionary& dictionary, SpellCheckHost& host, const std::string& phrase,
                               bool& SpellGoOn) {
  SpelledPhrase checked = SplitPhrase(phrase);
  std::vector<std::string>& w = checked.words;
  for (size_t i = 0; i < w.size(); ++i) {
    // The expansion is only looked up: the text keeps the word as the user wrote it.
    std::string CurrentWord = w[i];
    ExpandContractions(CurrentWord);
    if (CurrentWord.empty() || Accepted(dictionary, CurrentWord)) continue;
    // A word that ends its phrase may be an abbreviation (it stood before a full stop). Every word
    // is checked alike, whatever an earlier translation left behind.
    const bool IsMid = i + 1 < w.size();
    if (IsApp(CurrentWord, IsMid) && host.AskAbbreviation(CurrentWord)) continue;
    const SpellAnswer answer = host.AskSpelling(w, i, CurrentWord);
    if (answer.RetWrd != CurrentWord) w[i] = answer.RetWrd;
    if (!answer.SpellGoOn) {
      SpellGoOn = false;
      break;
    }
  }
  return checked;
}

void RunSpellCheck(Dictionary& dictionary, SpellCheckHost& host) {
  // The dialogs are modal, so the pane cannot change meanwhile except by the check's own writes,
  // which the copy follows.
  std::string text = host.PaneText();
  bool SpellGoOn = true;
  size_t p = 0;
  while (p < text.size()) {
    size_t end = text.find_first_of(kSpellDelimiters, p);
    if (end == std::string::npos) end = text.size();
    const std::string phrase = text.substr(p, end - p);
    host.SetCaret(static_cast<int>(p));
    const SpelledPhrase checked = SpellCheckPhrase(dictionary, host, phrase, SpellGoOn);
    const std::string result = JoinPhrase(checked);
    WriteBack(host, static_cast<int>(p), SplitPhrase(phrase), checked);
    text.replace(p, end - p, result);
    host.SetCaret(static_cast<int>(p + result.size()));
    p += result.size() + 1;
    if (!SpellGoOn) break;
  }
}

}  // namespace orunel
