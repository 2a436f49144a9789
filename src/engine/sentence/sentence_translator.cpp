// TranslateSentence: the frame of one sentence's translation and its pre-processing. The phases
// run in this order: entry resets, held passages, the register's text rules, the clause-context
// resets, the split into words and the register's word rules (held times last), line-break items and
// phrase matching, the register's phrase rules, the single-word listing, the per-word lookup, and
// then the clause phases.
#include "engine/sentence/sentence_translator.h"

#include <optional>
#include <string_view>
#include <vector>

#include "dictionary/abbreviation_lookups.h"
#include "dictionary/spelling_lookups.h"
#include "dictionary/word_codes.h"
#include "dictionary/word_lookups.h"
#include "engine/clause/marks.h"
#include "engine/clause/numeric_text.h"
#include "engine/clause/tam_words.h"
#include "engine/sentence/meanings_listing.h"
#include "engine/sentence/sentence_rules.h"
#include "engine/sentence/text/rewrite_ladder.h"
#include "morphology/sandhi.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

// The span from the first occurrence of open to the last (or, with toNext, the next) occurrence
// of close after it; empty when there is none.
std::string SpanOf(const std::string& text, char open, char close, bool toNext) {
  const size_t first = text.find(open);
  if (first == std::string::npos) return "";
  const size_t last = toNext ? text.find(close, first + 1) : text.rfind(close);
  if (last == std::string::npos || last <= first) return "";
  return text.substr(first, last - first + 1);
}

// The passage replaced by its token everywhere. A character right after the passage ("(go)2",
// "\"yes\"go") would join the token into one word that reads as no token or as another one, and
// the passage would be lost or the token shown, so a blank keeps them apart. A comma and a quote
// are split off by later passes already.
std::string PutToken(const std::string& sentence, const std::string& span, const std::string& token) {
  if (span.empty()) return sentence;
  std::string result;
  size_t from = 0;
  for (size_t at = FindNoCase(sentence, span); at != std::string::npos;
       at = FindNoCase(sentence, span, from)) {
    result.append(sentence, from, at - from);
    result += token;
    from = at + span.size();
    if (from < sentence.size() && sentence[from] != ' ' && sentence[from] != ',' && sentence[from] != '"')
      result.push_back(' ');
  }
  result.append(sentence, from);
  return result;
}

// The endings of a contraction ("i'm", "she'll", "we're", "i've", "i'd"), whose apostrophe
// reaches the passages as a double quote.
bool IsContractionQuote(const std::string& text, size_t at, char quote) {
  if (text[at] != quote || at == 0 || !IsAsciiLetter(text[at - 1])) return false;
  for (const std::string_view ending : {"m", "ll", "re", "ve", "d"}) {
    const size_t end = at + 1 + ending.size();
    if (end <= text.size() && std::string_view(text).substr(at + 1, ending.size()) == ending &&
        (end == text.size() || !IsAsciiLetter(text[end])))
      return true;
  }
  return false;
}

// Swaps the quote of every contraction for another mark: two contractions in one sentence ("i'm
// sure she'll come") are no quoted passage between them.
void SwapContractionQuotes(std::string& text, char from, char to) {
  for (size_t at = 0; at < text.size(); ++at)
    if (IsContractionQuote(text, at, from)) text[at] = to;
}

}  // namespace

std::string SentenceTranslator::TranslateSentence(std::string& Sentence, int SubClause,
                                                  const std::string& Connector, int RightConjunct) {
  SentenceCall call;
  call.SubClause = SubClause;
  call.Connector = Connector;
  call.RightConjunct = RightConjunct;
  ++run_.Work.Entries;
  // A sentence of its own starts with nothing looked up; a clause cut from it starts with all that
  // it looked up and decided.
  if (sentenceDepth_ == 0) memory_.Clear();
  const DepthBudget::Level inside(sentenceDepth_);

  EntryResets();
  HoldPassages(Sentence);
  RunTextRules(rules_, context_.Words(), Sentence);
  context_.OnSentenceWordsStart(SubClause);
  if (!SplitIntoWords(Sentence)) {
    // No words: the subject of this empty clause stands as the antecedent as at a clause's end.
    SubjectAntecedent = call.Vid5Count == context_.Clause.VerbGroupCount;
    return "";
  }
  RunWordRules(rules_,
               {context_.Words(), dictionary_, call, context_.Buffers.SentenceWords, Sentence, held_});
  // Many called at once are spoken to in the plural: நீங்கள், கேளுங்கள்.
  if (call.OpeningCallsMany) context_.Options.OYou = 1;
  // The words before phrase matching: a phrase saved during the lookup is matched from here.
  const SentenceCall unmatchedCall = call;
  const std::vector<std::string> unmatchedWords = context_.Buffers.SentenceWords;
  WalkWordPositions(call);
  RunPhraseRules(rules_, context_.Words(), context_.Buffers.SentenceWords);
  if (auto listing = SingleWordListing()) return *listing;

  LookupEnd end = LookUpWords(call);
  for (int attempt = 1; end == LookupEnd::PhraseAdded && attempt < kMaxAddAttempts; ++attempt) {
    call = unmatchedCall;
    context_.Buffers.SentenceWords = unmatchedWords;
    WalkWordPositions(call);
    RunPhraseRules(rules_, context_.Words(), context_.Buffers.SentenceWords);
    end = LookUpWords(call);
  }
  switch (end) {
    case LookupEnd::Extension:
      return kExtension;
    case LookupEnd::PhraseAdded:
    case LookupEnd::GivenUp:
      run_.SentenceGivenUp = true;
      return "";
    case LookupEnd::Done:
      break;
  }
  std::optional<std::string> tamil = TranslateClauses(call, Sentence);
  run_.Work.Decisions += call.Decisions;
  run_.Work.DecisionsCarried += call.DecisionsCarried;
  if (!tamil) run_.SentenceGivenUp = true;
  if (tamil && !tamil->empty()) *tamil = WithPartsApart(call, std::move(*tamil));
  return tamil.value_or("");
}

// The opener or vocative before the clause's Tamil and the tag after it, each behind a comma. An
// opener reads as its row of the held readings (well: சரி, by the way: அது சரி), a name or noun
// as its word, the tag as its mark's row (இல்லையா, அல்லவா).
std::string SentenceTranslator::WithPartsApart(const SentenceCall& call, std::string tamil) {
  if (!call.Opening.empty()) {
    std::string opening = AbbreviationReading(dictionary_, call.Opening).value_or("");
    if (opening.empty()) opening = held_.ReadHeldText(call.Opening);
    // Many called at once take the vocative -ஏ (நண்பர்களே).
    if (!opening.empty() && call.OpeningCallsMany) opening = Tamil_Concat(opening, tam_words::kEe.str());
    if (!opening.empty()) tamil = opening + ", " + tamil;
  }
  if (call.Tag == ClauseMark::None) return tamil;
  const std::optional<WordRow> tag =
      FirstWordRow(dictionary_, LookupTable::Word, LookupColumn::Eword, DictionaryKey(MarkWord(call.Tag)));
  if (tag && tag->tword && !tag->tword->empty()) tamil += ", " + *tag->tword;
  return tamil;
}

void SentenceTranslator::EntryResets() {
  hosts_.Run.LoadUserOptions(context_.Options);
  context_.OnSentenceEntry();
}

// One bracketed passage (first "(" to last ")") and one quoted passage are translated at once and
// stand in the sentence as "SSB" tokens.
void SentenceTranslator::HoldPassages(std::string& Sentence) {
  const size_t open = Sentence.find('(');
  // Brackets that hold no passage (a "(" that nothing closes, a ")" that nothing opened) would
  // lose the sentence: it is translated as if they were not there.
  if ((open == std::string::npos || Sentence.find(')', open + 1) == std::string::npos) &&
      Sentence.find_first_of("()") != std::string::npos)
    Sentence = ReplaceAll(ReplaceAll(Sentence, "(", " "), ")", " ");
  if (open != std::string::npos && Sentence.find(')', open + 1) != std::string::npos) {
    Sentence = ReplaceAll(ReplaceAll(Sentence, "(", " ("), ")", " )");
    const std::string span = SpanOf(Sentence, '(', ')', false);
    if (!span.empty()) {
      const std::string token = GetAppIdx(span, true);
      paneText_.Name(token, span);
      Sentence = PutToken(Sentence, span, token);
    }
  }
  SwapContractionQuotes(Sentence, '"', '\'');
  if (!SpanOf(Sentence, '"', '"', true).empty()) {
    Sentence = ReplaceAll(Sentence, "\"", " \"");
    const std::string span = SpanOf(Sentence, '"', '"', true);
    const std::string token = GetAppIdx(span, true);
    paneText_.Name(token, span);
    Sentence = PutToken(Sentence, span, token);
  }
  SwapContractionQuotes(Sentence, '\'', '"');
  DropStrayQuotes(Sentence);
}

// A double quote left without a partner at the edge of a word ("go, home") is punctuation, not
// part of the word: left there it made the word unknown. Inside a word it stands for an
// apostrophe (i"m) and stays for the contractions.
void SentenceTranslator::DropStrayQuotes(std::string& Sentence) {
  for (size_t at = 0; at < Sentence.size(); ++at) {
    if (Sentence[at] != '"') continue;
    const bool letterBefore = at > 0 && Sentence[at - 1] != ' ';
    const bool letterAfter = at + 1 < Sentence.size() && Sentence[at + 1] != ' ';
    if (!(letterBefore && letterAfter)) Sentence[at] = ' ';
  }
}

// The sentence's words, split at each blank once; false for an empty sentence. The register's word
// rules take them from here.
bool SentenceTranslator::SplitIntoWords(const std::string& Sentence) {
  auto& words = context_.Buffers.SentenceWords;
  if (Sentence.empty()) {
    words.clear();
    return false;
  }
  words = SplitAtBlanks(Sentence);
  return true;
}

// The walk over the word positions, up to the last position the list has when it begins: at each
// one a line-break item, then the phrase matching.
void SentenceTranslator::WalkWordPositions(SentenceCall& call) {
  const int last = static_cast<int>(context_.Buffers.SentenceWords.size()) - 1;
  for (int p = 0; p <= last;) {
    InsertLineBreakItem(p);
    p += MatchPhraseAt(call, p);
  }
}

// A word that begins with a line break gets one item holding the line break before it.
void SentenceTranslator::InsertLineBreakItem(int p) {
  auto& words = context_.Buffers.SentenceWords;
  if (p < 0 || p >= static_cast<int>(words.size())) return;
  const size_t at = static_cast<size_t>(p);
  if (!StartsWith(words[at], kLineBreak)) return;
  if (at > 0 && words[at - 1] == kLineBreak) return;
  words.insert(words.begin() + p, kLineBreak);
}

}  // namespace orunel

namespace orunel {

// A single word in the English pane is answered with its meanings listing instead of a
// translation. Only the lengths are compared: the pane's text and the word, both without the
// blanks around them. A Translate run measured the pane's text when it read it.
std::optional<std::string> SentenceTranslator::SingleWordListing() {
  const auto& words = context_.Buffers.SentenceWords;
  if (words.size() != 1) return std::nullopt;
  const size_t paneLength =
      run_.Active ? run_.EnglishPaneLength : TrimmedBlanks(hosts_.Run.EnglishPaneText()).size();
  const std::string first = DictionaryKey(words[0]);
  if (paneLength != TrimmedBlanks(first).size()) return std::nullopt;
  VerbGenerator generator(dictionary_, context_.Flags);
  std::string listing = GetMeanings(dictionary_, generator, first);
  // A word the translator would find gives no listing when it has no noun, verb, adjective or adverb
  // sense ("the"); only a word it lacks is named.
  if (listing.empty() && !WordOrUserHolds(dictionary_, first) && !IsNumberWord(first))
    run_.UnlistedWordNote = " | '" + first + "' is not in the dictionary";
  return listing;
}

}  // namespace orunel
