#pragma once
// The state of one Translate command. The held parts and held words that its tokens address live
// in the translation context's SentenceBuffers (HeldParts, HeldWords); the abort request is the
// window's (TranslationRunHost::AbortRequested).
#include <cstddef>
#include <string>

#include "engine/sentence/depth_budget.h"

namespace orunel {

// What the run's sentences cost the engine, counted from the construction of the translator: the
// trace tool prints it and a test holds it down. A clause cut from a sentence is translated as a
// sentence again; what the sentence looked up and decided is carried into it, not done again.
struct SentenceWork {
  long long Entries = 0;           // TranslateSentence calls, the clauses cut from sentences included
  long long RowsLookedUp = 0;      // words whose rows were asked of the dictionary
  long long RowsCarried = 0;       // words that took the rows their sentence looked up already
  long long Decisions = 0;         // words the verb/noun pass decided
  long long DecisionsCarried = 0;  // words that took the decision their sentence made already
};

struct TranslationRun {
  // -1 while no further piece of text can be appended to the sentence being translated: the
  // sentence translator then never asks for an extension.
  int LastPiece = 0;
  // True from the start of a Translate command to its end; a second command is refused meanwhile.
  bool Active = false;
  // Sentences of this run given up for their length.
  int LongSentencesLeftOut = 0;
  // How deep passages and compound sentences are translated inside each other.
  DepthBudget Depth;
  // Set when the sentence being translated is given up (a missing word not added, compound
  // sentences nested too deep); the text driver counts the text's sentences given up.
  bool SentenceGivenUp = false;
  int NotTranslated = 0;
  // Set when the analysis of the sentence being translated could not read it whole (a clause with
  // words in no constituent, or without a verb, partial_analysis.h): its Tamil is written all the
  // same, and the text driver counts the text's sentences so read, so that the run does not report
  // them as clean translations.
  bool SentencePartlyAnalysed = false;
  int PartlyAnalysed = 0;
  // Set when the pane held a single word the dictionary lacks: what the end of the run says instead
  // of leaving an empty pane unexplained.
  std::string UnlistedWordNote;
  // The length of the English pane's text without the blanks around it, as the run read it.
  size_t EnglishPaneLength = 0;
  // Set when a dictionary lookup failed for another reason than finding no row: what the user was
  // told (the file damaged or busy, named). The run stops there.
  std::string DictionaryFailure;
  SentenceWork Work;
};

}  // namespace orunel
