// Clause analysis: postposition phrases. English prepositions stand before their noun phrase,
// Tamil postpositions after it: every preposition moves to the right past the words of its
// phrase, several phrases are put in reverse order, and the region they cover goes to the front.
#include <algorithm>
#include <optional>
#include <vector>

#include "dictionary/word_codes.h"
#include "engine/clause/clause_analysis.h"
#include "engine/clause/clause_run.h"
#include "engine/clause/marks.h"
#include "engine/clause/recipient_pronoun.h"

namespace orunel {
namespace {

void SwapMarks(PositionMarks& marks, int a, int b) {
  if (a < 0 || b < 0 || a >= static_cast<int>(marks.size()) || b >= static_cast<int>(marks.size())) return;
  std::swap(marks[static_cast<size_t>(a)], marks[static_cast<size_t>(b)]);
}

// The bounds of each phrase; phrase 0 is the state before any phrase is opened.
class PhraseSpans {
 public:
  std::optional<int>& Start(int phrase) { return Grow(starts_, phrase); }
  std::optional<int>& End(int phrase) { return Grow(ends_, phrase); }

 private:
  static std::optional<int>& Grow(std::vector<std::optional<int>>& bounds, int phrase) {
    if (phrase >= static_cast<int>(bounds.size())) bounds.resize(static_cast<size_t>(phrase) + 1);
    return bounds[static_cast<size_t>(phrase)];
  }
  std::vector<std::optional<int>> starts_;
  std::vector<std::optional<int>> ends_;
};

struct WordKinds {
  const AttributeTable& table;
  const PositionMarks& reclassed;

  int Get(int p, int row) const { return table.Number(p, row); }
  bool Preposition(int p) const {
    return Get(p, kAttrVid) == Vid::None && Get(p, kAttrNid) == Nid::None && Get(p, kAttrEvid) == 0 &&
           Get(p, kAttrPid) > Pid::None;
  }
  // Articles, adjectives, adverbs, the possessive "s", "and".
  bool Plain(int p) const {
    return Get(p, kAttrVid) == Vid::None && Get(p, kAttrNid) == Nid::None && Get(p, kAttrEvid) == 0 &&
           Get(p, kAttrPid) == Pid::None;
  }
  bool Noun(int p) const {
    return Get(p, kAttrNid) > Nid::None && Get(p, kAttrVid) == Vid::None && Get(p, kAttrPid) == Pid::None;
  }
  bool MarkedParticiple(int p) const {
    const int vid = Get(p, kAttrVid);
    return Get(p, kAttrNid) == Nid::NonHuman && (vid == Vid::VerbForm || vid == Vid::PresentParticiple) &&
           Mark(reclassed, p);
  }
};

// Copies of the columns of positions from to to.
std::vector<AttributeColumn> TakeColumns(const AttributeTable& table, int from, int to) {
  std::vector<AttributeColumn> columns;
  for (int q = from; q <= to; ++q) columns.push_back(table.Column(q));
  return columns;
}

}  // namespace

void ClauseAnalyzer::MovePostpositionPhrases(ClauseRun& run) {
  AttributeTable& table = context_.ClauseAttributes;
  const int o = run.n + 1;
  const WordKinds kinds{table, run.ReclassedMark};
  PhraseSpans spans;
  int spanCount = 0;
  bool inSpan = false;
  bool andPassed = false;

  // Step 1: the postposition pass. After a move, w + 1 holds the preposition again.
  for (int w = 0; w <= o - 1; ++w) {
    if (w + 1 == run.InfinitivePos && run.InfinitivePos + context_.Clause.VerbGroupCount != o - 1) {
      spans.End(spanCount) = w;
      ++spanCount;
      spans.Start(spanCount) = w + 1;
      inSpan = true;
      continue;
    }
    bool otherWord = !kinds.Preposition(w);
    if (!otherWord) {
      if (w == o - 1) {
        spans.End(spanCount) = w;
        inSpan = false;
        continue;
      }
      // A moved or re-classed preposition just before a final verb word stays where it is.
      otherWord = w == o - 2 && table.Number(w + 1, kAttrVid) > Vid::None &&
                  (Mark(run.ReorderMap, w) || Mark(run.ReclassedMark, w));
    }
    if (otherWord) {
      // A phrase still open ends here (at the last position at most).
      if (inSpan) spans.End(spanCount) = std::min(w + 1, o - 1);
      inSpan = false;
      continue;
    }

    const int x = w + 1;
    const std::string& next = table.Word(x);
    // The recipient of a verb with two objects is the whole phrase of the implied "to": the noun
    // after it is the other object (gave them food: அவர்களுக்கு உணவு).
    const bool recipientPassed = CaseMarkOf(table.Word(w)) == CaseMark::To && w > 0 &&
                                 IsRecipientPronoun(context_.Words(), table.Word(w - 1));
    // So is the noun before a quantifier that opens the other object (gave the children some
    // food: குழந்தைகளுக்குக் கொஞ்சம் உணவு).
    const bool otherObjectOpens = CaseMarkOf(table.Word(w)) == CaseMark::To && w > 0 && kinds.Noun(w - 1) &&
                                  table.Number(x, kAttrOid) == Oid::Adjective &&
                                  table.Number(x, kAttrNid) > Nid::None;
    const bool belongs = !recipientPassed && !otherObjectOpens &&
                         ((kinds.Plain(x) && (context_.Words().Is(next, WordClass::PossessiveMarker) ||
                                              context_.Words().Is(next, WordClass::AdditiveCoordinator) ||
                                              !inSpan || table.Number(x, kAttrOid) == Oid::Adjective)) ||
                          kinds.Noun(x) || kinds.MarkedParticiple(x));
    if (!belongs) {
      spans.End(spanCount) = w;
      inSpan = false;
      continue;
    }
    const std::optional<int> start = spans.Start(spanCount);
    const std::optional<int> end = spans.End(spanCount);
    const bool moves =
        kinds.Plain(x) || kinds.MarkedParticiple(x) ||
        (kinds.Noun(x) && (!Mark(run.ReorderMap, x) || !start || *start == w || !end || *end == w - 1));
    if (!moves) {
      // A noun that the participle move shifted, not at the start of the phrase: a new phrase.
      spans.End(spanCount) = w;
      ++spanCount;
      spans.Start(spanCount) = w + 1;
      inSpan = true;
      continue;
    }
    table.SwapPositions(w, x);
    SwapMarks(run.ReorderMap, w, x);
    SwapMarks(run.ReclassedMark, w, x);
    if (!inSpan) {
      // Once a preposition has passed "and", moves open no new phrase.
      if (!andPassed) {
        ++spanCount;
        spans.Start(spanCount) = w;
      }
      inSpan = true;
    }
    if (context_.Words().Is(table.Word(w), WordClass::AdditiveCoordinator)) {
      inSpan = false;
      andPassed = true;
    }
  }

  // Step 2: the phrases in reverse order, the last one first.
  for (int s = spanCount; s >= 2; --s) {
    const auto first = spans.Start(1);
    const auto start = spans.Start(s);
    const auto end = spans.End(s);
    if (!first || !start || !end || *end < *start || *start <= *first) continue;
    if (CaseMarkOf(table.Word(*end)) == CaseMark::Also &&
        ClauseMarkOf(table.Word(*start - 1)) == ClauseMark::NotOnly)
      continue;
    // Two alternatives keep the order the English gives them (நீயோ நானோ).
    if (CaseMarkOf(table.Word(*end)) == CaseMark::Either) continue;
    const int length = *end - *start;
    const std::vector<AttributeColumn> phrase = TakeColumns(table, *start, *end);
    for (int q = *start - 1; q >= *first; --q) table.SetColumn(q + length + 1, table.Column(q));
    for (int i = 0; i <= length; ++i) table.SetColumn(*first + i, phrase[static_cast<size_t>(i)]);
    for (int q = 1; q < s; ++q) {
      if (auto& b = spans.Start(q)) *b += length + 1;
      if (auto& b = spans.End(q)) *b += length + 1;
    }
    spans.End(s) = *spans.Start(1) - 1;
    spans.Start(s) = *spans.End(s) - length;
  }

  // Step 3: the phrase region goes to the front, ahead of the words that stood before it; a
  // request marker that opens the clause stays first (தயவுசெய்து எனக்கு உதவு, never எனக்குத்
  // தயவுசெய்து உதவு).
  const int lead = context_.Words().Is(table.Word(0), WordClass::RequestMarker) ? 1 : 0;
  const int k = spans.Start(spanCount).value_or(0);
  const auto regionEnd = spans.End(1);
  if (k <= lead || !regionEnd || *regionEnd < k) return;
  const std::vector<AttributeColumn> before = TakeColumns(table, lead, k - 1);
  for (int w = k; w <= *regionEnd; ++w) table.SetColumn(w - k + lead, table.Column(w));
  for (int q = 0; q < k - lead; ++q)
    table.SetColumn(*regionEnd - k + 1 + lead + q, before[static_cast<size_t>(q)]);
}

}  // namespace orunel
