#pragma once
// The faults a translation shows without a reference, from its English and its Tamil alone: a cause
// or time form the English does not have, a -கொண்டே form with no continuous reading in the English,
// a connector left dangling, a non-word, a question without "?" or "?" on a statement or command,
// English letters left in the
// Tamil, a verb read as a noun where the dictionary has only the verb sense. They measure English
// no one here wrote (the WordNet examples), where no reference says what is right.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orunel {

class ClosedClassForms;
class Dictionary;

enum class UnseenFault {
  CauseOrTime,
  Continuous,
  DanglingConnector,
  NonWord,
  QuestionWithoutMark,
  MarkWithoutQuestion,
  EnglishLetters,
  VerbAsNoun,
  // Not found from the text: the run's status line said the analysis could not read the sentence
  // whole (TranslateUnseen adds it).
  PartlyAnalysed,
  Count
};
inline constexpr size_t kUnseenFaultCount = static_cast<size_t>(UnseenFault::Count);

// The fault's name in reports and in recorded_figures.tsv ("cause-or-time", ...).
std::string_view FaultName(UnseenFault fault);
// What the fault is, for a reader of the report.
std::string_view FaultMeaning(UnseenFault fault);

struct FaultFinding {
  UnseenFault fault;
  std::string evidence;  // the Tamil words (or English word) that show it
};

// The English words the dictionary has only as verbs, with the Unicode Tamil beginnings of their
// verb forms: the root without its last sign and the stems of its past and present as the verb
// generator makes them in each class (சொல்: சொல, சொன்ன; வா: வா, வந்த, வர), the weak root of its
// use without an object, and the first word of a root of several words (ஆறுதல் கூறு: ஆறுதல்). A word
// with a noun or adjective sense anywhere (word, ambigue), and the auxiliaries, copulas and modals,
// are none. Each word is looked up once.
class VerbOnlyWords {
 public:
  explicit VerbOnlyWords(Dictionary& dictionary) : dictionary_(dictionary) {}
  // The beginnings of the word's verb forms when it is a verb only; empty otherwise.
  const std::vector<std::string>& Beginnings(const std::string& englishWord);
  // The two words begin a phrase of the dictionary (got out, in advance): the phrase gives them
  // their Tamil.
  bool BeginPhrase(const std::string& word, const std::string& next);

 private:
  std::vector<std::string> FormBeginnings(const std::string& root, long long wordid);

  Dictionary& dictionary_;
  std::unordered_map<std::string, std::vector<std::string>> known_;
  std::unordered_map<std::string, bool> phrases_;
};

// The faults of one translation, each kind at most once, in the order of UnseenFault. verbs may be
// null (no verb-as-noun check), as may closedClasses (the non-words of shape only).
std::vector<FaultFinding> FindUnseenFaults(const std::string& english, const std::string& tamil,
                                           const ClosedClassForms* closedClasses, VerbOnlyWords* verbs);

}  // namespace orunel
