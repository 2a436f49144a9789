// The text driver Traan: normalises the punctuation, cuts the text into sentences at full stops
// (joining decimal numbers, bracketed passages and abbreviations again), translates each sentence,
// ends it with "." or "?", and reports progress between sentences.
#include <string>
#include <string_view>
#include <vector>

#include "engine/clause/clause_codes.h"
#include "engine/clause/english_text.h"
#include "engine/clause/numeric_text.h"
#include "engine/sentence/rewrite_ladder.h"
#include "engine/sentence/sentence_bounds.h"
#include "engine/sentence/sentence_translator.h"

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

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsApostropheKept(const std::string& text, size_t at) {
  auto isAt = [&](size_t start, const char* word) { return IsAtNoCase(text, start, word); };
  if (isAt(at, "'s ")) return true;
  if (at >= 1 && isAt(at - 1, "n't")) return true;
  if (at >= 1 && isAt(at - 1, "o'clock")) return true;
  return at >= 3 && isAt(at - 3, "hon'ble");
}

// ".," to "."; apostrophes (but for "'s ", "n't", "o'clock" and "hon'ble") and the typographic quotes to
// double quotes; "?" and "!" to ".".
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
  for (char& c : text)
    if (c == '?' || c == '!') c = '.';
  return text;
}

std::vector<std::string> SplitAtFullStops(const std::string& text) {
  if (text.empty()) return {};
  return SplitAt(text, '.');
}

bool HoldsOnlyBlanksAndBreaks(const std::string& piece) {
  return piece.find_first_not_of(" \r\n") == std::string::npos;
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

// A non-negative number as the status bar shows it: a leading blank, then the digits.
std::string Str(int value) {
  return " " + std::to_string(value);
}

}  // namespace

std::string SentenceTranslator::Traan(const std::string& rtxt, bool NoFulStopboo, bool ReturnTo) {
  // A passage translated for the sentence around it leaves that sentence's LastPiece as it was,
  // or an outer sentence told there is no further piece could ask for one forever.
  const int outerLastPiece = run_.LastPiece;
  std::vector<std::string> pieces = SplitAtFullStops(NormalisePunctuation(rtxt));
  const int n = static_cast<int>(pieces.size()) - 1;
  std::string output;

  for (int i = 0; i <= n; ++i) {
    if (n > 0 && i == n && HoldsOnlyBlanksAndBreaks(pieces[static_cast<size_t>(n)])) break;
    auto piece = [&](int k) -> std::string& { return pieces[static_cast<size_t>(k)]; };

    // A blank piece is passed over (one only).
    if (TrimmedBlanks(piece(i)).empty() && i + 1 <= n) ++i;
    // A decimal number cut at its point is joined again.
    while (i + 1 <= n && IsNumericText(LastWord(piece(i))) && IsNumericText(FirstWord(piece(i + 1)))) {
      piece(i + 1) = piece(i) + "." + piece(i + 1);
      ++i;
    }
    std::string sentence = TrimmedBlanks(piece(i));
    // A bracket left open is closed by the following pieces of its paragraph. When none there
    // closes it, the bracket is plain text: the rest of the document is not taken into it.
    BracketBalance brackets;
    brackets.Add(sentence);
    if (brackets.LeftOpen()) {
      std::string joined = sentence;
      int last = i;
      long long words = WordCount(joined);
      while (brackets.LeftOpen() && last + 1 <= n && !StartsParagraph(piece(last + 1)) &&
             words <= kMaxSentenceWords) {
        joined += "." + piece(++last);
        brackets.Add(piece(last));
        words += WordCount(piece(last));
      }
      if (!brackets.LeftOpen()) {
        sentence = std::move(joined);
        i = last;
      }
    }
    std::string prefix;
    bool endBreak = false;
    while (StartsWith(sentence, kLineBreak)) {
      sentence.erase(0, 2);
      prefix += kLineBreak;
    }
    while (EndsWith(sentence, kLineBreak)) {
      sentence.erase(sentence.size() - 2);
      endBreak = true;
    }

    // A sentence of thousands of words would take minutes and then fail: give it up at once.
    auto translate = [&]() -> std::string {
      if (WordCount(sentence) <= kMaxSentenceWords) return TranslateSentence(sentence, 0, "", 0);
      ++run_.LongSentencesLeftOut;
      hosts_.Run.SetStatusText(1, LongSentenceMessage());
      return "";
    };
    run_.LastPiece = 0;
    if (!ReturnTo) run_.SentenceGivenUp = false;
    context_.Clause.QuestionWordAsked = false;
    std::string answer = translate();
    // The full stop belonged to an abbreviation: the next piece is joined on.
    while (answer == kExtension) {
      if (i + 1 <= n) {
        ++i;
        if (!TrimmedBlanks(sentence).empty()) sentence += ".";
        if (piece(i).empty()) {
          run_.LastPiece = -1;
        } else {
          sentence += piece(i);
          run_.LastPiece = 0;
        }
      } else {
        run_.LastPiece = -1;
      }
      context_.Clause.QuestionWordAsked = false;
      answer = translate();
      // Told that no piece follows, the sentence translator never asks again; should it, the
      // sentence is given up rather than translated forever.
      if (answer == kExtension && run_.LastPiece == -1) answer.clear();
    }

    if (answer.empty() && !ReturnTo && run_.SentenceGivenUp) ++run_.NotTranslated;
    if (!answer.empty()) {
      if (context_.Clause.Mood != Mood::Statement || context_.Clause.QuestionWordAsked)
        answer += "?";
      else if (!NoFulStopboo)
        answer += ".";
    }
    answer += endBreak ? kLineBreak : " ";
    const std::string finalText = prefix + answer;

    if (n >= 1) {
      hosts_.Turns.ProcessPendingEvents();
      const int pct = ProgressPercent(i, n);
      hosts_.Run.SetStatusText(1, Str(pct) + "%  Translation completed (Press 'Esc' to Abort !)");
      hosts_.Run.SetProgressValue(pct);
      const int value = hosts_.Run.ProgressValue();
      if (value > 0) hosts_.Run.SetStatusText(2, std::string(static_cast<size_t>(value / 2), '|'));
      if (hosts_.Run.AbortRequested()) {
        hosts_.Run.SetStatusText(1, Str(pct) + "%  Translation completed" + " | " + "Translation Aborted !");
        break;
      }
    }

    if (ReturnTo) {
      output += finalText;
    } else {
      hosts_.Run.InsertTamilText(finalText);
      context_.Buffers.HeldParts.clear();
      context_.Buffers.HeldWords.clear();
    }
  }
  if (ReturnTo) run_.LastPiece = outerLastPiece;
  return ReturnTo ? output : "";
}

}  // namespace orunel
