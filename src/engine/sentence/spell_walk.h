#pragma once
// The spell check of the English text: a walk over the text phrase by phrase (a phrase ends before
// one of "-,;:.?!") that looks each word up and asks the window about every word it cannot accept.
// Each checked phrase is written back as soon as it is done; only the words the user replaced change,
// so a contraction or a word after a line break stays as the user wrote it.
#include <string>
#include <vector>

namespace orunel {

class Dictionary;

inline constexpr const char* kSpellDelimiters = "-,;:.?!";

// What the suggestion dialog answers: the word to put in place of the word asked about (RetWrd),
// and whether the check goes on (SpellGoOn; false after Cancel).
struct SpellAnswer {
  std::string RetWrd;
  bool SpellGoOn = true;
};

// The window the spell check works on. Positions count the characters of PaneText(), where a line
// break is "\r\n".
class SpellCheckHost {
 public:
  virtual ~SpellCheckHost() = default;
  virtual std::string PaneText() = 0;
  // Replaces length characters at start by text, keeping the look of the text there.
  virtual void ReplacePaneText(int start, int length, const std::string& text) = 0;
  virtual void SetCaret(int position) = 0;
  // "Is the Word '<word>' Abbreviation." with Yes and No; true for Yes.
  virtual bool AskAbbreviation(const std::string& word) = 0;
  // The suggestion dialog for words[index] of the phrase; RetWrd comes in as the looked-up form of
  // that word (a contraction expanded).
  virtual SpellAnswer AskSpelling(const std::vector<std::string>& words, size_t index,
                                  const std::string& RetWrd) = 0;
};

// A phrase cut at blanks and line breaks: words[0] gaps[0] words[1] ... words[m]. Consecutive gaps and a
// gap at either end give empty words, so joining the parts again gives the phrase back exactly.
struct SpelledPhrase {
  std::vector<std::string> words;
  std::vector<std::string> gaps;  // " ", "\r\n", "\r" or "\n"; one fewer than words
};
SpelledPhrase SplitPhrase(const std::string& phrase);
std::string JoinPhrase(const SpelledPhrase& phrase);

// Checks the words of one phrase in order and returns them with the user's replacements. A word is
// accepted when table word or user holds it (a contraction looked up expanded), when it is a number,
// when it begins with "SSB", or, standing last in its phrase, when the user answers the abbreviation
// question with Yes; any other word goes to the suggestion dialog. SpellGoOn is cleared by a Cancel
// there, and the words after it are left unchecked.
SpelledPhrase SpellCheckPhrase(Dictionary& dictionary, SpellCheckHost& host, const std::string& phrase,
                               bool& SpellGoOn);

// The whole check, from the first phrase to the last or to a Cancel. The caret ends after the last
// phrase checked.
void RunSpellCheck(Dictionary& dictionary, SpellCheckHost& host);

}  // namespace orunel
