// Clause analysis: reordering into Tamil order. Participles that qualify a following noun move
// behind it, a participle phrase is cut off and analysed first, and the clause part is assembled
// with its non-verb words first and its verb words last.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "dictionary/word_codes.h"
#include "engine/clause/clause_analysis.h"
#include "engine/clause/clause_codes.h"
#include "engine/clause/clause_run.h"
#include "platform/byte_text.h"
#include "tamil/tamil_text.h"

namespace orunel {
namespace {

void SetMark(PositionMarks& marks, int p, bool value) {
  if (p >= 0 && p < static_cast<int>(marks.size())) marks[static_cast<size_t>(p)] = value ? 1 : 0;
}

void SwapMarks(PositionMarks& marks, int a, int b) {
  const bool first = Mark(marks, a);
  SetMark(marks, a, Mark(marks, b));
  SetMark(marks, b, first);
}

// vid, nid, evid, pid and oid all 0 (an article, for one).
bool HasNoClasses(const AttributeTable& table, int p) {
  for (int row = kAttrVid; row <= kAttrOid; ++row)
    if (table.Number(p, row) != 0) return false;
  return true;
}

}  // namespace

void ClauseAnalyzer::UndoPastNounReading(ClauseRun& run) {
  AttributeTable& table = context_.ClauseAttributes;
  ClauseContext& clause = context_.Clause;
  for (int w = 0; w < run.m; ++w) {
    const int tense = table.Number(w, kAttrTense);
    const bool nounReading = table.Number(w, kAttrNid) == Nid::NonHuman;
    const bool applies =
        nounReading && (tense == RowTense::Past ||
                        (tense == RowTense::PastParticiple && clause.ConstituentNo != Constituent::Subject));
    if (!applies || clause.VerbGroupCount <= 1) continue;
    const Lexicon& lexicon = context_.Words();
    // A possessive's row carries the past-participle code as the possessives' case code, and "its"
    // is the one of them read as a thing: it is never a verb form (washed by its owner).
    if (lexicon.Is(table.Word(w), WordClass::Possessive)) continue;
    // After an article the noun reading stays.
    if (w == 0 || (!lexicon.Is(table.Word(w - 1), WordClass::Article) &&
                   !lexicon.Is(table.Word(w), WordClass::Demonstrative))) {
      table.Set(w, kAttrNid, "0");
      SetMark(run.MoveMark, w, false);
      SetMark(run.ReclassedMark, w, false);
    }
  }
  clause.VerbGroupCount = 0;
  run.ReorderMap.assign(static_cast<size_t>(run.m), 0);
}

void ClauseAnalyzer::MoveMarkedParticiples(ClauseRun& run) {
  AttributeTable& table = context_.ClauseAttributes;
  int target = 0;  // kept from one marked word to the next
  for (int w = 0; w < run.m; ++w) {
    if (!Mark(run.MoveMark, w)) continue;
    // A participle directly before a preposition ends the phase.
    if (w < run.m - 1 && table.Number(w + 1, kAttrPid) > Pid::None) return;
    if (w < run.m - 1) {
      for (int k = w + 1; k < run.m; ++k)
        if (table.Number(k, kAttrNid) > Nid::None && !Mark(run.ReclassedMark, k)) {
          target = k;
          break;
        }
    }
    for (int q = w; q < target; ++q) {
      table.SwapPositions(q, q + 1);
      SwapMarks(run.ReclassedMark, q, q + 1);
      SetMark(run.ReorderMap, q, true);
    }
  }
}

void ClauseAnalyzer::SaveAndCutAtParticiplePhrase(ClauseRun& run) {
  AttributeTable& table = context_.ClauseAttributes;
  run.SavedHead = {table, run.ReclassedMark, run.ReorderMap};
  run.CutStart = -1;
  int cut = -1;
  for (int w = 0; w < run.m && cut < 0; ++w) {
    if (run.CutStart >= 0 && !HasNoClasses(table, w)) {
      if (Mark(run.ReclassedMark, w) && Mark(run.ReorderMap, w - 1)) {
        cut = w;
        break;
      }
      run.CutStart = -1;
    }
    if (table.Number(w, kAttrNid) > Nid::None && table.Number(w, kAttrVid) == Vid::None && run.CutStart == -1)
      run.CutStart = w;
  }
  if (cut < 0) return;

  // Walk back over the words the move shifted, "by" and prepositions: they belong to the phrase.
  int w = cut;
  while (w > 0 && (Mark(run.ReorderMap, w - 1) || LowerAscii(table.Word(w - 1)) == "by" ||
                   table.Number(w - 1, kAttrPid) == Pid::Preposition)) {
    --w;
    --run.CutStart;
  }
  // The phrase moves to the front. When the walk back passed more words than stood before the
  // noun run, nothing is shifted (as when it reaches position 0); a destination before position 0
  // cannot be written and is passed over.
  if (run.CutStart < -1) run.CutStart = -1;
  const int shift = run.CutStart + 1;
  for (int q = w; q < run.m && shift > 0; ++q) {
    const int to = q - shift;
    if (to < 0) continue;
    table.SetColumn(to, table.Column(q));
    SetMark(run.ReclassedMark, to, Mark(run.ReclassedMark, q));
    SetMark(run.ReorderMap, to, Mark(run.ReorderMap, q));
  }
  const int c = run.m - w;
  for (int q = c; q <= c + run.CutStart; ++q) {
    table.SetColumn(q, AttributeColumn{});
    SetMark(run.ReclassedMark, q, false);
    SetMark(run.ReorderMap, q, false);
  }
  run.n = c - 1;
  run.ClauseCut = true;
}

void ClauseAnalyzer::RestoreHead(ClauseRun& run) {
  const int count = run.CutStart + 1;
  AttributeTable& table = context_.ClauseAttributes;
  table.Reset(count);
  run.ReclassedMark.assign(static_cast<size_t>(count), 0);
  run.ReorderMap.assign(static_cast<size_t>(count), 0);
  for (int q = 0; q < count; ++q) {
    table.SetColumn(q, run.SavedHead.attributes.Column(q));
    SetMark(run.ReclassedMark, q, Mark(run.SavedHead.reclassed, q));
    SetMark(run.ReorderMap, q, Mark(run.SavedHead.reorder, q));
  }
  run.n = run.CutStart;
  run.CutStart = -1;
}

void ClauseAnalyzer::AssembleInTamilOrder(ClauseRun& run, bool inTamilOrder) {
  const AttributeTable& table = context_.ClauseAttributes;
  ClauseContext& clause = context_.Clause;
  std::vector<int> order;
  order.reserve(static_cast<size_t>(run.n + 1));
  // The position of the infinitive "to" left out (the last, when there are several).
  std::optional<int> infinitive;

  // Pass 1: non-verb words and re-classed verb forms, in their order; an infinitive "to" is left
  // out.
  for (int q = 0; q <= run.n; ++q) {
    const int vid = table.Number(q, kAttrVid);
    const int nid = table.Number(q, kAttrNid);
    const bool to = context_.Words().Is(table.Word(q), WordClass::InfinitiveMarker);
    if (to && vid == Vid::None) {
      const int nextVid = table.Number(q + 1, kAttrVid);
      if (nextVid == Vid::VerbForm || nextVid == Vid::Copula)
        infinitive = q;
      else
        order.push_back(q);
    } else if (!to && (vid == Vid::None ||
                       (nid == Nid::NonHuman && (vid == Vid::VerbForm || vid == Vid::PresentParticiple)))) {
      order.push_back(q);
    }
  }
  // Where the infinitive stood among the words before the verb words.
  const auto wordsBefore = [&order](int q) {
    return static_cast<int>(std::count_if(order.begin(), order.end(), [q](int p) { return p < q; }));
  };
  run.InfinitivePos = infinitive && inTamilOrder ? wordsBefore(*infinitive) : 0;
  // Passes 2 to 7: the verb words by class, a negation word last.
  auto verbPass = [&](int wantedVid, bool plainFormOnly) {
    for (int q = 0; q <= run.n; ++q) {
      if (table.Number(q, kAttrVid) != wantedVid) continue;
      if (plainFormOnly && table.Number(q, kAttrNid) != Nid::None) continue;
      order.push_back(q);
      if (wantedVid == Vid::NegationWord) {
        clause.Negation = Negation::PlacedLast;
        clause.FirstNounClass = SubjectClass::Reordered;
        continue;
      }
      ++clause.VerbGroupCount;
      if (wantedVid == Vid::Copula) clause.VerbPresent = VerbPresent::None;
    }
  };
  verbPass(Vid::VerbForm, true);
  verbPass(Vid::PresentParticiple, true);
  verbPass(3, false);  // vid 3 and 4: no shipped row carries them; their pass is kept in order
  verbPass(4, false);
  verbPass(Vid::Copula, false);
  verbPass(Vid::NegationWord, false);
  if (!inTamilOrder) {
    std::sort(order.begin(), order.end());
    if (infinitive) run.InfinitivePos = wordsBefore(*infinitive);
  }

  AttributeTable assembled;
  PositionMarks reclassed;
  PositionMarks reorder;
  for (const int q : order) {
    const int o = assembled.Count();
    assembled.Resize(o + 1);
    assembled.SetColumn(o, table.Column(q));
    reclassed.push_back(Mark(run.ReclassedMark, q) ? 1 : 0);
    reorder.push_back(Mark(run.ReorderMap, q) ? 1 : 0);
  }
  context_.ClauseAttributes = std::move(assembled);
  run.ReclassedMark = std::move(reclassed);
  run.ReorderMap = std::move(reorder);
  run.n = context_.ClauseAttributes.Count() - 1;
}

}  // namespace orunel
