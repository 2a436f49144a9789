#pragma once
// The report over English no one here wrote: the WordNet examples the dictionary covers, through the
// Translate command, with the reference-free faults of each translation counted (unseen_faults.h).
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "unseen_faults.h"

namespace orunel {

struct UnseenExample {
  std::string english;
  std::string tamil;
  std::string evidence;
};

struct UnseenFigures {
  int examples = 0;    // the corpus's examples, each once
  int covered = 0;     // those whose every word the dictionary has
  int translated = 0;  // those translated without a missing-word stop
  std::array<int, kUnseenFaultCount> faults{};
  // The translations that show each fault, in corpus order.
  std::array<std::vector<UnseenExample>, kUnseenFaultCount> withFault;

  void Add(const std::string& english, const std::string& tamil, const std::vector<FaultFinding>& findings);
  // Percent of the translated examples that show the fault.
  double Percent(UnseenFault fault) const;
  // The figures as recorded_figures.tsv lines: wordnet.translated, wordnet.<fault>, ...
  std::vector<std::pair<std::string, double>> Recorded() const;
};

// Translates the examples (each covered by the dictionary) with dict.dat of the program folder and
// finds the faults of each translation; nothing, with the reason in error, when the dictionary does
// not open. examples and covered are set by the caller.
std::optional<UnseenFigures> TranslateUnseen(const std::filesystem::path& programFolder,
                                             const std::vector<std::string>& covered,
                                             const ClosedClassForms* closedClasses, Dictionary& dictionary,
                                             std::string& error);

// A few lines for the terminal.
std::string FormatUnseenSummary(const UnseenFigures& figures, const std::string& corpusName);

// The fault of that name ("non-word", ...), if there is one.
std::optional<UnseenFault> FaultNamed(std::string_view name);

// The report part: the figures, then up to samplesPerFault translations of each fault, spread over
// the corpus; every translation of the fault listedInFull, so that a worklist misses none.
std::string FormatUnseenReport(const UnseenFigures& figures, const std::string& corpusName,
                               size_t samplesPerFault = 15,
                               std::optional<UnseenFault> listedInFull = std::nullopt);

}  // namespace orunel
