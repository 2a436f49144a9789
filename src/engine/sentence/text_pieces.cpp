#include "engine/sentence/text_pieces.h"

#include <string_view>

#include "engine/clause/numeric_text.h"
#include "engine/sentence/sentence_bounds.h"
#include "engine/sentence/text/rewrite_ladder.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// True when word stands at start, letter case aside. Only that place is compared: searching on
// from it would make the apostrophe pass quadratic in the text.
bool IsAtNoCase(const std::string& text, size_t start, std::string_view word) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  if (start + word.size() > text.size()) return false;
  for (size_t k = 0; k < word.size(); ++k)
    if (lower(text[start + k]) != lower(word[k])) return false;
  return true;
}

bool IsApostropheKept(const std::string& text, size_t at) {
  auto isAt = [&](size_t start, const char* word) { return IsAtNoCase(text, start, word); };
  if (isAt(at, "'s ")) return true;
  if (at >= 1 && isAt(at - 1, "n't")) return true;
  if (at >= 1 && isAt(at - 1, "o'clock")) return true;
  return at >= 3 && isAt(at - 3, "hon'ble");
}

std::string NormalisePunctuation(const std::string& rtxt) {
  std::string text = ReplaceAll(rtxt, ".,", ".");
  for (size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    // A typographic apostrophe inside a word (she’s, don’t) is an apostrophe; other typographic
    // quotes are double quotes.
    const bool inWord =
        at > 0 && at + 1 < text.size() && IsAsciiLetter(text[at - 1]) && IsAsciiLetter(text[at + 1]);
    if ((byte == 145 || byte == 146) && inWord)
      text[at] = '\'';
    else if (byte >= 145 && byte <= 148)
      text[at] = '"';
    if (text[at] == '\'' && !IsApostropheKept(text, at)) text[at] = '"';
  }
  return text;
}

bool EndsAPiece(char c) {
  return c == '.' || c == '?' || c == '!' || c == ';';
}

std::vector<std::string> SplitAtFullStops(const std::string& text) {
  if (text.empty()) return {};
  return SplitAt(text, '.');
}

std::string FirstWord(const std::string& piece) {
  return piece.substr(0, piece.find(' '));
}

std::string LastWord(const std::string& piece) {
  const size_t blank = piece.rfind(' ');
  return blank == std::string::npos ? piece : piece.substr(blank + 1);
}

// The brackets of a sentence, counted piece by piece as pieces are joined on.
class BracketBalance {
 public:
  void Add(const std::string& piece) {
    for (char c : piece) {
      if (c == '(') {
        ++opens_;
      } else if (c == ')') {
        ++closes_;
        closedAfterOpen_ = closedAfterOpen_ || opens_ > 0;
      }
    }
  }
  // A "(" with no ")" after it, or brackets that do not pair up.
  bool LeftOpen() const { return opens_ > 0 && !(closedAfterOpen_ && opens_ == closes_); }

 private:
  long long opens_ = 0;
  long long closes_ = 0;
  bool closedAfterOpen_ = false;
};

bool StartsParagraph(const std::string& piece) {
  return StartsWith(piece, kLineBreak);
}

}  // namespace

std::vector<std::string> CutIntoPieces(const std::string& text) {
  std::vector<char> ends;
  return CutIntoPieces(text, ends);
}

// A semicolon joins two sentences that stand on their own: each is translated as one. "?" and
// "!" end a piece as a full stop does, and each piece keeps the mark that ended it.
std::vector<std::string> CutIntoPieces(const std::string& text, std::vector<char>& ends) {
  std::string normalised = NormalisePunctuation(text);
  ends.clear();
  for (char& c : normalised) {
    if (!EndsAPiece(c)) continue;
    ends.push_back(c);
    c = '.';
  }
  std::vector<std::string> pieces = SplitAtFullStops(normalised);
  ends.resize(pieces.size(), '\0');
  return pieces;
}

bool HoldsOnlyBlanksAndBreaks(const std::string& piece) {
  return piece.find_first_not_of(" \r\n") == std::string::npos;
}

GatheredSentence GatherSentence(const std::vector<std::string>& pieces, int first) {
  const int n = static_cast<int>(pieces.size()) - 1;
  auto piece = [&](int k) -> const std::string& { return pieces[static_cast<size_t>(k)]; };
  int i = first;
  // A blank piece is passed over (one only).
  if (TrimmedBlanks(piece(i)).empty() && i + 1 <= n) ++i;
  // A decimal number cut at its point is joined again, also one with its thousands grouped (2,500.75).
  std::string current = piece(i);
  while (i + 1 <= n && IsNumberWord(LastWord(current)) && IsNumericText(FirstWord(piece(i + 1)))) {
    current += "." + piece(i + 1);
    ++i;
  }
  GatheredSentence gathered{TrimmedBlanks(current), i};
  // A bracket left open is closed by the following pieces of its paragraph. When none there
  // closes it, the bracket is plain text: the rest of the document is not taken into it.
  BracketBalance brackets;
  brackets.Add(gathered.Text);
  if (brackets.LeftOpen()) {
    std::string joined = gathered.Text;
    int last = i;
    long long words = WordCount(joined);
    while (brackets.LeftOpen() && last + 1 <= n && !StartsParagraph(piece(last + 1)) &&
           words <= kMaxSentenceWords) {
      joined += "." + piece(++last);
      brackets.Add(piece(last));
      words += WordCount(piece(last));
    }
    if (!brackets.LeftOpen()) gathered = {std::move(joined), last};
  }
  return gathered;
}

}  // namespace orunel
