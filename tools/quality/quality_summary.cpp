/*
 * Folds sentence results into figures and formats them as a terminal summary and as a full report.
 * Summarise adds each result to the overall figures, to exactly one of tune or held-out, and to
 * the groups of its kind and its length band. A group is found by a linear search over a vector of
 * name and figures pairs, so groups keep the order in which they are first met. A group's chrF is
 * computed from its summed n-gram counts, not averaged over sentences. Both formatters print their
 * figure rows through FigureLine.
 */
#include "quality_summary.h"

#include <algorithm>
#include <cstdio>

namespace orunel {
namespace {

// Returns the figures named name, appending an empty entry when there is none. The returned
// reference is only good until the next append, because emplace_back may reallocate the vector.
QualityFigures& Group(std::vector<std::pair<std::string, QualityFigures>>& groups, const std::string& name) {
  for (auto& [groupName, figures] : groups)
    if (groupName == name) return figures;
  groups.emplace_back(name, QualityFigures{});
  return groups.back().second;
}

std::string FigureLine(const std::string& name, const QualityFigures& figures) {
  // snprintf cuts the row at 199 characters. %-14s only pads, so a name longer than 14 characters
  // pushes the later columns right.
  char line[200];
  std::snprintf(
      line, sizeof line,
      "  %-14s chrF %5.1f   coverage %5.1f%%   non-words %3d   garbled tails %3d   (%d sentences)\n",
      name.c_str(), figures.Chrf(), figures.Coverage(), figures.nonWords, figures.garbledTails,
      figures.sentences);
  return line;
}

}  // namespace

// The counts are summed with +=, so the group's chrF comes from the pooled counts of its
// sentences.
void QualityFigures::Add(const SentenceResult& result) {
  ++sentences;
  if (result.covered) ++covered;
  counts += result.counts;
  nonWords += static_cast<int>(result.nonWords.size());
  garbledTails += static_cast<int>(result.garbledTails.size());
}

QualitySummary Summarise(const std::vector<SentenceResult>& results) {
  QualitySummary summary;
  // The four bands are created first, shortest first, so they print in that order even when a
  // longer band is met first. Kinds get no such seeding and appear in set order.
  for (const char* band : {"3-5 words", "6-8 words", "9-11 words", "12+ words"})
    Group(summary.byLength, band);
  for (const SentenceResult& result : results) {
    summary.all.Add(result);
    (result.sentence.heldOut ? summary.heldOut : summary.tune).Add(result);
    Group(summary.byKind, result.sentence.kind).Add(result);
    Group(summary.byLength, LengthBand(result.sentence.english)).Add(result);
  }
  return summary;
}

std::string FormatSummary(const QualitySummary& summary, const std::string& setName) {
  std::string text = "Translation quality against " + setName + "\n";
  text += FigureLine("all", summary.all);
  text += FigureLine("tune", summary.tune);
  text += FigureLine("held-out", summary.heldOut);
  for (const auto& [band, figures] : summary.byLength)
    if (figures.sentences > 0) text += FigureLine(band, figures);
  // A copy is sorted, so summary.byKind keeps its first-seen order. stable_sort keeps ties in set
  // order: kinds at 40, 30 and 30 print as the two at 30 in set order, then the one at 40.
  auto kinds = summary.byKind;
  std::stable_sort(kinds.begin(), kinds.end(),
                   [](const auto& a, const auto& b) { return a.second.Chrf() < b.second.Chrf(); });
  text += "  weakest kinds:";
  // Prints at most three kinds. With no kinds, the line ends right after the colon.
  for (size_t i = 0; i < kinds.size() && i < 3; ++i) {
    char item[64];
    std::snprintf(item, sizeof item, " %s %.1f", kinds[i].first.c_str(), kinds[i].second.Chrf());
    text += item;
  }
  return text + "\n";
}

// results is taken by value because it is sorted further down; the caller's vector is not
// reordered.
std::string FormatReport(const QualitySummary& summary, std::vector<SentenceResult> results,
                         const std::string& setName) {
  std::string text = "# Translation quality against " + setName + "\n";
  text += "# chrF: character n-grams 1-6, beta 2, whitespace left out; coverage: translated without a\n";
  text += "# missing-word stop; non-words: case endings alone, on adjectives, demonstratives or\n";
  text += "# nominative pronouns, or stacked; garbled tails: a clause connector (-ததால், -ால், -போது,\n";
  text += "# என்று) with no clause after it to join. The held-out part is every tenth sentence; no fix\n";
  text += "# is tuned on it.\n\n";
  text += FigureLine("all", summary.all);
  text += FigureLine("tune", summary.tune);
  text += FigureLine("held-out", summary.heldOut);
  text += "\nBy kind\n";
  for (const auto& [kind, figures] : summary.byKind) text += FigureLine(kind, figures);
  text += "\nBy length\n";
  for (const auto& [band, figures] : summary.byLength) text += FigureLine(band, figures);

  text += "\nNon-words\n";
  // "none" is printed only when the overall count is zero. Otherwise every non-word is listed,
  // sentence by sentence in set order.
  if (summary.all.nonWords == 0) text += "  none\n";
  for (const SentenceResult& result : results)
    for (const NonWord& nonWord : result.nonWords)
      text += "  " + nonWord.word + " (" + nonWord.why + ", line " + std::to_string(result.sentence.line) +
              "): " + result.sentence.english + "\n";

  text += "\nGarbled tails\n";
  if (summary.all.garbledTails == 0) text += "  none\n";
  for (const SentenceResult& result : results)
    for (const GarbledTail& tail : result.garbledTails)
      text += "  " + tail.words + " (" + tail.why + ", line " + std::to_string(result.sentence.line) +
              "): " + result.sentence.english + "\n";

  // Equal scores keep their set order, because the sort is stable.
  std::stable_sort(results.begin(), results.end(),
                   [](const SentenceResult& a, const SentenceResult& b) { return a.chrf < b.chrf; });
  text += "\nSentences, worst first\n";
  for (const SentenceResult& result : results) {
    char head[96];
    std::snprintf(head, sizeof head, "\n%5.1f  %s%s line %d\n", result.chrf, result.sentence.kind.c_str(),
                  result.sentence.heldOut ? " (held-out)" : "", result.sentence.line);
    text += head;
    text += "  english:   " + result.sentence.english + "\n";
    text += "  reference: " + result.sentence.tamil + "\n";
    // An uncovered sentence still shows whatever output it produced, prefixed with the stop
    // marker.
    text +=
        "  output:    " + (result.covered ? result.output : "[stopped at a missing word] " + result.output) +
        "\n";
  }
  return text;
}

}  // namespace orunel
