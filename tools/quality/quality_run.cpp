/*
 * Runs each reference sentence through the sentence translator with a scripted host and scores
 * what comes out. The dictionary, the context and the engine are built once and reused for every
 * sentence. For each sentence the host's questions are cleared and its English pane is set before
 * TranslateCommand. Afterwards the Tamil pane, the questions asked and the second status panel are
 * read back, and the output gets its chrF counts against the reference, its non-words and its
 * garbled tails.
 */
#include "quality_run.h"

#include "dictionary/dictionary_db.h"
#include "engine/clause/translation_context.h"
#include "engine/sentence/sentence_translator.h"
#include "engine/support/scripted_host.h"
#include "tamil/unicode_tamil.h"

namespace orunel {
namespace {

// A question that opens a new-word dialogue: the sentence stopped at a word the dictionary lacks.
bool IsMissingWordStop(const std::string& question) {
  // Only the start of the question is compared, since rfind at position 0 can match nowhere else;
  // any question beginning with one of these four openers counts as a stop.
  for (const char* opener : {"word type chooser", "noun form: ", "verb form: ", "phrase form: "})
    if (question.rfind(opener, 0) == 0) return true;
  return false;
}

std::string WithoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::optional<std::vector<SentenceResult>> TranslateReferenceSet(
    const std::filesystem::path& programFolder, const std::vector<ReferenceSentence>& sentences,
    std::string& error, const ClosedClassForms* closedClasses) {
  Dictionary dictionary{programFolder};
  if (!dictionary.EnsureOpen()) {
    error = "dict.dat did not open in " + programFolder.string() + ": " + dictionary.LastOpenError();
    return std::nullopt;
  }
  TranslationContext context;
  testing::ScriptedHost host;
  // The setting is in place before OnWindowLoad runs and before the engine is built from the
  // context.
  host.settings["Options/Ask for User Option"] = "0";
  context.OnWindowLoad();
  // The same scripted host fills all four host slots of the translator, so its panes, settings and
  // questions are shared by all of them.
  SentenceTranslator engine(context, dictionary, {host, host, host, host});

  std::vector<SentenceResult> results;
  for (const ReferenceSentence& sentence : sentences) {
    // Cleared for each sentence so that only this sentence's dialogues can clear covered.
    host.questions.clear();
    host.englishPane = sentence.english;
    engine.TranslateCommand();
    SentenceResult result;
    result.sentence = sentence;
    result.output = WithoutTrailingBlanks(TamToPlainUnicode(host.tamilPane));
    // An empty output is not covered. A missing-word question below also clears covered, even when
    // some Tamil was written.
    result.covered = !result.output.empty();
    // Only the second status panel is searched for the phrase.
    result.partlyAnalysed = host.statusPanels[1].find("only partly analysed") != std::string::npos;
    for (const std::string& question : host.questions)
      if (IsMissingWordStop(question)) result.covered = false;
    result.counts = CountChrf(result.output, sentence.tamil);
    result.chrf = ChrfScore(result.counts);
    result.nonWords = FindNonWords(result.output, closedClasses);
    result.garbledTails = FindGarbledTails(result.output);
    results.push_back(std::move(result));
  }
  return results;
}

}  // namespace orunel
