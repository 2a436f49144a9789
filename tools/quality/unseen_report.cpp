/*
 * Runs the covered WordNet examples through the translator as one reference set, finds the
 * reference-free faults of each translation, and gathers them in UnseenFigures, which the summary,
 * the report and the recorded lines then read. TranslateUnseen fills only translated, faults and
 * withFault; examples and covered are left for the caller to set. Add is called once per
 * translated sentence, so Percent divides by the number of sentences and not the number of
 * findings.
 */
#include "unseen_report.h"

#include <cstdio>

#include "quality_run.h"

namespace orunel {

std::optional<UnseenFigures> TranslateUnseen(const std::filesystem::path& programFolder,
                                             const std::vector<std::string>& covered,
                                             const ClosedClassForms* closedClasses, Dictionary& dictionary,
                                             std::string& error) {
  std::vector<ReferenceSentence> sentences;
  sentences.reserve(covered.size());
  for (const std::string& english : covered) sentences.push_back({"wordnet", false, english, "-", 0});
  const auto results = TranslateReferenceSet(programFolder, sentences, error, closedClasses);
  if (!results) return std::nullopt;
  // One VerbOnlyWords serves the whole run, so each English word is looked up in the dictionary
  // once across all sentences.
  VerbOnlyWords verbs(dictionary);
  UnseenFigures figures;
  for (const SentenceResult& result : *results) {
    // A sentence stopped by a missing word counts neither as translated nor under any fault.
    if (!result.covered) continue;
    std::vector<FaultFinding> findings =
        FindUnseenFaults(result.sentence.english, result.output, closedClasses, &verbs);
    // Appended after the text's findings, so the findings stay in the order of UnseenFault, where
    // PartlyAnalysed is the last kind.
    if (result.partlyAnalysed) findings.push_back({UnseenFault::PartlyAnalysed, ""});
    figures.Add(result.sentence.english, result.output, findings);
  }
  return figures;
}

void UnseenFigures::Add(const std::string& english, const std::string& tamil,
                        const std::vector<FaultFinding>& findings) {
  ++translated;
  for (const FaultFinding& finding : findings) {
    const auto at = static_cast<size_t>(finding.fault);
    // A sentence with several faults is counted under each of them, so the fault counts can add up
    // to more than translated.
    ++faults[at];
    withFault[at].push_back({english, tamil, finding.evidence});
  }
}

double UnseenFigures::Percent(UnseenFault fault) const {
  // For example, 3 sentences with the fault out of 200 translated give 1.5; with nothing
  // translated the percent is 0 rather than a division by zero.
  return translated == 0 ? 0.0 : 100.0 * faults[static_cast<size_t>(fault)] / translated;
}

std::vector<std::pair<std::string, double>> UnseenFigures::Recorded() const {
  std::vector<std::pair<std::string, double>> lines = {
      {"wordnet.examples", examples}, {"wordnet.covered", covered}, {"wordnet.translated", translated}};
  // One line for every kind, PartlyAnalysed included, keyed "wordnet." followed by the fault's
  // name.
  for (size_t i = 0; i < kUnseenFaultCount; ++i)
    lines.emplace_back("wordnet." + std::string(FaultName(static_cast<UnseenFault>(i))), faults[i]);
  return lines;
}

std::string FormatUnseenSummary(const UnseenFigures& figures, const std::string& corpusName) {
  char line[256];
  std::snprintf(line, sizeof line,
                "English no one here wrote: %s\n  %d examples, %d covered by the dictionary, %d translated\n",
                corpusName.c_str(), figures.examples, figures.covered, figures.translated);
  std::string text = line;
  for (size_t i = 0; i < kUnseenFaultCount; ++i) {
    const auto fault = static_cast<UnseenFault>(i);
    std::snprintf(line, sizeof line, "  %-22s %5d  (%.2f%% of the translated)\n",
                  std::string(FaultName(fault)).c_str(), figures.faults[i], figures.Percent(fault));
    text += line;
  }
  return text;
}

// Searches FaultName's names in order, so it is the inverse of FaultName.
std::optional<UnseenFault> FaultNamed(std::string_view name) {
  for (size_t i = 0; i < kUnseenFaultCount; ++i)
    if (FaultName(static_cast<UnseenFault>(i)) == name) return static_cast<UnseenFault>(i);
  return std::nullopt;
}

std::string FormatUnseenReport(const UnseenFigures& figures, const std::string& corpusName,
                               size_t samplesPerFault, std::optional<UnseenFault> listedInFull) {
  std::string text = "# " + FormatUnseenSummary(figures, corpusName);
  text += "# Each fault is found from the English and the Tamil alone; no reference says what is right.\n";
  for (size_t i = 0; i < kUnseenFaultCount; ++i) {
    const auto fault = static_cast<UnseenFault>(i);
    const auto& examples = figures.withFault[i];
    // An empty listedInFull matches no fault, so every fault then shows at most samplesPerFault.
    const size_t shownAtMost = fault == listedInFull ? examples.size() : samplesPerFault;
    text += "\n" + std::string(FaultName(fault)) + ": " + std::string(FaultMeaning(fault)) + "\n";
    if (examples.empty()) text += "  none\n";
    // Every n-th, so that the sample spreads over the nouns', verbs', adjectives' and adverbs' examples.
    const size_t step = examples.size() <= shownAtMost ? 1 : examples.size() / shownAtMost;
    for (size_t at = 0, shown = 0; at < examples.size() && shown < shownAtMost; at += step, ++shown) {
      text += "  english: " + examples[at].english + "\n";
      text += "  tamil:   " + examples[at].tamil + "\n";
      if (!examples[at].evidence.empty()) text += "  shows:   " + examples[at].evidence + "\n";
    }
  }
  return text;
}

}  // namespace orunel
