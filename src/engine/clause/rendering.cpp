#include "engine/clause/rendering.h"

#include <string>
#include <vector>

#include "engine/clause/renderer.h"

namespace orunel {
namespace rendering {
namespace {

// The records whose Tamil a step changed, before and after it, gathered over the rendering for
// one trace entry of the step's rule.
class ChangedWords {
 public:
  void Add(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    for (size_t k = 0; k < before.size() && k < after.size(); ++k) {
      if (before[k] == after[k]) continue;
      Append(before_, before[k]);
      Append(after_, after[k]);
    }
  }
  void RecordFor(ClauseRuleHook& rules, ClauseRule rule) const { rules.Record(rule, before_, after_); }

 private:
  static void Append(std::string& text, const std::string& word) {
    if (!word.empty()) text += (text.empty() ? "" : " ") + word;
  }
  std::string before_;
  std::string after_;
};

}  // namespace

std::string Renderer::RecordsText() {
  std::string text;
  for (int i = 0; i < ub(); ++i)
    if (!IsBlank(i)) text += (text.empty() ? "" : " ") + at(i).tword;
  return text;
}

std::string Renderer::Render() {
  RunRule(ClauseRule::QuantifierOrder, [this] { PutDemonstrativesBeforeQuantifiers(); });
  RunRule(ClauseRule::PrepositionEndings, [this] { AttachPrepositions(); });
  return JoinOutput();
}

// The records' Tamil one blank apart, each record given its உம் (um_clitic) and joined to the
// next (sound_joins) on the way.
std::string Renderer::JoinOutput() {
  const bool um = rules_.IsOn(ClauseRule::UmClitic);
  const bool joins = rules_.IsOn(ClauseRule::SoundJoins);
  const bool tracing = rules_.Tracing();
  ChangedWords umChanges;
  ChangedWords joinChanges;
  // Runs a step, noting the records it changed while the run traces.
  const auto noted = [this, tracing](ChangedWords& changes, auto step) {
    if (!tracing) {
      step();
      return;
    }
    const auto words = [this] {
      std::vector<std::string> tamil;
      for (int k = 0; k < ub(); ++k) tamil.push_back(at(k).tword);
      return tamil;
    };
    const std::vector<std::string> before = words();
    step();
    changes.Add(before, words());
  };
  std::string output;
  for (int i = 0; i <= ub() - 1; ++i) {
    if (at(i).tword.empty()) continue;
    if (um)
      noted(umChanges, [&] {
        GiveQuantifierUm(i);
        Coordinate(i, output);
      });
    // Told before the join, which may give it the doubled stop of its noun (அனைத்துப்).
    const bool anaittu = at(i).tword == kAnaittu.view();
    if (joins && NeedsJoin(i)) noted(joinChanges, [&] { Join(i); });
    // A record whose Tamil is only blanks (a preposition such as "on" that says nothing after
    // the case ending it attached) adds no word and no run of blanks.
    if (at(i).tword.find_first_not_of(' ') != std::string::npos) {
      if (!output.empty()) output += ' ';
      output += at(i).tword;
    }
    if (anaittu && i >= searchPosition_) {
      allRequest_ = true;
      searchPosition_ = i + 1;
    }
  }
  if (tracing) {
    umChanges.RecordFor(rules_, ClauseRule::UmClitic);
    joinChanges.RecordFor(rules_, ClauseRule::SoundJoins);
  }
  return output;
}

}  // namespace rendering

std::string RenderTamilRecords(TranslationContext& context, ClauseRuleHook& rules) {
  return rendering::Renderer(context, rules).Render();
}

}  // namespace orunel
