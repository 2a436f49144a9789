// orunel_trace: translates English sentences with the built dictionary, as the Translate command does
// with a user who adds no word, and prints for each its Tamil and the register's trace: every rule
// that changed something, in the order it acted, with what it found and what it left. It is the
// first thing to run when a sentence comes out wrong: the last rule whose "after" still reads right
// is the one to look past.
//
//   orunel_trace "He is as tall as his brother."      one sentence (or several arguments)
//   orunel_trace < sentences.txt                       one sentence a line
//   orunel_trace --full ...                            also the questions asked and the clause pane
//   orunel_trace --quiet ...                           the Tamil only, no trace
//   orunel_trace --wordnet --quiet                     the WordNet examples the dictionary covers
//   orunel_trace --off RULE ...                        with a rule of the register switched off
//   orunel_trace --count ...                           also what each sentence cost the engine:
//                                                      TranslateSentence calls, words looked up,
//                                                      verb/noun decisions, dictionary queries,
//                                                      and their sums after the last sentence
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "dictionary/dictionary_db.h"
#include "engine/clause/translation_context.h"
#include "engine/sentence/sentence_rules.h"
#include "engine/sentence/sentence_translator.h"
#include "engine/support/scripted_host.h"
#include "tamil/unicode_tamil.h"
#include "wordnet_examples.h"

namespace {

struct Options {
  bool trace = true;
  bool full = false;
  bool wordnet = false;
  bool count = false;
  std::vector<std::string> rulesOff;
  std::vector<std::string> sentences;
};

void PrintUsage() {
  std::cerr << "usage: orunel_trace [--quiet] [--full] [--count] [--off RULE]... [--wordnet | SENTENCE...]\n"
               "  Without sentences, reads one a line from standard input.\n";
}

bool ReadOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--quiet") {
      options.trace = false;
    } else if (arg == "--full") {
      options.full = true;
    } else if (arg == "--wordnet") {
      options.wordnet = true;
    } else if (arg == "--count") {
      options.count = true;
    } else if (arg == "--off" && i + 1 < argc) {
      options.rulesOff.push_back(argv[++i]);
    } else if (arg == "--help" || arg.rfind("--", 0) == 0) {
      return false;
    } else {
      options.sentences.push_back(arg);
    }
  }
  return true;
}

// The Tamil of a pane in Unicode Tamil.
std::string Shown(const std::string& tam) {
  return orunel::TamToUnicode(tam);
}

// A trace entry's text: the rendering and output rules read and leave Tamil, the others English
// words and rows.
std::string ShownTraced(const std::string& rule, const std::string& text) {
  const auto index = orunel::RuleIndexNamed(rule);
  const orunel::RuleStage stage = index ? orunel::RuleRegister()[*index].stage : orunel::RuleStage::Text;
  const bool tamil = stage == orunel::RuleStage::Rendering || stage == orunel::RuleStage::Output;
  return tamil ? Shown(text) : text;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    PrintUsage();
    return 2;
  }
  orunel::Dictionary dictionary{ORUNEL_TRACE_PROGRAM_DIR};
  if (!dictionary.EnsureOpen()) {
    std::cerr << "dict.dat did not open in " << ORUNEL_TRACE_PROGRAM_DIR << ": " << dictionary.LastOpenError()
              << "\n";
    return 1;
  }
  if (options.wordnet) {
    std::string error;
    const auto examples = orunel::ReadWordNetExamples(orunel::kWordNetFolder, error);
    if (!examples) {
      std::cerr << error << "\n";
      return 1;
    }
    options.sentences = orunel::CoveredExamples(dictionary, *examples);
  }
  const bool fromInput = options.sentences.empty() && !options.wordnet;

  orunel::TranslationContext context;
  orunel::testing::ScriptedHost host;
  host.settings["Options/Ask for User Option"] = "0";
  context.OnWindowLoad();
  orunel::SentenceTranslator engine(context, dictionary, {host, host, host, host});
  for (const std::string& rule : options.rulesOff) {
    if (!engine.Rules().SwitchOff(rule)) {
      std::cerr << "the register holds no rule \"" << rule << "\"\n";
      return 2;
    }
  }
  engine.Rules().SetTracing(options.trace);
  long long queries = 0;
  if (options.count)
    dictionary.DictDb->SetQueryObserver([&](const std::string&, const orunel::SqlParams&) { ++queries; });
  // What a translation cost: the engine's own counts, then the dictionary's queries.
  auto printCost = [](const char* label, const orunel::SentenceWork& work, long long asked) {
    std::cout << label << "entries " << work.Entries << ", words looked up " << work.RowsLookedUp
              << " (carried " << work.RowsCarried << "), verb/noun decisions " << work.Decisions
              << " (carried " << work.DecisionsCarried << "), dictionary queries " << asked << "\n";
  };

  auto translate = [&](const std::string& english) {
    host.questions.clear();
    host.tamilPane.clear();
    host.clausePane.clear();
    host.englishPane = english;
    engine.Rules().ClearTrace();
    const orunel::SentenceWork before = engine.Run().Work;
    const long long queriesBefore = queries;
    engine.TranslateCommand();
    std::cout << english << "\n  " << Shown(host.tamilPane) << "\n";
    if (options.count) {
      const orunel::SentenceWork& after = engine.Run().Work;
      const orunel::SentenceWork spent{
          after.Entries - before.Entries, after.RowsLookedUp - before.RowsLookedUp,
          after.RowsCarried - before.RowsCarried, after.Decisions - before.Decisions,
          after.DecisionsCarried - before.DecisionsCarried};
      printCost("  # ", spent, queries - queriesBefore);
    }
    for (const orunel::RuleTraceEntry& entry : engine.Rules().Trace())
      std::cout << "    " << entry.rule << ": " << ShownTraced(entry.rule, entry.before) << "\n      -> "
                << ShownTraced(entry.rule, entry.after) << "\n";
    if (!options.full) return;
    // The questions and the clause pane speak of the English words: shown as they are.
    for (const std::string& question : host.questions) std::cout << "  ? " << question << "\n";
    std::cout << "  | " << host.clausePane << "\n";
  };
  if (fromInput) {
    for (std::string line; std::getline(std::cin, line);)
      if (!line.empty()) translate(line);
  } else {
    for (const std::string& english : options.sentences) translate(english);
  }
  if (options.count) printCost("# all: ", engine.Run().Work, queries);
  return 0;
}
