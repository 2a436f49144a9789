// Clause analysis: a clause part that ends in "please" is a command said to "you", in the polite
// form.
#include "dictionary/word_codes.h"
#include "engine/clause/clause_analysis.h"
#include "engine/clause/clause_run.h"
#include "platform/byte_text.h"

namespace orunel {

void ClauseAnalyzer::RecognisePoliteImperative(const ClauseRun& run) {
  const std::string text = LowerAscii(run.result);
  if (!EndsWith(text, "please") && !EndsWith(text, "kindly")) return;
  context_.Clause.SubjectClass = Nid::Second;
  context_.Options.OSPCmd = 0;
  context_.Options.OYou = 1;
}

}  // namespace orunel
