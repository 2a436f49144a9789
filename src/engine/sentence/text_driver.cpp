// The text driver Traan: cuts the text into sentences (text_pieces.h), translates each sentence,
// joining the pieces an abbreviation's full stop divided, ends it with ".", "?" or "!", reports
// progress between sentences, and writes the Tamil into the pane or returns it.
#include <string>
#include <vector>

#include "engine/clause/clause_codes.h"
#include "engine/sentence/sentence_bounds.h"
#include "engine/sentence/sentence_translator.h"
#include "engine/sentence/text_pieces.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// A non-negative number as the status bar shows it: a leading blank, then the digits.
std::string Str(int value) {
  return " " + std::to_string(value);
}

// The line breaks around a sentence are kept apart from it and put back around its Tamil.
struct LineBreaks {
  std::string Prefix;
  bool AtEnd = false;
};

LineBreaks TakeLineBreaks(std::string& sentence) {
  LineBreaks breaks;
  while (StartsWith(sentence, kLineBreak)) {
    sentence.erase(0, 2);
    breaks.Prefix += kLineBreak;
  }
  while (EndsWith(sentence, kLineBreak)) {
    sentence.erase(sentence.size() - 2);
    breaks.AtEnd = true;
  }
  return breaks;
}

}  // namespace

std::string SentenceTranslator::Traan(const std::string& rtxt, bool NoFulStopboo, bool ReturnTo) {
  // A passage translated for the sentence around it leaves that sentence's LastPiece as it was,
  // or an outer sentence told there is no further piece could ask for one forever.
  const int outerLastPiece = run_.LastPiece;
  const bool outerEndsAsked = context_.Buffers.EndsWithQuestionMark;
  std::vector<char> ends;
  const std::vector<std::string> pieces = CutIntoPieces(rtxt, ends);
  const int n = static_cast<int>(pieces.size()) - 1;
  std::string output;

  for (int i = 0; i <= n; ++i) {
    if (n > 0 && i == n && HoldsOnlyBlanksAndBreaks(pieces[static_cast<size_t>(n)])) break;
    GatheredSentence gathered = GatherSentence(pieces, i);
    i = gathered.Last;
    std::string& sentence = gathered.Text;
    const LineBreaks breaks = TakeLineBreaks(sentence);

    if (!ReturnTo) {
      run_.SentenceGivenUp = false;
      run_.SentencePartlyAnalysed = false;
    }
    std::string answer = TranslateJoiningAbbreviations(pieces, ends, i, sentence);
    // Its words were read from a dictionary that failed: the sentence is not written.
    if (StopOnDictionaryFailure()) break;
    // A row refused for its Tamil is named once; the text goes on without it.
    for (const std::string& note : dictionary_.TakeRefusedRowNotes()) hosts_.Clause.ShowMessage(note);
    if (answer.empty() && !ReturnTo && run_.SentenceGivenUp) ++run_.NotTranslated;
    if (!answer.empty() && !ReturnTo && run_.SentencePartlyAnalysed) ++run_.PartlyAnalysed;
    const std::string finalText =
        breaks.Prefix + EndSentence(answer, NoFulStopboo, breaks.AtEnd, ends[static_cast<size_t>(i)]);

    if (n >= 1 && ReportProgressAndAbort(i, n)) break;
    if (ReturnTo) {
      output += finalText;
    } else {
      WriteToTamilPane(finalText);
    }
  }
  if (ReturnTo) {
    run_.LastPiece = outerLastPiece;
    context_.Buffers.EndsWithQuestionMark = outerEndsAsked;
  }
  return ReturnTo ? output : "";
}

std::string SentenceTranslator::TranslateDrivenSentence(std::string& sentence) {
  context_.Clause.QuestionWordAsked = false;
  // A sentence of thousands of words would take minutes and then fail: give it up at once.
  if (WordCount(sentence) <= kMaxSentenceWords) return TranslateSentence(sentence, 0, "", 0);
  ++run_.LongSentencesLeftOut;
  hosts_.Run.SetStatusText(1, LongSentenceMessage());
  return "";
}

std::string SentenceTranslator::TranslateJoiningAbbreviations(const std::vector<std::string>& pieces,
                                                              const std::vector<char>& ends, int& i,
                                                              std::string& sentence) {
  const int n = static_cast<int>(pieces.size()) - 1;
  run_.LastPiece = 0;
  auto endsAsked = [&] { context_.Buffers.EndsWithQuestionMark = ends[static_cast<size_t>(i)] == '?'; };
  endsAsked();
  std::string answer = TranslateDrivenSentence(sentence);
  // The full stop belonged to an abbreviation: the next piece is joined on.
  while (answer == kExtension) {
    if (i + 1 <= n) {
      ++i;
      if (!TrimmedBlanks(sentence).empty()) sentence += ".";
      const std::string& piece = pieces[static_cast<size_t>(i)];
      if (piece.empty()) {
        run_.LastPiece = -1;
      } else {
        sentence += piece;
        run_.LastPiece = 0;
      }
    } else {
      run_.LastPiece = -1;
    }
    endsAsked();
    answer = TranslateDrivenSentence(sentence);
    // Told that no piece follows, the sentence translator never asks again; should it, the
    // sentence is given up rather than translated forever.
    if (answer == kExtension && run_.LastPiece == -1) answer.clear();
  }
  return answer;
}

// An English question ends in "?" also where the rules read no question in it, and an
// exclamation keeps its "!".
std::string SentenceTranslator::EndSentence(std::string answer, bool NoFulStopboo, bool lineBreakAtEnd,
                                            char englishEnd) const {
  if (!answer.empty()) {
    if (context_.Clause.Mood != Mood::Statement || context_.Clause.QuestionWordAsked || englishEnd == '?')
      answer += "?";
    else if (englishEnd == '!')
      answer += "!";
    else if (!NoFulStopboo)
      answer += ".";
  }
  answer += lineBreakAtEnd ? kLineBreak : " ";
  return answer;
}

bool SentenceTranslator::ReportProgressAndAbort(int i, int n) {
  hosts_.Turns.ProcessPendingEvents();
  const int pct = ProgressPercent(i, n);
  hosts_.Run.SetStatusText(1, Str(pct) + "%  Translation completed (Press 'Esc' to Abort !)");
  hosts_.Run.SetProgressValue(pct);
  const int value = hosts_.Run.ProgressValue();
  if (value > 0) hosts_.Run.SetStatusText(2, std::string(static_cast<size_t>(value / 2), '|'));
  if (!hosts_.Run.AbortRequested()) return false;
  // An aborted run is not completed: it says how far it got.
  hosts_.Run.SetStatusText(1, std::to_string(pct) + "% of the text translated | Translation Aborted !");
  return true;
}

bool SentenceTranslator::StopOnDictionaryFailure() {
  if (run_.DictionaryFailure.empty()) {
    run_.DictionaryFailure = dictionary_.ReadFailureMessage();
    if (run_.DictionaryFailure.empty()) return false;
    hosts_.Clause.ShowMessage(run_.DictionaryFailure);
  }
  RequestStop();
  return true;
}

void SentenceTranslator::WriteToTamilPane(const std::string& tamil) {
  hosts_.Run.InsertTamilText(tamil);
  context_.Buffers.ClearHeldParts();
}

}  // namespace orunel
